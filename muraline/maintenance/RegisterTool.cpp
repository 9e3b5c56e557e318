/*
 * Turns the text cells of the register dialog into read and write frames and keeps the value texts
 * that come back. Read and Write go from a cell index through Field, which parses the text or
 * tells the operator what was refused, to a frame sent through m_sender. The index also picks the
 * kind of frame: cells from kWideRows on address a chip, those below it a processor register.
 */
#include "maintenance/RegisterTool.h"

#include "MessageBoxSeam.h"
#include "core/FrameSender.h"
#include "maintenance/RegisterFrames.h"
#include "shell/language/LanguageText.h"

#include <algorithm>

namespace {

constexpr int kWideDigits = 4;
constexpr int kNarrowDigits = 2;

bool IsCell(int cell)
{
    return cell >= 0 && cell < RegisterTool::kCellCount;
}

bool IsChipCell(int cell)
{
    return cell >= RegisterRows::kWideRows;
}

// Chip 1, 2 or 3 on the wire for cells 30, 31 and 32.
int ChipOf(int cell)
{
    return cell - RegisterRows::kWideRows + 1;
}

// The digit count also bounds the parsed value: four digits reach at most 0xFFFF, which fills two
// address bytes, and two digits 0xFF, the single address byte of a chip frame.
int AddressDigits(int cell)
{
    return IsChipCell(cell) ? kNarrowDigits : kWideDigits;
}

} // namespace

RegisterTool::RegisterTool(const FrameSender& sender, QObject* parent)
    : QObject(parent), m_sender(sender)
{}

// Forces a cell number into the valid range: -1 becomes 0, and a number past the end becomes the
// last cell.
std::size_t RegisterTool::Clamped(int cell)
{
    return std::size_t(std::clamp(cell, 0, kCellCount - 1));
}

std::optional<int> RegisterTool::Field(const QString& text, int digits) const
{
    const std::optional<int> value = RegisterFrames::WholeHex(text, digits);
    if (!value) {
        m_sender.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                                        QStringLiteral("RegHexText"), text,
                                        QString::number(digits));
    }
    return value;
}

void RegisterTool::Read(int cell)
{
    if (!IsCell(cell)) {
        return;
    }
    const std::optional<int> address = Field(ReadCell(cell).address, AddressDigits(cell));
    if (!address) {
        return;
    }
    m_sender.Send(IsChipCell(cell) ? RegisterFrames::ReadChipRegister(ChipOf(cell), *address)
                                   : RegisterFrames::ReadRegister(*address));
}

void RegisterTool::Write(int cell)
{
    if (!IsCell(cell)) {
        return;
    }
    const Cell& fields = WriteCell(cell);
    const std::optional<int> address = Field(fields.address, AddressDigits(cell));
    if (!address) {
        return;
    }
    // Parsed only after the address has passed, so that one Write shows at most one message about
    // its fields.
    const std::optional<int> data = Field(fields.value, kNarrowDigits);
    if (!data) {
        return;
    }
    m_sender.Send(IsChipCell(cell)
                      ? RegisterFrames::WriteChipRegister(ChipOf(cell), *address, *data)
                      : RegisterFrames::WriteRegister(*address, *data));
}

void RegisterTool::SelectCard(int card)
{
    if (card < 0 || card >= kCardCount) {
        return;
    }
    // Set before the send, whose outcome is not looked at, so the choice stays either way.
    m_card = card;
    m_sender.Send(RegisterFrames::SelectCard(card));
}

QString RegisterTool::AddressText(int row) const
{
    return IsCell(row) ? m_read[std::size_t(row)].address : QString();
}

void RegisterTool::SetValueText(int row, const QString& text)
{
    if (!IsCell(row)) {
        return;
    }
    // Stored before the signal, so that a slot which reads the row back finds the new text.
    m_read[std::size_t(row)].value = text;
    emit ValueShown(row, text);
}
