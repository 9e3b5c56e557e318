/*
 * Turns the source tree into the card and port lists of the sync source dialog and the operator's
 * choice into a frame. CardsOf gathers the cards, from which CardEntries and PortEntries make the
 * lists; EntryOf finds a text in such a list. Text and Number convert between the shown entries
 * and the stored numbers, with 0 and "None" standing for each other.
 */
#include "screens/rules/SyncSource.h"

#include "link/protocol/FrameWriter.h"

#include <algorithm>

namespace SyncSource {

namespace {

const QString kNone = QStringLiteral("None");

} // namespace

Cards CardsOf(const std::vector<QStringList>& treeChildren)
{
    Cards cards;
    const int positions = std::min(int(treeChildren.size()), kCardPositions);
    for (int position = 0; position < positions; ++position) {
        const int ports = int(treeChildren[std::size_t(position)].size());
        // An item without children is no card but still uses up its position: sources at positions
        // 1 and 3 only give the card entries "None", "1" and "3".
        if (ports > 0) {
            cards.present[std::size_t(position)] = true;
            cards.portCounts[std::size_t(position)] = ports;
            ++cards.count;
        }
    }
    return cards;
}

QStringList CardEntries(const Cards& cards)
{
    QStringList entries = {kNone};
    int listed = 0;
    for (int position = 0; position < kCardPositions && listed < cards.count; ++position) {
        if (cards.present[std::size_t(position)]) {
            entries.append(QString::number(position + 1));
            ++listed;
        }
    }
    return entries;
}

QStringList PortEntries(const Cards& cards, const QString& cardText)
{
    const int card = Number(cardText);
    // The range tests must come before the table lookup: "None" yields 0, which would index the
    // table at -1.
    if (card < 1 || card > kCardPositions || !cards.present[std::size_t(card - 1)]) {
        return {kNone};
    }
    QStringList entries;
    for (int port = 1; port <= cards.portCounts[std::size_t(card - 1)]; ++port) {
        entries.append(QString::number(port));
    }
    return entries;
}

int EntryOf(const QStringList& entries, const QString& text)
{
    for (int entry = 0; entry < entries.size(); ++entry) {
        if (entries[entry].compare(text, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    // Entry 0 is "None" in a card list, but port 1 in the port list of a present card.
    return 0;
}

QString Text(int number)
{
    return number == 0 ? kNone : QString::number(number);
}

int Number(const QString& text)
{
    if (text.compare(kNone, Qt::CaseInsensitive) == 0) {
        return 0;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

QString Frame(const Choice& choice)
{
    return FrameWriter()
        .U8(0xE9)
        .U8(choice.syncSwitch)
        .U8(0x2D)
        .U8(choice.card)
        .U8(choice.port)
        .Seal()
        .FrameText();
}

} // namespace SyncSource
