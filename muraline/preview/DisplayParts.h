#pragma once

#include "core/ControllerContext.h"

#include <QStringList>

#include <functional>
#include <vector>

class DisplayPaneHost;
class LinkStatus;
class ViewFrameServices;
class ViewTimers;
class WallTrees;
struct ConnectionSettings;

// What the display preview is built over; everything here must outlive it.
struct DisplayParts
{
    // The device channel's registry, routes, sender, device, events and texts.
    ControllerContext context;
    // Whether the network socket is open.
    const LinkStatus& linkStatus;
    // The adapter and device addresses the wall stream starts with, and the echo flag that is
    // the live preview.
    const ConnectionSettings& connection;
    // Sets the connection's echo flag.
    std::function<void(bool on)> setEchoOn;
    ViewTimers& timers;
    // Which of the frame's trees lists the wall's sources.
    const WallTrees& trees;
    // The frame's trees; null without a frame.
    const ViewFrameServices* frameServices;
    // The main frame's pane; may be null: nothing is shown.
    DisplayPaneHost* pane = nullptr;
    // The children texts of each root of a tree (the separation kind's sources); may be empty.
    std::function<std::vector<QStringList>(int treeId)> treeChildren;
};
