#pragma once

#include "models/ModelCodes.h"

#include <QString>

#include <array>

// The screen dialogs of the models, by the class that shows each.
enum class ScreenDialogKind
{
    CBCGPScreenVQ301Dlg,
    CBCGPScreenSingleDlg,
    CBCGPScreenConfigDlg,
    CBCGPScreen406SDlg, // the dialogs ending in SDlg: one output with two ports
    CBCGPScreen406DDlg, // those ending in DDlg: two screens
    CBCGPScreen705SDlg,
    CBCGPScreen705DDlg,
    CBCGPScreen707SDlg,
    CBCGPScreen707DDlg,
    CBCGPScreen713SDlg,
    CBCGPScreen713DDlg,
    CScreenParamConfigDlg,
};

// The fields a screen dialog shows and edits. A model fills those its dialog uses; the dialog
// leaves its edited values in the same fields.
struct ScreenDialogValues
{
    static constexpr int kCells = 16;

    ModelCode modelCode = kNoModelCode; // the model the dialog makes its choices by, when given
    int widthLimit = 4096;              // most pixels the two ports of one output span together
    // Mode 1 for the two-port dialogs, two screens for the two-screen dialogs, mode 4 for the
    // 713 two-screen dialog.
    bool modeFlag = false;
    int modeId = 0;
    int resolutionIndex = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    int frameRateChoice = 0; // 0 60 Hz, 1 50 Hz, 2 30 Hz
    int rows = 0;
    int columns = 0;
    int cellCount = 0;
    std::array<QString, kCells> cellWidthTexts;
    std::array<QString, kCells> cellHeightTexts;
    QString totalWidthText;
    QString totalHeightText;
};

// Opens the screen dialogs. The program hands the real dialogs to the console's model objects.
class ScreenDialogFactory
{
public:
    virtual ~ScreenDialogFactory() = default;

    // Shows the dialog modally in the language (0 English, 1 simplified, 2 traditional Chinese)
    // over values. True when the operator confirmed with OK; values then hold the dialog's
    // validated entries.
    virtual bool RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values) = 0;
};
