#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class QCheckBox;

// The warning before a second input of one input card is put on the wall, with the box that
// turns it off.
class CSourceGroupInfoPromptDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 380;
    static constexpr int IDC_MESSAGE = 1287;
    static constexpr int IDC_ICON = 441;
    static constexpr int IDC_DO_NOT_SHOW = 1059;

    // mode 0 when a window is opened ("Param1"), 1 when a window's source changes ("Param2").
    CSourceGroupInfoPromptDlg(int language, int mode, QWidget* parent);

    // Modal; true on OK, with turnOff read from the box (which opens clear).
    static bool Run(int language, int mode, bool& turnOff, QWidget* parent);

private:
    LanguageText m_texts;
    QCheckBox* m_doNotShow = nullptr;
};
