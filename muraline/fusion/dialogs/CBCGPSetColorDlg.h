#pragma once

#include "fusion/dialogs/ColourAdjustDialog.h"

// Brightness and contrast per colour channel, the dialog of most models.
class CBCGPSetColorDlg : public ColourAdjustDialog
{
public:
    static constexpr int IDD = 251;
    static constexpr ColourDialogKind kKind = ColourDialogKind::Colour;

    // Shows the input's values; the input's kind is this dialog's.
    CBCGPSetColorDlg(const ColourDialogInput& input, QWidget* parent)
        : ColourAdjustDialog(kKind, input, parent)
    {}
};
