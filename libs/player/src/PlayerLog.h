#pragma once

#include "ZR_Log.h"

namespace zr::player {

// The library's own diagnostics, under its module tag "ZR_Player".
void LogPlayer(int level, const char* format, ...) ZR_PRINTF_LIKE(2, 3);

} // namespace zr::player
