/*
 * Feeds key presses to the start-up dialog and checks whether it has answered, its answer, its
 * draw mode and its do-not-show flag. The untouched cases show a new dialog starts at draw mode 1
 * with the flag clear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/dialog/startup_dialog.h"
#include "host/vk_codes.h"

namespace {

using host::vk::Down;
using host::vk::Escape;
using host::vk::Return;
using host::vk::Space;
using host::vk::Up;

// Return answers 1 unless focus is on the abort button. Up twice reaches the control where Space
// sets draw mode 0, and Up once reaches the do-not-show box.
TEST(StartupDialog, KeysChooseTheModeAndTheAnswer) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool done;
        int result, drawMode, noDialog;
    } cases[] = {
        {"Return on the start button keeps the remembered choice", {Return}, true, 1, 1, 0},
        {"Escape aborts", {Escape}, true, 0, 1, 0},
        {"Return on the abort button aborts", {Down, Return}, true, 0, 1, 0},
        {"DirectDraw chosen, then started", {Up, Up, Space, Return}, true, 1, 0, 0},
        {"do-not-show ticked", {Up, Space, Return}, true, 1, 1, 1},
        {"focus wraps from the first control to the last", {Up, Up, Up, Up, Space}, true, 0, 1, 0},
        {"moving alone answers nothing", {Up, Down}, false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case, so focus and ticks never carry over from the previous key list.
        cStartupDialog d("", 1, 0);
        for (int k : c.keys) d.OnKey({k});
        EXPECT_EQ(d.IsDone(), c.done) << c.what;
        if (c.done) {
            EXPECT_EQ(d.Result(), c.result) << c.what;
        }
        EXPECT_EQ(d.DrawMode(), c.drawMode) << c.what;
        EXPECT_EQ(d.NoDialog(), c.noDialog) << c.what;
    }
}

TEST(StartupDialog, RepeatedKeysDoNotToggleTwice) {
    cStartupDialog d("", 1, 0);
    d.OnKey({Up});
    d.OnKey({Space});
    // The second field marks a repeated key: a held Space must not untick the box again.
    d.OnKey({Space, true});
    EXPECT_EQ(d.NoDialog(), 1);
}

}  // namespace
