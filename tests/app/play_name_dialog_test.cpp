// The ranking-name dialog: three characters at most (a double-byte character
// counts one), editing keys, the request that runs it on the main thread.
#include <gtest/gtest.h>

#include <memory>

#include "app/dialog/name_dialog.h"
#include "core/requests.h"
#include "data/user/play_data.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "support/test_runtime.h"
#include "text/sjis_text.h"

namespace {

std::string Sjis(const char* utf8) { return Utf8ToSjis(utf8); }

void Key(cNameDialog& d, int vk) { d.OnKey({vk}); }

TEST(PlayNameDialog, TheFieldHoldsThreeCharactersOfEitherWidth) {
    struct Case {
        const char* start;
        const char* typed;
        const char* result;
    } cases[] = {
        {"", "abcd", "abc"},
        {"aaa", "b", "aaa"},                // full: nothing more goes in
        {"", "あいうえ", "あいう"},         // double-byte characters count one each
        {"a", "表b", "a表b"},               // 0x5C as a second byte is part of its character
        {"abcdef", "", "abc"},              // a long stored name is cut when shown
        {"", "a\tb\x7f", "ab"},             // control characters are not typed
        {"", "a😀b", "ab"},                 // characters the game's code page lacks are left out
    };
    for (const Case& c : cases) {
        cNameDialog d(Sjis(c.start));
        d.OnText(c.typed);
        EXPECT_EQ(d.Name(), Sjis(c.result)) << c.start << " + " << c.typed;
    }
}

TEST(PlayNameDialog, EditingKeysMoveByCharacters) {
    cNameDialog d(Sjis("aあb"));
    EXPECT_EQ(d.Caret(), 3);
    Key(d, host::vk::Left);
    Key(d, host::vk::Back);  // removes あ, both bytes
    EXPECT_EQ(d.Name(), "ab");
    EXPECT_EQ(d.Caret(), 1);
    d.OnText("い");
    EXPECT_EQ(d.Name(), Sjis("aいb"));
    Key(d, host::vk::Home);
    Key(d, host::vk::Delete);
    EXPECT_EQ(d.Name(), Sjis("いb"));
    Key(d, host::vk::End);
    d.OnText("c");
    EXPECT_EQ(d.Name(), Sjis("いbc"));
    EXPECT_FALSE(d.IsDone());

    // On the OK button typing goes nowhere; Return confirms from anywhere.
    Key(d, host::vk::Tab);
    EXPECT_EQ(d.Focus(), cNameDialog::kOkButton);
    EXPECT_FALSE(d.WantsText());
    d.OnText("z");
    EXPECT_EQ(d.Name(), Sjis("いbc"));
    Key(d, host::vk::Return);
    EXPECT_TRUE(d.IsDone());
    EXPECT_EQ(d.Result(), cNameDialog::kOk);

    cNameDialog e("abc");
    Key(e, host::vk::Escape);
    EXPECT_EQ(e.Result(), cNameDialog::kCancel);
}

TEST(PlayNameDialog, HeadlessWithoutAScriptKeepsThePrefilledName) {
    host::Options options;
    options.headless = true;
    std::unique_ptr<host::Host> h = host::CreateHeadlessHost(options);
    host::Install(h.get());
    SetRequestServerThread();
    cTestRuntime runtime;
    InstallRankNameHandler(*runtime);

    std::string name = "xyz";
    EXPECT_FALSE(AskRankingName(name));
    EXPECT_EQ(name, "xyz");
    // lParam 0 edits the play record's last ranking name.
    runtime->pPlayData->m_strRankName = "qqq";
    SendRequest(UM_RANKNAME, 0, 0);
    EXPECT_EQ(runtime->pPlayData->m_strRankName, "qqq");

    SetRequestHandler(UM_RANKNAME, nullptr);
    ClearRequestServerThread();
    host::Install(nullptr);
}

}  // namespace
