#pragma once

#include "link/frames/FixedCommandFrames.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The SDR-to-HDR conversion of one input: on, demonstration mode, level 0 to 30 and the full
// picture or a part of it given by position and size.
class CSourceSDRToHDRDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 417;
    static constexpr int IDC_ENABLE = 1059;
    static constexpr int IDC_DEMO = 1074;
    static constexpr int IDC_LEVEL = 1071;
    static constexpr int IDC_FULL = 1058;
    static constexpr int IDC_PARTIAL = 1152;
    // Left, top, width and height.
    static constexpr std::array<int, 4> IDC_AREA = {1068, 1069, 1070, 1083};

    CSourceSDRToHDRDlg(int language, const SdrToHdrSettings& values, QWidget* parent);

    // Modal; the edited values on OK (the area's ends from position plus size).
    static std::optional<SdrToHdrSettings> Run(int language, const SdrToHdrSettings& values,
                                               QWidget* parent);

private:
    SdrToHdrSettings Values() const;

    LanguageText m_texts;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_demo = nullptr;
    QComboBox* m_level = nullptr;
    QRadioButton* m_partial = nullptr;
    std::array<QLineEdit*, 4> m_area = {};
};
