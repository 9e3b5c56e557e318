#pragma once

#include "scenes/api/UserModeTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The rules of the user-mode dialogs, without their widgets: the number dialogs that call and
// save a user mode (or a pre-edit preset), the mode-effect dialog and the two play options.
namespace UserModeChoice {

// The most user modes the number dialogs offer: all of them on the separation kind, else 32.
inline constexpr int kSeparationModes = kUserModeTableSize;
inline constexpr int kOtherModes = 32;

// A number dialog's two fields: the number as decimal text and the name shown beside it.
struct NumberFields
{
    QString number;
    QString name;

    friend bool operator==(const NumberFields&, const NumberFields&) = default;
};

// The fields after an edit of the number: a number below 1 (an empty or digitless text reads 0)
// becomes "1", one above maxNumber becomes maxNumber, and the name becomes that of the number
// (names[n - 1]); a number without a name leaves the name as it was. The text is kept when it
// is in range.
NumberFields CheckNumber(const NumberFields& fields, int maxNumber, const QStringList& names);

// What a number dialog opens on: the highest number, the names of 1 to that number and the
// fields (number and name) it shows first.
struct NumberDialogSetup
{
    int maxNumber = 1;
    QStringList names;
    NumberFields fields;
};

// The highest user mode the call and save dialogs offer.
int MaxNumber(bool separation);
// The call dialog over the view's user-mode names, opening on the lowest saved mode.
NumberDialogSetup CallSetup(bool separation, const QStringList& modeNames,
                            const std::array<std::uint8_t, kUserModeTableSize>& saved);
// The save dialog, opening one above the highest saved mode.
NumberDialogSetup SaveSetup(bool separation, const QStringList& modeNames,
                            const std::array<std::uint8_t, kUserModeTableSize>& saved);
// A dialog of the pre-edit presets: modeCount numbers named by names, opening on current.
NumberDialogSetup PresetSetup(int modeCount, const QStringList& names, int current);

// The mode a number dialog chose on OK.
struct ChosenMode
{
    int number = 1;
    QString name;

    friend bool operator==(const ChosenMode&, const ChosenMode&) = default;
};
// The fields after OK as a number (read as the opener reads the text) and a name.
ChosenMode Chosen(const NumberFields& fields);

// The number the call dialog opens on: the lowest saved user mode of 1 to maxNumber, 1 when none
// is saved.
int CallStartNumber(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber);
// The number the save dialog opens on: one above the highest saved user mode, that mode itself
// when it is the last one, 1 when none is saved.
int SaveStartNumber(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber);

// The eight switching times, index 0 to 7 (0.2 s to 3.0 s), in sixtieths of a second.
inline constexpr std::array<int, 8> kSwitchTimes = {12, 24, 36, 48, 60, 90, 120, 180};
// The radio index of a stored switching time; 0 for a time outside the list.
int SwitchTimeIndex(int sixtieths);
// The stored time of a radio index; the first time for an index outside 0 to 7.
int SwitchTimeOf(int index);

// The effect radio index of the view's switching-effect code: code - 1, with 256 giving 16,
// which checks no button.
int EffectIndex(int code);
// The code of an effect radio index (index + 1, 16 giving 256 back); none when no radio is
// checked (-1).
std::optional<int> EffectCode(int index);
// The byte the device is sent for a code (code - 1); none for a code whose byte lies outside
// 0 to 255, which is refused rather than wrapped.
std::optional<std::uint8_t> EffectByte(int code);

// What the mode-effect dialog gives back on OK: the effect code and the switching time in
// sixtieths.
struct ModeEffect
{
    int code = 0;
    int sixtieths = 0;

    friend bool operator==(const ModeEffect&, const ModeEffect&) = default;
};
// The dialog's answer from its two radio indexes: none when no effect is checked or its code
// cannot be sent, so that nothing is stored and nothing sent.
std::optional<ModeEffect> ModeEffectOf(int effectIndex, int switchTimeIndex);

// The two exclusive play options: a click on either checks it and clears the other.
struct PlayOptions
{
    int option1 = 0;
    int option2 = 0;

    friend bool operator==(const PlayOptions&, const PlayOptions&) = default;
};
// The options a dialog opens on for the view's flag: option 1 for a set flag, option 2 else.
PlayOptions OptionsOf(bool flag);
// After a click on option 1 (first) or option 2.
PlayOptions Click(bool first);

} // namespace UserModeChoice
