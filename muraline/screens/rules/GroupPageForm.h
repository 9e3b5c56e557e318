#pragma once

#include "device/ModelCode.h"
#include "screens/rules/GridScreenForm.h"
#include "screens/rules/GroupPage.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a screen-group page shows and how it reacts, apart from its widgets: the group's output
// resolution from its own list (19 fixed sizes with their timing, then the language file's
// entries, the first of them the custom size), its refresh and LCD mode, rows x columns within
// the cell limit with one width per column and one height per row (as the screen layout grid,
// with the output timing's active size as the output size), and the output port of each screen.
// Ports stay with their screen index when the grid changes.
class GroupPageForm
{
public:
    static constexpr int kCustomEntry = 19;
    static constexpr int kCustomMostHeight = 4000;

    // The widest custom size: 2048 for model codes 108 and 109, 4095 for the others.
    static int CustomMostWidth(ModelCode modelCode);
    // Model codes 106 to 109 choose the refresh rate and the LCD mode.
    static bool HasRefreshAndLcd(ModelCode modelCode);

    // The port list's entry of a port: the one whose text is exactly "Port <port>"; none when
    // the list has no such entry.
    static std::optional<int> EntryOfPort(const QStringList& portNames, int port);
    // The port an entry's text names: its number once the word "Port" and every blank are gone
    // ("Port 12" gives 12); none for text that names no port above 0.
    static std::optional<int> PortOfEntry(const QString& text);

    // Opens over the page's values. A fixed entry takes its timing from the table for the
    // refresh index; the custom and language entries keep the timing passed in.
    GroupPageForm(ModelCode modelCode, int cellLimit, const GroupPage& page,
                  const QStringList& languageEntries);

    const QStringList& Entries() const { return m_entries; }
    int ResolutionIndex() const { return m_page.formatIndex; }
    bool IsCustomEntry(int index) const { return index == kCustomEntry; }
    const TimingBlock& Timing() const { return m_page.timing; }
    int OutputWidth() const { return m_page.timing.activeWidth; }
    int OutputHeight() const { return m_page.timing.activeHeight; }
    // Label 1209: "W*H" of the active size while the custom entry is selected, " " otherwise.
    QString CustomLabel() const;
    // The refresh list is shown on models 106 to 109 while the entry is not the custom one.
    bool ShowsRefresh() const;
    bool ShowsLcdMode() const { return HasRefreshAndLcd(m_modelCode); }

    // A new entry other than the custom one: a fixed entry takes its timing, and every screen
    // takes the active size.
    void Choose(int index);
    // The custom entry, confirmed in the custom output format dialog with its timing.
    void ChooseCustom(const TimingBlock& timing);
    // A fixed entry takes the timing of the new refresh index; the others keep theirs.
    void SetRefresh(int refreshIndex);
    int RefreshIndex() const { return m_page.refreshIndex; }
    void SetLcdMode(bool on) { m_page.lcdMode = on; }
    bool LcdMode() const { return m_page.lcdMode; }

    // As the screen layout grid: refused below 1 or past the cell limit (and 256 screens);
    // otherwise every screen starts again at the active size and the selection is cleared.
    bool SetRows(int rows);
    bool SetColumns(int columns);
    int Rows() const { return m_grid.Rows(); }
    int Columns() const { return m_grid.Columns(); }
    // A header width or height above the active size is replaced by it with "HSizeLimitText"
    // or "VSizeLimitText".
    std::optional<ScreenMessage> EditColumnWidth(int column, const QString& text);
    std::optional<ScreenMessage> EditRowHeight(int row, const QString& text);
    QString ColumnHeader(int column) const { return m_grid.ColumnHeader(column); }
    QString RowHeader(int row) const { return m_grid.RowHeader(row); }
    // A screen's cell: format with four "%d" places, the screen number (from 1), its width,
    // height and output port.
    QString CellText(const QString& format, int row, int column) const;

    // A click on a screen selects it; a click elsewhere clears the selection.
    void SelectScreen(int row, int column);
    void ClearSelection() { m_selected = false; }
    bool HasSelection() const { return m_selected; }
    int SelectedIndex() const { return m_selectedIndex; }
    int PortOf(int screen) const;
    // The chosen port entry becomes the selected screen's port; false when no screen is
    // selected or the text names no port.
    bool SetSelectedPort(const QString& entryText);
    // New ports for every screen (Auto Map).
    void SetPorts(const std::array<int, GroupPage::kCells>& ports) { m_page.ports = ports; }

    // The page as edited.
    GroupPage Page() const;

private:
    void TakeTableTiming();

    ModelCode m_modelCode;
    GroupPage m_page;
    GridScreenForm m_grid;
    QStringList m_entries;
    bool m_selected = false;
    int m_selectedIndex = 0;
};
