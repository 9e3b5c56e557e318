#pragma once

#include "models/ModelFrame.h"

class CMainFrame;
class OutlookBarPane;

// The main frame as the model objects and the view's model refresh change it: it applies their
// plans to the ribbon, the outlook pages, the trees and the input panes, checking first that
// everything a plan names exists so that a plan is applied whole or not at all. The program
// hands it to the console's model objects. UI thread only.
class MainFrameModelUi final : public ModelFrame
{
public:
    // The input panes' pictures: bitmap 148, fifteen pictures of 32 x 32 pixels.
    static constexpr int kInputPictureCount = 15;
    static constexpr int kInputPictureSide = 32;

    // The frame must outlive this object.
    explicit MainFrameModelUi(CMainFrame& frame);

    int UserType() const override;
    std::vector<ModelTreeItem> TreeRootItems(int treeId) const override;
    TreeSelection SelectedItem(int treeId) const override;
    bool ApplyModelUi(const ModelUiPlan& plan) override;

private:
    bool CanApply(const ModelUiPlan& plan) const;
    OutlookBarPane* InputPane(int page) const;
    void ApplyTrim(const ModelPanelTrim& trim);
    void ApplyTree(const ModelTreeChange& change);
    void FillInputPane(const ModelInputPaneFill& fill);

    CMainFrame& m_frame;
};
