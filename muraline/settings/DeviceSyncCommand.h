#pragma once

#include "core/CommandScope.h"
#include "settings/FusionReset.h"

class CurrentDevice;
class FrameSender;
class FusionChannelReset;
class LanguageText;
class QObject;
class WallFrames;
struct ControllerContext;
struct SettingsParts;

// "Sync" (32772): after the operator's consent ("SyncDeviceText") asks the device on an open link
// for its whole state again (E9 01 05 00 00), which the state read-back then takes in. In the
// edge-blending kind the command is "Reset" (FusionReset). Its caption follows the kind.
// Registered in the session's command registry for the command's lifetime. UI thread only.
class DeviceSyncCommand
{
public:
    static constexpr int ID_SYNC_DEVICE = 32772;
    static constexpr int kSyncCaption = 17;
    static constexpr int kResetCaption = 18;

    // What the context and the parts point to, the fusion channels and the parent (the owner of
    // the reset's pauses) must outlive the command.
    DeviceSyncCommand(const ControllerContext& context, const SettingsParts& parts,
                      FusionChannelReset& fusionChannels, QObject* parent);

    DeviceSyncCommand(const DeviceSyncCommand&) = delete;
    DeviceSyncCommand& operator=(const DeviceSyncCommand&) = delete;

    void OnSyncDevice();

private:
    const FrameSender& m_sender;
    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    // Says why a closed link sent nothing.
    const WallFrames& m_frames;
    FusionReset m_reset;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
