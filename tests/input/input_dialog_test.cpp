// The input of in-game dialogs: key presses with repeats and modifiers,
// committed text and the input method's composition.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/host.h"
#include "host/vk_codes.h"
#include "input/dialog_input.h"

namespace {

namespace vk = host::vk;

host::Event Key(host::EventKind kind, int code, bool repeat = false) {
    host::Event e;
    e.kind = kind;
    e.vk = code;
    e.repeat = repeat;
    return e;
}
host::Event Text(host::EventKind kind, const std::string& text, int start = 0, int length = 0) {
    host::Event e;
    e.kind = kind;
    e.text = text;
    e.editStart = start;
    e.editLength = length;
    return e;
}

class DialogInput : public ::testing::Test {
protected:
    // The host is declared before the input, so it is built first and host.get() is valid when the
    // input binds to it; Begin opens the input before each test.
    DialogInput() : host(host::CreateHeadlessHost(host::Options{})), input(host.get()) { input.Begin(); }
    std::unique_ptr<host::Host> host;
    cDialogInput input;
};

TEST_F(DialogInput, KeysArriveInOrderWithRepeatsAndModifiers) {
    EXPECT_TRUE(input.Feed(Key(host::EventKind::KeyDown, 'A')));
    EXPECT_TRUE(input.Feed(Key(host::EventKind::KeyDown, 'A', true)));
    EXPECT_TRUE(input.Feed(Key(host::EventKind::KeyUp, 'A')));
    // Keys pressed while Control is held, Control itself included, carry the control flag; Return
    // comes after the release and has none.
    input.Feed(Key(host::EventKind::KeyDown, vk::LControl));
    input.Feed(Key(host::EventKind::KeyDown, 'V'));
    input.Feed(Key(host::EventKind::KeyUp, vk::LControl));
    input.Feed(Key(host::EventKind::KeyDown, vk::Return));

    struct Want {
        int vk;
        bool repeat, control;
    } const want[] = {{'A', false, false}, {'A', true, false}, {vk::LControl, false, true}, {'V', false, true},
                      {vk::Return, false, false}};
    for (const Want& w : want) {
        cDialogInput::cKey k;
        ASSERT_TRUE(input.NextKey(k));
        EXPECT_EQ(k.vk, w.vk);
        EXPECT_EQ(k.repeat, w.repeat);
        EXPECT_EQ(k.control, w.control);
    }
    cDialogInput::cKey none;
    // All five keys were taken, so the queue is empty.
    EXPECT_FALSE(input.NextKey(none));
}

TEST_F(DialogInput, CompositionKeepsKeysFromTheDialogUntilCommitted) {
    input.Feed(Text(host::EventKind::TextEditing, "なまえ", 3, 0));
    EXPECT_TRUE(input.IsComposing());
    EXPECT_EQ(input.Composition(), "なまえ");
    EXPECT_EQ(input.CompositionCursor(), 3);
    // Enter confirms the composition: it must not also close the dialog.
    input.Feed(Key(host::EventKind::KeyDown, vk::Return));
    input.Feed(Key(host::EventKind::KeyDown, vk::Back));
    input.Feed(Text(host::EventKind::TextInput, "名前"));
    EXPECT_FALSE(input.IsComposing());
    cDialogInput::cKey k;
    EXPECT_FALSE(input.NextKey(k));
    EXPECT_EQ(input.TakeText(), "名前");
    // TakeText drains the buffer, so a second call returns nothing.
    EXPECT_EQ(input.TakeText(), "");

    // An emptied composition (cancelled) gives the keys back.
    input.Feed(Text(host::EventKind::TextEditing, "x"));
    // An empty editing string ends composition, so the following Return reaches the key queue.
    input.Feed(Text(host::EventKind::TextEditing, ""));
    input.Feed(Key(host::EventKind::KeyDown, vk::Return));
    ASSERT_TRUE(input.NextKey(k));
    EXPECT_EQ(k.vk, vk::Return);
}

TEST_F(DialogInput, TextCollectsAndMalformedTextIsDropped) {
    input.Feed(Text(host::EventKind::TextInput, "AB"));
    // These two bytes are not valid UTF-8; the whole event is dropped and the text before and
    // after joins up.
    input.Feed(Text(host::EventKind::TextInput, std::string("\xFF\xFE", 2)));
    input.Feed(Text(host::EventKind::TextInput, "ｶﾅ"));
    EXPECT_EQ(input.TakeText(), "ABｶﾅ");
    // A dialog that stopped reading does not make the buffer grow without end.
    for (int i = 0; i < 10000; ++i) input.Feed(Text(host::EventKind::TextInput, "0123456789"));
    EXPECT_LE(input.TakeText().size(), 4096u);
}

TEST_F(DialogInput, OtherEventsAreLeftToTheCallerAndFocusLossForgetsModifiers) {
    // Events other than keys and text return false, so the caller still handles them.
    EXPECT_FALSE(input.Feed(Key(host::EventKind::CloseRequested, 0)));
    EXPECT_FALSE(input.Feed(Key(host::EventKind::Wake, 0)));
    input.Feed(Key(host::EventKind::KeyDown, vk::RShift));
    EXPECT_TRUE(input.ShiftHeld());
    // Losing focus is also left to the caller, but it clears the held modifiers first.
    EXPECT_FALSE(input.Feed(Key(host::EventKind::FocusLost, 0)));
    EXPECT_FALSE(input.ShiftHeld());
}

TEST_F(DialogInput, BeginStartsAfresh) {
    input.Feed(Key(host::EventKind::KeyDown, 'A'));
    input.Feed(Text(host::EventKind::TextInput, "A"));
    input.Feed(Text(host::EventKind::TextEditing, "か"));
    // End closes the input; the following Begin clears the keys, the text and the composition fed
    // before it.
    input.End();
    EXPECT_FALSE(input.IsOpen());
    input.Begin();
    cDialogInput::cKey k;
    EXPECT_FALSE(input.NextKey(k));
    EXPECT_EQ(input.TakeText(), "");
    EXPECT_FALSE(input.IsComposing());
}

}  // namespace
