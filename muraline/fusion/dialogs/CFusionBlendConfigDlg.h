#pragma once

#include "fusion/FusionPictureRuns.h"
#include "shell/dialogs/IdDialog.h"

// The four blend bands of a channel (dialog 290): per side the band switch, width, gamma (ten
// times the gamma) and black-band removal, and the channel shown. Every change goes to the run at
// once; Apply (and Enter) does nothing, Exit or closing the window ends the dialog.
class CFusionBlendConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 290;
    static constexpr int IDC_CHANNEL = 1096;
    // Per side (left, right, top, bottom): the switch, and the width, gamma and removal edits.
    static constexpr int IDC_SWITCH[4] = {1063, 1064, 1065, 1066};
    static constexpr int IDC_WIDTH[4] = {1068, 1071, 1074, 1077};
    static constexpr int IDC_GAMMA[4] = {1069, 1072, 1075, 1078};
    static constexpr int IDC_REMOVAL[4] = {1070, 1073, 1076, 1079};

    explicit CFusionBlendConfigDlg(const FusionBlendRun& run, QWidget* parent = nullptr);

    static void Run(const FusionBlendRun& run, QWidget* parent);

    void accept() override {}

private:
    // Shows the channel's switches, values and enabled sides without applying anything.
    void ShowChannel();
    void ShowSwitch(int side, bool on);
    void Toggle(int side);
    void Edited(int side, FusionValueSpans::BlendField field, int id);

    FusionBlendRun m_run;
    int m_channel = 1;
    bool m_ready = false;
};
