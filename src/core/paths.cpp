/*
 * Holds the folder that stands for user_data behind a mutex. Until SetUserDataDir stores one,
 * UserDataDir returns the relative "user_data".
 */
#include "core/paths.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::string g_userDataDir;
}  // namespace

void SetUserDataDir(const std::string& absolutePath) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_userDataDir = absolutePath;
}

std::string UserDataDir() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_userDataDir.empty() ? std::string("user_data") : g_userDataDir;
}
