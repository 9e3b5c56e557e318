/*
 * Carries out the fusion commands that select, add, remove, close and connect channels, and those
 * that set the input format, test picture, device options and rotation. A typical handler checks
 * for open video or an edited channel, asks a dialog through m_dialogs, stores the bounded answer,
 * gives the library its numeric keys and, when the link is up, pushes a timed sequence of
 * datagrams. The library comes before the datagrams because records are read from it.
 * PatchedRecord is the shared way to send one-off option bytes without leaving them in the
 * channel's record.
 */
#include "DecimalText.h"
#include "MessageBoxSeam.h"
#include "fusion/FusionController.h"
#include "fusion/FusionControllerAddress.h"
#include "fusion/FusionRotationCommands.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/warp/WarpEngine.h"
#include "shell/language/LanguageText.h"

#include <algorithm>
#include <cstddef>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Ribbon captions of the fusion elements.
constexpr int kAddCaption = 175;
constexpr int kDeleteCaption = 176;
constexpr int kPropertyCaption = 190;
constexpr int kCloseCaption = 191;
constexpr int kAdvancedCaption = 193;
constexpr int kConfigCaption = 195;

// The format code of each item of the input-format list, handed to the library as 23500 + code.
constexpr int kInputFormatCodes[] = {107, 4,   108, 112, 100, 16,  102, 104,
                                     109, 111, 113, 114, 115, 116, 117};
// The first list item, code 107, is sent as 23607.
constexpr unsigned kInputFormatBase = 23500;
// The library's numeric commands: the input size fixed or following the signal, the crop adjust
// off or on, and the test pictures (the keys "1" to "6").
constexpr unsigned kFixedFormat = 20010;
constexpr unsigned kAutoFormat = 20011;
constexpr unsigned kCropAdjustOff = 20020;
constexpr unsigned kCropAdjustOn = 20021;
// The character code of "1"; list item 2 therefore sends 51, the key "3".
constexpr unsigned kFirstTestPattern = 49;
constexpr int kTestPatternCount = 6;

// Record bytes: the device options' two numbers, and the option command's code and value.
constexpr int kOptionAByte = 15;
constexpr int kOptionBByte = 17;
constexpr int kOptionCodeByte = 18;
constexpr int kOptionValueByte = 20;
// A device option number of 0 goes as 255; the byte holds no more than 254 otherwise.
constexpr int kNoOptionNumber = 255;
// Larger numbers are cut to this, which keeps 255 free to mean 0.
constexpr int kLargestOptionNumber = 254;
// Option commands: channel closed and open again, the 3D format.
constexpr int kChannelClosedOption = 0x65;
constexpr int kChannelOpenOption = 0x66;
constexpr int k3DFormatOption = 1;
// The device-option flags (from 0) the dialog's seven switches stand for, and the option command
// that carries each flag but the first (which is the crop adjust).
constexpr int kSwitchFlags[FusionDeviceSwitches::kSwitchCount] = {0, 1, 2, 3, 5, 6, 7};
// Runs parallel to kSwitchFlags and must keep its order and length. The leading 0 is never sent,
// since the sending loop starts at 1. Flag 4 belongs to no switch of the dialog, so entry 4 here
// goes with flag 5.
constexpr int kSwitchOptions[FusionDeviceSwitches::kSwitchCount] = {0,    0x67, 0x68, 0x69,
                                                                    0x6B, 0x6C, 0x6D};
// The active size the input-format dialog allows.
constexpr int kLargestActiveWidth = 5000;
constexpr int kLargestActiveHeight = 2000;

// A record takes the controller 2 ms; an option command or a second unit's copy 20 ms more.
constexpr microseconds kRecordGap = milliseconds(2);
// 22 ms in all.
constexpr microseconds kOptionGap = kRecordGap + milliseconds(20);
// The controller settles 500 ms on a selected channel, and 200 ms on a new input format, before
// it is asked for the input size.
constexpr microseconds kSelectGap = milliseconds(500);
constexpr microseconds kFormatGap = milliseconds(200);

// Keys of the pushes that carry a sequence of their own, apart from the channels' keys (0 to 143)
// and the greeting's (-1): a later sequence of the same kind replaces one still waiting.
constexpr int kSelectKey = -2;
// A close pressed twice in quick succession replaces the waiting sequence, so the later state is
// the one sent.
constexpr int kCloseKey = -3;
constexpr int kFormatKey = -4;
constexpr int kDeviceOptionsKey = -5;

