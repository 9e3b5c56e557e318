#pragma once

#include "core/CommandScope.h"
#include "wall/commands/EffectCommands.h"
#include "wall/commands/InputSelectCommands.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceCommands.h"
#include "wall/commands/SourceDrop.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/WallParts.h"

#include <QMetaObject>
#include <QPoint>

class QObject;
class WallCanvas;

// The window (layer) commands, registered in the session's command registry for their lifetime:
// the switching effect and its time, the source of the selected or the marked windows, the input
// selection, the USB media files (33521 to 33530), the wall's position lock (32793), and the
// source thumbnail dropped on the wall. The frames of one command are paced by timers on the
// owner. UI thread only.
class LayerCommands
{
public:
    static constexpr int ID_POSITION_LOCK = 32793;
    static constexpr int ID_FIRST_USB_FILE = 33521;
    static constexpr int ID_LAST_USB_FILE = 33530;

    // Of the parts' context the commands use the registry, the texts and the device. Everything
    // given, and owner, must outlive the commands; without a dialog the source-group prompt is
    // answered OK.
    LayerCommands(const WallParts& parts, const WallCanvas& canvas, QObject* owner,
                  SourceGroupPromptDialog prompt = {});
    ~LayerCommands();

    LayerCommands(const LayerCommands&) = delete;
    LayerCommands& operator=(const LayerCommands&) = delete;

    // The thumbnail dropped at the point of the view's canvas.
    void OnDropSource(const DropSource& source, QPoint point);
    // The question asked before two inputs of one card are shown at once, for the other commands
    // that give a window a source.
    SourceGroupPrompt& Prompt() { return m_prompt; }
    const SourceDrop& Drop() const { return m_drop; }

    // The USB file of entry k (0 to 9) becomes the current one and is played.
    void OnUsbFile(int command);
    void OnTogglePositionLock();

private:
    void Register();

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    DevicePrograms& m_programs;
    LayerSender m_sender;
    SourceGroupPrompt m_prompt;
    EffectCommands m_effects;
    SourceCommands m_sources;
    InputSelectCommands m_inputs;
    SourceDrop m_drop;
    QMetaObject::Connection m_timerConnection;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
