/*
 * Gives the shared timing fields dialog its resource number and its twelve labels in field order,
 * then fills it with the opener's texts and polarities once the base class is constructed.
 */
#include "screens/dialogs/COutputTimingSettingDlg.h"

COutputTimingSettingDlg::COutputTimingSettingDlg(int language, const TimingFieldTexts& texts,
                                                 int hPolarity, int vPolarity, QWidget* parent)
    : TimingFieldsDialog(IDD, language,
                         {"Pixel Clock(KHz):", "Width:", "Height:", "H. Front Porch:",
                          "H. Sync Time:", "H. Back Porch:", "V. Front Porch:", "V. Sync Time:",
                          "V. Back Porch:", "Refresh Rate(Hz):", "H. Polarity:", "V. Polarity:"},
                         parent)
{
    SetFields(texts, hPolarity, vPolarity);
}
