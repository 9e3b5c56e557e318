#pragma once

#include "shell/dialogs/IdDialog.h"

// The input card's panel: an empty window whose caption reads "Input Channel Panel" in English
// and its simplified Chinese text in Chinese; any other language keeps the window's own caption.
// It reads no language file and hands nothing back. Modal.
class CBCGPInputDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 191;

    explicit CBCGPInputDlg(int language, QWidget* parent = nullptr);

    // Shows the panel modally over parent.
    static void Run(int language, QWidget* parent);
};
