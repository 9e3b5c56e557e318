#pragma once

#include "core/DialogSeams.h"
#include "fusion/FusionDialogValues.h"
#include "fusion/FusionPictureRuns.h"
#include "fusion/api/FusionSettings.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class FusionStoreProgress;

// What the fusion controller shows and asks of the window, filled by the program in one place.
// A dialog seam left empty greys the command that would open it.
struct FusionDialogs
{
    // Draws the edited channel's preview again.
    std::function<void()> repaintPreview;
    // A line in the status pane (a push that could not go out).
    std::function<void(const QString& text)> showStatus;
    // The channel panel shows buttons for channels 1 to count.
    std::function<void(int count)> showChannels;
    // The selected item of a ribbon list (input formats, test pictures), -1 when none; and an
    // item selected by the program, which runs no command.
    std::function<int(int command)> listSelection;
    std::function<void(int command, int index)> selectListItem;

    // The modal dialogs, opened in the language given; none when the operator cancels.
    std::function<std::optional<FusionConnection>(int language, const FusionConnection&)>
        connectDialog;
    std::function<std::optional<FusionInputFormat>(int language, const FusionInputFormat&)>
        inputFormatDialog;
    std::function<std::optional<FusionDeviceSwitches>(int language, const FusionDeviceSwitches&)>
        deviceOptionsDialog;
    // Runs until the operator exits it.
    std::function<void(const FusionRotationRun&)> rotationDialog;
    // The blend-band, blend-curve, bright-band and gamut dialogs; each runs until the operator
    // exits it, handing every change to the run's calls.
    std::function<void(const FusionBlendRun&)> blendDialog;
    std::function<void(const FusionCurveRun&)> curveDialog;
    std::function<void(const FusionBrightBandRun&)> brightBandDialog;
    std::function<void(const FusionGamutRun&)> gamutDialog;
    // A configuration file to save to (save) or to load, suggested first; none when cancelled.
    std::function<std::optional<QString>(bool save, const QString& suggested)> configFileDialog;
    // The edge-blending panes' controls by id: an edit's text, written as the operator's typing
    // would be (its change runs its command), and a check box's state. Their lists are reached
    // through listSelection and selectListItem.
    std::function<QString(int control)> paneText;
    std::function<void(int control, const QString& text)> setPaneText;
    std::function<bool(int control)> paneChecked;
    // Shows a store's progress until it ends (or the operator closes it); the window must not
    // outlive the progress.
    std::function<void(FusionStoreProgress&)> storeProgress;

    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"repaintPreview", bool(repaintPreview)},
                           {"showStatus", bool(showStatus)},
                           {"showChannels", bool(showChannels)},
                           {"listSelection", bool(listSelection)},
                           {"selectListItem", bool(selectListItem)},
                           {"connectDialog", bool(connectDialog)},
                           {"inputFormatDialog", bool(inputFormatDialog)},
                           {"deviceOptionsDialog", bool(deviceOptionsDialog)},
                           {"rotationDialog", bool(rotationDialog)},
                           {"blendDialog", bool(blendDialog)},
                           {"curveDialog", bool(curveDialog)},
                           {"brightBandDialog", bool(brightBandDialog)},
                           {"gamutDialog", bool(gamutDialog)},
                           {"storeProgress", bool(storeProgress)},
                           {"configFileDialog", bool(configFileDialog)},
                           {"paneText", bool(paneText)},
                           {"setPaneText", bool(setPaneText)},
                           {"paneChecked", bool(paneChecked)}});
    }
};
