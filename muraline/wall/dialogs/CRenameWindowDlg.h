#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

class QComboBox;
class QLineEdit;

// The window-name dialog: the number of the window in a drop-down list of that one entry and its
// name in an edit. Modal; the opener reads the name after OK and stores it. The name is not
// checked: an empty one comes back as it is.
class CRenameWindowDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 352;
    static constexpr int IDC_WINDOW_LABEL = 1154;
    static constexpr int IDC_WINDOW = 1071;
    static constexpr int IDC_NAME_LABEL = 1155;
    static constexpr int IDC_NAME = 1068;

    // windowNumber: the window's number on its wall, from 1; name: its current name.
    CRenameWindowDlg(int language, int windowNumber, const QString& name,
                     QWidget* parent = nullptr);

    // The name as the edit holds it.
    QString Name() const;

private:
    QLineEdit* m_name = nullptr;
};
