#pragma once

#include "models/RefreshRateText.h"
#include "shell/dialogs/IdDialog.h"

#include <array>

class QComboBox;
class QLineEdit;

// The output timing dialog (resource 410): pixel clock, porches, sync widths and polarities of
// one output format, with the refresh rate they give shown while they are typed. The active
// size is shown, not edited. Sends nothing; the opener reads the texts and polarities after OK.
class COutputTimingSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 410;
    static constexpr int IDC_CLOCK = 1068;
    static constexpr int IDC_WIDTH = 1069;
    static constexpr int IDC_HEIGHT = 1070;
    static constexpr int IDC_H_FRONT = 1083;
    static constexpr int IDC_H_SYNC = 1080;
    static constexpr int IDC_H_BACK = 1072;
    static constexpr int IDC_V_FRONT = 1153;
    static constexpr int IDC_V_SYNC = 1075;
    static constexpr int IDC_V_BACK = 1076;
    static constexpr int IDC_REFRESH = 1071;
    static constexpr int IDC_H_POLARITY = 1073;
    static constexpr int IDC_V_POLARITY = 1096;

    // Polarity selections: 0 "NEGTIVE", 1 "POSITIVE".
    COutputTimingSettingDlg(int language, const TimingFieldTexts& texts, int hPolarity = 0,
                            int vPolarity = 0, QWidget* parent = nullptr);

    // What the edits hold now.
    TimingFieldTexts Texts() const;
    int HPolarity() const;
    int VPolarity() const;
    QString RefreshText() const;

private:
    void Build();
    void ShowRefresh();

    std::array<QLineEdit*, 9> m_edits = {};
    QLineEdit* m_refresh = nullptr;
    QComboBox* m_hPolarity = nullptr;
    QComboBox* m_vPolarity = nullptr;
};
