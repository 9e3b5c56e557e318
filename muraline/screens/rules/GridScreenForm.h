#pragma once

#include "device/ModelCode.h"
#include "screens/rules/ScreenSizeForm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the screen layout grid dialog works on. The opener fills it before showing the dialog;
// after OK it reads the grid (rows to height texts), and after OK or Cancel alike the gaps, the
// sync flag and the brightness, which the device already has.
struct GridScreenValues
{
    static constexpr int kCells = 256;

    ModelCode modelCode = kNoModelCode;
    int rows = 1;
    int columns = 1;
    int resolutionIndex = 0; // 0 to 17 fixed sizes, 18 custom, then the language file's entries
    int outputWidth = 1920;
    int outputHeight = 1080;
    int cellLimit = 1; // most screens of the wall
    std::array<QString, kCells> widthTexts;
    std::array<QString, kCells> heightTexts;
    int gapHorizontal = 0;
    int gapVertical = 0;
    bool syncBrightness = false;
    std::array<QString, kCells> redTexts;
    std::array<QString, kCells> greenTexts;
    std::array<QString, kCells> blueTexts;
};

// The brightness channels of a screen.
enum class ColourChannel
{
    Red,
    Green,
    Blue
};

// What the screen layout grid dialog shows and how it reacts, apart from its widgets: the
// output resolution, rows x columns within the cell limit, one width per column and one height
// per row, the screen selected in the grid, and the brightness and gap edits that the device
// takes at once. Screens are numbered row by row from 0; per-screen values are decimal texts.
class GridScreenForm
{
public:
    static constexpr int kCustomEntry = 18;
    static constexpr int kMostCount = 999; // the row and column edits' range
    static constexpr int kMostLevel = 255; // brightness and gaps
    static constexpr int kCustomMostHeight = 4000;

    // The widest custom size: 2048 for model codes 103 and 104, 4095 for the others.
    static int CustomMostWidth(ModelCode modelCode);
    // Model codes 103 to 109 have no gap controls.
    static bool HidesGaps(ModelCode modelCode);

    // Opens over the opener's values; languageEntries follow the 18 fixed sizes (the first is
    // the custom entry). A fixed entry takes its own size; the others keep the size passed in.
    GridScreenForm(const GridScreenValues& values, const QStringList& languageEntries);

    const QStringList& Entries() const { return m_entries; }
    int ResolutionIndex() const { return m_values.resolutionIndex; }
    int OutputWidth() const { return m_values.outputWidth; }
    int OutputHeight() const { return m_values.outputHeight; }
    int Rows() const { return m_values.rows; }
    int Columns() const { return m_values.columns; }
    // Label 1209: "W*H" while the custom entry is selected, " " otherwise.
    QString CustomLabel() const;

    bool IsCustomEntry(int index) const { return index == kCustomEntry; }
    // A new entry other than the custom one: every screen takes the output size, which is the
    // entry's own for a fixed entry and stays for a language entry.
    void Choose(int index);
    // The custom entry, confirmed in the custom output format dialog with width x height.
    void ChooseCustom(int width, int height);
    // A new output size that does not come from this form's list (the screen-group pages keep
    // their own list and open the form with resolution index -1): every screen takes it.
    void SetOutputSize(int width, int height);

    // The operator typed a row or column count. Refused (false, nothing changes) below 1 or when
    // rows x columns would pass the cell limit or the 256 screens; otherwise every screen of the
    // grid starts again at the output size and the selection is cleared.
    bool SetRows(int rows);
    bool SetColumns(int columns);

    // A width typed into column c's header, or a height into row r's: above the output size it
    // is replaced by the output size with "HSizeLimitText" or "VSizeLimitText"; every screen of
    // the column (row) takes it. Text that is no number, or below 1, changes nothing.
    std::optional<ScreenMessage> EditColumnWidth(int column, const QString& text);
    std::optional<ScreenMessage> EditRowHeight(int row, const QString& text);

    // Column c shows the width of its screen in row 0, row r the height of its last screen.
    QString ColumnHeader(int column) const;
    QString RowHeader(int row) const;
    // A screen's cell: format with six "%d" places, the screen number (from 1), its width,
    // height, red, green and blue.
    QString CellText(const QString& format, int row, int column) const;

    // A click on a screen selects it and shows its brightness in the edits (nothing is stored or
    // sent); a click elsewhere clears the selection, but the screen index stays for the frames.
    void SelectScreen(int row, int column);
    void ClearSelection() { m_selected = false; }
    bool HasSelection() const { return m_selected; }
    int SelectedIndex() const { return m_selectedIndex; }

    bool SyncBrightness() const { return m_values.syncBrightness; }
    void SetSyncBrightness(bool on) { m_values.syncBrightness = on; }
    bool SyncRgb() const { return m_syncRgb; }
    void SetSyncRgb(bool on) { m_syncRgb = on; }
    // The red edit is usable with sync brightness or a screen selected; green and blue also need
    // sync RGB off.
    bool RedEnabled() const { return m_values.syncBrightness || m_selected; }
    bool GreenBlueEnabled() const { return RedEnabled() && !m_syncRgb; }

    // The value an edit shows.
    int Level(ColourChannel channel) const { return m_levels[std::size_t(channel)]; }
    int Gap(bool horizontal) const
    {
        return horizontal ? m_values.gapHorizontal : m_values.gapVertical;
    }

    // The frame text of an accepted edit, empty when nothing is to be sent; refused when the
    // value was put back.
    struct Change
    {
        bool accepted = false;
        QString frame;
    };

    // The operator set a channel's edit to value. Outside 0 to 255, or the value it showed, is
    // refused. With sync brightness every screen takes it, otherwise the selected screen; with
    // sync RGB red sets green and blue too. The frame goes when a screen it sets held another
    // value.
    Change ChangeLevel(ColourChannel channel, int value);
    // The operator set a gap edit to value: outside 0 to 255, or on a model without gap
    // controls, is refused; a new value gives the gap frame with both gaps.
    Change ChangeGap(bool horizontal, int value);

    const GridScreenValues& Values() const { return m_values; }

private:
    void TakeFormatSize(int index);
    void ResetSizes(int screens);
    bool SetCount(int& count, int other, int value);
    std::optional<ScreenMessage> EditLine(bool column, int line, const QString& text);
    std::array<QString, GridScreenValues::kCells>& Texts(ColourChannel channel);
    void ShowLevelsOf(int screen);

    GridScreenValues m_values;
    QStringList m_entries;
    bool m_syncRgb = true;
    bool m_selected = false;
    int m_selectedIndex = 0;
    std::array<int, 3> m_levels = {};
};

namespace GridScreenFrames {

// E9, mode, 20, screen, level: one screen's brightness (mode 01 red, 02 green, 03 blue, 07 all
// three), every screen's with 0x10 added to the mode.
QString Brightness(int mode, int screen, int level);
// E9, unit, 14, horizontal gap, vertical gap: the seam gaps of screen group group (1 to 8), whose
// number less one is the unit's high four bits over a low 1 (0x01, 0x11 ... 0x71). The grid
// dialog's wall is group 1.
QString Gaps(int horizontal, int vertical, int group = 1);

} // namespace GridScreenFrames
