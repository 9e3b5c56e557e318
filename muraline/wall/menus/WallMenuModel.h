#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class LanguageText;

// The wall's context menu as data: which entries the menu of a window or of an OSD picture holds
// for the device, the model, the operator's rights and the window under the pointer, and which of
// them are grayed and checked. The view turns the result into a popup; nothing here needs a
// display.

// The ids of the popups, which carry no command of their own.
inline constexpr int kUsbFilePopup = -1;
inline constexpr int kSaveModePopup = -2;
inline constexpr int k3DConfigPopup = -3;

struct WallMenuEntry
{
    enum class Type
    {
        Item,
        Separator,
        Popup,
    };
    Type type = Type::Item;
    // The command the item issues, a popup id above, or 0 for a separator.
    int command = 0;
    QString caption;
    bool enabled = true;
    bool checked = false;
    std::vector<WallMenuEntry> children;
};

struct WallMenu
{
    // The menu of an OSD picture rather than of a window.
    bool picture = false;
    std::vector<WallMenuEntry> entries;

    // The entry with the command or popup id, at any depth; null when the menu lacks it.
    const WallMenuEntry* Find(int command) const;
};

// The device's table of programs on its USB medium, as its reply filled it.
struct UsbProgramTable
{
    struct Program
    {
        bool valid = false;
        QString name;
    };
    static constexpr int kSize = 10;
    int count = 0;
    int currentIndex = -1;
    Program current;
    std::array<Program, kSize> programs;
};

// What the menu depends on when it opens.
struct WallMenuInputs
{
    DeviceKind kind = DeviceKind::Processor;
    ModelCode model = kStartModelCode;
    // The logged-in user's rights level; 2 ("Users") opens no menu.
    int rightsLevel = 0;
    bool wallPositionLocked = false;

    // An OSD picture of the current wall lies under the pointer.
    bool onPicture = false;
    int pictureIndex = 0;
    bool uploadRunning = false;
    bool actualPictureMode = false;
    bool osdLayerOpen = false;

    // A visible window of the selected layer lies under the pointer; the fields after it are its.
    bool windowFound = false;
    bool windowLocked = false;
    bool windowPart = false;
    int window3DMode = 0;
    int windowSource = 0;

    // The user modes the model keeps (the processor kind's model object says; 12 otherwise) and
    // which of the twelve are saved.
    int modeCount = 12;
    std::array<bool, 12> modeSaved{};
    UsbProgramTable usb;
};

// The rights level of a plain user.
inline constexpr int kPlainUserRights = 2;

// The menu for the inputs with the menu captions of the language, or nothing when no menu opens
// (the edge-blending kind, a plain user, the wall's position lock).
std::optional<WallMenu> BuildWallMenu(const WallMenuInputs& inputs, const LanguageText& language);
