#pragma once

#include "models/TimingBlock.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QPalette>
#include <QString>

class QComboBox;
class QLineEdit;

// The timing detail of the custom EDID: the pixel clock and the porches and syncs of the size the
// opener gives, with the refresh rate they make shown as they are typed and the clock drawn red
// above 600 MHz. Modal; OK hands back every field without further check.
class CSourceEDIDDetailParameterDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 420;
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
    static constexpr int IDC_H_POLARITY_LABEL = 1163;
    static constexpr int IDC_V_POLARITY_LABEL = 1164;

    CSourceEDIDDetailParameterDlg(int language, const TimingBlock& timing,
                                  QWidget* parent = nullptr);

    // The fields as decimal numbers (a text that is no number gives 0) and the polarity choices.
    TimingBlock Timing() const;
    QString RefreshText() const;

private:
    void OnFieldEdited();

    LanguageText m_texts;
    QPalette m_clockPalette;
    QLineEdit* m_clock = nullptr;
    QLineEdit* m_refresh = nullptr;
    QComboBox* m_hPolarity = nullptr;
    QComboBox* m_vPolarity = nullptr;
};
