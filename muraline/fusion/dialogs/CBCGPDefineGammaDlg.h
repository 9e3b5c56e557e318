#pragma once

#include "fusion/FusionPictureRuns.h"
#include "shell/dialogs/IdDialog.h"

class FusionCurvePlot;

// The hand-drawn blend curve of one side and one colour of a channel (dialog 282): sixteen
// points from 0 to 1024, typed into their edits or dragged on the plot. At most one side is
// defined at a time; each change of a point is applied at once, as is Apply. Exit ends it.
class CBCGPDefineGammaDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 282;
    static constexpr int IDC_CHANNEL = 1099;
    static constexpr int IDC_APPLY = 1063;
    // The define boxes of the left, right, top and bottom band.
    static constexpr int IDC_DEFINE[4] = {1059, 1060, 1061, 1062};
    // Per side its colour boxes: white, red, green, blue.
    static constexpr int IDC_COLOUR[4][4] = {{1191, 1192, 1203, 1206},
                                             {1210, 1211, 1212, 1213},
                                             {1214, 1215, 1216, 1217},
                                             {1218, 1219, 1220, 1221}};
    // Points 1 to 16.
    static constexpr int IDC_POINT[16] = {1068, 1069, 1070, 1083, 1080, 1072, 1153, 1155,
                                          1157, 1159, 1073, 1074, 1075, 1076, 1071, 1084};
    // The plot the points are dragged on.
    static constexpr int IDC_PLOT = 1081;

    explicit CBCGPDefineGammaDlg(const FusionCurveRun& run, QWidget* parent = nullptr);

    static void Run(const FusionCurveRun& run, QWidget* parent);

    void accept() override {}

private:
    // Loads the channel's boxes and points as on opening.
    void ShowChannel();
    // The points of the side's colour row shown, then applied when ready.
    void LoadRow(int side, int row);
    void DefineClicked(int side);
    void ColourClicked(int side, int colour);
    void PointEdited(int k);
    void EnableControls();
    // The first checked define box, -1 for none; and that side's checked colour (white when
    // every box of it is clear).
    int DefinedSide() const;
    int ColourOf(int side) const;
    void Apply();

    FusionCurveRun m_run;
    int m_channel = 1;
    bool m_ready = false;
    FusionCurvePlot* m_plot = nullptr;
};
