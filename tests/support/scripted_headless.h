// A headless host that plays an input script, installed for one test, and the
// input system of a test runtime reading it.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "host/host.h"
#include "support/temp_dir.h"
#include "support/test_runtime.h"

class cScriptedHeadless {
public:
    ~cScriptedHeadless() {
        if (host_) host::Install(nullptr);
    }

    // `frames` ends the run after that many frames (0: no end). False when
    // the host could not start.
    bool Start(cTestRuntime& runtime, const std::string& script, long frames = 0) {
        std::string path = dir_ / "input.txt";
        std::ofstream(path) << script;
        host::Options o;
        o.headless = true;
        o.inputScript = path;
        o.frames = frames;
        host_ = host::CreateHeadlessHost(o);
        if (!host_) return false;
        host::Install(host_.get());
        runtime.WithInput();
        return true;
    }

    host::Host* operator->() { return host_.get(); }

private:
    TempDir dir_;
    std::unique_ptr<host::Host> host_;
};
