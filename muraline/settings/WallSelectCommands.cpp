/*
 * Registers one command per wall and switches the current wall in the shared wall state, whose
 * group count and current wall also drive each item's enabled and checked state. Choosing a wall
 * that is already enabled changes only the current and previous wall; otherwise the view is reset
 * and redrawn.
 */
#include "settings/WallSelectCommands.h"

#include "core/ControllerContext.h"
#include "settings/SettingsParts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallRedraw.h"
#include "wall/model/WallState.h"

namespace {

// "Wall1" is caption 25.
constexpr int kFirstCaption = 25;
// The zoom, in tenths, at which the whole wall fits the view.
constexpr int kFitZoom = 10;

} // namespace

WallSelectCommands::WallSelectCommands(const ControllerContext& context, const SettingsParts& parts)
    : m_texts(context.texts), m_redraw(parts.redraw), m_wall(parts.wall),
      m_commands(context.commands)
{
    for (int command = ID_FIRST_WALL; command <= ID_LAST_WALL; ++command) {
        m_commands.Add(
            command, [this](int id) { OnSelectWall(id); },
            [this](int id) {
                // Command 33082 gives wall 3, so its caption is 25 + 3 - 1 = 27.
                const int wall = id - ID_FIRST_WALL + 1;
                const WallState& state = m_wall;
                return CaptionedState(m_texts.Caption(kFirstCaption + wall - 1),
                                      state.m_screenGroupCount >= wall,
                                      state.m_screenLayout.currentWall == wall);
            });
    }
    m_commands.NotifyStateChanged();
}

void WallSelectCommands::OnSelectWall(int command)
{
    if (command < ID_FIRST_WALL || command > ID_LAST_WALL) {
        return;
    }
    const int wall = command - ID_FIRST_WALL + 1;
    WallState& state = m_wall;
    ScreenLayout& layout = state.m_screenLayout;
    layout.previousWall = layout.currentWall;
    layout.currentWall = wall;
    // Comes before the early return below, so the check mark moves even when nothing is redrawn.
    m_commands.NotifyStateChanged();
    if (state.m_screenGroups[std::size_t(wall - 1)].enabled) {
        return;
    }
    layout.zoomX = kFitZoom;
    layout.zoomY = kFitZoom;
    layout.scrollWidth = 0;
    layout.scrollHeight = 0;
    // Wall numbers start at 1 and groups at 0: wall 3 enables group 2 and disables the others.
    for (std::size_t group = 0; group < state.m_screenGroups.size(); ++group) {
        state.m_screenGroups[group].enabled = group == std::size_t(wall - 1);
    }
    // Runs last, once zoom, scroll extent and enabled groups are all set.
    m_redraw.OnInitialUpdate();
}
