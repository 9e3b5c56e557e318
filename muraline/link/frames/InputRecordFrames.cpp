/*
 * Turns the view's flat list of source-tree records into device frames. The frame-sync builder
 * walks the whole list card by card, while the hot-backup builder picks a single record by its
 * position. Both depend on the tree order of the list: a card's own record comes first, its inputs
 * follow directly, and the cards stand in ascending order.
 */
#include "link/frames/InputRecordFrames.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/LongFrame.h"

#include <algorithm>

BuiltFrame BuildFrameSyncFrame(int cardCount, int itemCount, std::span<const InputRecord> records,
                               bool frameSyncEnabled)
{
    if (cardCount > 0xFF) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    // A negative itemCount counts as 0, and one larger than the list is cut to the list, so
    // first() stays within its range.
    const std::size_t items =
        std::min(static_cast<std::size_t>(std::max(itemCount, 0)), records.size());
    const std::span<const InputRecord> tree = records.first(items);
    FrameFields data;
    data.Byte(std::max(cardCount, 0)).Byte(frameSyncEnabled ? 1 : 0);
    // Index of the next unread record. It moves only past cards that have records. With three
    // records for card 0, none for card 1 and one for card 2, it goes 0, 1, 3 for card 0, stays at
    // 3 for card 1 and ends at 4.
    std::size_t position = 0;
    for (int card = 0; card < cardCount; ++card) {
        const auto members = std::count_if(tree.begin(), tree.end(),
                                           [card](const InputRecord& r) { return r.card == card; });
        if (members == 0) {
            // The device reads FF as a card the tree does not hold.
            data.Byte(0xFF);
            continue;
        }
        ++position; // the card's own record carries no setting
        // One member is the card itself, so three records mean two inputs. The second bound keeps
        // the reads below inside the list.
        const std::size_t inputs = std::min(static_cast<std::size_t>(members - 1),
                                            records.size() - std::min(position, records.size()));
        if (inputs > 0xFF) {
            return BuiltFrame::Refused(kFrameOverflowText);
        }
        data.Byte(static_cast<long long>(inputs));
        for (std::size_t i = 0; i < inputs; ++i) {
            const InputRecord& input = records[position + i];
            data.Byte(input.frameSyncOn != 0 ? 1 : 0);
            data.Byte(input.frameSyncSource).Byte(input.frameSyncReference);
        }
        position += inputs;
    }
    return BuiltFrame::Frame(
        BuildLongFrame(QStringLiteral("01"), QStringLiteral("29"), data.Text()));
}

QString BuildSourceHotBackupFrame(int card, int port, int treePosition,
                                  std::span<const InputRecord> records)
{
    // Positions count from 1, so 0 and negative values fall out in the test below. Widening first
    // keeps the subtraction from overflowing.
    const long long index = static_cast<long long>(treePosition) - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        return QString();
    }
    const InputRecord& record = records[static_cast<std::size_t>(index)];
    FrameFields data;
    data.Byte(card).Byte(port).Byte(record.hotBackup != 0 ? 1 : 0);
    // The stored numbers count from 1: backup card 3 goes as 2, while 1 and the unset 0 both go as
    // 0.
    data.Byte(std::max(record.backupCard - 1, 0)).Byte(std::max(record.backupPort - 1, 0));
    return BuildLongFrame(QStringLiteral("01"), QStringLiteral("41"), data.Text());
}
