/*
 * Builds the card and port choices for a backup input from the input counts per card, and finds
 * the entry that matches a stored text. Cards and Ports take the input's own position from 0 but
 * list numbers from 1, and both leave out the choice that would make an input its own backup.
 */
#include "sources/HotBackupLists.h"

#include <algorithm>

namespace HotBackupLists {

QStringList Cards(std::span<const int> portCounts, int ownCard)
{
    QStringList cards;
    const int count = std::min(static_cast<int>(portCounts.size()), kMostCards);
    for (int card = 0; card < count; ++card) {
        if (card == ownCard && portCounts[std::size_t(card)] == 1) {
            continue;
        }
        cards << QString::number(card + 1);
    }
    return cards;
}

QStringList Ports(std::span<const int> portCounts, int ownCard, int ownPort, int cardNumber)
{
    QStringList ports;
    const int count = std::min(static_cast<int>(portCounts.size()), kMostCards);
    if (cardNumber < 1 || cardNumber > count) {
        return ports;
    }
    const int inputs = portCounts[std::size_t(cardNumber - 1)];
    for (int port = 0; port < inputs; ++port) {
        // cardNumber counts from 1 and ownCard from 0: an input at ownCard 2, ownPort 0 is left
        // out as "1" in the list of card 3.
        if (cardNumber == ownCard + 1 && port == ownPort) {
            continue;
        }
        ports << QString::number(port + 1);
    }
    return ports;
}

int Entry(const QStringList& entries, const QString& text)
{
    if (entries.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(text)) {
            return i;
        }
    }
    return 0;
}

} // namespace HotBackupLists