// Bounds typed text on both sides: with a largest of 5000, a value of 6000 gives 5000 and a
// negative one gives 0. largest must not be below 0, as std::clamp needs ordered limits.
int ParsedNumber(const QString& text, int largest)
{
    return std::clamp(DecimalText::Leading(text), 0, largest);
}

// 0 becomes 255, 42 stays 42 and 300 becomes 254. Where char is signed, 255 is held as -1, but the
// byte written is the same.
char OptionNumberByte(int number)
{
    return char(number == 0 ? kNoOptionNumber : std::min(number, kLargestOptionNumber));
}

// Splits the stored 3D number into a switch and a list index: 3 becomes on with index 2, and 0
// becomes off with index 0.
FusionInputFormat FormatOf(bool autoFormat, int width, int height, int format3D, int layout)
{
    return {autoFormat,   QString::number(width),          QString::number(height),
            format3D > 0, format3D > 0 ? format3D - 1 : 0, layout};
}

// The reverse of the split in FormatOf: on with index 2 gives 3, and off gives 0 whatever the
// index. The clamp keeps a switched-on format within 1 to 5, so an index of -1 can't turn into
// off.
int Format3DOf(const FusionInputFormat& format)
{
    return format.format3DOn ? std::clamp(format.format3DIndex, 0, 4) + 1 : 0;
}

// Builds the dialog's view of the options by looking each switch up in kSwitchFlags; the fifth
// switch shows flag 5, for example.
FusionDeviceSwitches SwitchesOf(int optionA, int optionB, const std::array<bool, 8>& flags)
{
    FusionDeviceSwitches switches{QString::number(optionA), QString::number(optionB), {}};
    for (std::size_t k = 0; k < switches.switches.size(); ++k) {
        switches.switches[k] = flags[std::size_t(kSwitchFlags[k])];
    }
    return switches;
}

// The reverse of SwitchesOf. Flags that no switch stands for keep their value, which is why the
// array is changed in place and not rebuilt. The two numbers are held to 0 to 100 and 0 to 1000.
void StoreSwitches(const FusionDeviceSwitches& switches, int& optionA, int& optionB,
                   std::array<bool, 8>& flags)
{
    optionA = ParsedNumber(switches.initialChannel, 100);
    optionB = ParsedNumber(switches.startDelay, 1000);
    for (std::size_t k = 0; k < switches.switches.size(); ++k) {
        flags[std::size_t(kSwitchFlags[k])] = switches.switches[k];
    }
}

} // namespace

