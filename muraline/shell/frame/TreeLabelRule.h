#pragma once

#include <QString>

#include <optional>

// The label rule of the editable source tree: every root item's label begins with "S<n>_", n its
// position from 1 among the root items.
namespace TreeLabelRule {

// The position the rule numbers an item by: rootIndex + 1 for a root item (rootIndex from 0), the
// tree's total item count for any other item (rootIndex -1).
int Position(int rootIndex, int totalItemCount);

// "S<position>_".
QString Prefix(int position);

// The label an edit leaves: the typed text when it begins with the prefix, else the prefix
// followed by it. No value when the text is empty: the edit is refused and the old label stays.
std::optional<QString> LabelAfterEdit(const QString& typed, int position);

} // namespace TreeLabelRule
