/*
 * Maps the two source bytes of a window entry to a SourceRef. DecodeSpliceSource tests the reply
 * form before the device kind, so the 106 form goes to DecodePacked whatever the kind; DecodeWalk
 * serves the separation kind's other forms, and the rest read the bytes as one number.
 */
#include "wall/readback/SpliceSourceDecoding.h"

#include "sources/api/InputTableSize.h"

namespace {

bool IsNet(const SpliceSourceTree& tree, int item)
{
    // Items count from 1 and names from 0; an item beyond the names is simply not "NET".
    return item - 1 < tree.inputTypeNames.size() &&
           tree.inputTypeNames.at(item - 1).compare(QLatin1String("NET"), Qt::CaseInsensitive) == 0;
}

bool NetTakesTwoPositions(ModelCode code)
{
    return code < 106 || code > 109;
}

bool IsTreeSource(const SpliceSourceTree& tree, int item)
{
    return item >= 1 && item <= static_cast<int>(tree.subItems.size()) &&
           tree.subItems[static_cast<std::size_t>(item - 1)];
}

std::optional<SourceRef> DecodePacked(const SpliceWindowFields& window,
                                      const SpliceSourceTree& tree)
{
    const int card = window.sourceHigh & 0x1F;
    // Byte 1 holds bits 0 to 2 of the number and byte 2 bits 3 to 6: bytes 43 and 12 hex give card
    // 3, number 2 + 8 = 10 and sub 2.
    const int number = window.sourceHigh >> 5 | ((window.sourceLow >> 1) & 0x78);
    const int sub = window.sourceLow & 0x0F;
    if (number != 0) {
        if (number > kSpliceSourceGroupLimit) {
            return std::nullopt;
        }
        return SourceRef{1, number, card, sub, 0};
    }
    // Without a position function the item is 0, which IsTreeSource rejects.
    const int item = tree.position ? tree.position(card, sub) : 0;
    if (!IsTreeSource(tree, item)) {
        return std::nullopt;
    }
    return SourceRef{0, item, card, sub, 0};
}

std::optional<SourceRef> DecodeWalk(const SpliceWindowFields& window, const SpliceSourceTree& tree)
{
    const int wantedRoot = window.sourceHigh + 1;
    const int wantedPosition = window.sourceLow + 1;
    const bool netTakesTwo = NetTakesTwoPositions(tree.modelCode);
    int root = 0;
    int position = 0;
    const int items = static_cast<int>(tree.subItems.size());
    for (int item = 1; item <= items; ++item) {
        if (!tree.subItems[static_cast<std::size_t>(item - 1)]) {
            ++root;
            position = 0;
            continue;
        }
        // A source covers the positions from first to position. When a "NET" input leads its root
        // it covers 1 and 2, so low bytes 0 and 1 both find it and the next source starts at 3.
        const int first = ++position;
        if (netTakesTwo && IsNet(tree, item)) {
            ++position;
        }
        if (root == wantedRoot && wantedPosition >= first && wantedPosition <= position) {
            return SourceRef{0, item, window.sourceHigh, window.sourceLow, 0};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SourceRef> DecodeSpliceSource(const SpliceWindowFields& window, SpliceReplyForm form,
                                            const SpliceSourceTree& tree)
{
    if (form == SpliceReplyForm::Separation106) {
        return DecodePacked(window, tree);
    }
    if (tree.kind == DeviceKind::Separation) {
        return DecodeWalk(window, tree);
    }
    // The high byte counts 256s: bytes 1 and 44 give source 300.
    const int number = window.sourceHigh << 8 | window.sourceLow;
    if (number < 1 || number > kInputTableSize) {
        return std::nullopt;
    }
    return SourceRef{0, number, window.sourceHigh, window.sourceLow, 0};
}
