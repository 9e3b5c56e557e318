#pragma once

#include "fusion/FusionDialogValues.h"
#include "shell/dialogs/IdDialog.h"

#include <optional>

// The input format of the fusion wall (dialog 278): the active size fixed or following the signal,
// the 3D format and the projection layout. The size edits and their up-downs work only while the
// size does not follow the signal, the 3D list only while 3D is on. It sends nothing.
class CBCGPFusionIFormatDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 278;
    static constexpr int IDC_AUTO_FORMAT = 1059;
    static constexpr int IDC_ACTIVE_WIDTH = 1068;
    static constexpr int IDC_ACTIVE_HEIGHT = 1069;
    static constexpr int IDC_3D_LIST = 1071;
    static constexpr int IDC_PROJECTION_LIST = 1072;
    static constexpr int IDC_3D_FORMAT = 1074;
    static constexpr int IDC_WIDTH_SPIN = 1124;
    static constexpr int IDC_HEIGHT_SPIN = 1125;
    static constexpr int IDC_WIDTH_LABEL = 1154;
    static constexpr int IDC_HEIGHT_LABEL = 1155;
    static constexpr int IDC_3D_LABEL = 1156;
    static constexpr int IDC_PROJECTION_LABEL = 1157;

    // language 0 English, 1 simplified Chinese.
    CBCGPFusionIFormatDlg(int language, const FusionInputFormat& format, QWidget* parent = nullptr);

    // What the controls hold.
    FusionInputFormat Format() const;

    static std::optional<FusionInputFormat> Run(int language, const FusionInputFormat& format,
                                                QWidget* parent);

private:
    void FollowChecks();
};
