#pragma once

#include "core/DialogSeams.h"
#include "device/IntRect.h"
#include "link/frames/FixedCommandFrames.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class LanguageText;
class ReplyDispatcher;
class ReplyLink;
class SourceTreeHost;

// The VGA channels whose positions the console keeps.
inline constexpr int kVgaChannelCount = 8;

// What the VGA auto-adjust reports of a channel.
struct VgaValues
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const VgaValues&, const VgaValues&) = default;
};

// The input dialogs that the per-input replies hand their values to; the input dialogs provide
// them. Any may be empty: the reply then opens nothing.
struct InputReplyDialogs
{
    // Runs the SDR-to-HDR dialog modally in the language over the input's values; the edited
    // values on OK.
    std::function<std::optional<SdrToHdrSettings>(int language, const SdrToHdrSettings& values)>
        sdrToHdr;
    // Runs the EQ dialog modally in the language over the input's value; the edited value on OK.
    std::function<std::optional<int>(int language, int value)> eqValue;
    // Asks where an input's EDID goes: a save-file dialog for "*.bin" backup files in the folder
    // with the default name, asking before it overwrites; the chosen path on OK.
    std::function<std::optional<QString>(const QString& folder, const QString& defaultName)>
        saveEdid;
    // The echo-card address dialog shows the address when its window exists; false when not.
    std::function<bool(const QString& address)> echoCardAddress;
    // Starts the live preview's monitor stream from the card (a unicast IPv4 address).
    std::function<void(const QString& cardAddress)> startMonitorStream;
    // The first open VGA auto-adjust dialog in check order shows the values in the channel's four
    // texts and gives them back as its texts read; none when no dialog is open or the first open
    // one does not serve the channel.
    std::function<std::optional<VgaValues>(int channel, const VgaValues& values)> vgaAuto;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"sdrToHdr", bool(sdrToHdr)},
                           {"eqValue", bool(eqValue)},
                           {"saveEdid", bool(saveEdid)},
                           {"echoCardAddress", bool(echoCardAddress)},
                           {"startMonitorStream", bool(startMonitorStream)},
                           {"vgaAuto", bool(vgaAuto)}});
    }
};

// What the per-input replies read of the console when they come.
struct InputReplyContext
{
    std::function<int()> language;
    // The model's folder, where an EDID is offered to be saved.
    std::function<QString()> modelConfigFolder;
};

// Registers the per-input replies with the dispatcher:
// - frame sync (EA 29): the frame-sync settings of every input into its source-tree record, the
//   device's frame-sync flag, and the source tree's pictures refreshed;
// - echo card (EA 32): 0.0.0.0 tells the operator that there is no echo card; another address goes
//   to the echo-card address dialog when it is open; when it is not, a unicast IPv4 card address
//   starts the live preview's monitor stream (broadcast, 0.0.0.0 and multicast are refused);
// - EDID (EA BE): the EDID received is offered to be saved, and exactly its bytes are written;
// - SDR to HDR (EA BD) and EQ (EA B5): the input's values in their dialog; on OK the settings
//   frame goes to the device on the link in use;
// - VGA auto-adjust (EA 24): the values in the open VGA dialog, and the channel's position as its
//   texts give it back into positions.
// A reply whose fields lie past the frame's data (LongFrameFields) or whose counts exceed the
// per-input tables is dropped. The echo card's answer and the EDID, SDR-to-HDR and EQ dialogs act
// only for a read of the console's that waits for their reply (the dispatcher's pending replies);
// any other is dropped.
// The dialogs are modal: each opens by a queued call after the dispatch, one at a time, over the
// values copied from the frame. The texts, link and positions must outlive the dispatcher, which
// keeps the host for as long as it keeps the handlers. UI thread only.
void RegisterInputSettingReplies(ReplyDispatcher& dispatcher, std::shared_ptr<SourceTreeHost> host,
                                 const LanguageText& texts, ReplyLink& link,
                                 std::array<IntRect, kVgaChannelCount>& positions,
                                 InputReplyContext context, InputReplyDialogs dialogs);
