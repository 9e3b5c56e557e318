#pragma once

#include "link/frames/UpgradeFrames.h"
#include "maintenance/replies/UpgradeKindText.h"

#include <QString>

#include <array>

// The [MessageText] key of an FPGA upgrade that names no card.
inline const QString kUpgradeCardNotChosenText = QStringLiteral("UpgradeCardNotChosenText");

// What the hardware upgrade dialog edits: one card kind (0 input, 1 output, 2 monitor, 3 sync
// cards; the kinds exclude each other), its file, and which of the input or output cards take
// it. The dialog shows it and hands the clicks to it; the "FPGA Upgrade" command fills it from the
// last upgrade's entries and takes them back after OK. QtCore only.
class HardwareUpgradeChoice
{
public:
    // The cards of one kind that a start frame can name.
    static constexpr int kMaxCards = 15;
    static constexpr int kInputKind = 0;
    static constexpr int kOutputKind = 1;

    using Entries = std::array<UpgradeFileEntry, kUpgradeCardKinds>;

    // The counts of input and output cards the dialog offers; a count above kMaxCards is refused
    // (cut to kMaxCards), since a start frame carries only that many flags, and one below 0 is 0.
    HardwareUpgradeChoice(int language, int inputCards, int outputCards, Entries entries);

    int Language() const { return m_language; }
    // The cards offered of kind: the input or output card count, 0 for the other kinds.
    int CardCount(int kind) const;
    // Whether the opener asked for more cards than a start frame can name.
    bool CardsCut() const { return m_cardsCut; }
    const Entries& EntriesChosen() const { return m_entries; }

    // The operator checked or unchecked kind: its offered cards follow its check; a checked kind
    // unchecks the others and clears their cards.
    void SetKind(int kind, bool checked);
    // The chosen file of kind.
    void SetFile(int kind, const QString& path);
    // Card card (0 to 14) of kind taken or not.
    void SetCard(int kind, int card, bool taken);

    // The [MessageText] key of the first checked kind whose file does not exist
    // ("InputUpgradeFileErrorText", "OutputUpgradeFileErrorText", "MonitorUpgradeFileErrorText",
    // "SyncUpgradeFileErrorText"); empty when OK may close the dialog.
    QString MissingFileKey() const;
    // Why OK may not close the dialog: MissingFileKey's key, or kUpgradeCardNotChosenText when no
    // checked kind has a card to take the file; empty when it may.
    QString RefusalKey() const;

private:
    void SetCards(int kind, bool taken);

    int m_language;
    std::array<int, 2> m_cardCounts;
    bool m_cardsCut = false;
    Entries m_entries;
};
