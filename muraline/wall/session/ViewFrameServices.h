#pragma once

#include <QStringList>

// What the view needs of the main frame: its trees by control id (the texts of a tree's top-level
// items, its item count and which items are children), the link state of its status bar and the
// model code its menus go by. The main frame implements it; without one the trees count as
// empty.
class ViewFrameServices
{
public:
    virtual ~ViewFrameServices() = default;

    virtual QStringList TopLevelTexts(int treeId) const = 0;
    // Top-level items alone, or with their children (counted in tree order).
    virtual int ItemCount(int treeId, bool withChildren) const = 0;
    // Whether item n (from 1, children counted in tree order) is a child item.
    virtual bool IsChildItem(int treeId, int item) const = 0;

    virtual void ShowLinkStatus(bool connected) = 0;
    virtual void SetModelCode(int modelCode) = 0;
};
