/*
 * Lets the operator edit a screen layout through a modal dialog chosen by the layout's mode. The
 * rule found for the mode names a field description, and that one description steers all three
 * steps: which layout values the dialog gets, which of its values count as a change, and which are
 * written back. The dialog works on a separate set of values, so the layout is untouched until a
 * confirmed change is found. Only then are the values copied over and the totals settled.
 */
#include "models/ScreenConfigEdit.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"

namespace {

// Mode 3 gives bit 3, value 8; 0, 5 or a negative mode gives kOtherModes. The range check also
// keeps the shift count valid.
unsigned ModeBit(int mode)
{
    return mode >= 1 && mode <= 4 ? 1U << mode : kOtherModes;
}

// The first matching rule wins, so order matters if two rules share a mode. A null result means
// the mode has no dialog, as with mode 4 under a mask of kAnyMode & ~kMode4.
const ScreenDialogRule* RuleFor(std::span<const ScreenDialogRule> rules, int mode)
{
    for (const ScreenDialogRule& rule : rules) {
        if ((rule.modes & ModeBit(mode)) != 0) {
            return &rule;
        }
    }
    return nullptr;
}

// Compares texts, not numbers: "1920" and "01920" differ although their values are equal.
bool TextDiffers(const QString& edited, const QString& current)
{
    return edited.compare(current, Qt::CaseInsensitive) != 0;
}

// With firstCellOnly the dialog is still given all of fields.cells, but only cell 0 is compared
// and taken back.
int ComparedCells(const ScreenEditFields& fields)
{
    return fields.firstCellOnly ? 1 : fields.cells;
}

// Fields the description leaves out keep the defaults of ScreenDialogValues; a widthLimit of 0,
// for example, leaves 4096. Only kOwnModelCode is replaced by the model's code; other codes,
// kNoModelCode included, pass through as they are.
ScreenDialogValues ValuesFor(const ScreenDialogRule& rule, ModelCode ownCode,
                             const ScreenLayout& layout)
{
    const ScreenEditFields& fields = *rule.fields;
    ScreenDialogValues values;
    values.modelCode = rule.modelCode == kOwnModelCode ? ownCode : rule.modelCode;
    if (rule.widthLimit > 0) {
        values.widthLimit = rule.widthLimit;
    }
    values.modeFlag = rule.modeFlag == ModeFlagUse::Set ||
                      (rule.modeFlag == ModeFlagUse::WhenModeOne && layout.modeId == 1);
    values.resolutionIndex = layout.resolutionIndex;
    if (fields.giveMode) {
        values.modeId = layout.modeId;
    }
    if (fields.size != SizeUse::None) {
        values.outputWidth = layout.cellWidth;
        values.outputHeight = layout.cellHeight;
    }
    if (fields.giveTotals) {
        values.totalWidthText = layout.totalWidthText;
        values.totalHeightText = layout.totalHeightText;
    }
    if (fields.grid != GridUse::None) {
        values.cellCount = layout.cellCount;
        values.rows = layout.rows;
        values.columns = layout.columns;
        values.frameRateChoice = ScreenConfigEdit::FrameRateChoice(layout.frameRate);
    }
    for (int cell = 0; cell < fields.cells; ++cell) {
        values.cellWidthTexts[cell] = layout.cellWidthTexts[cell];
        values.cellHeightTexts[cell] = layout.cellHeightTexts[cell];
    }
    return values;
}

// Must run before WriteBack, while the layout still holds the old values. A size that is
// WrittenUnchecked and totals that are FromDialog are not looked at, so editing only those counts
// as no change and they are not stored.
bool Changed(const ScreenEditFields& fields, const ScreenDialogValues& edited,
             const ScreenLayout& layout)
{
    bool changed = edited.resolutionIndex != layout.resolutionIndex;
    for (int cell = 0; cell < ComparedCells(fields); ++cell) {
        changed = changed ||
                  TextDiffers(edited.cellWidthTexts[cell], layout.cellWidthTexts[cell]) ||
                  TextDiffers(edited.cellHeightTexts[cell], layout.cellHeightTexts[cell]);
    }
    if (fields.size == SizeUse::Compared) {
        changed = changed || edited.outputWidth != layout.cellWidth ||
                  edited.outputHeight != layout.cellHeight;
    }
    if (fields.totals == TotalsUse::FromDialogCompared) {
        changed = changed || TextDiffers(edited.totalWidthText, layout.totalWidthText) ||
                  TextDiffers(edited.totalHeightText, layout.totalHeightText);
    }
    // Compares choices, not hertz, so a rate that has no choice of its own does not look edited
    // when the operator leaves it alone.
    if (fields.grid != GridUse::None) {
        changed = changed ||
                  edited.frameRateChoice != ScreenConfigEdit::FrameRateChoice(layout.frameRate);
    }
    if (fields.grid == GridUse::Editable) {
        changed = changed || edited.rows != layout.rows || edited.columns != layout.columns;
    }
    return changed;
}

// Recomputed and ByCurrentWall read the layout's cells, so the new cell texts must already be in
// place.
void WriteTotals(TotalsUse totals, const ScreenDialogValues& edited, ScreenLayout& layout)
{
    switch (totals) {
    case TotalsUse::Recomputed:
        UpdateLayoutTotals(layout);
        break;
    case TotalsUse::FromDialog:
    case TotalsUse::FromDialogCompared:
        layout.totalWidthText = edited.totalWidthText;
        layout.totalHeightText = edited.totalHeightText;
        break;
    // On wall 2 the totals become the texts of cell 1. With any other wall number than 1 or 2 they
    // stay as they were.
    case TotalsUse::ByCurrentWall:
        if (layout.currentWall == 1 || layout.currentWall == 2) {
            layout.totalWidthText = layout.cellWidthTexts[layout.currentWall - 1];
            layout.totalHeightText = layout.cellHeightTexts[layout.currentWall - 1];
        }
        break;
    }
}

// The order matters: cells come before the totals derived from them, and the view reset comes
// before the new resolution index is stored.
void WriteBack(const ScreenEditFields& fields, const ScreenDialogValues& edited,
               ScreenLayout& layout)
{
    for (int cell = 0; cell < ComparedCells(fields); ++cell) {
        layout.cellWidthTexts[cell] = edited.cellWidthTexts[cell];
        layout.cellHeightTexts[cell] = edited.cellHeightTexts[cell];
    }
    // Copies from the layout's updated cell 0, so whatever the dialog left in its own cell 1 is
    // ignored.
    if (fields.firstCellOnly) {
        layout.cellWidthTexts[1] = layout.cellWidthTexts[0];
        layout.cellHeightTexts[1] = layout.cellHeightTexts[0];
    }
    if (fields.size != SizeUse::None) {
        layout.cellWidth = edited.outputWidth;
        layout.cellHeight = edited.outputHeight;
    }
    if (fields.grid != GridUse::None) {
        layout.frameRate = ScreenConfigEdit::FrameRateFromChoice(edited.frameRateChoice);
    }
    if (fields.grid == GridUse::Editable) {
        layout.rows = edited.rows;
        layout.columns = edited.columns;
    }
    // Needs the old index still in the layout; storing the new one first would make the two equal
    // and skip the reset.
    if (fields.resetViewOnAnyChange || edited.resolutionIndex != layout.resolutionIndex) {
        layout.zoomX = 10;
        layout.zoomY = 10;
        layout.scrollWidth = 0;
        layout.scrollHeight = 0;
    }
    layout.resolutionIndex = edited.resolutionIndex;
    WriteTotals(fields.totals, edited, layout);
}

} // namespace

