#pragma once

#include "core/CommandScope.h"
#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "settings/GuardedSend.h"
#include "settings/InputSourceDialogs.h"
#include "settings/SettingsParts.h"

#include <optional>

class CurrentDevice;
class FrameSender;
class LanguageText;
class LinkStatus;
class QString;
class ReplyRoutes;
class ViewFrameServices;
class WallNameFiles;
class WallTrees;
struct ControllerContext;
struct InputAddress;
struct SourceRef;

// The per-input commands of the source tree's context menu: rename, character overlay, monitor-card
// address, brightness and contrast, colour space, EDID reading, the program list, SDR to HDR, EQ,
// hot backup and the DP/HDMI work mode. Each works on the selected input (InputAddress), keeps its
// settings in the model folder's "Setting.ini" (taking a dialog's values on OK only) and sends its
// frame only while the link in use is open, silently otherwise. The commands are registered in
// the session's command registry for their lifetime. UI thread only.
class InputSourceCommands
{
public:
    static constexpr int ID_RENAME_SOURCE = 32953;
    static constexpr int ID_CHARACTER_OVERLAY = 32954;
    static constexpr int ID_RSLK_PROPERTY = 32803;
    static constexpr int ID_BRIGHTNESS_CONTRAST = 32999;
    static constexpr int ID_COLOUR_SPACE = 33000;
    static constexpr int ID_EDID_READING = 32920;
    static constexpr int ID_REFRESH_PROGRAMS = 33003;
    static constexpr int ID_SDR_TO_HDR = 33004;
    static constexpr int ID_EQ_VALUE = 32950;
    static constexpr int ID_HOT_BACKUP = 32921;
    static constexpr int ID_AUTO_DP = 32959;
    static constexpr int ID_AUTO_HDMI = 32960;
    static constexpr int ID_MANUAL_DP = 32961;
    static constexpr int ID_MANUAL_HDMI = 32962;

    // What the context and the parts point to must outlive the commands.
    InputSourceCommands(const ControllerContext& context, const SettingsParts& parts,
                        InputSourceDialogs dialogs);

    InputSourceCommands(const InputSourceCommands&) = delete;
    InputSourceCommands& operator=(const InputSourceCommands&) = delete;

    // On OK the name is stored, captions the selected item (after the hot-backup mark where the
    // separation kind's input has hot backup on), and the source-group tree is rewritten.
    void OnRenameSource();
    // The overlay record is stored when the dialog changed it.
    void OnCharOverlay();
    // The address the monitor card's dialog gives back is stored.
    void OnRslkProperty();
    // The values the dialog gives back (those it last sent, whichever button closed it) are
    // stored, each switch on when its three levels are one number; on the models whose inputs pair
    // up (processor codes 20 to 22, 24 to 26, 30, 33 to 36) the partner input of positions 3 and 5
    // (the next) or 4 and 6 (the previous) takes them too.
    void OnSourceBrightnessContrast();
    // The stored record after the dialog: each switch on when its three levels are one number.
    static SourceColorInfo WithLinkedFlags(SourceColorInfo info);
    // The partner input (position from 1) that shares the brightness of position, if any.
    static std::optional<int> BrightnessPartner(DeviceKind kind, ModelCode code, int position);
    // On OK the value is stored and sent (E9 01 27 value 00, which names no input).
    void OnSourceColorSpace();
    // Nothing for a selected source group: E9 01 BE card sub-index; the reply stores the EDID.
    void OnReadSourceEdid();
    // E9 01 F7 00 00; the reply fills the program tree.
    void OnRefreshProgramList();
    // The request (E9 01 BD c p-1, or B5 for EQ); the device's reply opens the dialog while it is
    // connected, and the command opens it itself while it is not. SDR to HDR then stores what the
    // dialog gives on OK.
    void OnSdrToHdr();
    void OnSourceEqValue();
    // Nothing for a selected source group. On OK the input's switch and backup card and port are
    // kept in its source-tree record and sent (command 41); a switch that changed recaptions the
    // selected item (the hot-backup mark in the separation kind) and rewrites the source-group
    // tree.
    void OnSourceHotBackup();
    // 32959 to 32962: the mode (Auto DP 1, Auto HDMI 2, Manual DP 0x11, Manual HDMI 0x12) is
    // stored and sent (E9 mode 28 c p-1), even when it is the stored one, and the selected item
    // shows the picture of the new connector.
    void OnDpHdmiWorkMode(int command);
    // Whether the work-mode command's mode is the stored mode of the selected input.
    bool IsWorkModeChecked(int command);

    // The work mode a command 32959 to 32962 selects; none for another command.
    static std::optional<int> WorkModeOfCommand(int command);
    // The picture a source-tree item shows after a work-mode change: the HDMI pictures (46 to 51,
    // 103 to 108) and the DP pictures (52 to 57, 109 to 114) lie six apart; any other stays.
    static int WorkModeImage(int image, int mode);

private:
    // The selected source and its address; none for a source outside the source-tree records.
    std::optional<InputAddress> SelectedAddress(SourceRef& source);
    // E9 b1 command b3 b4 on the link in use when it is open.
    void SendShort(const QString& command, int b1, int b3, int b4) const;
    void RecaptionSelectedSource(int card, int subIndex, bool switchOn);
    // The selected item of the source tree captioned with the name, after the hot-backup mark
    // when the switch is on in the separation kind.
    void CaptionSelectedSource(QString name, bool switchOn);

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    ReplyRoutes& m_routes;
    const LinkStatus& m_linkStatus;
    const WallTrees& m_trees;
    WallNameFiles& m_nameFiles;
    const ViewFrameServices* m_frame;
    SettingsSend m_send;
    const CurrentDevice& m_profile;
    ViewNames& m_names;
    SourceTreeRecords& m_records;
    InputSourceDialogs m_dialogs;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
