#pragma once

#include "ViewFrameServices.h"

class CMainFrame;

// The main frame's trees as the view reads them, found by control id.
class FrameTrees final : public ViewFrameServices
{
public:
    explicit FrameTrees(const CMainFrame& frame) : m_frame(frame) {}

    QStringList TopLevelTexts(int treeId) const override;
    int ItemCount(int treeId, bool withChildren) const override;
    bool IsChildItem(int treeId, int item) const override;

private:
    const CMainFrame& m_frame;
};
