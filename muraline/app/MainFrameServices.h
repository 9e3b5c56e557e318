#pragma once

#include "wall/session/ViewFrameServices.h"

#include <map>
#include <memory>

class CMainFrame;
class PaneTreeAccess;

// The main frame as the view reads and drives it: the trees by control id, the outlook bar's
// active page, the status bar's link state and the model code the frame's menus go by.
class MainFrameServices final : public ViewFrameServices
{
public:
    explicit MainFrameServices(CMainFrame& frame);
    ~MainFrameServices() override;

    FrameTree* FindTree(int id) const override;
    int ActiveOutlookPage() const override;
    QStringList TopLevelTexts(int treeId) const override;
    void ShowLinkStatus(bool connected) override;
    void SetModelCode(int modelCode) override;

private:
    CMainFrame& m_frame;
    // The frame's trees as the view reads them, made on first use.
    mutable std::map<int, std::unique_ptr<PaneTreeAccess>> m_trees;
};
