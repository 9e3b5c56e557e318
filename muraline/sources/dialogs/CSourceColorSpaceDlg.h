#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QComboBox;

// The colour space of one input, one of seven component orders; its opener stores and sends it.
class CSourceColorSpaceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 370;
    static constexpr int IDC_CARD = 1263;
    static constexpr int IDC_INPUT = 1264;
    static constexpr int IDC_COLOUR_SPACE = 1071;

    // card -1 for none (the card line is hidden); port from 0.
    CSourceColorSpaceDlg(int language, int subIndex, int card, int port, int stored,
                         QWidget* parent);

    // Modal; the chosen index on OK.
    static std::optional<int> Run(int language, int subIndex, int card, int port, int stored,
                                  QWidget* parent);

private:
    LanguageText m_texts;
    QComboBox* m_list = nullptr;
};
