#pragma once

#include "models/WizardSettings.h"

#include <cstdint>

// The words of the set-up wizard's record that the pages and the wall read and write, beside
// those of the placement (models/WizardPlacement.h), and the record a console starts with.
namespace WizardRecord {

inline constexpr int kFlagsWord = 0; // bytes: not connected, width changed, height changed
inline constexpr int kWidthChangedByte = 1;
inline constexpr int kHeightChangedByte = 2;
inline constexpr int kWindowCount = 28; // 1 to 3
inline constexpr int kFirstWindowSource =
    29;                                     // windows 1 to 3, 1-based positions in the source list
inline constexpr int kFirstWindowRect = 32; // windows 1 to 3: left, top, right, bottom
inline constexpr int kFirstZoomRect = 44;
inline constexpr int kZoomOnWord = 56; // one byte a window
inline constexpr int kWindowLayout = 57;
inline constexpr int kSaveTarget = 58;

inline constexpr int kMaxWindows = 3;

// Byte `byte` (0 the lowest) of word `word`.
std::uint8_t Byte(const WizardSettings& record, int word, int byte);
void SetByte(WizardSettings& record, int word, int byte, std::uint8_t value);

// The record of a console that has not run the wizard yet: both change flags set, one card of
// 1280 x 1024 in every slot, one window showing source 1 in every slot, windows side by side,
// saved into the first scene file.
WizardSettings Defaults();

// Window `index` (0 to 2) as left, top, right, bottom.
void SetWindowRect(WizardSettings& record, int index, int left, int top, int right, int bottom);

} // namespace WizardRecord
