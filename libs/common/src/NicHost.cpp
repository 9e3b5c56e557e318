/*
 * Keeps the process-wide host settings behind one mutex and finds the system programs; readers get
 * a copy, so a later SetNicHost does not alter settings already fetched.
 */
#include "NicHost.h"

#include <unistd.h>

#include <mutex>

namespace zr {
namespace {

// Created on first use, so it is ready even for calls made during static initialization.
std::mutex& SettingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

NicHostSettings& Settings()
{
    static NicHostSettings settings;
    return settings;
}

} // namespace

NicHostSettings CurrentNicHost()
{
    const std::lock_guard<std::mutex> lock(SettingsMutex());
    return Settings();
}

void SetNicHost(const NicHostSettings& settings)
{
    const std::lock_guard<std::mutex> lock(SettingsMutex());
    Settings() = settings;
}

std::string LocateProgram(const std::string& configured, const char* name)
{
    // A configured path that is not executable gives an empty result, with no fallback to the
    // system folders.
    if (!configured.empty()) {
        return access(configured.c_str(), X_OK) == 0 ? configured : std::string();
    }
    for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
        const std::string path = folder + std::string(name);
        if (access(path.c_str(), X_OK) == 0) {
            return path;
        }
    }
    return {};
}

} // namespace zr
