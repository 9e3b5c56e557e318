/*
 * Builds the window command handlers around one shared LayerSender, so the frames they send pass
 * through the same queue in order, and binds each command id to its handler. A range of ids shares
 * one handler, which is given the id and works out the entry from it. The source-switch timer is
 * passed on to the source commands, while the USB files and the position lock are handled here
 * directly.
 */
#include "wall/commands/LayerCommands.h"

#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "models/DeviceType_State.h"
#include "profile/ViewTimers.h"
#include "shell/language/LanguageText.h"
#include "wall/api/DevicePrograms.h"
#include "wall/commands/WallParts.h"
#include "wall/model/WallState.h"

#include <QObject>

namespace {

// "Position Lock" in the caption table.
constexpr int kPositionLockCaption = 100;

} // namespace

// Members are built in the order the class declares them: m_sender and m_prompt have to stay ahead
// of the handlers that are constructed with them.
LayerCommands::LayerCommands(const WallParts& parts, const WallCanvas& canvas, QObject* owner,
                             SourceGroupPromptDialog prompt)
    : m_texts(parts.context.texts), m_profile(parts.profile), m_wall(parts.wall),
      m_programs(parts.programs), m_sender(LayerSendPartsOf(parts), owner),
      m_prompt(parts.context.texts, parts.context.device, parts.wall, parts.names,
               std::move(prompt)),
      m_effects(parts.context.device, parts.effects, parts.running, parts.context.texts, m_sender),
      m_sources(parts, canvas, m_sender, m_prompt),
      m_inputs(parts.context, parts.chosenSource, parts.wall, m_sender), m_drop(parts, m_sender),
      m_commands(parts.context.commands)
{
    m_timerConnection =
        QObject::connect(&parts.timers, &ViewTimers::Timeout, owner, [this](int id) {
            // Timeout carries the id of the timer that fired; the other ids are ignored here.
            if (id == ViewTimers::kSourceSwitchFrame) {
                m_sources.OnSourceSwitchTimer();
            }
        });
    Register();
}

LayerCommands::~LayerCommands()
{
    // The lambda holds this, and the timers and the owner outlive this object, so without the
    // disconnect a later timeout would call into destroyed members.
    QObject::disconnect(m_timerConnection);
}

void LayerCommands::Register()
{
    const auto add = [this](int first, int last, const CommandRegistry::Handler& handler,
                            const CommandRegistry::StateProvider& state) {
        for (int command = first; command <= last; ++command) {
            m_commands.Add(command, handler, state);
        }
    };
    for (int command = EffectCommands::ID_EFFECTS; command <= EffectCommands::ID_LAST_EFFECT;
         ++command) {
        // The effect range may hold ids that are not effects; those stay unregistered.
        if (EffectCommands::IsEffect(command)) {
            add(
                command, command, [this](int id) { m_effects.OnSwitchEffect(id); },
                [this](int id) { return m_effects.EffectState(id); });
        }
    }
    add(
        EffectCommands::ID_FIRST_TIME, EffectCommands::ID_LAST_TIME,
        [this](int id) { m_effects.OnEffectTime(id); },
        [this](int id) { return m_effects.TimeState(id); });
    add(
        SourceCommands::ID_FIRST_SOURCE, SourceCommands::ID_LAST_SOURCE,
        [this](int id) { m_sources.OnSourceToWindow(id); },
        [this](int id) { return m_sources.SourceState(id); });
    add(
        InputSelectCommands::ID_FIRST_INPUT, InputSelectCommands::ID_LAST_INPUT,
        [this](int id) { m_inputs.OnInputSelect(id); },
        [this](int id) { return m_inputs.InputState(id); });
    add(ID_FIRST_USB_FILE, ID_LAST_USB_FILE, [this](int id) { OnUsbFile(id); }, {});
    add(
        ID_POSITION_LOCK, ID_POSITION_LOCK, [this](int) { OnTogglePositionLock(); },
        [this](int) {
            const QString& caption = m_texts.Caption(kPositionLockCaption);
            return CommandState{true, m_wall.m_positionLock,
                                caption.isEmpty() ? std::nullopt : std::optional(caption)};
        });
    // Sent once, after the whole set is in the registry, rather than for each command added.
    m_commands.NotifyStateChanged();
}

void LayerCommands::OnDropSource(const DropSource& source, QPoint point)
{
    m_drop.OnDropSource(source, point);
}

void LayerCommands::OnUsbFile(int command)
{
    // Command 33524 gives entry 3. The frame below carries the number stored in that entry, not
    // this index.
    const int entry = command - ID_FIRST_USB_FILE;
    DevicePrograms& programs = m_programs;
    if (!programs.SetCurrent(entry)) {
        return;
    }
    // The entry is already current at this point, so with a closed link or an empty window list
    // the choice stays and only the frame is left out.
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.Send(
            BuildUsbFileFrame(m_profile.Kind(), m_profile.Model(), programs.CurrentEntry().number));
    }
}

void LayerCommands::OnTogglePositionLock()
{
    WallState& wall = m_wall;
    // Only the wall's flag changes and no frame is sent; the state provider given in Register
    // reads the same flag.
    wall.m_positionLock = !wall.m_positionLock;
}
