#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class RegisterDumpRun;

// The progress of a full register read (resource 262): the bar (1189) and the per cent (1190)
// follow the run's steps; the window ends with IDOK when the run has asked for its last register
// and with IDCANCEL when the operator cancels before.
class CBCGPReadREGDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 262;
    static constexpr int IDC_PROGRESS = 1189;
    static constexpr int IDC_PERCENT = 1190;
    static constexpr int IDC_TEXT = 1154;

    // The run must outlive the dialog; the texts are those of language.
    CBCGPReadREGDlg(RegisterDumpRun& run, int language, QWidget* parent = nullptr);

    // Runs the dialog modally over parent while the run reads: true when it read to its end.
    static bool Run(RegisterDumpRun& run, int language, QWidget* parent);

private:
    void Show(int steps);

    RegisterDumpRun& m_run;
    LanguageText m_texts;
};
