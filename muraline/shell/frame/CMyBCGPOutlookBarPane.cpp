/*
 * Builds the grid pane in one pass: the constructor stacks labels, lists, edits and buttons at
 * fixed coordinates, making each through a helper of the base class with texts to start with.
 * Relabel later brings in a language's texts, first through the base class and then by refilling
 * the colour list here. No pointers to the controls are kept in this class, so the list is found
 * again by the object name derived from its id.
 */
#include "shell/frame/CMyBCGPOutlookBarPane.h"

#include "shell/frame/EdgeBlendingPaneRect.h"
#include "shell/language/ControlId.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

constexpr int IDC_GRID_COLOUR = 12081;
constexpr int IDC_GRID_ACCURACY = 12082;
constexpr int IDC_SHIFT = 12122;
constexpr int IDC_CROP_X = 12131; // then y, width, height up to 12134
constexpr int kAccuracyLabel = 12355;
constexpr int kColourLabel = 12341;
constexpr int kShiftLabel = 12342;
constexpr int kShiftUpDown = 12226;
constexpr int kRotationButton = 12009;
constexpr int kCropUpDown = 12231; // up to 12234
constexpr int kCropOkButton = 12013;
// The furthest the shift's up-down goes, and the crop's.
constexpr int kLargestShift = 5000;
constexpr int kLargestCrop = 2048;

// Caption slots of the crop and grid table.
constexpr int kColourCaption = 286;
constexpr int kAccuracyCaption = 287;
constexpr int kMovingCaption = 288;
constexpr int kCropCaption = 289;
constexpr int kCropFieldCaption = 290; // x start, y start, width, height: up to 293
// The seven grid colours, from red to white.
constexpr int kFirstColourName = 390;
constexpr int kColourNames = 7;

// The labels reach up to their controls at 95, so that "Grid Color:" is not cut.
constexpr int kLabelRight = 93;

} // namespace

CMyBCGPOutlookBarPane::CMyBCGPOutlookBarPane(QWidget* parent) : EdgeBlendingPane(parent)
{
    using EdgeBlendingPaneRect::Rect;
    AddLabel(kAccuracyLabel, Rect(25, 20, kLabelRight, 45), QStringLiteral("Accuracy:"),
             kAccuracyCaption);
    AddList(IDC_GRID_ACCURACY, Rect(95, 20, 195, 45),
            {QStringLiteral("0.2"), QStringLiteral("0.6"), QStringLiteral("1.8")}, 1);
    AddLabel(kColourLabel, Rect(25, 53, kLabelRight, 78), QStringLiteral("Grid Color:"),
             kColourCaption);
    QStringList placeholders;
    // The numbers "1" to "7" hold the places of the colours until Relabel brings their names. Both
    // loops run to the same count, so an index keeps its meaning across the refill.
    for (int k = 0; k < kColourNames; ++k) {
        placeholders << QString::number(k + 1);
    }
    AddList(IDC_GRID_COLOUR, Rect(95, 53, 195, 78), placeholders, 0);
    AddLabel(kShiftLabel, Rect(25, 86, kLabelRight, 111), QStringLiteral("Grid Move:"),
             kMovingCaption);
    AddEdit(IDC_SHIFT, Rect(95, 86, 175, 111), kShiftUpDown, Rect(175, 86, 195, 111), 0,
            kLargestShift, QStringLiteral("0"));
    AddButton(kRotationButton, Rect(25, 119, 195, 144), QStringLiteral("Bottom Open"));
    AddLabel(0, Rect(25, 152, 195, 177), QStringLiteral("Grid Move:"), kCropCaption);
    for (int k = 0; k < 4; ++k) {
        // Rows are 25 high with a gap of 8, hence the step of 33: the tops are 185, 218, 251 and
        // 284. The last row ends at 309, as does the OK button beside them.
        const int top = 185 + 33 * k;
        AddLabel(0, Rect(25, top, kLabelRight, top + 25), QStringLiteral("Grid Move:"),
                 kCropFieldCaption + k);
        // Field, up-down and caption advance together: for k = 2, the width, they are 12133, 12233
        // and 292.
        AddEdit(IDC_CROP_X + k, Rect(95, top, 145, top + 25), kCropUpDown + k,
                Rect(145, top, 165, top + 25), 0, kLargestCrop, QStringLiteral("0"));
    }
    AddButton(kCropOkButton, Rect(170, 185, 195, 309), QStringLiteral("OK"));
}

void CMyBCGPOutlookBarPane::Relabel(const LanguageText& texts)
{
    EdgeBlendingPane::Relabel(texts);
    auto* list = findChild<QComboBox*>(ControlId::ObjectName(IDC_GRID_COLOUR));
    // The first name stands for all seven: when it is empty, the list keeps the entries it has
    // instead of turning blank.
    if (list == nullptr || texts.Caption(kFirstColourName).isEmpty()) {
        return;
    }
    // Clearing and refilling move the current index; unblocked, the list would signal that as if
    // another colour had been chosen.
    const QSignalBlocker blocker(list);
    // Must be read before clear(), which leaves the index at -1.
    const int selected = list->currentIndex();
    list->clear();
    for (int k = 0; k < kColourNames; ++k) {
        list->addItem(texts.Caption(kFirstColourName + k));
    }
    list->setCurrentIndex(selected);
}
