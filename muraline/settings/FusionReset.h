#pragma once

#include "fusion/warp/WarpEngine.h"
#include "wall/commands/FramePacer.h"

#include <functional>

class FusionChannelReset;
class LanguageText;
class QObject;
class WallRedraw;
struct ControllerContext;
struct DeviceLinkRef;
struct SettingsParts;

// The Reset of the edge-blending kind (the Sync command's place there): after the operator's
// consent every fusion channel record takes its starting values, the fusion controller is told to
// reset (the option record of channel 1, then the current channel's record with its reset flag),
// and every channel's warp grid starts afresh with its video off. The records go out as raw
// datagrams on the network link while its sends are on, with the pauses the controller needs
// (timers, never a sleep). UI thread only.
class FusionReset
{
public:
    // Bytes of a channel's published configuration record.
    static constexpr int kResetFlagByte = 5;
    static constexpr int kChannelByte = 7;
    static constexpr int kOptionCodeByte = 18;
    static constexpr int kOptionValueByte = 20;
    // The option code of the optimised search mode, and its flag among the device options.
    static constexpr char kOptimisedSearchCode = 0x68;
    static constexpr int kOptimisedSearchFlag = 2;
    // The controller's pauses after a record, and after the option record.
    static constexpr int kRecordPauseMs = 2;
    static constexpr int kOptionPauseMs = 20;

    // What the context and the parts point to (the texts, the redraw and the network link), the
    // channels and the parent (the owner of the pauses) must outlive the reset.
    FusionReset(const ControllerContext& context, const SettingsParts& parts,
                FusionChannelReset& channels, QObject* parent);

    // Cancel in the question ("ResetDeviceText") changes nothing; the library has then only
    // republished the current channel's record.
    void Run();

private:
    // Sends the record of the channel (from 0) with its number in it, when there is one.
    void SendRecord(int channel, int pauseAfterMs);

    const LanguageText& m_texts;
    WallRedraw& m_redraw;
    std::function<DeviceLinkRef()> m_networkLink;
    FusionChannelReset& m_channels;
    WarpEngine m_warp;
    FramePacer m_pacer;
};
