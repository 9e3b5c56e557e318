#pragma once

#include "wall/menus/WallMenuModel.h"

#include <cstddef>
#include <span>

// The two menu templates, one row per position: what the entry is, its command or popup id, its
// caption slot of the language's menu captions and, for a popup, its items' first command, count
// and first caption slot.
struct WallMenuRow
{
    WallMenuEntry::Type type = WallMenuEntry::Type::Separator;
    int command = 0;
    int caption = 0;
    int firstChild = 0;
    int childCount = 0;
    int firstChildCaption = 0;
};

// The window menu's positions and the picture menu's.
inline constexpr std::size_t kWindowMenuSize = 26;
inline constexpr std::size_t kPictureMenuSize = 6;
std::span<const WallMenuRow> WindowMenuRows();
std::span<const WallMenuRow> PictureMenuRows();

// The positions of the window menu the rules remove by place.
namespace WindowMenuPosition {
inline constexpr int kUsbFile = 0;
inline constexpr int kSaveMode = 1;
inline constexpr int kSaveModeSeparator = 2;
inline constexpr int kWindowInfo = 3;
inline constexpr int k3DConfig = 11;
inline constexpr int kFreezeSeparator = 12;
inline constexpr int kFreeze = 13;
inline constexpr int kActive = 14;
inline constexpr int kTransparencySeparator = 15;
inline constexpr int kTransparency = 16;
inline constexpr int kEdgeFeather = 17;
inline constexpr int kMatting = 18;
} // namespace WindowMenuPosition

// Names, enables and checks the USB-file popup's items from the device's program table; counts and
// indexes outside the table are clamped or ignored.
void FillUsbFileMenu(WallMenuEntry& popup, const UsbProgramTable& table);
