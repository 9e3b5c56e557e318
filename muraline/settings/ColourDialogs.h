#pragma once

#include "core/DialogSeams.h"
#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"
#include "settings/ColourForms.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

class QString;
struct ScreenGroupInfo;
struct ScreenLayout;

// A colour dialog's values: row = channel of its form, column = device ID index (0 for ID "1",
// 1 for ID "2"). The brightness and contrast dialog uses column 0 only.
using ColourTable = std::array<std::array<int, kColourIdCount>, kColourMaxChannels>;

// Sends one frame of a dialog on the command's link, in order with the frames before it, and
// holds the next for pauseAfterMs.
using PacedColourSend = std::function<void(const QString& frame, int pauseAfterMs)>;

// What a colour dialog is opened with; it sends its Apply frames itself while it is open.
struct ColourDialogInput
{
    ColourDialogKind kind = ColourDialogKind::Colour;
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    // Whether the link can send is asked here; the frames go through send.
    DeviceLinkRef link;
    PacedColourSend send;
    ColourTable table = {};
    // The Sync box of each channel group of the form, in group order.
    std::array<bool, 2> syncs = {};
};

// How a colour dialog ended.
struct ColourDialogAnswer
{
    bool accepted = false;
    int idIndex = 0;
    // The per-ID table as the dialog kept it (two-ID dialogs).
    ColourTable table = {};
    // The values in the edits when the dialog closed, in channel order.
    std::array<int, kColourMaxChannels> edits = {};
    // Brightness and contrast dialog: the six values the device was last given (the opening values
    // when no Apply went out).
    std::array<int, kColourMaxChannels> applied = {};
};

// What the screen-group colour dialog is opened with; it writes the layout's colour block and
// sends each change itself.
struct ColourGroupDialogInput
{
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    DeviceLinkRef link;
    int groupCount = 1;
    int currentGroup = 0; // from 0
    ScreenLayout* layout = nullptr;
    std::span<const ScreenGroupInfo> groups;
};

// The colour dialogs the program hands the Bright and Color temperature commands; each runs
// modally. A member left empty makes its command open nothing.
struct ColourDialogs
{
    std::function<ColourDialogAnswer(const ColourDialogInput& input)> adjust;
    std::function<void(const ColourGroupDialogInput& input)> group;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"adjust", bool(adjust)}, {"group", bool(group)}});
    }
};
