#pragma once

#include "shell/dialogs/IdDialog.h"

#include <functional>

class QButtonGroup;

// What the device's monitor output shows (resource 366): all (radio 1058), the output (1152),
// the input (1153) or nothing (1194); the first three beside their pictures (555, 554, 553),
// named by labels 1154 to 1156. Each choice is handed on at once; OK and Cancel only close the
// dialog.
class CMonitorModeSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 366;
    // The radio of mode k.
    static constexpr int kModeButtons[] = {1058, 1152, 1153, 1194};

    CMonitorModeSettingDlg(int language, int mode, std::function<void(int mode)> choose,
                           QWidget* parent = nullptr);

    int Mode() const;

    // Runs the dialog modally; the mode it shows when it closes, by either button.
    static int Run(int language, int mode, const std::function<void(int mode)>& choose,
                   QWidget* parent);

private:
    QButtonGroup* m_modes = nullptr;
    std::function<void(int mode)> m_choose;
};
