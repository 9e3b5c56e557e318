// The edge-blending panes' controls: the grid pane's colour, accuracy, shift and crop, and the
// colour pane's brightness, contrast and dialog buttons. A change the program makes while it
// refills the panes (paneUpdating) sends nothing.
#include "DecimalText.h"
#include "MessageBoxSeam.h"
#include "fusion/FusionController.h"
#include "fusion/FusionNumericCommands.h"
#include "fusion/warp/WarpEngine.h"
#include "shell/language/LanguageText.h"

#include <cstddef>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
namespace Commands = FusionCommandsOf;

constexpr microseconds kRecordGap = milliseconds(2);
constexpr microseconds kSecondUnitGap = milliseconds(20);

// The crop edits, x, y, width and height, with their fields and commands.
constexpr int FusionChannel::*kCropFields[] = {&FusionChannel::cropX, &FusionChannel::cropY,
                                               &FusionChannel::cropWidth,
                                               &FusionChannel::cropHeight};
constexpr FusionNumericCommand kCropCommands[] = {Commands::kCropX, Commands::kCropY,
                                                  Commands::kCropWidth, Commands::kCropHeight};
constexpr int FusionChannel::*kBrightnessFields[] = {
    &FusionChannel::brightnessRed, &FusionChannel::brightnessGreen, &FusionChannel::brightnessBlue};
constexpr int FusionChannel::*kContrastFields[] = {
    &FusionChannel::contrastRed, &FusionChannel::contrastGreen, &FusionChannel::contrastBlue};

// The pane buttons' captions.
constexpr int kCurveCaption = 196;
constexpr int kGamutCaption = 197;
constexpr int kDarkFrameCaption = 198;

// The gamut dialog starts every channel from its own test picture (keys "1" to "6"), and, unless
// the current channel uses the test pattern, from the full gradation without blend bands.
constexpr unsigned kFirstTestPattern = 49;
constexpr int kFullGradation = 0;
// The dark-frame compensation shows the black test picture on every channel.
constexpr int kBlackTestPattern = 2;
// The keys of the gamut dialog's start-up pushes.
constexpr int kGamutKey = -9;

} // namespace

void FusionController::RegisterPaneCommands()
{
    const auto current = [this]() -> const FusionChannel& {
        return Channel(CurrentChannel() - 1);
    };
    m_commands.Add(ID_PANE_GRID_COLOUR, [this](int control) { OnPaneList(control); });
    m_commands.Add(ID_PANE_GRID_ACCURACY, [this](int control) { OnPaneList(control); });
    const auto edit = [this](int control) {
        OnPaneEdit(control);
    };
    m_commands.Add(ID_PANE_SHIFT, edit);
    for (int k = 0; k < 4; ++k) {
        m_commands.Add(ID_PANE_CROP_FIRST + k, edit);
    }
    // Green and blue follow red while their sync is on.
    for (int k = 0; k < 3; ++k) {
        m_commands.Add(ID_PANE_BRIGHTNESS_FIRST + k, edit, [current, k](int) {
            return CommandState{k == 0 || !current().brightnessSync, false, std::nullopt};
        });
        m_commands.Add(ID_PANE_CONTRAST_FIRST + k, edit, [current, k](int) {
            return CommandState{k == 0 || !current().contrastSync, false, std::nullopt};
        });
    }
    const auto caption = [this](int slot, bool enabled) {
        return CaptionedState(m_texts.Caption(slot), enabled);
    };
    m_commands.Add(
        ID_PANE_CURVE_BUTTON, [this](int) { OnFusionCurveDialog(); },
        [this, caption](int) { return caption(kCurveCaption, bool(m_dialogs.curveDialog)); });
    m_commands.Add(
        ID_PANE_GAMUT_BUTTON, [this](int) { OnPaneGamut(); },
        [this, caption](int) { return caption(kGamutCaption, bool(m_dialogs.gamutDialog)); });
    m_commands.Add(
        ID_PANE_DARK_FRAME_BUTTON, [this](int) { OnPaneDarkFrame(); },
        [this, caption](int) {
            return caption(kDarkFrameCaption, bool(m_dialogs.brightBandDialog));
        });
}

