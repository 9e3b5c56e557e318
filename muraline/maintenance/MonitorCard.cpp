/*
 * Keeps a local picture of one monitor card, its address, layout type and cell streams, and passes
 * the operator's changes on to the card. LoadCard sets the address that the layout, stream and
 * reboot calls then use, so it has to succeed first; Upload takes an address of its own and leaves
 * the picture alone. Texts are measured before they reach the card. Outcomes are mostly shown as
 * message boxes, while a refused deletion is only logged.
 */
#include "maintenance/MonitorCard.h"

#include "MessageBoxSeam.h"
#include "maintenance/LayoutGrid.h"
#include "shell/language/LanguageText.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMonitorCard, "muraline.maintenance.card")

bool IsCell(int cell)
{
    return cell >= 1 && cell <= MonitorCard::kCellCount;
}

} // namespace

MonitorCard::MonitorCard(Rslk& card, const LanguageText& texts) : m_card(card), m_texts(texts)
{}

// The limit counts UTF-8 bytes, not characters, and is inclusive: "ü" takes two. The warning gives
// only the lengths, because passwords are checked here too and must not end up in the log.
bool MonitorCard::Fits(const QString& text, int maxBytes) const
{
    if (text.toUtf8().size() <= maxBytes) {
        return true;
    }
    qCWarning(lcMonitorCard) << "a text of" << text.toUtf8().size()
                             << "bytes is longer than the card holds (" << maxBytes << ")";
    return false;
}

void MonitorCard::Show(const QString& key, const QString& insert1, const QString& insert2,
                       unsigned buttons) const
{
    m_texts.LangMessageBox(buttons | MessageBoxSeam::MB_ICONINFORMATION, key, insert1, insert2);
}

bool MonitorCard::LoadCard(const QString& address)
{
    // The length is tested first, so an address that is too long never reaches Check. Either
    // failure returns before m_address changes, and the card loaded earlier stays current.
    if (!Fits(address, kMaxPathBytes) || !m_card.Check(address)) {
        Show(QStringLiteral("RSLKCardIpNotExistText"), address);
        return false;
    }
    m_address = address;
    // From here on the load counts as successful: a layout or stream that cannot be read does not
    // turn the result false.
    if (const std::optional<int> layout = m_card.GetLayout(address)) {
        m_layoutType = *layout;
    }
    for (int cell = 1; cell <= kCellCount; ++cell) {
        if (!m_card.GetLayoutStreamStatus(address, cell)) {
            continue;
        }
        if (const std::optional<CellStream> stream = m_card.GetLayoutStreamRtsp(address, cell)) {
            // Cells count from 1 and the array from 0, so cell 1 is stored at index 0.
            m_cells[cell - 1] = *stream;
        }
    }
    return true;
}

bool MonitorCard::ApplyLayout(int layoutType)
{
    const QString type = QString::number(layoutType);
    // A type without a grid shape, such as 5, is refused here and the card is not asked.
    if (!ShapeOfLayout(layoutType) || !Fits(m_address, kMaxPathBytes)) {
        Show(QStringLiteral("RSLKCardLayoutFailedText"), m_address, type);
        return false;
    }
    m_layoutType = layoutType;
    const bool set = m_card.SetLayout(m_address, layoutType);
    Show(set ? QStringLiteral("RSLKCardLayoutSuccessedText")
             : QStringLiteral("RSLKCardLayoutFailedText"),
         m_address, type);
    return set;
}

bool MonitorCard::SetCellStream(int cell, const CellStream& stream)
{
    // IsCell also guards the array index below. The address and all three texts of the stream must
    // fit, or the card is not called.
    const bool fits =
        IsCell(cell) && Fits(m_address, kMaxPathBytes) && Fits(stream.stream, kMaxCellTextBytes) &&
        Fits(stream.user, kMaxCellTextBytes) && Fits(stream.password, kMaxCellTextBytes);
    if (!fits || !m_card.SetLayoutStream(m_address, cell, stream)) {
        Show(QStringLiteral("RSLKAddDeviceFailedText"), m_address);
        return false;
    }
    // Stored only after the card accepted the stream, so a failed call leaves the cell as it was.
    m_cells[cell - 1] = stream;
    return true;
}

// A bad cell number or an address that is too long returns false without a message. The local
// stream text is cleared only once the card has deleted its own.
bool MonitorCard::DeleteCellStream(int cell)
{
    if (!IsCell(cell) || !Fits(m_address, kMaxPathBytes)) {
        return false;
    }
    if (!m_card.DeleteLayoutStream(m_address, cell)) {
        // The operator's texts have no message for it; the cell keeps showing its stream.
        qCWarning(lcMonitorCard) << "the card" << m_address << "kept the stream of cell" << cell;
        return false;
    }
    m_cells[cell - 1].stream.clear();
    return true;
}

void MonitorCard::Reboot()
{
    // An empty address means that no card is loaded, and the command then does nothing.
    if (m_address.isEmpty() || !Fits(m_address, kMaxPathBytes)) {
        return;
    }
    if (!m_card.Check(m_address)) {
        Show(QStringLiteral("RSLKCardIpNotExistText"), m_address);
        return;
    }
    // The question comes after Check, so the operator is asked only about a card that passed it.
    // Anything but OK leaves the card running.
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("RSLKCardRebootText"),
                               m_address) == MessageBoxSeam::IDOK) {
        m_card.Reboot(m_address);
    }
}

void MonitorCard::Upload(const QString& address, const std::function<QString()>& chooseFile)
{
    // The card is checked before the file is chosen, so nobody picks a file for an address that is
    // refused.
    if (!Fits(address, kMaxPathBytes) || !m_card.Check(address)) {
        Show(QStringLiteral("RSLKCardIpNotExistText"), address);
        return;
    }
    const QString path = chooseFile();
    // An empty path means that no file was chosen, which ends the upload without a message.
    if (path.isEmpty()) {
        return;
    }
    // A path that is too long skips UpLoad and gets the same failure message as a failed upload.
    const bool sent = Fits(path, kMaxPathBytes) && m_card.UpLoad(address, path);
    Show(sent ? QStringLiteral("RSLKCardUpgradeSuccessedText")
              : QStringLiteral("RSLKCardUpgradeFailedText"),
         address);
}

void MonitorCard::Clear()
{
    m_address.clear();
    for (CellStream& cell : m_cells) {
        cell.stream.clear();
    }
    // Type 1 is the 1 x 1 grid, a single cell.
    m_layoutType = 1;
}

CellStream MonitorCard::Cell(int cell) const
{
    // A number outside the cells gives an empty stream instead of reading past the array.
    return IsCell(cell) ? m_cells[cell - 1] : CellStream{};
}
