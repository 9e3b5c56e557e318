/*
 * Builds the numbered prefix of tree labels and adds it to an edited text that lacks it.
 */
#include "shell/frame/TreeLabelRule.h"

namespace TreeLabelRule {

int Position(int rootIndex, int totalItemCount)
{
    return rootIndex >= 0 ? rootIndex + 1 : totalItemCount;
}

QString Prefix(int position)
{
    return QStringLiteral("S%1_").arg(position);
}

std::optional<QString> LabelAfterEdit(const QString& typed, int position)
{
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    const QString prefix = Prefix(position);
    // At position 2, "Lobby" becomes "S2_Lobby", while "S2_Lobby" stays.
    return typed.startsWith(prefix) ? typed : prefix + typed;
}

} // namespace TreeLabelRule
