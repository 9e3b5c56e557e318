/*
 * Turns a source number into the card and position used by frames and stored settings, by counting
 * through the tree's records.
 */
#include "settings/InputAddress.h"

#include "link/frames/InputRecord.h"

#include <algorithm>

std::optional<InputAddress> AddressOfSource(DeviceKind kind, std::span<const InputRecord> records,
                                            int sourceNumber)
{
    if (sourceNumber < 1 || static_cast<std::size_t>(sourceNumber) > records.size()) {
        return std::nullopt;
    }
    const auto entry = static_cast<std::size_t>(sourceNumber - 1);
    const int card = records[entry].card;
    InputAddress address;
    address.storageCard = card + 1;
    if (kind == DeviceKind::Separation) {
        address.card = card;
        // With cards 0, 0, 0, 1, 1, source 5 has one earlier entry on card 1, so its position is
        // 1.
        address.position = static_cast<int>(
            std::count_if(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(entry),
                          [card](const InputRecord& r) { return r.card == card; }));
    } else {
        address.position = sourceNumber;
    }
    return address;
}