// Ties the ribbon and dialog command numbers to their handlers and, for most of them, to a state
// callback. Dialog commands are disabled while their dialog isn't installed, and the handlers
// check again because a command can arrive by another way.
void FusionController::RegisterCommands()
{
    const auto caption = [this](int slot, bool enabled = true, bool checked = false) {
        return CaptionedState(m_texts.Caption(slot), enabled, checked);
    };
    // Compares an index from 0 with a current channel counted from 1, and also demands that the
    // channel still be within the count.
    const auto isCurrent = [this](int channel) {
        return channel < m_fusion.channelCount && channel == m_currentFusionChannel - 1;
    };
    const auto opens = [](bool seam) {
        return CommandState{seam, false, std::nullopt};
    };

    // The limits match those in OnFusionChannelAddDelete: at least two channels stay, and no more
    // than kFusionChannelCount are reached.
    m_commands.Add(
        ID_FUSION_CHANNEL_DELETE, [this](int command) { OnFusionChannelAddDelete(command); },
        [this, caption](int) { return caption(kDeleteCaption, m_fusion.channelCount > 2); });
    m_commands.Add(
        ID_FUSION_CHANNEL_ADD, [this](int command) { OnFusionChannelAddDelete(command); },
        [this, caption](int) {
            return caption(kAddCaption, m_fusion.channelCount < kFusionChannelCount);
        });
    // Registers every possible channel once, so adding or removing a channel later only changes
    // what the state callbacks answer.
    for (int channel = 0; channel < kFusionChannelCount; ++channel) {
        // The loop index is captured by value; a reference would dangle once the loop is over.
        m_commands.Add(
            ID_FUSION_CHANNEL_FIRST + channel,
            [this, channel](int) { OnFusionChannelSelect(channel + 1); },
            [this, channel](int) {
                return CommandState{channel < m_fusion.channelCount,
                                    channel == m_currentFusionChannel - 1, std::nullopt};
            });
        // The handler takes no channel and acts on the current one. That fits because the button
        // is enabled only for the current channel; the property command below works the same way.
        m_commands.Add(
            ID_FUSION_CLOSE_FIRST + channel, [this](int) { OnFusionChannelClose(); },
            [this, channel, caption, isCurrent](int) {
                return caption(kCloseCaption, isCurrent(channel),
                               m_fusionChannels[std::size_t(channel)].channelClosed);
            });
        m_commands.Add(
            PropertyCommand(channel), [this](int) { OnFusionChannelProperty(); },
            [this, channel, caption, isCurrent](int) {
                return caption(kPropertyCaption,
                               isCurrent(channel) && bool(m_dialogs.connectDialog));
            });
    }
    m_commands.Add(ID_FUSION_INPUT_FORMAT_LIST, [this](int) { OnFusionInputFormatList(); });
    m_commands.Add(
        ID_FUSION_INPUT_FORMAT_DIALOG, [this](int) { OnFusionInputFormatDialog(); },
        [this, caption](int) {
            return caption(kConfigCaption, bool(m_dialogs.inputFormatDialog));
        });
    m_commands.Add(ID_FUSION_TEST_PATTERN_LIST, [this](int) { OnFusionTestPattern(); });
    m_commands.Add(
        ID_FUSION_DEVICE_OPTIONS, [this](int) { OnFusionDeviceOptions(); },
        [this, caption](int) {
            return caption(kAdvancedCaption, bool(m_dialogs.deviceOptionsDialog));
        });
    m_commands.Add(
        ID_FUSION_SYSTEM_CONFIG, [this](int command) { OnFusionSettingsDialog(command); },
        [this, opens](int) { return opens(bool(m_dialogs.inputFormatDialog)); });
    m_commands.Add(
        ID_FUSION_ADVANCE_CONFIG, [this](int command) { OnFusionSettingsDialog(command); },
        [this, opens](int) { return opens(bool(m_dialogs.deviceOptionsDialog)); });
    m_commands.Add(
        ID_FUSION_ROTATION, [this](int) { OnFusionRotation(); },
        [this, opens](int) { return opens(bool(m_dialogs.rotationDialog)); });
    m_commands.Add(
        ID_FUSION_BLEND, [this](int) { OnFusionBlendDialog(); },
        [this, opens](int) { return opens(bool(m_dialogs.blendDialog)); });
    m_commands.Add(
        ID_FUSION_CURVE, [this](int) { OnFusionCurveDialog(); },
        [this, opens](int) { return opens(bool(m_dialogs.curveDialog)); });
    m_commands.Add(
        ID_FUSION_BRIGHT_BAND, [this](int) { OnFusionBrightBandDialog(); },
        [this, opens](int) { return opens(bool(m_dialogs.brightBandDialog)); });
    m_commands.Add(
        ID_FUSION_GAMUT, [this](int) { OnFusionGamutDialog(); },
        [this, opens](int) { return opens(bool(m_dialogs.gamutDialog)); });
}

// True means refused, with the message already shown. The type only picks the box's buttons and
// icon; the answer is dropped, so OK doesn't let the command through.
bool FusionController::RefusedForVideo(unsigned type) const
{
    if (!Channel(CurrentChannel() - 1).videoOpen) {
        return false;
    }
    m_texts.LangMessageBox(type, QStringLiteral("VideoOpenText"));
    return true;
}

void FusionController::OnFusionChannelAddDelete(int command)
{
    const bool add = command == ID_FUSION_CHANNEL_ADD;
    const int count = m_fusion.channelCount;
    // A panel already full, or down to its two channels, has nothing to ask.
    if ((add && count >= kFusionChannelCount) || (!add && count <= 2)) {
        return;
    }
    // Asked before the confirmation, so an open video ends the command with one message.
    if (RefusedForVideo(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION)) {
        return;
    }
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL,
                               add ? QStringLiteral("AddChannelText")
                                   : QStringLiteral("DelectChannelText")) != MessageBoxSeam::IDOK) {
        return;
    }
    WarpEngine warp;
    if (add) {
        // The new channel's index equals the old count: with four channels, grid 4 is made and the
        // count becomes 5. The grid is made before the count takes it in.
        warp.CreateGrid(count);
        m_fusion.channelCount = count + 1;
    } else {
        // The current channel stays unless it is the one removed; the removed channel's record
        // keeps its values for when it is added back.
        m_currentFusionChannel = std::min(m_currentFusionChannel, count - 1);
        // With five channels and the fifth current, the current channel becomes 4, the count 4,
        // and grid 4 is deleted. The count and the current channel are lowered first, so neither
        // refers to the grid being removed.
        m_fusion.channelCount = count - 1;
        warp.DeleteGrid(count - 1);
    }
    if (m_dialogs.showChannels) {
        m_dialogs.showChannels(m_fusion.channelCount);
    }
    Repaint();
}

