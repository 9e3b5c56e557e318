#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class FrameTree;
struct InputRecord;

// One row of the frame-sync table: a card or one of its inputs, in source-tree order.
struct FrameSyncRow
{
    bool isCard = false;
    QString name;
    bool synchronised = false;
    int referenceCard = 0;
    int referencePort = 0;

    friend bool operator==(const FrameSyncRow&, const FrameSyncRow&) = default;
};

// The reference an input follows: its card and its place on the card, both from 0.
struct FrameSyncReference
{
    int card = 0;
    int port = 0;

    friend bool operator==(const FrameSyncReference&, const FrameSyncReference&) = default;
};

// The frame-sync table of the source tree and the reference list over it.
namespace FrameSyncRows {

// The cards and their inputs of the tree, each with the settings of the record of its row; the
// walk stops at the records' end (at most 448 rows).
std::vector<FrameSyncRow> OfTree(const FrameTree& tree, std::span<const InputRecord> records);

// The rows' settings written back into the records of their rows.
void Store(std::span<const FrameSyncRow> rows, std::span<InputRecord> records);

// The reference list: the names of the input rows in row order.
QStringList ReferenceEntries(std::span<const FrameSyncRow> rows);

// The reference the list opens on: that of the last synchronised input, card 0 port 0 when none.
FrameSyncReference OpeningReference(std::span<const FrameSyncRow> rows);

// The list entry of a reference; none when no input row is that reference.
std::optional<int> EntryOf(std::span<const FrameSyncRow> rows, FrameSyncReference reference);

// The reference of a list entry; none when the entry names no input row.
std::optional<FrameSyncReference> ReferenceOf(std::span<const FrameSyncRow> rows, int entry);

// The rows after OK: each input row synchronised as its check (one per input row, in row order;
// missing ones are clear) says, a synchronised one following the reference of the entry and the
// others card 0 port 0. None when the entry names no input: there is nothing to follow then.
std::optional<std::vector<FrameSyncRow>> Chosen(std::span<const FrameSyncRow> rows,
                                                const std::vector<bool>& checks, int entry);

} // namespace FrameSyncRows
