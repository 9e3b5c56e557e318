/*
 * Collects the variadic arguments into a va_list and forwards them to ZR_Logv.
 */
#include "PlayerLog.h"

#include <cstdarg>

namespace zr::player {

void LogPlayer(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ZR_Logv("ZR_Player", level, format, args);
    va_end(args);
}

} // namespace zr::player
