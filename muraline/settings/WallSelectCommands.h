#pragma once

#include "core/CommandScope.h"

class LanguageText;
class WallRedraw;
class WallState;
struct ControllerContext;
struct SettingsParts;

// "Wall1" to "Wall8" (33080-33087) make wall n the current one; a wall not shown yet is shown
// whole (the drawing zoomed to fit) and becomes the only one shown. The device is not told.
// Item n is enabled while n walls are in use and checked while wall n is current. Registered in
// the session's command registry for the commands' lifetime. UI thread only.
class WallSelectCommands
{
public:
    static constexpr int ID_FIRST_WALL = 33080;
    static constexpr int ID_LAST_WALL = 33087;

    // What the context and the parts point to must outlive the commands.
    WallSelectCommands(const ControllerContext& context, const SettingsParts& parts);

    WallSelectCommands(const WallSelectCommands&) = delete;
    WallSelectCommands& operator=(const WallSelectCommands&) = delete;

    void OnSelectWall(int command);

private:
    const LanguageText& m_texts;
    WallRedraw& m_redraw;
    WallState& m_wall;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
