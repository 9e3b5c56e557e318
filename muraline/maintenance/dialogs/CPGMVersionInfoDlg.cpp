/*
 * Paints a table of card versions directly on the dialog, without a table widget. The constructor
 * works out the rows, their colours and the column texts once from the report and its reference
 * file, and reserves layout room for the table so that the buttons fall below it. Each repaint
 * then draws from these stored values. RowTop fixes the vertical order and, called with -1, gives
 * the table's bottom edge, on which the layout and the outer frame both rely.
 */
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The texts of the table, with the English ones a language file without them leaves.
struct TableText
{
    // Serves both as the language file's key and as the key under which Text finds the result.
    const char* key;
    const char* english;
};
constexpr TableText kTableTexts[] = {
    {"Type", "Type"},
    {"ARM_Version", "ARM Version"},
    {"FPGA_Version", "FPGA Version"},
    {"InputCard", "Input Card"},
    {"OutputCard", "Output Card"},
    {"MonitorCard", "Monitor Card"},
    {"SyncCard", "Sync Card"},
    {"NoneCard", "None"},
    {"ControlCard", "Control Card"},
};

// The offsets of a cell's text from its left edge and its top.
constexpr int kTextDown = 8;
constexpr int kNumberText = 1;
constexpr int kKindText = 25;
constexpr int kNamedKindText = 1;
constexpr int kStampText = 35;
constexpr int kHeaderTextTop = 40;
constexpr int kHeaderStampText = 45;
// Room below the table for the buttons.
constexpr int kTableMargin = 30;

using CardVersionTable::CellColour;
using Fill = std::optional<CellColour>;

// A cell as the system's outlines draw it: from left to right - 1 and top to bottom - 1, the fill
// (when there is one) inside the outline.
void Cell(QPainter& painter, int left, int top, int right, int bottom, const Fill& fill = {})
{
    // The fill stays clear of the outline: a cell from 30 to 58 is outlined on columns 30 and 57
    // and filled from 31 to 56.
    if (fill) {
        painter.fillRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2),
                         QColor(fill->red, fill->green, fill->blue));
    }
    // A one pixel pen makes drawRect cover one pixel more than the width and height given, hence
    // the 1 taken off. The next cell can then start at right without overlapping.
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void DrawText(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

CPGMVersionInfoDlg::CPGMVersionInfoDlg(const VersionReport& report, QWidget* parent)
    : IdDialog(IDD, parent), m_rows(CardVersionTable::Rows(
                                 report, CardVersionTable::References::Read(report.referencePath)))
{
    auto* buttons = MakeStandardButtons(true);
    auto* layout = new QVBoxLayout(this);
    // One past the rows, for the outer frame's extra pixel. With three cards RowTop(-1) is 168 and
    // this is 169.
    const int tableBottom = RowTop(-1) + 1;
    layout->addSpacing(tableBottom + kTableMargin - layout->contentsMargins().top());
    layout->addWidget(buttons);
    // Leaves the same room right of the table as left of it.
    setMinimumWidth(kFpgaRight + kLeft);

    LanguageText language;
    language.SetLanguage(report.language, this);
    ApplyLanguageTexts(language, {IDOK, IDCANCEL});
    for (const TableText& text : kTableTexts) {
        const QString key = QLatin1String(text.key);
        const QString shown = language.GetLangString(LanguageSection(), key);
        // An empty answer from the language file falls back to the English text, so no heading or
        // kind in the table list is left blank.
        m_texts[key] = shown.isEmpty() ? QLatin1String(text.english) : shown;
    }
    setModal(true);
}

void CPGMVersionInfoDlg::Run(const VersionReport& report, QWidget* parent)
{
    CPGMVersionInfoDlg dialog(report, parent);
    dialog.exec();
}

// Counts rows upwards from the bottom: with three cards, record 2 starts at 69, right under the
// header, and record 0 at 135. Record -1 gives 168, the lower edge of record 0, and with no cards
// 69, the header's bottom.
int CPGMVersionInfoDlg::RowTop(int record) const
{
    // Made signed before the subtraction because record may be -1.
    const int count = static_cast<int>(m_rows.size());
    return (count - record) * kRowHeight + kHeaderBottom - kRowHeight;
}

QString CPGMVersionInfoDlg::Text(const QString& key) const
{
    // An unknown key gives an empty text, so a row with such a kind is painted without a name.
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? QString() : found->second;
}

void CPGMVersionInfoDlg::paintEvent(QPaintEvent* event)
{
    IdDialog::paintEvent(event);
    QPainter painter(this);
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        const CardVersionTable::Row& row = m_rows[k];
        const int top = RowTop(static_cast<int>(k));
        const int bottom = top + kRowHeight;
        const int textTop = top + kTextDown;
        // A card numbered 0 shows no number; its kind takes the number and kind columns as one
        // cell with a wider text offset.
        if (row.number == 0) {
            Cell(painter, kLeft, top, kKindRight, bottom, row.kindFill);
            DrawText(painter, kLeft + kKindText, textTop, Text(row.kindKey));
        } else {
            Cell(painter, kLeft, top, kNumberRight, bottom, row.kindFill);
            Cell(painter, kNumberRight, top, kKindRight, bottom, row.kindFill);
            DrawText(painter, kLeft + kNumberText, textTop, QString::number(row.number));
            DrawText(painter, kNumberRight + kNamedKindText, textTop, Text(row.kindKey));
        }
        Cell(painter, kKindRight, top, kArmRight, bottom, row.armFill);
        DrawText(painter, kKindRight + kStampText, textTop, row.armText);
        Cell(painter, kArmRight, top, kFpgaRight, bottom, row.fpgaFill);
        DrawText(painter, kArmRight + kStampText, textTop, row.fpgaText);
    }
    Cell(painter, kLeft, kHeaderTop, kKindRight, kHeaderBottom);
    Cell(painter, kKindRight, kHeaderTop, kArmRight, kHeaderBottom);
    Cell(painter, kArmRight, kHeaderTop, kFpgaRight, kHeaderBottom);
    DrawText(painter, kLeft + kKindText, kHeaderTextTop, Text(QStringLiteral("Type")));
    DrawText(painter, kKindRight + kHeaderStampText, kHeaderTextTop,
             Text(QStringLiteral("ARM_Version")));
    DrawText(painter, kArmRight + kHeaderStampText, kHeaderTextTop,
             Text(QStringLiteral("FPGA_Version")));
    // The outer frame lies one pixel outside the cells on every side, its bottom following the
    // number of rows.
    Cell(painter, kLeft - 1, kHeaderTop - 1, kFpgaRight + 1, RowTop(-1) + 1);
}
