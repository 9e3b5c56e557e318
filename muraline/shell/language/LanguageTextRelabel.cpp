/*
 * Refills every caption slot beyond the first three, then has the frame rename itself; the order
 * matters because RenameElements works from this object's captions.
 */
#include "shell/language/FrameLabels.h"
#include "shell/language/LanguageText.h"

void LanguageText::FillCaptionTables(int language)
{
    FillRibbonCaptions(language);
    FillPaneCaptions(language);
    FillCropGridCaptions(language);
    FillMenuCaptions(language);
    FillTreeCaptions(language);
}

void LanguageText::ApplyLanguage(int language, FrameLabels& frame)
{
    FillCaptionTables(language);
    if (frame.SelectLanguage(language)) {
        frame.RenameElements(*this);
    }
}
