#pragma once

#include "wall/session/ViewFrameServices.h"

class CMainFrame;

// The main frame as the view reads and drives it: the trees by control id, the status bar's link
// state and the model code the frame's menus go by.
class MainFrameServices final : public ViewFrameServices
{
public:
    explicit MainFrameServices(CMainFrame& frame) : m_frame(frame) {}

    QStringList TopLevelTexts(int treeId) const override;
    int ItemCount(int treeId, bool withChildren) const override;
    bool IsChildItem(int treeId, int item) const override;
    void ShowLinkStatus(bool connected) override;
    void SetModelCode(int modelCode) override;

private:
    CMainFrame& m_frame;
};
