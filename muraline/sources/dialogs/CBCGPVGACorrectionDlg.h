#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QString>

#include <optional>
#include <utility>

class QLineEdit;

// The 301's position of the whole picture: a horizontal and a vertical value. It sends nothing;
// its opener takes the two texts on OK.
class CBCGPVGACorrectionDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 338;
    static constexpr int IDC_HORIZONTAL = 1068;
    static constexpr int IDC_VERTICAL = 1069;
    static constexpr int IDC_HORIZONTAL_SPIN = 1124;
    static constexpr int IDC_VERTICAL_SPIN = 1125;
    static constexpr int kMostValue = 1920;

    CBCGPVGACorrectionDlg(int language, int horizontal, int vertical, QWidget* parent);

    // Modal; the two texts on OK.
    static std::optional<std::pair<QString, QString>> Run(int language, int horizontal,
                                                          int vertical, QWidget* parent);

private:
    LanguageText m_texts;
    QLineEdit* m_horizontal = nullptr;
    QLineEdit* m_vertical = nullptr;
};
