#pragma once

#include "models/TimingBlock.h"
#include "screens/dialogs/TimingFieldsDialog.h"

#include <QPalette>

// The timing detail of the custom EDID: the pixel clock and the porches and syncs of the size the
// opener gives, with the refresh rate they make shown as they are typed and the clock drawn red
// above 600 MHz. The polarities do not enter the EDID: their lists stay hidden. Modal; OK hands
// back every field without further check.
class CSourceEDIDDetailParameterDlg : public TimingFieldsDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 420;

    CSourceEDIDDetailParameterDlg(int language, const TimingBlock& timing,
                                  QWidget* parent = nullptr);

    // The fields as decimal numbers (a text that is no number gives 0) and the polarity choices.
    TimingBlock Timing() const;

private:
    void OnFieldsEdited() override;

    QPalette m_clockPalette;
};
