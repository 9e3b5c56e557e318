#include "wall/commands/SpliceCommands.h"

#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/WallRedraw.h"
#include "wall/model/WallState.h"

namespace {

// The ribbon caption entries of the two commands.
constexpr int kSpliceCaption = 7;
constexpr int kMultiSpliceCaption = 53;

// The index of the topmost window on the group (from 1), or -1 when none lies there.
int LastOnGroup(const WallState& wall, int group)
{
    for (int index = wall.m_pWindowList->Count() - 1; index >= 0; --index) {
        if (wall.m_pWindowList->At(index)->GetWallNumber() == group) {
            return index;
        }
    }
    return -1;
}

} // namespace

SpliceCommands::SpliceCommands(const WallParts& parts, SpliceDialogHost dialogs)
    : m_texts(parts.context.texts), m_sender(parts.context.sender), m_profile(parts.profile),
      m_redraw(parts.redraw), m_running(parts.running), m_wall(parts.wall),
      m_dialogs(std::move(dialogs)), m_commands(parts.context.commands)
{
    const auto add = [this](int command, void (SpliceCommands::*handler)(), int caption) {
        m_commands.Add(
            command, [this, handler](int) { (this->*handler)(); },
            [this, caption](int) {
                return CommandState{true, false, m_texts.Caption(caption)};
            });
    };
    add(ID_SPLICE, &SpliceCommands::OnSpliceConfig, kSpliceCaption);
    add(ID_MULTI_SPLICE, &SpliceCommands::OnMultiSplice, kMultiSpliceCaption);
    m_commands.NotifyStateChanged();
}

void SpliceCommands::OnSpliceConfig()
{
    if (!m_dialogs.editSplice) {
        return;
    }
    WallState& wall = m_wall;
    // Every window of the group counts, hidden companions too: they go with the grid they lie on.
    const SpliceWall hooks{[&wall](int group) { return LastOnGroup(wall, group) >= 0; },
                           [&wall](int group) {
                               for (int index = LastOnGroup(wall, group); index >= 0;
                                    index = LastOnGroup(wall, group)) {
                                   wall.RemoveWindow(index);
                               }
                           }};
    if (m_dialogs.editSplice(m_texts.Language(), wall.m_screenLayout.currentWall,
                             wall.m_screenGroups, hooks)) {
        m_redraw.OnInitialUpdate();
    }
}

void SpliceCommands::OnMultiSplice()
{
    if (!m_dialogs.editMultiSplice) {
        return;
    }
    // On OK the dialog has told the device and leaves its choice in the copy; on Cancel the copy
    // is as it was.
    MultiSpliceState multiSplice = m_running.MultiSplice();
    m_dialogs.editMultiSplice(m_texts.Language(), m_profile.Model(), multiSplice,
                              m_sender.Reference());
    m_running.SetMultiSplice(multiSplice);
}
