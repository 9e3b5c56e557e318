#pragma once

#include "scenes/UserModeChoice.h"
#include "shell/dialogs/IdDialog.h"

#include <QStringList>

class QLineEdit;

// The dialog that chooses a user mode (or a preset) by number: the number in a digits-only edit
// with an up-down control over 1 to the highest number, and the number's name beside it. Every
// change of the number is checked at once: it is held to 1 to the highest number and the name
// follows it. Modal; the opener reads the two fields after OK.
class ModeNumberDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_NUMBER_LABEL = 1154;
    static constexpr int IDC_NAME_LABEL = 1155;
    static constexpr int IDC_NUMBER = 1068;
    static constexpr int IDC_NAME = 1069;
    static constexpr int IDC_UP_DOWN = 1124;

    // The fields as the controls hold them.
    UserModeChoice::NumberFields Fields() const;
    // One step of the up-down control (+1 up, -1 down), held to the range.
    void Step(int direction);

protected:
    // nameEditable: the save dialog lets the operator type the name.
    ModeNumberDlg(int resourceId, bool nameEditable, int language, int maxNumber,
                  QStringList modeNames, const UserModeChoice::NumberFields& fields,
                  QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnModeNumberChange();

    int m_maxNumber;
    QStringList m_modeNames;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
};

// Dialog 358: chooses the user mode to call; the name is only shown.
class CUseModeSettingDlg : public ModeNumberDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 358;

    CUseModeSettingDlg(int language, int maxNumber, QStringList modeNames,
                       const UserModeChoice::NumberFields& fields, QWidget* parent = nullptr);
};

// Dialog 351: chooses the number and the name under which the wall is saved.
class CSaveModeSettingDlg : public ModeNumberDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 351;

    CSaveModeSettingDlg(int language, int maxNumber, QStringList modeNames,
                        const UserModeChoice::NumberFields& fields, QWidget* parent = nullptr);
};
