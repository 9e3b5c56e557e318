/*
 * Lays out the colour pane once, in its constructor: two column headers, a loop that makes one row
 * per colour with a brightness and a contrast edit, a sync box under each column, and four
 * full-width buttons. The controls come from the base class's helpers and are told apart by their
 * ids, which the loop derives by adding the row number to a base.
 */
#include "shell/frame/CMyBCGPOutlookBarPaneColor.h"

#include "shell/frame/EdgeBlendingPaneRect.h"

namespace {

// The three brightness ids end at 12144, right before the contrast ids begin, so neither run can
// be extended without renumbering.
constexpr int IDC_BRIGHTNESS_RED = 12142; // then green, blue
constexpr int IDC_CONTRAST_RED = 12145;   // then green, blue
constexpr int IDC_BRIGHTNESS_SYNC = 12010;
constexpr int IDC_CONTRAST_SYNC = 12011;
constexpr int kBrightnessLabel = 12349;
constexpr int kContrastLabel = 12350;
constexpr int kColourLabel = 12352; // red, green, blue: up to 12354
constexpr int kBrightnessUpDown = 12242;
constexpr int kContrastUpDown = 12245;
constexpr int kBlendButton = 12008;
constexpr int kDarkFrameButton = 12141;
constexpr int kCurveButton = 12070;
constexpr int kGamutButton = 12071;

// Caption slots of the crop and grid table.
constexpr int kBrightnessCaption = 294;
constexpr int kContrastCaption = 295;
constexpr int kRedCaption = 296; // then green, blue

constexpr const char* kColourLetters[] = {"R:", "G:", "B:"};

} // namespace

CMyBCGPOutlookBarPaneColor::CMyBCGPOutlookBarPaneColor(QWidget* parent) : EdgeBlendingPane(parent)
{
    using EdgeBlendingPaneRect::Rect;
    // The header reaches over the gaps beside its column, so that "Brightness" is not cut.
    AddLabel(kBrightnessLabel, Rect(63, 20, 133, 45), QStringLiteral("Brightness"),
             kBrightnessCaption);
    AddLabel(kContrastLabel, Rect(135, 20, 195, 45), QStringLiteral("Contrast"), kContrastCaption);
    for (int k = 0; k < 3; ++k) {
        // The tops are 53, 86 and 119, so the last row ends at 144 and the sync boxes at 152
        // continue the same step of 33.
        const int top = 53 + 33 * k;
        AddLabel(kColourLabel + k, Rect(25, top, 65, top + 25),
                 QString::fromLatin1(kColourLetters[k]), kRedCaption + k);
        // For green, k = 1, the brightness field is 12143 with up-down 12243, and the contrast
        // field is 12146 with up-down 12246. Brightness is signed around 0, while contrast starts
        // from 128 within 0 to 255.
        AddEdit(IDC_BRIGHTNESS_RED + k, Rect(65, top, 105, top + 25), kBrightnessUpDown + k,
                Rect(105, top, 125, top + 25), -127, 127, QStringLiteral("0"));
        AddEdit(IDC_CONTRAST_RED + k, Rect(135, top, 175, top + 25), kContrastUpDown + k,
                Rect(175, top, 195, top + 25), 0, 255, QStringLiteral("128"));
    }
    // Each box spans an edit together with its up-down, 65 to 125 here and 135 to 195 for
    // contrast, so it lines up with the column it belongs to.
    AddCheck(IDC_BRIGHTNESS_SYNC, Rect(65, 152, 125, 177), QStringLiteral("Sync"));
    AddCheck(IDC_CONTRAST_SYNC, Rect(135, 152, 195, 177), QStringLiteral("Sync"));
    AddButton(kBlendButton, Rect(25, 185, 195, 210), QStringLiteral("Left Open"));
    AddButton(kDarkFrameButton, Rect(25, 218, 195, 243), QStringLiteral("Define Gamma"));
    AddButton(kCurveButton, Rect(25, 251, 195, 276), QStringLiteral("Define Gamma"));
    AddButton(kGamutButton, Rect(25, 284, 195, 309), QStringLiteral("Gamut Correction"));
}
