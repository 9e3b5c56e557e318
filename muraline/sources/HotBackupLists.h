#pragma once

#include <QStringList>

#include <span>

// The backup cards and ports the hot-backup dialog offers for an input. portCounts holds the
// inputs of each card in tree order (at most 64 are read); cards and ports are named from 1.
namespace HotBackupLists {

inline constexpr int kMostCards = 64;

// Every card, but the input's own card (ownCard from 0) when the input is its only port.
QStringList Cards(std::span<const int> portCounts, int ownCard);

// The ports of the card numbered cardNumber, leaving out the input's own port (ownPort from 0) on
// its own card; empty for a card outside the list.
QStringList Ports(std::span<const int> portCounts, int ownCard, int ownPort, int cardNumber);

// The entry a stored text selects: the first entry that begins with it, else the first entry;
// -1 for an empty list.
int Entry(const QStringList& entries, const QString& text);

} // namespace HotBackupLists
