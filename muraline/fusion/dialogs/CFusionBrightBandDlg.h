#pragma once

#include "fusion/FusionPictureRuns.h"
#include "shell/dialogs/IdDialog.h"

// The dark frame compensation of a channel (dialog 292): the top and bottom line of a left and a
// right region, three black compensation levels and the black threshold. Apply hands them to the
// run and leaves the dialog open; changing the channel only shows its values.
class CFusionBrightBandDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 292;
    static constexpr int IDC_CHANNEL = 1096;
    // Positions 1 to 4, levels 1 to 3, then the threshold.
    static constexpr int IDC_VALUE[8] = {1068, 1069, 1070, 1083, 1080, 1072, 1073, 1071};

    explicit CFusionBrightBandDlg(const FusionBrightBandRun& run, QWidget* parent = nullptr);

    static void Run(const FusionBrightBandRun& run, QWidget* parent);

    // Apply: the dialog stays open.
    void accept() override;

private:
    void ShowChannel();

    FusionBrightBandRun m_run;
    int m_channel = 1;
};
