// The save form of the file dialog: the proposed name is edited and
// confirmed with the default extension; a name that exists is written over
// only after a yes; cancel and unusable names give nothing.
#include <gtest/gtest.h>

#include <set>

#include "app/dialog/save_file_dialog.h"
#include "core/log.h"
#include "data/user/user_file_names.h"
#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

cDialogInput::cKey Key(int vk) { return cDialogInput::cKey{vk}; }

// A dialog over `files` in "user_data\rpl4\" whose questions and messages
// the test answers and counts.
struct cDialogUnderTest {
    explicit cDialogUnderTest(const std::string& proposed, std::vector<std::string> names = {},
                              std::set<std::string> existing = {}) {
        cSaveDialogSetup s;
        s.titleUtf8 = "保存先のファイル選択";
        s.folder = kReplayFolder;
        s.filterUtf8 = "ReplayFile ( *.rpl4_576 )";
        s.patterns = "*.rpl4_576";
        s.defaultExtension = "rpl4_576";
        s.proposedName = proposed;
        std::vector<cDialogFile> files;
        for (const std::string& n : names) {
            cDialogFile f;
            f.diskName = f.shownName = f.gameName = n;
            files.push_back(f);
            existing.insert(std::string(kReplayFolder) + n);
        }
        dialog = std::make_unique<cSaveFileDialog>(s, files);
        dialog->exists = [existing](const std::string& path) { return existing.count(path) > 0; };
        dialog->ask = [this](const std::string& q) {
            questions.push_back(q);
            return answer;
        };
        dialog->tell = [this](const std::string& m) { messages.push_back(m); };
        cDialogInput input;
        dialog->Draw(nullptr, input);
    }
    cSaveFileDialog& operator*() { return *dialog; }
    cSaveFileDialog* operator->() { return dialog.get(); }

    std::unique_ptr<cSaveFileDialog> dialog;
    std::vector<std::string> questions, messages;
    bool answer = false;
};

TEST(SaveFileDialog, TheProposedNameIsEditedAndConfirmedWithTheExtension) {
    cDialogUnderTest d("cave_00.rpl4_576");
    EXPECT_EQ(d->Field().Text(), "cave_00.rpl4_576");
    EXPECT_TRUE(d->WantsText());
    d->OnKey(Key(host::vk::Home));
    for (int i = 0; i < 4; ++i) d->OnKey(Key(host::vk::Delete));
    d->OnText("洞窟");
    d->OnKey(Key(host::vk::Return));
    ASSERT_TRUE(d->IsDone());
    EXPECT_EQ(d->Result(), cSaveFileDialog::kChosen);
    EXPECT_EQ(d->ChosenPath(), "user_data\\rpl4\\" + Utf8ToSjis("洞窟_00.rpl4_576"));

    // A name without the replay extension gets it; the key that opened the
    // dialog counts for nothing before its first frame.
    cSaveFileDialog plain([] {
        cSaveDialogSetup s;
        s.folder = kReplayFolder;
        s.defaultExtension = "rpl4_576";
        return s;
    }(), {});
    plain.exists = [](const std::string&) { return false; };
    plain.OnText("mine");
    plain.OnKey(Key(host::vk::Return));
    EXPECT_FALSE(plain.IsDone());
    cDialogInput input;
    plain.Draw(nullptr, input);
    plain.OnKey(Key(host::vk::Return));
    EXPECT_EQ(plain.ChosenPath(), "user_data\\rpl4\\mine.rpl4_576");
}

// Nothing the player saved is written over without a yes, the name the
// dialog proposes when all 81 names are taken included.
TEST(SaveFileDialog, ANameThatExistsIsWrittenOverOnlyAfterYes) {
    std::set<std::string> all;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) all.insert(FormatText("user_data\\rpl4\\cave_%d%d.rpl4_576", i, j));
    const std::string proposed =
        ProposeReplayFileName("cave.", [&](const std::string& n) { return all.count(n) > 0; });
    ASSERT_EQ(proposed, "cave_88.rpl4_576");

    struct Case {
        const char* name;
        bool answer;
        bool done;
    } cases[] = {{"no: the dialog stays", false, false}, {"yes: written over", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cDialogUnderTest d(proposed, {}, all);
        d.answer = c.answer;
        d->OnKey(Key(host::vk::Return));
        ASSERT_EQ(d.questions.size(), 1u);
        EXPECT_EQ(d.questions[0], "cave_88.rpl4_576 は既に存在します。\n上書きしますか？");
        EXPECT_EQ(d->IsDone(), c.done);
        EXPECT_EQ(d->ChosenPath(), c.done ? "user_data\\rpl4\\cave_88.rpl4_576" : "");
    }
}

TEST(SaveFileDialog, CancelAndUnusableNamesGiveNothing) {
    for (const char* name : {"..", ".", "sub\\x", "sub/x", "c:x"}) {
        SCOPED_TRACE(name);
        cDialogUnderTest d(name);
        d->OnKey(Key(host::vk::Return));
        EXPECT_FALSE(d->IsDone());
        EXPECT_EQ(d.messages.size(), 1u);
    }
    cDialogUnderTest empty("");
    empty->OnKey(Key(host::vk::Return));
    EXPECT_FALSE(empty->IsDone());
    EXPECT_TRUE(empty.messages.empty());

    for (int vk : {static_cast<int>(host::vk::Escape), static_cast<int>('X')}) {
        cDialogUnderTest d("cave_00.rpl4_576", {"a.rpl4_576"});
        if (vk == 'X') d->OnKey(Key(host::vk::Down));  // in the list, X cancels (in the field it is a letter)
        d->OnKey(Key(vk));
        ASSERT_TRUE(d->IsDone());
        EXPECT_EQ(d->Result(), cSaveFileDialog::kCancel);
        EXPECT_EQ(d->ChosenPath(), "");
    }
}

TEST(SaveFileDialog, AFileOfTheListGivesItsNameToTheField) {
    cDialogUnderTest d("cave_00.rpl4_576", {"a.rpl4_576", "b.rpl4_576"});
    d->OnKey(Key(host::vk::Down));
    EXPECT_EQ(d->Focus(), cSaveFileDialog::kList);
    EXPECT_FALSE(d->WantsText());
    d->OnKey(Key(host::vk::Down));
    d->OnKey(Key(host::vk::Down));  // the list ends at its last file
    EXPECT_EQ(d->Cursor(), 1);
    d->OnKey(Key('Z'));
    EXPECT_EQ(d->Focus(), cSaveFileDialog::kName);
    EXPECT_EQ(d->Field().Text(), "b.rpl4_576");
    d.answer = true;
    d->OnKey(Key(host::vk::Return));
    EXPECT_EQ(d.questions.size(), 1u);
    EXPECT_EQ(d->ChosenPath(), "user_data\\rpl4\\b.rpl4_576");
}

}  // namespace