// Takes a channel counted from 1. Selecting the current channel again is useful too: it skips the
// connection and the panes, but rebuilds and resends the record.
void FusionController::OnFusionChannelSelect(int channel)
{
    if (channel < 1 || channel > m_fusion.channelCount) {
        return;
    }
    const bool changed = channel != m_currentFusionChannel;
    const int index = channel - 1;
    if (changed) {
        // Set before connecting, so that whatever asks for the current channel during the
        // connection gets the new one.
        m_currentFusionChannel = channel;
        FusionLinkConnect(index);
    }
    Repaint();
    // Comes before the datagram below, which would otherwise carry the record from before the
    // rebuild.
    WarpEngine().RebuildRecord(index);
    if (LinkUp()) {
        std::vector<FusionDatagram> datagrams;
        // A missing record doesn't stop the input size request; only the 500 ms of settling go
        // with it.
        if (std::optional<FusionDatagram> record = RecordDatagram(index, kSelectGap)) {
            datagrams.push_back(std::move(*record));
        }
        datagrams.push_back({FusionDatagrams::InputSizeRequest(), microseconds(0)});
        Push(kSelectKey, std::move(datagrams));
    }
    if (changed) {
        if (m_dialogs.selectListItem) {
            FusionChannel& record = m_fusionChannels[std::size_t(index)];
            // Raised only around the program's own change of the list, then lowered so the user's
            // next choice counts.
            record.paneUpdating = true;
            m_dialogs.selectListItem(ID_FUSION_TEST_PATTERN_LIST, record.testPattern);
            record.paneUpdating = false;
        }
        RefillPanes(index, false);
    }
}

// Sends option bytes that must not stay in the record: it writes them into the library's record,
// takes a datagram from it and then clears them. The index may be a second unit's; the bytes are
// written to the channel it belongs to. An index with no channel, or a channel not in use, gives
// nothing and changes nothing.
std::optional<FusionDatagram>
FusionController::PatchedRecord(int index, std::initializer_list<std::pair<int, int>> bytes,
                                microseconds gapAfter)
{
    const std::optional<int> channel = FusionDatagrams::ChannelOfIndex(index);
    if (!channel || !InUse(*channel)) {
        return std::nullopt;
    }
    WarpEngine warp;
    for (const auto& [offset, value] : bytes) {
        warp.SetRecordByte(*channel, offset, char(value));
    }
    // Taken between writing and clearing; moved after the second loop, the datagram would carry
    // zeros.
    std::optional<FusionDatagram> record = RecordDatagram(index, gapAfter);
    // The bytes go to 0, not to what they held before, so only bytes that normally rest at 0 may
    // be passed in. This runs even when no datagram could be made.
    for (const auto& [offset, value] : bytes) {
        warp.SetRecordByte(*channel, offset, 0);
    }
    // Leaves the index byte at the channel's own number, including after a call for its second
    // unit.
    warp.SetRecordByte(*channel, FusionDatagrams::kIndexByte, char(*channel));
    return record;
}

// Builds one option command for a channel and, where there is a second unit, its copy. The first
// is given 22 ms when a copy follows and 2 ms when it stands alone.
std::vector<FusionDatagram> FusionController::OptionDatagrams(int channel, int code, int value)
{
    std::vector<FusionDatagram> datagrams;
    const bool secondUnit = m_fusion.SecondUnit();
    const std::initializer_list<std::pair<int, int>> bytes = {{kOptionCodeByte, code},
                                                              {kOptionValueByte, value}};
    if (std::optional<FusionDatagram> first =
            PatchedRecord(channel, bytes, secondUnit ? kOptionGap : kRecordGap)) {
        datagrams.push_back(std::move(*first));
    }
    if (secondUnit) {
        if (std::optional<FusionDatagram> second =
                PatchedRecord(channel + FusionDatagrams::kSecondUnit, bytes, kRecordGap)) {
            datagrams.push_back(std::move(*second));
        }
    }
    return datagrams;
}

