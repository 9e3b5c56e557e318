/*
 * Stores the size a device reports for an input. Edge blending has a single fusion size, which
 * goes to both the input facts and the view; for other kinds the input number is first turned into
 * a source position, and without one nothing is stored.
 */
#include "sources/replies/InputSizeReply.h"

#include "device/DeviceIdentity.h"
#include "device/SourceReplyView.h"
#include "link/protocol/ByteReader.h"
#include "sources/api/InputSignals.h"

namespace {

// The source position of the input that an input-size reply names; empty when none.
std::optional<std::size_t> InputSizePosition(int inputNumber, DeviceKind kind,
                                             const SourceReplyView& view)
{
    switch (kind) {
    case DeviceKind::Processor: {
        const std::optional<int> input = view.SourceCodeToInput(inputNumber);
        return input ? TableIndex(*input, kInputTableSize) : std::nullopt;
    }
    case DeviceKind::Separation: {
        // The n-th input among the tree's items: every card item before it moves it on by one.
        int position = inputNumber;
        const int itemCount =
            static_cast<int>(ClampCount(view.GetSourceTreeItemCount(), kInputTableSize));
        // Moving on at a card comes before the comparison, so the search cannot stop on a card.
        // With items card, input, input, card, input and number 2, the position goes to 3 at the
        // first card and 4 at the second, and the fifth item matches it.
        for (int item = 1; item <= itemCount; ++item) {
            if (!view.IsSourceSubItem(item)) {
                ++position;
            }
            if (item - 1 == position) {
                break;
            }
        }
        return TableIndex(position, kInputTableSize);
    }
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return TableIndex(inputNumber, kInputTableSize);
}

} // namespace

void OnInputSizeReply(const ByteReader& frame, InputSignals& inputs, const DeviceIdentity& device,
                      SourceReplyView& view)
{
    if (device.Kind() == DeviceKind::EdgeBlending) {
        const std::optional<std::uint8_t> widthHigh = frame.U8(1);
        const std::optional<std::uint8_t> widthLow = frame.U8(3);
        const std::optional<std::uint16_t> height = frame.U16(4);
        if (!widthHigh || !widthLow || !height) {
            return;
        }
        const int width = *widthHigh << 8 | *widthLow;
        inputs.SetFusionInputSize({width, *height});
        view.SetWarpInputSize(width, *height);
        return;
    }
    // The reads below dereference their optionals untested and rely on this check.
    if (!frame.HasLineEnd(8)) {
        return;
    }
    const std::optional<std::size_t> position =
        InputSizePosition(*frame.U8(1), device.Kind(), view);
    if (position) {
        inputs.SetSizeAt(*position, {*frame.U16(3), *frame.U16(5)});
    }
}