void FusionController::OnPaneList(int control)
{
    const std::optional<int> channel = EditedChannel();
    if (!channel || m_fusionChannels[std::size_t(*channel)].paneUpdating ||
        !m_dialogs.listSelection) {
        return;
    }
    const int index = m_dialogs.listSelection(control);
    if (index < 0) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(*channel)];
    WarpEngine warp;
    if (control == ID_PANE_GRID_COLOUR) {
        record.gridColor = Commands::kGridColour.Bounded(index);
        warp.Key(Commands::kGridColour(index), *channel, false, false);
        Repaint();
        SendFusionConfig(*channel);
    } else {
        record.gridAccuracy = Commands::kGridAccuracy.Bounded(index);
        warp.Key(Commands::kGridAccuracy(index), *channel, false, false);
    }
}

void FusionController::OnPaneEdit(int control)
{
    const std::optional<int> channel = EditedChannel();
    if (!channel || m_fusionChannels[std::size_t(*channel)].paneUpdating || !m_dialogs.paneText) {
        return;
    }
    const QString text = m_dialogs.paneText(control);
    const int value = DecimalText::Leading(text);
    FusionChannel& record = m_fusionChannels[std::size_t(*channel)];
    WarpEngine warp;
    if (control == ID_PANE_SHIFT) {
        record.gridMoveStep = Commands::kShift.Bounded(value);
        warp.Key(Commands::kShift(value), *channel, false, false);
        Repaint();
        SendFusionConfig(*channel);
        return;
    }
    const int crop = control - ID_PANE_CROP_FIRST;
    if (crop >= 0 && crop < int(std::size(kCropCommands))) {
        // The record goes with the next command that sends it.
        const FusionNumericCommand& command = kCropCommands[crop];
        record.*kCropFields[crop] = command.Bounded(value);
        warp.Key(command(value), *channel, false, false);
        return;
    }
    const bool brightness = control < ID_PANE_CONTRAST_FIRST;
    const int colour = control - (brightness ? ID_PANE_BRIGHTNESS_FIRST : ID_PANE_CONTRAST_FIRST);
    if (colour < 0 || colour >= 3) {
        return;
    }
    if (colour == 0 && (brightness ? record.brightnessSync : record.contrastSync) &&
        m_dialogs.setPaneText) {
        // Green and blue take red's text first; their own changes send their commands.
        const int first = brightness ? ID_PANE_BRIGHTNESS_FIRST : ID_PANE_CONTRAST_FIRST;
        m_dialogs.setPaneText(first + 1, text);
        m_dialogs.setPaneText(first + 2, text);
    }
    const FusionNumericCommand& command =
        brightness ? Commands::kBrightness[colour] : Commands::kContrast[colour];
    record.*(brightness ? kBrightnessFields : kContrastFields)[colour] = command.Bounded(value);
    warp.Key(command(value), *channel, false, false);
    if (LinkUp()) {
        PushChannel(*channel, false, true);
    }
}

void FusionController::OnPaneGamut()
{
    if (!m_dialogs.gamutDialog) {
        return;
    }
    WarpEngine warp;
    const bool linked = LinkUp();
    std::vector<FusionDatagram> datagrams;
    const auto send = [&](int channel) {
        if (linked) {
            for (FusionDatagram& sent :
                 RecordDatagrams(channel, kRecordGap + kSecondUnitGap, kRecordGap)) {
                datagrams.push_back(std::move(sent));
            }
        }
    };
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        if (InUse(channel)) {
            warp.Key(kFirstTestPattern +
                         unsigned(m_fusionChannels[std::size_t(channel)].testPattern),
                     channel, false, false);
            send(channel);
        }
    }
    if (!Channel(CurrentChannel() - 1).useTestPattern) {
        for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
            if (!InUse(channel)) {
                continue;
            }
            // In the library's record until its next rebuild, as the dialog's commands expect.
            SetGamutBytes(channel, kFullGradation);
            send(channel);
        }
    }
    if (linked) {
        Push(kGamutKey, std::move(datagrams));
    }
    OnFusionGamutDialog();
}

void FusionController::OnPaneDarkFrame()
{
    if (!m_dialogs.brightBandDialog) {
        return;
    }
    if (RefusedForVideo(MessageBoxSeam::MB_ICONINFORMATION)) {
        return;
    }
    // Every channel shows black while its bands are compensated.
    if (m_dialogs.selectListItem) {
        m_dialogs.selectListItem(ID_FUSION_TEST_PATTERN_LIST, kBlackTestPattern);
    }
    OnFusionTestPattern();
    OnFusionBrightBandDialog();
}
