#pragma once

#include "fusion/dialogs/ColourAdjustDialog.h"

// Colour temperature as R, G and B gains for two device IDs.
class CBCGPSetColorTemperatureDlg : public ColourAdjustDialog
{
public:
    static constexpr int IDD = 405;
    static constexpr ColourDialogKind kKind = ColourDialogKind::Temperature;

    // Shows the input's values; the input's kind is this dialog's.
    CBCGPSetColorTemperatureDlg(const ColourDialogInput& input, QWidget* parent)
        : ColourAdjustDialog(kKind, input, parent)
    {}
};