// Flips the current channel between closed and open. The flag changes even without a link, so the
// button's check mark follows the press; only the command to the controller is left out.
void FusionController::OnFusionChannelClose()
{
    const int index = CurrentChannel() - 1;
    if (index >= m_fusion.channelCount) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(index)];
    record.channelClosed = !record.channelClosed;
    if (LinkUp()) {
        // The flag was flipped just above, so the code is chosen from the new state: 0x65 for a
        // channel now closed, 0x66 for one now open.
        Push(kCloseKey,
             OptionDatagrams(index,
                             record.channelClosed ? kChannelClosedOption : kChannelOpenOption, 0));
    }
}

// Lets the user change the controller's address and port of the current channel. Nothing is stored
// unless both parse, so an address is never paired with a port from another entry.
void FusionController::OnFusionChannelProperty()
{
    const int index = CurrentChannel() - 1;
    if (!m_dialogs.connectDialog || index >= m_fusion.channelCount) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(index)];
    const std::optional<FusionConnection> entered = m_dialogs.connectDialog(
        m_texts.Language(), {record.controllerAddress, record.controllerPort});
    if (!entered) {
        return;
    }
    // The dialog refuses what does not parse; what reaches here is checked once more, so that
    // nothing but a whole address and a port in range is ever stored.
    const std::optional<QString> address = FusionControllerAddress::Address(entered->address);
    const std::optional<int> port = FusionControllerAddress::Port(entered->port);
    if (!address || !port) {
        if (m_dialogs.showStatus) {
            m_dialogs.showStatus(QStringLiteral("Fusion: the controller's address was not taken"));
        }
        return;
    }
    // The port is kept as the plain decimal text of the parsed number, which makes the comparison
    // below one of values and not of typing.
    const QString portText = QString::number(*port);
    // Reconnects only when something differs. A channel without a link of its own counts as
    // different even if address and port are unchanged, since confirming them gives it one.
    if (*address != record.controllerAddress || portText != record.controllerPort ||
        !record.ownLink) {
        record.controllerAddress = *address;
        record.controllerPort = portText;
        record.ownLink = true;
        FusionLinkConnect(index);
    }
}

// A missing list or an empty selection gives -1 and ends here, before it can index the table of
// codes.
void FusionController::OnFusionInputFormatList()
{
    const int index =
        m_dialogs.listSelection ? m_dialogs.listSelection(ID_FUSION_INPUT_FORMAT_LIST) : -1;
    if (index < 0 || index >= int(std::size(kInputFormatCodes))) {
        return;
    }
    // Stored first, so the choice is remembered even when no channel can be edited and the call
    // below does nothing.
    m_fusion.inputFormatIndex = index;
    SetFusionInputFormat(index);
}

// Checks the index again because it can be called without the list handler. The key goes first and
// SendFusionConfig after it, so the record sent has the new format.
void FusionController::SetFusionInputFormat(int index)
{
    const std::optional<int> channel = EditedChannel();
    if (!channel || index < 0 || index >= int(std::size(kInputFormatCodes))) {
        return;
    }
    WarpEngine().Key(kInputFormatBase + unsigned(kInputFormatCodes[index]), *channel, false, false);
    SendFusionConfig(*channel);
}

