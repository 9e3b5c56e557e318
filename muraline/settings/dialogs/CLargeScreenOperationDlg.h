#pragma once

#include "settings/ScreenOperationFile.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class QButtonGroup;

// The display-wall operation dialog (resource 349): the wall type (1071), the numbering order
// (radios 1058, 1152, 1153, 1194 with the example of labels 1265 and 1266), the pause between
// commands (edit 1068 with its spin 1124, 0 to 2000 ms), the switch (1059), the open (1069) and
// close (1070) command lists and the baud rate (1073) of the model's "ScrConfig.ini". It reads
// and writes the file itself and sends nothing.
class CLargeScreenOperationDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 349;
    static constexpr int IDC_TYPE = 1071;
    static constexpr int IDC_BAUD = 1073;
    static constexpr int IDC_DELAY = 1068;
    static constexpr int IDC_DELAY_SPIN = 1124;
    static constexpr int IDC_SWITCH = 1059;
    static constexpr int IDC_OPEN_TEXT = 1069;
    static constexpr int IDC_CLOSE_TEXT = 1070;
    static constexpr int IDC_EXAMPLE_1 = 1265;
    static constexpr int IDC_EXAMPLE_2 = 1266;
    // The radio of numbering order k (1 to 4) is kOrderButtons[k - 1].
    static constexpr int kOrderButtons[] = {1058, 1152, 1153, 1194};
    static constexpr int kMostDelayMs = 2000;

    CLargeScreenOperationDlg(int language, const QString& iniPath, QWidget* parent = nullptr);

    // The values the controls hold now.
    ScreenOperationSettings Settings() const;

    // Runs the dialog modally; it saves on OK by itself.
    static void Run(int language, const QString& iniPath, QWidget* parent);

    // With the custom type, a list with a line that is not whole hexadecimal byte pairs shows
    // "LScreenOperationLimitText" and keeps the dialog open; otherwise the settings are saved
    // (every type keeps its lists as typed), and a file that cannot be written shows
    // "ScreenOperationSaveFailText" and keeps it open.
    void accept() override;

private:
    void ShowOrder(int order);
    void EnableCommandLists();

    QString m_iniPath;
    LanguageText m_texts;
    QButtonGroup* m_orders = nullptr;
};
