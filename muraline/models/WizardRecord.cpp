/*
 * Reads and fills the wizard's flat array of words, some of which hold packed bytes. Byte and
 * SetByte reach one byte of a word through unsigned arithmetic, Defaults uses SetByte on a zeroed
 * record to build the starting one, and SetWindowRect writes four consecutive words. No index is
 * checked here, so callers must keep to the ranges the header gives.
 */
#include "models/WizardRecord.h"

#include "models/WizardPlacement.h"

namespace WizardRecord {

std::uint8_t Byte(const WizardSettings& record, int word, int byte)
{
    const auto bits = static_cast<std::uint32_t>(record.words[static_cast<std::size_t>(word)]);
    return static_cast<std::uint8_t>(bits >> (8 * byte));
}

void SetByte(WizardSettings& record, int word, int byte, std::uint8_t value)
{
    auto& slot = record.words[static_cast<std::size_t>(word)];
    auto bits = static_cast<std::uint32_t>(slot);
    // Clears the target byte before the new value is merged in, so the other flags of the word
    // survive: with 0x00000100 stored, setting byte 2 to 1 gives 0x00010100.
    bits &= ~(0xFFu << (8 * byte));
    bits |= static_cast<std::uint32_t>(value) << (8 * byte);
    slot = static_cast<std::int32_t>(bits);
}

WizardSettings Defaults()
{
    WizardSettings record;
    SetByte(record, kFlagsWord, kWidthChangedByte, 1);
    SetByte(record, kFlagsWord, kHeightChangedByte, 1);
    record.words[WizardPlacement::kCardCount] = 1;
    record.words[WizardPlacement::kArrangement] = 1;
    for (int card = 0; card < 4; ++card) {
        record.words[static_cast<std::size_t>(WizardPlacement::kFirstCardWidth + card)] = 1280;
        record.words[static_cast<std::size_t>(WizardPlacement::kFirstCardHeight + card)] = 1024;
    }
    record.words[kWindowCount] = 1;
    for (int window = 0; window < kMaxWindows; ++window)
        record.words[static_cast<std::size_t>(kFirstWindowSource + window)] = 1;
    record.words[kWindowLayout] = 1;
    record.words[kSaveTarget] = 1;
    return record;
}

void SetWindowRect(WizardSettings& record, int index, int left, int top, int right, int bottom)
{
    const auto first = static_cast<std::size_t>(kFirstWindowRect + 4 * index);
    record.words[first] = left;
    record.words[first + 1] = top;
    record.words[first + 2] = right;
    record.words[first + 3] = bottom;
}

} // namespace WizardRecord
