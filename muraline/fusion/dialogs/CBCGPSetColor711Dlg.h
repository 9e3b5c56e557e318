#pragma once

#include "fusion/dialogs/ColourAdjustDialog.h"

// Brightness and contrast per colour channel for two device IDs (711A, 711B, 711C).
class CBCGPSetColor711Dlg : public ColourAdjustDialog
{
public:
    static constexpr int IDD = 356;
    static constexpr ColourDialogKind kKind = ColourDialogKind::Colour711;

    // Shows the input's values; the input's kind is this dialog's.
    CBCGPSetColor711Dlg(const ColourDialogInput& input, QWidget* parent)
        : ColourAdjustDialog(kKind, input, parent)
    {}
};
