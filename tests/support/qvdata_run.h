// Runs the built qvdata tool and collects what it printed (standard output
// and standard error) and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct cRun {
    int status = -1;
    std::string output;
};

inline cRun Qvdata(const std::string& args) {
    cRun run;
    std::string command = std::string(QUORVEL_BUILD_DIR) + "/qvdata " + args + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
    int status = ::pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
