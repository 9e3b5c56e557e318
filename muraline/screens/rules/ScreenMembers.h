#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ResolutionNames.h"

#include <QSize>
#include <QString>

#include <span>

// The screen resolution dialogs of the models with one or two outputs: one row per dialog class.
enum class ScreenSizeKind
{
    TwoScreen, // resource 241: two screens; screen 2 may mirror screen 1
    TwoPort,   // resource 242: two ports spliced side by side or stacked, with the totals shown
    OneScreen  // resources 243 and 293
};

enum class ScreenOkCheck
{
    None,
    TotalPointLimit, // the total width within the dialog's limit
    PixelLimit       // at the custom entry, each screen within 2600000 pixels
};

struct ScreenMember
{
    ScreenDialogKind dialog;
    ScreenSizeKind kind;
    int resource;
    ResolutionUser names; // whose built-in resolution list the dialog shows
    bool languageEntries; // further entries from the language file
    int customIndex;      // the custom entry's index; -1 for none
    int customMostHeight; // largest vertical size of a custom format
    ScreenOkCheck okCheck;
    bool keepsLabel; // the custom label is never changed after opening
};

namespace ScreenMembers {

inline constexpr int kCustomMostWidth = 4095;
inline constexpr int kPixelLimit = 2600000;
// The model code whose 713 two-screen dialog has the short list and no language entries.
inline constexpr int kShortListModel = 8;

// The row of a dialog class; null for the classes that are no screen resolution dialog.
const ScreenMember* Find(ScreenDialogKind dialog);

// The built-in entries the member shows for the model code.
std::span<const char* const> Entries(const ScreenMember& member, ModelCode modelCode);
// Whether the member appends language entries for the model code.
bool HasLanguageEntries(const ScreenMember& member, ModelCode modelCode);

// The size an entry's name gives: the numbers before and after its "*" or "x"; invalid for a
// name without them.
QSize EntrySize(const char* entry);

} // namespace ScreenMembers