// Sets whether the input size is fixed or follows the signal, together with the 3D format and the
// row layout. The sequence is the channel's record, then the size request when following the
// signal, then the 3D option. Settings and library change without a link as well; only the final
// push is skipped.
void FusionController::OnFusionInputFormatDialog()
{
    const std::optional<int> channel = EditedChannel();
    if (!m_dialogs.inputFormatDialog || !channel) {
        return;
    }
    const std::optional<FusionInputFormat> entered = m_dialogs.inputFormatDialog(
        m_texts.Language(),
        FormatOf(m_fusion.autoFormat, m_fusion.activeWidth, m_fusion.activeHeight,
                 m_fusion.format3D, m_fusion.projectionLayout));
    if (!entered) {
        return;
    }
    WarpEngine warp;
    m_fusion.autoFormat = entered->autoFormat;
    warp.Key(m_fusion.autoFormat ? kAutoFormat : kFixedFormat, *channel, false, false);
    std::vector<FusionDatagram> datagrams;
    // Read after the key above, so it carries the new mode. Its 200 ms let the controller settle
    // before the next datagram.
    if (std::optional<FusionDatagram> record = RecordDatagram(*channel, kFormatGap)) {
        datagrams.push_back(std::move(*record));
    }
    // The entered width and height are ignored when the size follows the signal, and the stored
    // ones keep their last fixed values for the dialog's next opening.
    if (m_fusion.autoFormat) {
        // The device's answer to the request sets the size.
        warp.SetInputSize(0, 0);
        datagrams.push_back({FusionDatagrams::InputSizeRequest(), kRecordGap});
    } else {
        m_fusion.activeWidth = ParsedNumber(entered->activeWidth, kLargestActiveWidth);
        m_fusion.activeHeight = ParsedNumber(entered->activeHeight, kLargestActiveHeight);
        warp.SetInputSize(m_fusion.activeWidth, m_fusion.activeHeight);
    }
    // Has to be set before the option below, which sends this value: 0 for off, 1 to 5 for a list
    // entry.
    m_fusion.format3D = Format3DOf(*entered);
    if (std::optional<FusionDatagram> option = PatchedRecord(
            *channel, {{kOptionCodeByte, k3DFormatOption}, {kOptionValueByte, m_fusion.format3D}},
            kRecordGap)) {
        datagrams.push_back(std::move(*option));
    }
    // Holds the rows less one, so 0 to 2 stands for one to three rows; automatic blending reads it
    // from here.
    m_fusion.projectionLayout = std::clamp(entered->projectionLayout, 0, 2);
    if (LinkUp()) {
        Push(kFormatKey, std::move(datagrams));
    }
}

// Shows one test picture on all channels up to the count. While video is open the choice is
// refused, and the list is put back to the picture stored, since the user's selection has already
// changed it.
void FusionController::OnFusionTestPattern()
{
    const int current = CurrentChannel() - 1;
    if (RefusedForVideo(MessageBoxSeam::MB_ICONINFORMATION)) {
        if (m_dialogs.selectListItem) {
            m_dialogs.selectListItem(ID_FUSION_TEST_PATTERN_LIST, Channel(current).testPattern);
        }
        return;
    }
    const int pattern =
        m_dialogs.listSelection ? m_dialogs.listSelection(ID_FUSION_TEST_PATTERN_LIST) : -1;
    // Also stops the -1 of a missing list, which would otherwise send the key just before the
    // first picture's.
    if (pattern < 0 || pattern >= kTestPatternCount) {
        return;
    }
    // The program's own refill of the list runs no command, so every channel takes the picture.
    WarpEngine warp;
    // Each channel's key precedes its own record, so the record sent shows the new picture.
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        m_fusionChannels[std::size_t(channel)].testPattern = pattern;
        warp.Key(kFirstTestPattern + unsigned(pattern), channel, false, false);
        SendFusionConfig(channel);
    }
    Repaint();
}

// Sets the device-wide options. The two numbers travel in one datagram and six of the seven
// switches in one each, through channel 0; the first switch is the crop adjust, which goes to the
// library for every channel instead.
void FusionController::OnFusionDeviceOptions()
{
    if (!m_dialogs.deviceOptionsDialog || RefusedForVideo(MessageBoxSeam::MB_ICONINFORMATION)) {
        return;
    }
    FusionDeviceOptions& options = m_fusion.deviceOptions;
    const std::optional<FusionDeviceSwitches> entered = m_dialogs.deviceOptionsDialog(
        m_texts.Language(), SwitchesOf(options.optionA, options.optionB, options.flags));
    if (!entered) {
        return;
    }
    WarpEngine warp;
    // Done ahead of the link check, so the library follows the dialog even when nothing can be
    // sent.
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        warp.Key(entered->switches[0] ? kCropAdjustOn : kCropAdjustOff, channel, false, false);
    }
    StoreSwitches(*entered, options.optionA, options.optionB, options.flags);
    if (!LinkUp()) {
        return;
    }
    std::vector<FusionDatagram> datagrams;
    // One datagram carries both numbers, as they lie in different bytes; the option commands below
    // share the same two bytes and need a datagram each.
    if (std::optional<FusionDatagram> numbers =
            PatchedRecord(0,
                          {{kOptionAByte, OptionNumberByte(options.optionA)},
                           {kOptionBByte, OptionNumberByte(options.optionB)}},
                          kOptionGap)) {
        datagrams.push_back(std::move(*numbers));
    }
    // Starts at 1 because the crop adjust has no option code. For k = 4 it reads flag 5 and sends
    // code 0x6B with 1 or 0.
    for (std::size_t k = 1; k < std::size(kSwitchOptions); ++k) {
        const bool on = options.flags[std::size_t(kSwitchFlags[k])];
        if (std::optional<FusionDatagram> option = PatchedRecord(
                0, {{kOptionCodeByte, kSwitchOptions[k]}, {kOptionValueByte, on ? 1 : 0}},
                kOptionGap)) {
            datagrams.push_back(std::move(*option));
        }
    }
    Push(kDeviceOptionsKey, std::move(datagrams));
}

