/*
 * Lays the screens of one group out row by row and turns a mouse press back into a screen number.
 * The constructor leaves the grid empty; Refresh makes the cells and sets m_columns, which the
 * event filter needs to work out the pressed screen. Both directions rely on the same layout:
 * screen n sits in row n / m_columns, column n % m_columns.
 */
#include "fusion/dialogs/CGridCtrlColorGroupDlg.h"

#include "screens/rules/CellFormat.h"
#include "settings/ScreenColourGroups.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int kRowHeight = 150;
constexpr int kColumnWidth = 130;
constexpr int kFontPixels = 12;
const QColor kCellBackground(255, 255, 224);

} // namespace

// Only the resource number is held within 391 to 398; m_group keeps the value as given, and
// Refresh asks the colours with it. Group 2 gives resource 393.
CGridCtrlColorGroupDlg::CGridCtrlColorGroupDlg(int group, int language, QWidget* parent)
    : IdDialog(IDD_FIRST + std::clamp(group, 0, 7), parent), m_group(group)
{
    // A child page inside the dialog's tab, not a window of its own.
    setWindowFlags(Qt::Widget);
    m_texts.SetLanguage(language, this);
    setWindowTitle(m_texts.GetLangString(LanguageSection(), QStringLiteral("Title")));
    m_cellFormat = m_texts.GetLangString(LanguageSection(), QStringLiteral("Format"));
    // Without a "Format" text the number stands on a line above the colours: screen 3 with 10, 20
    // and 30 reads "3", then "R:10 G:20 B:30".
    if (m_cellFormat.isEmpty()) {
        m_cellFormat = QStringLiteral("%d\nR:%d G:%d B:%d");
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = MakeControl<QTableWidget>(IDC_GRID);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(kFontPixels);
    m_grid->setFont(font);
    // A table receives its mouse events on the viewport, so a filter on the grid itself would miss
    // the presses.
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid);
}

void CGridCtrlColorGroupDlg::Refresh(const ScreenColourGroups& colours)
{
    m_columns = colours.Columns(m_group);
    const int screens = colours.ScreensOf(m_group);
    // Rounds up, so that a last row that is only partly filled still counts: 10 screens in 4
    // columns give (10 + 3) / 4 = 3 rows.
    m_grid->setRowCount(m_columns > 0 ? (screens + m_columns - 1) / m_columns : 0);
    m_grid->setColumnCount(screens > 0 ? m_columns : 0);
    for (int n = 0; n < screens; ++n) {
        const std::array<QString, 4> values = {QString::number(n + 1),
                                               QString::number(colours.Value(m_group, n, 0)),
                                               QString::number(colours.Value(m_group, n, 1)),
                                               QString::number(colours.Value(m_group, n, 2))};
        // A cell made by an earlier Refresh is used again and only gets a new text.
        QTableWidgetItem* cell = m_grid->item(n / m_columns, n % m_columns);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(kCellBackground);
            m_grid->setItem(n / m_columns, n % m_columns, cell);
        }
        cell->setText(FillCellFormat(m_cellFormat, values));
    }
}

bool CGridCtrlColorGroupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_grid->indexAt(press->position().toPoint());
        const QTableWidgetItem* cell =
            index.isValid() ? m_grid->item(index.row(), index.column()) : nullptr;
        // A valid index may still have no item, as in the places after the last screen, and then
        // counts as beside the cells. m_selectedScreen keeps its old number in that case, so
        // HasSelection has to be asked first.
        m_hasSelection = cell != nullptr;
        if (m_hasSelection) {
            // With 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9, the cell that shows 10.
            m_selectedScreen = index.row() * m_columns + index.column();
        }
        // Sent after both members are set, so a receiver reads the new selection. The press then
        // ends here and does not reach the table.
        emit Clicked();
        return true;
    }
    return IdDialog::eventFilter(watched, event);
}
