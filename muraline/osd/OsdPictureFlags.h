#pragma once

#include <cstddef>

// The device settings' OSD picture flags (DeviceStateMirror::m_osdPictureFlags): no picture upload
// runs, pictures drawn at their own size, the OSD layer shown.
inline constexpr std::size_t kUploadIdleFlag = 0;
inline constexpr std::size_t kOriginalSizeFlag = 1;
inline constexpr std::size_t kOsdOpenFlag = 2;
