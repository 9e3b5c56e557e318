#pragma once

#include "screens/dialogs/TimingFieldsDialog.h"

// The output timing dialog (resource 410): pixel clock, porches, sync widths and polarities of
// one output format, with the refresh rate they give shown while they are typed. The active
// size is shown, not edited. Sends nothing; the opener reads the texts and polarities after OK.
class COutputTimingSettingDlg : public TimingFieldsDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 410;

    // Polarity selections: 0 "NEGTIVE", 1 "POSITIVE".
    COutputTimingSettingDlg(int language, const TimingFieldTexts& texts, int hPolarity = 0,
                            int vPolarity = 0, QWidget* parent = nullptr);
};
