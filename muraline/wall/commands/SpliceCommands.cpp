#include "wall/commands/SpliceCommands.h"

#include "wall/session/WallSession.h"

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
    : m_session(parts.session), m_device(parts.device), m_wall(parts.wall),
      m_dialogs(std::move(dialogs)), m_commands(parts.device.Commands())
{
    const auto add = [this](int command, void (SpliceCommands::*handler)(), int caption) {
        m_commands.Add(
            command, [this, handler](int) { (this->*handler)(); },
            [this, caption](int) {
                return CommandState{true, false, m_device.Texts().Caption(caption)};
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
    if (m_dialogs.editSplice(m_device.Language(), wall.m_screenLayout.currentWall,
                             wall.m_screenGroups, hooks)) {
        m_session.OnInitialUpdate();
    }
}

void SpliceCommands::OnMultiSplice()
{
    if (!m_dialogs.editMultiSplice) {
        return;
    }
    // On OK the dialog has told the device and leaves its choice in the copy; on Cancel the copy
    // is as it was.
    MultiSpliceState multiSplice = m_session.Running().MultiSplice();
    m_dialogs.editMultiSplice(m_device.Language(), m_session.Profile().Model(), multiSplice,
                              m_device.Sender().Reference());
    m_session.Running().SetMultiSplice(multiSplice);
}