// Edits m_fusionSettings alone: no key goes to the library and nothing is sent. The bounds are
// those of the working dialogs, so both ways of entering a value accept the same range.
void FusionController::OnFusionSettingsDialog(int command)
{
    FusionSettings& settings = m_fusionSettings;
    // Reloaded on each call, so the dialog opens on current values; after a cancel these freshly
    // loaded values remain.
    settings = DialogSettings();
    if (command == ID_FUSION_SYSTEM_CONFIG && m_dialogs.inputFormatDialog) {
        if (const std::optional<FusionInputFormat> entered = m_dialogs.inputFormatDialog(
                settings.language,
                FormatOf(settings.autoFormat, settings.activeWidth, settings.activeHeight,
                         settings.format3D, settings.projectionLayout))) {
            settings.autoFormat = entered->autoFormat;
            settings.activeWidth = ParsedNumber(entered->activeWidth, kLargestActiveWidth);
            settings.activeHeight = ParsedNumber(entered->activeHeight, kLargestActiveHeight);
            settings.format3D = Format3DOf(*entered);
            settings.projectionLayout = std::clamp(entered->projectionLayout, 0, 2);
        }
    } else if (command == ID_FUSION_ADVANCE_CONFIG && m_dialogs.deviceOptionsDialog) {
        if (const std::optional<FusionDeviceSwitches> entered = m_dialogs.deviceOptionsDialog(
                settings.language,
                SwitchesOf(settings.deviceOptionA, settings.deviceOptionB, settings.deviceFlags))) {
            StoreSwitches(*entered, settings.deviceOptionA, settings.deviceOptionB,
                          settings.deviceFlags);
        }
    }
}

// Runs the rotation dialog for the edited channel. The dialog receives the stored values and a
// callback that applies an entry at once, so a change can be seen before the dialog closes. The
// current state is pushed before it opens, after each entry and after it closes.
void FusionController::OnFusionRotation()
{
    const std::optional<int> channel = EditedChannel();
    if (!m_dialogs.rotationDialog || !channel) {
        return;
    }
    const int index = *channel;
    // While the dialog is open the library keeps the crop adjust of the channel on.
    WarpEngine().Key(kCropAdjustOn, index, false, false);
    PushCurrent(false);
    const FusionChannel& record = m_fusionChannels[std::size_t(index)];
    // The starting values are copied into the run. The callback captures the index and not the
    // record, and looks the channel up again for each entry.
    FusionRotationRun run{m_texts.Language(),
                          index + 1,
                          {record.rotationAngle, record.zoomValue, record.zoomX, record.zoomY,
                           record.zoomWidth, record.zoomHeight},
                          [this, index](const FusionRotationValues& entered) {
                              // Bounded once, so the stored values and the commands made from them
                              // can't disagree.
                              const FusionRotationValues values =
                                  FusionRotationCommands::Bounded(entered);
                              FusionChannel& stored = m_fusionChannels[std::size_t(index)];
                              stored.rotationAngle = values.angle;
                              stored.zoomValue = values.zoom;
                              stored.zoomX = values.x;
                              stored.zoomY = values.y;
                              stored.zoomWidth = values.width;
                              stored.zoomHeight = values.height;
                              WarpEngine warp;
                              for (const unsigned code : FusionRotationCommands::Commands(values)) {
                                  warp.Key(code, index, false, false);
                              }
                              // Comes after the keys, so the state pushed already includes this
                              // entry.
                              PushCurrent(true);
                          }};
    m_dialogs.rotationDialog(run);
    // Reached when the dialog call returns, which ends the crop adjust for the channel; the push
    // after it sends that state on.
    WarpEngine().Key(kCropAdjustOff, index, false, false);
    PushCurrent(true);
}