namespace ScreenConfigEdit {

// Each rule's fields pointer is dereferenced unchecked, so every rule in a table must have one.
bool Edit(ScreenDialogFactory* factory, std::span<const ScreenDialogRule> rules, ModelCode ownCode,
          int language, ScreenLayout& layout)
{
    const ScreenDialogRule* rule = RuleFor(rules, layout.modeId);
    if (rule == nullptr || factory == nullptr) {
        return false;
    }
    ScreenDialogValues edited = ValuesFor(*rule, ownCode, layout);
    // Cancelling ends the test here, so the edited values are then neither compared nor stored.
    if (!factory->RunModal(rule->kind, language, edited) ||
        !Changed(*rule->fields, edited, layout)) {
        return false;
    }
    WriteBack(*rule->fields, edited, layout);
    return true;
}

// Rates other than 30 and 50 share choice 0, which FrameRateFromChoice turns into 60. Only 30, 50
// and 60 therefore survive the trip there and back.
int FrameRateChoice(int frameRate)
{
    if (frameRate == 30) {
        return 2;
    }
    return frameRate == 50 ? 1 : 0;
}

// Any choice other than 1 or 2 gives 60, out-of-range ones included. A new choice must be added in
// both functions, or comparing and writing back would disagree.
int FrameRateFromChoice(int choice)
{
    if (choice == 1) {
        return 50;
    }
    return choice == 2 ? 30 : 60;
}

} // namespace ScreenConfigEdit
