#pragma once

#include "ZR_Log.h"

namespace zr {

// The library's own diagnostics, under its module tag "ZR_Common".
void LogCommon(int level, const char* format, ...) ZR_PRINTF_LIKE(2, 3);

} // namespace zr
