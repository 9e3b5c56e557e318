#pragma once

#include "settings/InputSourceDialogs.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The red, green and blue brightness of one input (0 to 255). Apply, and OK before it closes,
// send the levels with the input's stored contrast (EA 01 67); Sync moves the three together.
class CSourceBrightnessContrastDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 369;
    static constexpr std::array<int, 3> IDC_LEVELS = {1068, 1069, 1070};
    static constexpr std::array<int, 3> IDC_SPINS = {1124, 1125, 1126};
    static constexpr int IDC_SYNC = 1059;
    static constexpr int IDC_DEFAULT = 1063;
    static constexpr int IDC_APPLY = 1064;

    CSourceBrightnessContrastDlg(const SourceColorDialogInput& input, QWidget* parent);

    // Modal; the levels last sent with the contrast, or the opening values when nothing was sent,
    // whichever button closed it.
    static SourceColorInfo Run(const SourceColorDialogInput& input, QWidget* parent);

    // The levels last sent, or the opening values.
    const SourceColorInfo& Result() const { return m_result; }

    void accept() override;

private:
    void OnLevelEdited(int channel);
    void ShowSync();
    void Apply();

    LanguageText m_texts;
    SourceColorDialogInput m_input;
    SourceColorInfo m_result;
    std::array<QLineEdit*, 3> m_edits = {};
    std::array<QSpinBox*, 3> m_spins = {};
    QCheckBox* m_sync = nullptr;
};
