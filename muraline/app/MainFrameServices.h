#pragma once

#include "preview/api/PicturePane.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/session/ViewFrameServices.h"

#include <map>
#include <memory>
#include <vector>

class CMainFrame;
class PaneTreeAccess;

// The main frame as the view reads and drives it: the trees by control id, the outlook bar's
// active page, the status bar's link state, the model code the frame's menus go by, and the
// display pane of screen thumbnails and its pictures.
class MainFrameServices final : public ViewFrameServices, public DisplayPaneHost, public PicturePane
{
public:
    explicit MainFrameServices(CMainFrame& frame);
    ~MainFrameServices() override;

    FrameTree* FindTree(int id) const override;
    int ActiveOutlookPage() const override;
    QStringList TopLevelTexts(int treeId) const override;
    void ShowLinkStatus(bool connected) override;
    void SetModelCode(int modelCode) override;
    void ShowStatusMessage(const QString& text) override;

    // DisplayPaneHost
    void ShowDisplayBar(bool show) override;
    void SetPreview(const PreviewLayout& layout, const std::vector<PreviewCell>& cells) override;
    void SetFrame(std::span<const std::uint8_t> frame) override;
    void RecalcRibbonLayout() override;
    void ResetPaging() override;

    // PicturePane
    void ShowPicture(const PreviewPicture& picture) override;

private:
    CMainFrame& m_frame;
    // The frame's trees as the view reads them, made on first use.
    mutable std::map<int, std::unique_ptr<PaneTreeAccess>> m_trees;
};
