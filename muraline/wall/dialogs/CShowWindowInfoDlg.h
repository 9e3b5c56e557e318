#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QStringList>

// The information list of the wall's windows: one list item of 25 pixels per line, in the given
// order. Modal; it changes nothing.
class CShowWindowInfoDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 365;
    static constexpr int IDC_LINES = 1077;
    static constexpr int kItemHeight = 25;

    CShowWindowInfoDlg(int language, const QStringList& lines, QWidget* parent = nullptr);
};
