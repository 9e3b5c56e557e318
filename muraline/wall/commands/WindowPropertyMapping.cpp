/*
 * Converts between the rows of the property dialog's source list and the inputs, source numbers or
 * tree positions behind them, from the arguments alone and with no state kept. EntryTexts fixes
 * the order of the rows; InputOfEntry, EntryOfSource and SourceOfEntry count through that order,
 * so a change to it must reach them too. Indexes count from 0, source numbers and positions from
 * 1.
 */
#include "wall/commands/WindowPropertyMapping.h"

#include "wall/sources/SourceTreeNumbering.h"

#include <algorithm>

namespace PropertyList {

namespace {

// The inputs of the 727 branch that can carry a second source.
constexpr int kPairableInputs = 6;

// The models whose last input alone can be paired.
bool PairsLastInput(ModelCode modelCode)
{
    return modelCode == 4 || modelCode == 5 || modelCode == 8;
}

bool IsPairedEntry(ModelCode modelCode, const std::vector<PropertySource>& sources, int input)
{
    if (!IsPairedType(sources[std::size_t(input)].typeName)) {
        return false;
    }
    return PairsInputs(modelCode) ||
           (PairsLastInput(modelCode) && input + 1 == int(sources.size()));
}

// An index past the names counts as unpaired, so a scan of six places may run over a shorter list.
bool IsPairedTypeAt(const QStringList& typeNames, int index)
{
    return index >= 0 && index < typeNames.size() && IsPairedType(typeNames[index]);
}

} // namespace

bool PairsInputs(ModelCode modelCode)
{
    return modelCode == 0 || modelCode == 6 || modelCode == 9;
}

bool IsPairedType(const QString& typeName)
{
    return typeName.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0 ||
           typeName.compare(QLatin1String("HDMI"), Qt::CaseInsensitive) == 0;
}

// On code 0, A (HDMI), B (VGA) and C (CVBS) give A_1, B, C_1, A_2, C_2.
QStringList EntryTexts(ModelCode modelCode, const std::vector<PropertySource>& sources)
{
    QStringList first;
    QStringList second;
    for (int input = 0; input < int(sources.size()); ++input) {
        const QString& name = sources[std::size_t(input)].name;
        if (IsPairedEntry(modelCode, sources, input)) {
            first.push_back(name + QLatin1String("_1"));
            second.push_back(name + QLatin1String("_2"));
        } else {
            first.push_back(name);
        }
    }
    return first + second;
}

int InputOfEntry(ModelCode modelCode, const std::vector<PropertySource>& sources, int index)
{
    const int count = int(sources.size());
    if (index < 0) {
        return -1;
    }
    // The one extra row directly follows the inputs: of four inputs, index 4 gives input 3 if that
    // is paired.
    if (PairsLastInput(modelCode) && index == count) {
        return count > 0 && IsPairedEntry(modelCode, sources, count - 1) ? count - 1 : -1;
    }
    if (!PairsInputs(modelCode) || index < kPairableInputs) {
        return index < count ? index : -1;
    }
    // The (index - 5)-th paired input among the first six.
    int wanted = index - kPairableInputs + 1;
    // With inputs 0 and 2 paired, index 7 makes wanted 2; input 0 lowers it to 1, input 2 to 0,
    // and 2 is returned.
    for (int input = 0; input < std::min(count, kPairableInputs); ++input) {
        if (IsPairedType(sources[std::size_t(input)].typeName) && --wanted == 0) {
            return input;
        }
    }
    return -1;
}

int EntryOfSource(ModelCode modelCode, const QStringList& typeNames, int sourceNumber)
{
    int entry = sourceNumber - 1;
    if (PairsInputs(modelCode)) {
        // Numbers up to 6 give a negative bound and skip the loop. Source 9, with inputs 0 and 2
        // paired, starts at entry 8 and loses one for input 1: entry 7.
        const int before = std::min(sourceNumber - kPairableInputs - 1, kPairableInputs - 1);
        for (int j = 0; j <= before; ++j) {
            if (!IsPairedTypeAt(typeNames, j)) {
                --entry;
            }
        }
    }
    return entry;
}

int SourceOfEntry(ModelCode modelCode, const QStringList& typeNames, int position)
{
    if (!PairsInputs(modelCode) || position <= kPairableInputs) {
        return position;
    }
    // Position 8, with inputs 0 and 2 paired, has two pairs to find and passes unpaired input 1 on
    // the way: source 9.
    int remaining = position - kPairableInputs;
    for (int j = 0; j < kPairableInputs && remaining > 0; ++j) {
        if (IsPairedTypeAt(typeNames, j)) {
            --remaining;
        } else {
            ++position;
        }
    }
    return position;
}

int SeparationEntryOf(const SourceTreeNumbering& numbering, int position)
{
    int entry = position - 1;
    // The bound keeps the scan inside the tree when the position names a group. With cards at 1
    // and 4 of five items, position 5 gives entry 2.
    const int last = std::min(position - 1, numbering.ItemCount());
    for (int j = 1; j <= last; ++j) {
        if (!numbering.IsSourceSubItem(j)) {
            --entry;
        }
    }
    return entry;
}

// The position grows during the loop and the bound grows with it: with cards at 1 and 4 of five
// items, 3 becomes 4 at the first card, which brings the second into reach, and ends at 5.
int SeparationPositionOf(const SourceTreeNumbering& numbering, int position)
{
    const int count = numbering.ItemCount();
    // Each card item up to the position pushes it on by one, so that it never lands on a card.
    for (int j = 1; j <= position && j <= count; ++j) {
        if (!numbering.IsSourceSubItem(j)) {
            ++position;
        }
    }
    return position;
}

} // namespace PropertyList
