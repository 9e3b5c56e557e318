/*
 * Keeps the edited state of one screen-group page in two parts: m_page has the format, timing,
 * refresh, LCD mode and ports, m_grid the live rows, columns and cell sizes. Choosing an entry
 * settles the timing first and then hands its active size to the grid, and Page() joins both parts
 * again. The grid fields inside m_page are only those it opened with, so current ones must be read
 * from m_grid. The selection is a flat screen index that depends on the column count, which is why
 * an accepted grid change drops it.
 */
#include "screens/rules/GroupPageForm.h"

#include "screens/rules/CellFormat.h"
#include "screens/rules/GroupTimings.h"
#include "screens/rules/ResolutionNames.h"

#include <algorithm>

namespace {

// The page's values with a fixed entry's timing taken from the table.
GroupPage WithTableTiming(GroupPage page)
{
    // An entry without a table timing, the custom one or a language entry, keeps the timing it
    // came with.
    if (const std::optional<TimingBlock> timing =
            GroupTimings::Of(page.formatIndex, page.refreshIndex)) {
        page.timing = *timing;
    }
    return page;
}

// The grid of a page: rows and columns as stored, but never more screens than the tables hold
// (a stored record is outside input).
GridScreenValues GridValuesOf(const GroupPage& page, ModelCode modelCode, int cellLimit)
{
    GridScreenValues values;
    values.modelCode = modelCode;
    values.resolutionIndex = -1; // the page keeps its own list
    values.rows = std::clamp(page.rows, 0, GroupPage::kCells);
    values.columns = std::clamp(page.columns, 0, GroupPage::kCells);
    // Rows win over columns here: with room for 256 cells, a stored 100 x 5 becomes 100 x 2, since
    // 256 / 100 gives 2. The division cannot meet zero rows, because their product would not
    // exceed the capacity.
    if (values.rows * values.columns > GroupPage::kCells) {
        values.columns = GroupPage::kCells / values.rows;
    }
    values.outputWidth = page.timing.activeWidth;
    values.outputHeight = page.timing.activeHeight;
    values.cellLimit = cellLimit;
    values.widthTexts = page.cellWidthTexts;
    values.heightTexts = page.cellHeightTexts;
    return values;
}

} // namespace

int GroupPageForm::CustomMostWidth(ModelCode modelCode)
{
    return modelCode == 108 || modelCode == 109 ? 2048 : 4095;
}

bool GroupPageForm::HasRefreshAndLcd(ModelCode modelCode)
{
    return modelCode >= 106 && modelCode <= 109;
}

std::optional<int> GroupPageForm::EntryOfPort(const QStringList& portNames, int port)
{
    // The whole text has to match, so port 1 does not find "Port 12". Entries count from 0 and
    // need not follow the port numbers when the list has gaps.
    const qsizetype entry = portNames.indexOf(QStringLiteral("Port %1").arg(port));
    return entry >= 0 ? std::optional<int>(int(entry)) : std::nullopt;
}

std::optional<int> GroupPageForm::PortOfEntry(const QString& text)
{
    QString digits = text;
    digits.remove(QStringLiteral("Port"));
    digits.remove(QLatin1Char(' '));
    bool ok = false;
    const int port = digits.toInt(&ok);
    return ok && port > 0 ? std::optional<int>(port) : std::nullopt;
}

// m_grid is built from m_page, not from the page argument, so that it opens with the table
// timing's active size. This relies on m_page being declared before m_grid in the class.
GroupPageForm::GroupPageForm(ModelCode modelCode, int cellLimit, const GroupPage& page,
                             const QStringList& languageEntries)
    : m_modelCode(modelCode), m_page(WithTableTiming(page)),
      m_grid(GridValuesOf(m_page, modelCode, cellLimit), {})
{
    for (const char* name : ResolutionNames::Names(ResolutionList::L)) {
        m_entries.append(QLatin1String(name));
    }
    // The language entries follow the fixed names, so the first of them lands on kCustomEntry only
    // while the fixed list holds 19 names.
    m_entries.append(languageEntries);
}

