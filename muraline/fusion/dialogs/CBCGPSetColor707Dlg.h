#pragma once

#include "fusion/dialogs/ColourAdjustDialog.h"

// Brightness, contrast, saturation and sharpen for two device IDs (707, 709).
class CBCGPSetColor707Dlg : public ColourAdjustDialog
{
public:
    static constexpr int IDD = 404;
    static constexpr ColourDialogKind kKind = ColourDialogKind::Colour707;

    // Shows the input's values; the input's kind is this dialog's.
    CBCGPSetColor707Dlg(const ColourDialogInput& input, QWidget* parent)
        : ColourAdjustDialog(kKind, input, parent)
    {}
};
