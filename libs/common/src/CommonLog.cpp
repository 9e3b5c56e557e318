/*
 * Passes variadic arguments on to ZR_Logv with a fixed module tag.
 */
#include "CommonLog.h"

namespace zr {

void LogCommon(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ZR_Logv("ZR_Common", level, format, args);
    va_end(args);
}

} // namespace zr
