/*
 * Flattens the source tree into a list of card and input rows, each paired by index with an input
 * record, and converts between list entries and card/port references. OfTree reads the settings in
 * and Store writes them back by the same index, so the row order must not change in between.
 * EntryOf and ReferenceOf are opposite lookups over one shared walk, and Chosen builds on
 * ReferenceOf to produce a new set of rows.
 */
#include "sources/FrameSyncRows.h"

#include "link/frames/InputRecord.h"
#include "wall/sources/FrameTree.h"

namespace FrameSyncRows {

namespace {

FrameSyncRow WithRecord(FrameSyncRow row, const InputRecord& record)
{
    row.synchronised = record.frameSyncOn != 0;
    row.referenceCard = record.frameSyncSource;
    row.referencePort = record.frameSyncReference;
    return row;
}

// Calls visit(row, reference) for every input row with the reference naming it.
template <class Visit>
void ForEachInput(std::span<const FrameSyncRow> rows, Visit visit)
{
    // Starts at -1 so that the first card row makes it 0: the rows card, input, input, card, input
    // give the references (0,0), (0,1) and (1,0).
    int card = -1;
    int port = 0;
    for (const FrameSyncRow& row : rows) {
        if (row.isCard) {
            ++card;
            port = 0;
            continue;
        }
        // Inputs ahead of the first card row count as card 0. A visitor that returns false ends
        // the walk.
        if (!visit(FrameSyncReference{card < 0 ? 0 : card, port})) {
            return;
        }
        ++port;
    }
}

} // namespace

std::vector<FrameSyncRow> OfTree(const FrameTree& tree, std::span<const InputRecord> records)
{
    std::vector<FrameSyncRow> rows;
    const auto add = [&rows, records](bool isCard, const QString& name) {
        // Card rows use up a record too: one card with two inputs takes records 0 to 2.
        if (rows.size() >= records.size()) {
            return false;
        }
        rows.push_back(WithRecord(FrameSyncRow{isCard, name}, records[rows.size()]));
        return true;
    };
    for (int root = 0; root < tree.RootCount(); ++root) {
        if (!add(true, tree.Text(TreeItemPath{root}))) {
            return rows;
        }
        for (int child = 0; child < tree.ChildCount(root); ++child) {
            if (!add(false, tree.Text(TreeItemPath{root, child}))) {
                return rows;
            }
        }
    }
    return rows;
}

void Store(std::span<const FrameSyncRow> rows, std::span<InputRecord> records)
{
    for (std::size_t r = 0; r < rows.size() && r < records.size(); ++r) {
        records[r].frameSyncOn = rows[r].synchronised ? 1 : 0;
        records[r].frameSyncSource = rows[r].referenceCard;
        records[r].frameSyncReference = rows[r].referencePort;
    }
}

QStringList ReferenceEntries(std::span<const FrameSyncRow> rows)
{
    QStringList entries;
    for (const FrameSyncRow& row : rows) {
        if (!row.isCard) {
            entries << row.name;
        }
    }
    return entries;
}

FrameSyncReference OpeningReference(std::span<const FrameSyncRow> rows)
{
    FrameSyncReference reference;
    for (const FrameSyncRow& row : rows) {
        if (!row.isCard && row.synchronised) {
            reference = {row.referenceCard, row.referencePort};
        }
    }
    return reference;
}

std::optional<int> EntryOf(std::span<const FrameSyncRow> rows, FrameSyncReference reference)
{
    std::optional<int> found;
    int entry = 0;
    ForEachInput(rows, [&](FrameSyncReference input) {
        if (input == reference) {
            found = entry;
            return false;
        }
        ++entry;
        return true;
    });
    return found;
}

std::optional<FrameSyncReference> ReferenceOf(std::span<const FrameSyncRow> rows, int entry)
{
    std::optional<FrameSyncReference> found;
    int at = 0;
    ForEachInput(rows, [&](FrameSyncReference input) {
        // Counts input rows only, from 0; a negative entry matches none, and one past the last
        // input leaves the result empty.
        if (at++ == entry) {
            found = input;
            return false;
        }
        return true;
    });
    return found;
}

std::optional<std::vector<FrameSyncRow>> Chosen(std::span<const FrameSyncRow> rows,
                                                const std::vector<bool>& checks, int entry)
{
    const std::optional<FrameSyncReference> reference = ReferenceOf(rows, entry);
    if (!reference) {
        return std::nullopt;
    }
    std::vector<FrameSyncRow> chosen(rows.begin(), rows.end());
    // Advances on input rows only, so checks[0] belongs to the first input and not to the card row
    // above it.
    std::size_t input = 0;
    for (FrameSyncRow& row : chosen) {
        if (row.isCard) {
            continue;
        }
        row.synchronised = input < checks.size() && checks[input];
        ++input;
        // An unsynchronised input loses its earlier reference: one that held card 2 port 3 comes
        // out with 0 and 0.
        row.referenceCard = row.synchronised ? reference->card : 0;
        row.referencePort = row.synchronised ? reference->port : 0;
    }
    return chosen;
}

} // namespace FrameSyncRows
