#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

class QLineEdit;

// How many screen groups the wall has (resource 400), the first step of the screen-group
// configuration. OK closes only on a count from 1 to the most the opener allows and says
// nothing otherwise; the dialog changes nothing outside itself.
class CBCGPSpliceScreenGroupNumDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 400;
    static constexpr int IDC_LABEL = -1;
    static constexpr int IDC_COUNT = 1068;

    // countText: what the edit opens with ("1" when empty).
    CBCGPSpliceScreenGroupNumDlg(int language, const QString& countText, int most,
                                 QWidget* parent = nullptr);

    // The accepted count, after OK.
    int Count() const { return m_count; }

    void accept() override;

private:
    int m_most;
    int m_count = 0;
    LanguageText m_texts;
    QLineEdit* m_edit = nullptr;
};
