#pragma once

#include "maintenance/replies/RegisterReplies.h"

#include <QObject>
#include <QString>

#include <array>

class FrameSender;

// What the register dialog edits: 33 read cells and 33 write cells, each an address and a value
// text, and the card the general cells address. Cells 0 to 29 address the processor's registers
// by four hexadecimal digits, cells 30 to 32 a register of chip 1, 2 or 3 by two; every value is
// two digits. The texts stay from one opening of the dialog to the next. While the dialog is open
// the read cells are the rows the register replies fill. UI thread only.
class RegisterTool : public QObject, public RegisterRows
{
    Q_OBJECT

public:
    static constexpr int kCellCount = kRowCount;
    static constexpr int kCardCount = 20;

    struct Cell
    {
        QString address;
        QString value;
    };

    // The sender must outlive the tool.
    explicit RegisterTool(const FrameSender& sender, QObject* parent = nullptr);

    // Reads the register of read cell; a field that is not whole hexadecimal of its width is
    // refused with a message and nothing is sent. Cells outside 0 to 32 are ignored.
    void Read(int cell);
    // Writes the write cell's value into its register, refused the same way.
    void Write(int cell);
    // Makes card 0 to 19 the one the general cells address.
    void SelectCard(int card);
    // The dialog's start of a full register read; the commands run it as "Read All".
    void RequestReadAll() { emit ReadAllRequested(); }

    Cell& ReadCell(int cell) { return m_read[Clamped(cell)]; }
    Cell& WriteCell(int cell) { return m_write[Clamped(cell)]; }
    int Card() const { return m_card; }

    // Whether the dialog shows the cells, so that replies reach them.
    void SetOpen(bool open) { m_open = open; }
    bool IsOpen() const { return m_open; }

    QString AddressText(int row) const override;
    void SetValueText(int row, const QString& text) override;

signals:
    // A reply set the value of read cell.
    void ValueShown(int cell, const QString& text);
    void ReadAllRequested();

private:
    static std::size_t Clamped(int cell);
    // The value of the field, or nothing after telling the operator it is refused.
    std::optional<int> Field(const QString& text, int digits) const;

    const FrameSender& m_sender;
    std::array<Cell, kCellCount> m_read;
    std::array<Cell, kCellCount> m_write;
    int m_card = 0;
    bool m_open = false;
};
