#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "settings/GuardedSend.h"
#include "wall/commands/FramePacer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class CurrentDevice;
class LanguageText;
class LinkStatus;
class OsdSendDelay;
class QObject;
class RunningState;
class ViewFrameServices;
class WallTrees;
struct ControllerContext;
struct SettingsParts;

inline constexpr int kFrameDelayRows = 6;
using FrameDelayRows = std::array<int, kFrameDelayRows>;

// The dialogs of the input delays; each runs modally and answers on OK only.
struct InputDelayDialogs
{
    // The frame delay of the input rows S1 to S6 (list indexes), beside the current source
    // tree's top-level texts.
    std::function<std::optional<FrameDelayRows>(int language, const FrameDelayRows& rows,
                                                const QStringList& sourceNames)>
        frameDelay;
    // The pause between OSD data packets as decimal text.
    std::function<std::optional<QString>(int language, const QString& delay)> osdSendDelay;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"frameDelay", bool(frameDelay)}, {"osdSendDelay", bool(osdSendDelay)}});
    }
};

// The ribbon's frame delay (32792) and OSD send delay (32800). The frame delay stores the six
// rows on OK (each bounded to 0 to 3 frames) and sends every one of them (E9 01 22 row value),
// changed or not, through the quiet
// settings send, 80 ms apart on the serial link and without pauses on the network link. The OSD
// send delay only stores the pause the picture uploads wait. Registered in the session's command
// registry for the commands' lifetime. UI thread only.
class InputDelayCommands
{
public:
    static constexpr int ID_DELAY_FRAME = 32792;
    static constexpr int ID_OSD_SEND_DELAY = 32800;
    static constexpr int kSerialPauseMs = 80;
    static constexpr int kMostDelayFrames = 3;

    // What the context and the parts point to (the frame's trees, the sends, the running state,
    // which keeps the frame delays) and the OSD's delay must outlive the commands; the pauses run
    // on the parent's timers.
    InputDelayCommands(const ControllerContext& context, const SettingsParts& parts,
                       OsdSendDelay& osdDelay, QObject* parent, InputDelayDialogs dialogs);

    InputDelayCommands(const InputDelayCommands&) = delete;
    InputDelayCommands& operator=(const InputDelayCommands&) = delete;

    void OnDelayFrame();
    // A text that is not a whole non-negative number keeps the stored pause.
    void OnOsdSendDelay();

private:
    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const LinkStatus& m_linkStatus;
    const WallTrees& m_trees;
    const ViewFrameServices* m_frame;
    SettingsSend m_send;
    RunningState& m_running;
    OsdSendDelay& m_osdDelay;
    InputDelayDialogs m_dialogs;
    FramePacer m_pacer;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
