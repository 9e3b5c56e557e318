/*
 * Turns saved flags, names and typed text into what the user-mode dialogs show, and their answers
 * back into numbers and codes. The setup functions pick a start number and build the fields
 * through SetupAt; CheckNumber corrects the fields after an edit, and Chosen reads them on OK. No
 * state is kept between calls.
 */
#include "scenes/UserModeChoice.h"

#include "DecimalText.h"

#include <algorithm>

namespace UserModeChoice {
namespace {

constexpr int kCodeWithoutRadio = 256;
constexpr int kIndexOfNoRadio = 16;
constexpr int kLargestByte = 255;

int Lowest(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber)
{
    // The clamp keeps the loop inside the array when maxNumber exceeds the table, and a negative
    // maxNumber finds nothing. Mode n has its flag in slot n - 1.
    const int last = std::clamp(maxNumber, 0, kUserModeTableSize);
    for (int n = 1; n <= last; ++n) {
        if (saved[std::size_t(n - 1)] != 0) {
            return n;
        }
    }
    return 0;
}

int Highest(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber)
{
    for (int n = std::clamp(maxNumber, 0, kUserModeTableSize); n >= 1; --n) {
        if (saved[std::size_t(n - 1)] != 0) {
            return n;
        }
    }
    return 0;
}

} // namespace

NumberFields CheckNumber(const NumberFields& fields, int maxNumber, const QStringList& names)
{
    NumberFields checked = fields;
    const int number = DecimalText::Leading(fields.number);
    int n = std::min(number, maxNumber);
    // With maxNumber 32, "40" becomes "32" and takes names[31], while "0" becomes "1" and takes
    // names[0].
    if (number < 1) {
        n = 1;
        checked.number = QStringLiteral("1");
    } else if (number > maxNumber) {
        checked.number = QString::number(maxNumber);
    }
    // The names may be fewer than maxNumber, and n is 0 or less when maxNumber is and the typed
    // number is positive, so both ends are checked.
    if (n >= 1 && n <= names.size()) {
        checked.name = names[n - 1];
    }
    return checked;
}

int MaxNumber(bool separation)
{
    return separation ? kSeparationModes : kOtherModes;
}

namespace {

NumberDialogSetup SetupAt(int maxNumber, const QStringList& names, int number)
{
    NumberDialogSetup setup;
    setup.maxNumber = maxNumber;
    setup.names = names.mid(0, maxNumber);
    // For a number outside the list, value gives an empty name where plain indexing would be out
    // of range.
    setup.fields = {QString::number(number), setup.names.value(number - 1)};
    return setup;
}

} // namespace

NumberDialogSetup CallSetup(bool separation, const QStringList& modeNames,
                            const std::array<std::uint8_t, kUserModeTableSize>& saved)
{
    const int most = MaxNumber(separation);
    return SetupAt(most, modeNames, CallStartNumber(saved, most));
}

NumberDialogSetup SaveSetup(bool separation, const QStringList& modeNames,
                            const std::array<std::uint8_t, kUserModeTableSize>& saved)
{
    const int most = MaxNumber(separation);
    return SetupAt(most, modeNames, SaveStartNumber(saved, most));
}

NumberDialogSetup PresetSetup(int modeCount, const QStringList& names, int current)
{
    // A count of 0 or less still offers number 1.
    return SetupAt(std::max(modeCount, 1), names, current);
}

ChosenMode Chosen(const NumberFields& fields)
{
    return {DecimalText::Leading(fields.number), fields.name};
}

int CallStartNumber(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber)
{
    const int lowest = Lowest(saved, maxNumber);
    return lowest > 0 ? lowest : 1;
}

int SaveStartNumber(const std::array<std::uint8_t, kUserModeTableSize>& saved, int maxNumber)
{
    const int highest = Highest(saved, maxNumber);
    if (highest == 0) {
        return 1;
    }
    // With modes 1 and 5 saved this gives 6, leaving the gap alone; with mode 32 of 32 saved, 33
    // is cut back to 32.
    return std::min(highest + 1, maxNumber);
}

int SwitchTimeIndex(int sixtieths)
{
    const auto* found = std::find(kSwitchTimes.begin(), kSwitchTimes.end(), sixtieths);
    // 90 gives 5; an unlisted 50 gives 0, which SwitchTimeOf turns into 12.
    return found == kSwitchTimes.end() ? 0 : int(found - kSwitchTimes.begin());
}

int SwitchTimeOf(int index)
{
    if (index < 0 || index >= int(kSwitchTimes.size())) {
        return kSwitchTimes[0];
    }
    return kSwitchTimes[std::size_t(index)];
}

int EffectIndex(int code)
{
    return code == kCodeWithoutRadio ? kIndexOfNoRadio : code - 1;
}

std::optional<int> EffectCode(int index)
{
    if (index < 0) {
        return std::nullopt;
    }
    return index == kIndexOfNoRadio ? kCodeWithoutRadio : index + 1;
}

std::optional<std::uint8_t> EffectByte(int code)
{
    // Codes 1 to 256 give bytes 0 to 255; 0 and 257 give none.
    const int byte = code - 1;
    if (byte < 0 || byte > kLargestByte) {
        return std::nullopt;
    }
    return std::uint8_t(byte);
}

std::optional<ModeEffect> ModeEffectOf(int effectIndex, int switchTimeIndex)
{
    const std::optional<int> code = EffectCode(effectIndex);
    // The order matters, as *code may be read only when a code exists. Index 256 gives code 257,
    // which EffectByte refuses; the byte serves as a test only, and the result carries the code.
    if (!code || !EffectByte(*code)) {
        return std::nullopt;
    }
    return ModeEffect{*code, SwitchTimeOf(switchTimeIndex)};
}

PlayOptions OptionsOf(bool flag)
{
    return flag ? PlayOptions{1, 0} : PlayOptions{0, 1};
}

PlayOptions Click(bool first)
{
    return OptionsOf(first);
}

} // namespace UserModeChoice
