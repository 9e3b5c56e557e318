#pragma once

#include "fusion/FusionDialogValues.h"
#include "shell/dialogs/IdDialog.h"

// The rotation angle, zoom and crop window of a channel (dialog 291). Apply hands the values to
// the controller's apply and leaves the dialog open; Exit, or closing the window, ends it.
class CFusionRotatedConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 291;
    static constexpr int IDC_ANGLE = 1080;
    static constexpr int IDC_ZOOM = 1072;
    static constexpr int IDC_X = 1068;
    static constexpr int IDC_Y = 1069;
    static constexpr int IDC_WIDTH = 1070;
    static constexpr int IDC_HEIGHT = 1083;
    static constexpr int IDC_CROP_GROUP = 1152;

    explicit CFusionRotatedConfigDlg(const FusionRotationRun& run, QWidget* parent = nullptr);

    // What the edits hold; a text that is not a number counts as 0.
    FusionRotationValues Values() const;

    static void Run(const FusionRotationRun& run, QWidget* parent);

    // Apply: the dialog stays open.
    void accept() override;

private:
    std::function<void(const FusionRotationValues&)> m_apply;
};
