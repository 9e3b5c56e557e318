#pragma once

#include "fusion/FusionPictureRuns.h"
#include "shell/dialogs/IdDialog.h"

// The colour ramps of a channel (dialog 334), one gradation level at a time on three vertical
// sliders with the level's upper bound at the top, and what the projectors show meanwhile. A
// released slider and Apply push the ramps; the gradation and the test-pattern switch go to every
// channel in use; changing the channel only shows its values.
class CFusionGamutCorrectDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 334;
    static constexpr int IDC_CHANNEL = 1096;
    static constexpr int IDC_GRADATION = 1071;
    static constexpr int IDC_USE_TEST_PATTERN = 1059;
    // Red, green, blue: the sliders and the edits that show their values.
    static constexpr int IDC_SLIDER[3] = {1081, 1082, 1085};
    static constexpr int IDC_VALUE[3] = {1068, 1069, 1070};
    static constexpr int IDC_UPPER = 1155;
    static constexpr int IDC_LOWER = 1154;

    explicit CFusionGamutCorrectDlg(const FusionGamutRun& run, QWidget* parent = nullptr);

    static void Run(const FusionGamutRun& run, QWidget* parent);

    // Apply: the dialog stays open.
    void accept() override;

private:
    void ShowChannel();
    // The level's bounds and the channel's three entries at it.
    void ShowLevel(int level);
    void SliderReleased(int colour);

    FusionGamutRun m_run;
    int m_channel = 1;
    bool m_ready = false;
    int m_lower = 0;
    int m_upper = 255;
};
