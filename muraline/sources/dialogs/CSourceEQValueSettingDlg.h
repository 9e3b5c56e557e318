#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QComboBox;

// The equaliser value of one input, one of fifteen codes.
class CSourceEQValueSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 419;
    static constexpr int IDC_EQ_VALUE = 1071;

    // Opens on the value's code, or on the first code (0x9F) when it is none of them.
    CSourceEQValueSettingDlg(int language, int value, QWidget* parent);

    // Modal; the chosen code on OK.
    static std::optional<int> Run(int language, int value, QWidget* parent);

private:
    LanguageText m_texts;
    QComboBox* m_list = nullptr;
};
