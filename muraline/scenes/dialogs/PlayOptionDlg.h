#pragma once

#include "scenes/UserModeChoice.h"
#include "shell/dialogs/IdDialog.h"

class QCheckBox;

// A two-way play option as two check boxes of which a click keeps exactly one checked. Modal;
// the opener reads the options after OK.
class PlayOptionDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_OPTION1 = 1059;
    static constexpr int IDC_OPTION2 = 1074;
    static constexpr int IDC_LABEL1 = 1154;
    static constexpr int IDC_LABEL2 = 1155;

    UserModeChoice::PlayOptions Options() const { return m_options; }

protected:
    // withLabels: a label below each check box (dialog 342).
    PlayOptionDlg(int resourceId, bool withLabels, int language,
                  const UserModeChoice::PlayOptions& options, QWidget* parent);

private:
    void Show();

    UserModeChoice::PlayOptions m_options;
    QCheckBox* m_option1 = nullptr;
    QCheckBox* m_option2 = nullptr;
};

// Dialog 341: the play type.
class CPlayTypeConfigDlg : public PlayOptionDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 341;

    CPlayTypeConfigDlg(int language, const UserModeChoice::PlayOptions& options,
                       QWidget* parent = nullptr);
};

// Dialog 342: the play memory.
class CPlayMemoryConfigDlg : public PlayOptionDlg
{
    Q_OBJECT

public:
    static constexpr int IDD = 342;

    CPlayMemoryConfigDlg(int language, const UserModeChoice::PlayOptions& options,
                         QWidget* parent = nullptr);
};
