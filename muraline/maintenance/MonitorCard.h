#pragma once

#include "maintenance/Rslk.h"

#include <QString>

#include <array>
#include <functional>

class LanguageText;

// The card side of the monitor-card dialog: the card's address, its layout type and the stream of
// each of its 16 cells, kept in step with the card through Rslk, with the dialog's messages
// ("MessageText" keys) for what the card did. What the operator hands in is checked before any
// call: a layout type outside the table (1, 2, 3, 4, 9, 16), a cell outside 1 to 16 and a text
// longer than the card holds (an address or path of more than 259 bytes, a stream address, user
// name or password of more than 127) are refused with the operation's failure message, never
// cut. UI thread only.
class MonitorCard
{
public:
    static constexpr int kCellCount = 16;
    static constexpr int kMaxCellTextBytes = 127;
    static constexpr int kMaxPathBytes = 259;

    // Both must outlive the object.
    MonitorCard(Rslk& card, const LanguageText& texts);

    // Reads the layout type and the cells that hold a stream (the others keep their texts) of
    // the card at address, which becomes the card's address. False, with
    // "RSLKCardIpNotExistText", when the card does not answer.
    bool LoadCard(const QString& address);
    // Sets the layout type and asks the card for it, with "RSLKCardLayoutSuccessedText" or
    // "RSLKCardLayoutFailedText". The type stays even when the card refused it; one outside the
    // table is refused before any call and changes nothing.
    bool ApplyLayout(int layoutType);
    // Puts the stream into the cell and keeps its texts; "RSLKAddDeviceFailedText" when the card
    // or the check refused it.
    bool SetCellStream(int cell, const CellStream& stream);
    // Empties the cell's stream address (its login stays); a refusal changes nothing and is
    // logged (the operator's texts have no message for it).
    bool DeleteCellStream(int cell);
    // Asks "RSLKCardRebootText" and reboots the card on OK; "RSLKCardIpNotExistText" when the
    // card no longer answers. Without a card address nothing happens.
    void Reboot();
    // Uploads to the card at address, which may be one that did not answer when it was added:
    // "RSLKCardIpNotExistText" when it does not answer; otherwise chooseFile gives the firmware
    // file (empty: nothing happens), which is sent with "RSLKCardUpgradeSuccessedText" or
    // "RSLKCardUpgradeFailedText".
    void Upload(const QString& address, const std::function<QString()>& chooseFile);
    // Forgets the card: no address, no cell streams, layout type 1.
    void Clear();

    // False when this build can reach no card at all.
    bool CanReachCards() const { return m_card.CanReachCards(); }
    const QString& Address() const { return m_address; }
    int LayoutType() const { return m_layoutType; }
    // The cell's texts; cell from 1 to 16, an empty stream for any other.
    CellStream Cell(int cell) const;

private:
    bool Fits(const QString& text, int maxBytes) const;
    void Show(const QString& key, const QString& insert1 = QString(),
              const QString& insert2 = QString(), unsigned buttons = 0) const;

    Rslk& m_card;
    const LanguageText& m_texts;
    QString m_address;
    int m_layoutType = 1;
    std::array<CellStream, kCellCount> m_cells;
};
