/*
 * Holds the process's one player core and the C functions that create and release it. Init builds
 * the core under g_coreLock, and CurrentCore hands out shared references under the same lock.
 */
#include "ExportGuard.h"
#include "FfmpegDecoder.h"
#include "ScreenSaverInhibitor.h"
#include "ZR_Player.h"

#include <mutex>

namespace zr::player {

namespace {

std::mutex g_coreLock;
std::shared_ptr<PlayerCore> g_core;

} // namespace

std::shared_ptr<PlayerCore> CurrentCore()
{
    const std::lock_guard<std::mutex> lock(g_coreLock);
    return g_core;
}

} // namespace zr::player

using namespace zr::player;

int libZR_Player_Init(void)
{
    return Guarded("libZR_Player_Init", -1, [] {
        LogPlayer(ZR_LOG_DEBUG, "libZR_Player_Init() calling...");
        // Held while the core is built, so two concurrent calls cannot create two; the later one
        // finds g_core set and also returns 0.
        const std::lock_guard<std::mutex> lock(g_coreLock);
        if (g_core) {
            LogPlayer(ZR_LOG_WARNING, "ZR_Player is already initialized.");
            return 0;
        }
        // On failure g_core stays empty, so Init can be called again.
        try {
            g_core = std::make_shared<PlayerCore>(std::make_unique<FfmpegPorts>(),
                                                  std::chrono::milliseconds(1000),
                                                  std::make_unique<ScreenSaverInhibitor>());
        } catch (const std::exception&) {
            LogPlayer(ZR_LOG_ERROR, "Failed to create player core.");
            return -1;
        }
        LogPlayer(ZR_LOG_DEBUG, "libZR_Player_Init() done.");
        return 0;
    });
}

void libZR_Player_Fini(void)
{
    Guarded("libZR_Player_Fini", 0, [] {
        LogPlayer(ZR_LOG_DEBUG, "libZR_Player_Fini() calling...");
        // Only the swap needs the lock. Releasing the core outside it lets other exports get their
        // not-initialised answer meanwhile.
        std::shared_ptr<PlayerCore> core;
        {
            const std::lock_guard<std::mutex> lock(g_coreLock);
            core.swap(g_core);
        }
        // The core goes with its last holder: here, or at the end of a call still running.
        core.reset();
        LogPlayer(ZR_LOG_DEBUG, "libZR_Player_Fini() done.");
        return 0;
    });
}

int libZR_Player_Config(void)
{
    return 0;
}

const char* libZR_Player_Version(void)
{
    return "3.2.0 (" __DATE__ " " __TIME__ ")";
}

unsigned int libZR_Player_VersionNumber(void)
{
    // Carries the 3 and 2 of the version text in its top two bytes; change both together.
    return 0x03020000u;
}
