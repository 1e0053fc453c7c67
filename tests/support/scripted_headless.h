// A headless host that plays an input script, installed for one test, with
// the input system set up the way the game sets it up.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "core/runtime.h"
#include "host/host.h"
#include "input/input_system.h"
#include "support/temp_dir.h"

class cScriptedHeadless {
public:
    ~cScriptedHeadless() {
        if (host_) host::Install(nullptr);
    }

    // `frames` ends the run after that many frames (0: no end). False when
    // the host could not start.
    bool Start(cRuntime& runtime, const std::string& script, long frames = 0) {
        std::string path = dir_ / "input.txt";
        std::ofstream(path) << script;
        host::Options o;
        o.headless = true;
        o.inputScript = path;
        o.frames = frames;
        host_ = host::CreateHeadlessHost(o);
        if (!host_) return false;
        host::Install(host_.get());
        runtime.pInput = std::make_shared<cInputSystem>();
        runtime.pInput->SetRepeat(INPUT_REPEAT_DELAY, INPUT_REPEAT_INTERVAL);
        runtime.pInput->InitButtonMaps();
        return true;
    }

    host::Host* operator->() { return host_.get(); }

private:
    TempDir dir_;
    std::unique_ptr<host::Host> host_;
};
