#pragma once

#include "wall/sources/FrameTree.h"

#include <QStringList>

// What the view needs of the main frame: its trees by control id (FrameTrees; and the texts of a
// tree's top-level items), the active page of its outlook bar, the link state of its status bar
// the model code its menus go by and the status bar's passing messages. The main frame implements
// it; without one the trees count as empty.
class ViewFrameServices : public FrameTrees
{
public:
    virtual QStringList TopLevelTexts(int treeId) const = 0;

    virtual void ShowLinkStatus(bool connected) = 0;
    virtual void SetModelCode(int modelCode) = 0;
    // Shows text in the status bar for a while.
    virtual void ShowStatusMessage(const QString& text) = 0;
};
