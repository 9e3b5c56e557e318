#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The output sync source: a control-card sync switch and, optionally, one input (card and port)
// that the outputs follow. Cards and ports are numbered from 1; 0 stands for "None".
namespace SyncSource {

inline constexpr int kCardPositions = 64;

// The cards the dialog offers: per card position (from 1) whether it has sources and how many,
// and how many cards have any.
struct Cards
{
    std::array<bool, kCardPositions> present{};
    std::array<int, kCardPositions> portCounts{};
    int count = 0;
};

// What the console keeps and the dialog edits.
struct Choice
{
    int syncSwitch = 0;
    int card = 0;
    int port = 0;

    bool operator==(const Choice&) const = default;
};

// The cards from the source tree's top-level items in order, one position each (the first 64):
// an item with children is a card with that many ports.
Cards CardsOf(const std::vector<QStringList>& treeChildren);

// The card list: "None", then the positions of the present cards, at most count of them.
QStringList CardEntries(const Cards& cards);
// The port list of the card an entry names: "1" to its port count, or only "None" for "None"
// (and for a text that names no present card).
QStringList PortEntries(const Cards& cards, const QString& cardText);
// The entry whose text equals text without regard to case; 0 when none does.
int EntryOf(const QStringList& entries, const QString& text);

// "None" for 0, the number otherwise; and back (a text that is no number counts 0).
QString Text(int number);
int Number(const QString& text);

// E9, sync switch, 2D, card, port, sum, 0D 0A. Empty, so that nothing is sent, when a value does
// not fit its byte: an empty switch list leaves no selection (-1).
QString Frame(const Choice& choice);

} // namespace SyncSource
