#pragma once

#include "settings/InputDelayCommands.h"
#include "shell/dialogs/IdDialog.h"

// The frame delay dialog (resource 261): a delay of 0 to 3 frames (lists 1071, 1073, 1096, 1097,
// 1099, 1100) for each of six input signals, labelled (1154 to 1159) after the source tree's
// top-level items; the signals the tree lacks are named S1 to S6.
class CBCGPDelayFrameDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 261;
    static constexpr int kLabels[] = {1154, 1155, 1156, 1157, 1158, 1159};
    static constexpr int kLists[] = {1071, 1073, 1096, 1097, 1099, 1100};
    static constexpr int kMostFrames = 3;

    CBCGPDelayFrameDlg(int language, const FrameDelayRows& rows, const QStringList& names,
                       QWidget* parent = nullptr);

    FrameDelayRows Rows() const;

    static std::optional<FrameDelayRows> Run(int language, const FrameDelayRows& rows,
                                             const QStringList& names, QWidget* parent);
};
