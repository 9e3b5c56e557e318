#pragma once

class CMainFrame;
class Console;

// Hands the view the double clicks of the frame's source, user-mode, layout-loop and source-group
// trees, and the clicks on a check box of the card source tree (which the view decides, in place
// of the tree's own toggle). Both must outlive the connections; the trees end them when they go.
void ConnectTreeClicks(CMainFrame& frame, Console& view);
