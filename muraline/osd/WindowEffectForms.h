#pragma once

#include <QString>

#include <array>

// The three value dialogs of a window's effects (transparency, edge feathering, matting): what
// each shows and how its edit takes a typed value.
namespace WindowEffectForms {

inline constexpr int IDD_TRANSPARENCY = 329;
inline constexpr int IDD_EDGE_FEATHER = 330;
inline constexpr int IDD_MATTING = 331;

// One dialog of the family.
struct Form
{
    int resourceId = IDD_TRANSPARENCY;
    int minimum = 0;
    int maximum = 100;
    // A slider beside the edit.
    bool slider = true;
    // Two radio buttons: the first keeps the effect on, the second switches it off.
    bool switchable = false;
    // The labels the language file names (from 1154); the rest of 1154 to 1156 stay hidden.
    int labels = 1;
};

// The form of each resource; any other number gives the transparency's.
Form FormOf(int resourceId);

// The text the edit keeps when the operator types typed over previous: a value above the range
// puts the previous text back; anything else (a value below the range too) stays as typed, and
// the opener keeps the value within the range when it takes it.
QString TypedText(const Form& form, const QString& typed, const QString& previous);

// The decimal value of an edit's text (0 for an empty or non-numeric one).
int ValueOf(const QString& text);

} // namespace WindowEffectForms
