#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <optional>

class QCheckBox;

// The input colour space: two check boxes that work as one choice of option 0 or 1.
class CIColorSpaceConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 344;
    // Option 0 and option 1.
    static constexpr std::array<int, 2> IDC_OPTIONS = {1059, 1074};

    CIColorSpaceConfigDlg(int language, int option, QWidget* parent);

    // Modal; the option on OK.
    static std::optional<int> Run(int language, int option, QWidget* parent);

    int Option() const { return m_option; }

private:
    void Choose(int option);

    LanguageText m_texts;
    std::array<QCheckBox*, 2> m_boxes = {};
    int m_option = 0;
};
