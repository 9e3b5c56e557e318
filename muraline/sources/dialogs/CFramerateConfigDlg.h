#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QComboBox;

// The output frame rate, chosen from the language file's list ("Number1", "Param1_%d").
class CFramerateConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 335;
    static constexpr int IDC_RATE = 1071;

    CFramerateConfigDlg(int language, int entry, QWidget* parent);

    // Modal; the chosen entry on OK (-1 when the list is empty).
    static std::optional<int> Run(int language, int entry, QWidget* parent);

private:
    LanguageText m_texts;
    QComboBox* m_list = nullptr;
};
