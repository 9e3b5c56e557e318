#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

// The allotype (shaped-window) settings of the view: the flag is set while no allotype window is
// used; the template (0 to 6) and the input (0 to 9) choose the shape and its source.
struct AllotypeSettings
{
    std::uint8_t allotype = 1;
    std::int32_t allotypeTemplate = 0;
    std::int32_t allotypeInput = 0;
};

// What the screen-parameter and window-layout frames read of the main view besides its window
// list, layout, screen groups and model object. The view fills one per build.
struct LayoutFrameContext
{
    AllotypeSettings m_allotype;
    // Cleared while a newly created window's frame is built (command 66), set otherwise (67).
    bool m_windowModify = true;
    // Output frame-rate code: 60, 50 or 30.
    int m_frameRate = 60;
    // Screen groups in use, of the eight.
    int m_screenGroupCount = 0;
    // The chosen link can carry a frame now: in serial mode the port is open, otherwise the socket.
    bool m_linkUsable = false;
    // Input type names by source-tree item (from 0).
    QStringList m_inputTypeNames;
    // IsSourceSubItem of every item of the source tree (entry n - 1 for item n, top-level items
    // and children counted together); its size is the tree's item count.
    std::vector<bool> m_sourceSubItems;
};