QString GroupPageForm::CustomLabel() const
{
    if (m_page.formatIndex != kCustomEntry) {
        return QStringLiteral(" ");
    }
    return QStringLiteral("%1*%2").arg(OutputWidth()).arg(OutputHeight());
}

bool GroupPageForm::ShowsRefresh() const
{
    return HasRefreshAndLcd(m_modelCode) && m_page.formatIndex != kCustomEntry;
}

void GroupPageForm::Choose(int index)
{
    m_page.formatIndex = index;
    // Must come before the grid is resized: OutputWidth() and OutputHeight() read the timing that
    // this step replaces.
    TakeTableTiming();
    m_grid.SetOutputSize(OutputWidth(), OutputHeight());
}

void GroupPageForm::ChooseCustom(const TimingBlock& timing)
{
    m_page.formatIndex = kCustomEntry;
    m_page.timing = timing;
    m_grid.SetOutputSize(OutputWidth(), OutputHeight());
}

void GroupPageForm::SetRefresh(int refreshIndex)
{
    m_page.refreshIndex = refreshIndex;
    TakeTableTiming();
}

void GroupPageForm::TakeTableTiming()
{
    m_page = WithTableTiming(m_page);
}

bool GroupPageForm::SetRows(int rows)
{
    const bool accepted = m_grid.SetRows(rows);
    // A refused count leaves the grid as it was, so the selected index still names the same screen
    // and the selection stays.
    m_selected = m_selected && !accepted;
    return accepted;
}

bool GroupPageForm::SetColumns(int columns)
{
    const bool accepted = m_grid.SetColumns(columns);
    m_selected = m_selected && !accepted;
    return accepted;
}

std::optional<ScreenMessage> GroupPageForm::EditColumnWidth(int column, const QString& text)
{
    return m_grid.EditColumnWidth(column, text);
}

std::optional<ScreenMessage> GroupPageForm::EditRowHeight(int row, const QString& text)
{
    return m_grid.EditRowHeight(row, text);
}

QString GroupPageForm::CellText(const QString& format, int row, int column) const
{
    if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) {
        return {};
    }
    // Screens are numbered row by row: with 4 columns, row 1 and column 2 give index 6, shown as
    // screen 7.
    const int screen = row * Columns() + column;
    const GridScreenValues& grid = m_grid.Values();
    const std::array<QString, 4> values = {
        QString::number(screen + 1), grid.widthTexts[std::size_t(screen)],
        grid.heightTexts[std::size_t(screen)], QString::number(PortOf(screen))};
    return FillCellFormat(format, values);
}

void GroupPageForm::SelectScreen(int row, int column)
{
    m_selected = row >= 0 && row < Rows() && column >= 0 && column < Columns();
    if (m_selected) {
        m_selectedIndex = row * Columns() + column;
    }
}

// Bounded by the port table and not by the current grid, so a screen outside the grid still gives
// the port it keeps.
int GroupPageForm::PortOf(int screen) const
{
    return screen >= 0 && screen < GroupPage::kCells ? m_page.ports[std::size_t(screen)] : 0;
}

bool GroupPageForm::SetSelectedPort(const QString& entryText)
{
    const std::optional<int> port = PortOfEntry(entryText);
    // Both checks come before the store, so a refused entry leaves the old port in place.
    if (!m_selected || !port) {
        return false;
    }
    m_page.ports[std::size_t(m_selectedIndex)] = *port;
    return true;
}

GroupPage GroupPageForm::Page() const
{
    // The ports come along with this copy, including those of screens beyond the present grid; the
    // grid fields are then overwritten with the live ones.
    GroupPage page = m_page;
    const GridScreenValues& grid = m_grid.Values();
    page.rows = grid.rows;
    page.columns = grid.columns;
    page.cellWidthTexts = grid.widthTexts;
    page.cellHeightTexts = grid.heightTexts;
    return page;
}
