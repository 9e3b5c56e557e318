/*
 * Holds the state of a screen grid while it is edited and works out what each edit changes.
 * Per-screen values lie in flat arrays indexed by row * columns + column, so an index means
 * another place once the column count changes. Choosing an output size or a new row or column
 * count rewrites the size texts, and a header edit rewrites one column or row of them. Brightness
 * and gap edits update the state and return the frame text; sending it is left to the caller.
 */
#include "screens/rules/GridScreenForm.h"

#include "link/protocol/FrameWriter.h"
#include "models/SpliceFormats.h"
#include "screens/rules/CellFormat.h"
#include "screens/rules/ResolutionNames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kBrightnessCommand = 0x20;
constexpr int kAllScreens = 0x10;
constexpr int kAllChannels = 0x07;

// Text that is no whole number, the empty text included, counts as 0, so a screen without a stored
// brightness shows level 0.
int Number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

int GridScreenForm::CustomMostWidth(ModelCode modelCode)
{
    return modelCode == 103 || modelCode == 104 ? 2048 : 4095;
}

bool GridScreenForm::HidesGaps(ModelCode modelCode)
{
    return modelCode >= 103 && modelCode <= 109;
}

GridScreenForm::GridScreenForm(const GridScreenValues& values, const QStringList& languageEntries)
    : m_values(values)
{
    // A position in this list is the resolution index, so the fixed names must come first and the
    // language entries after them.
    for (const char* name : ResolutionNames::Names(ResolutionList::K)) {
        m_entries.append(QLatin1String(name));
    }
    m_entries.append(languageEntries);
    // Only the output size is taken here. The screens' size texts are not reset, so the sizes
    // passed in survive the opening.
    TakeFormatSize(m_values.resolutionIndex);
    // SetCount relies on this range: a grid within the limit never needs more than the 256 entries
    // of the arrays, and a limit of 0 or less still allows one screen.
    m_values.cellLimit = std::clamp(m_values.cellLimit, 1, GridScreenValues::kCells);
    // Screen 0 matches the initial m_selectedIndex, although nothing counts as selected yet.
    ShowLevelsOf(0);
}

QString GridScreenForm::CustomLabel() const
{
    if (m_values.resolutionIndex != kCustomEntry) {
        return QStringLiteral(" ");
    }
    return QStringLiteral("%1*%2").arg(m_values.outputWidth).arg(m_values.outputHeight);
}

void GridScreenForm::Choose(int index)
{
    m_values.resolutionIndex = index;
    TakeFormatSize(index);
    // The output size must be up to date by now, because it is copied into the texts. All 256
    // entries take it, including those beyond the present grid.
    ResetSizes(GridScreenValues::kCells);
}

void GridScreenForm::ChooseCustom(int width, int height)
{
    m_values.resolutionIndex = kCustomEntry;
    SetOutputSize(width, height);
}

void GridScreenForm::SetOutputSize(int width, int height)
{
    m_values.outputWidth = width;
    m_values.outputHeight = height;
    ResetSizes(GridScreenValues::kCells);
}

void GridScreenForm::TakeFormatSize(int index)
{
    // An index without a size of its own leaves the output size as it was.
    if (const std::optional<QSize> size = SpliceFormatSize(index)) {
        m_values.outputWidth = size->width();
        m_values.outputHeight = size->height();
    }
}

void GridScreenForm::ResetSizes(int screens)
{
    const QString width = QString::number(m_values.outputWidth);
    const QString height = QString::number(m_values.outputHeight);
    for (int screen = 0; screen < screens; ++screen) {
        m_values.widthTexts[std::size_t(screen)] = width;
        m_values.heightTexts[std::size_t(screen)] = height;
    }
}

// count refers to the rows or the columns inside m_values and other is the opposite count. With a
// limit of 16 and 4 columns, 4 rows pass (16 screens) and 5 are refused (20).
bool GridScreenForm::SetCount(int& count, int other, int value)
{
    if (value < 1 || value * other > m_values.cellLimit) {
        return false;
    }
    // Stored before the reset, which reads the new count back through rows * columns.
    count = value;
    ResetSizes(m_values.rows * m_values.columns);
    // The old index may name another place in the new grid, so the selection goes; m_selectedIndex
    // and the shown levels stay.
    m_selected = false;
    return true;
}

bool GridScreenForm::SetRows(int rows)
{
    return SetCount(m_values.rows, m_values.columns, rows);
}

bool GridScreenForm::SetColumns(int columns)
{
    return SetCount(m_values.columns, m_values.rows, columns);
}

std::optional<ScreenMessage> GridScreenForm::EditLine(bool column, int line, const QString& text)
{
    const int lines = column ? m_values.columns : m_values.rows;
    bool ok = false;
    int size = text.toInt(&ok);
    // The line is checked against the grid before it is used to form an index below.
    if (line < 0 || line >= lines || !ok || size < 1) {
        return std::nullopt;
    }
    std::optional<ScreenMessage> message;
    const int most = column ? m_values.outputWidth : m_values.outputHeight;
    if (size > most) {
        message = ScreenMessage{column ? QStringLiteral("HSizeLimitText")
                                       : QStringLiteral("VSizeLimitText"),
                                QString()};
        // The edit still goes through with the limit as its size; the message only reports the
        // replacement.
        size = most;
    }
    auto& texts = column ? m_values.widthTexts : m_values.heightTexts;
    const int across = column ? m_values.rows : m_values.columns;
    for (int other = 0; other < across; ++other) {
        // A column is walked down its rows and a row along its columns. In a grid of 2 rows and 3
        // columns, column 1 covers screens 1 and 4, and row 1 covers screens 3, 4 and 5.
        const int screen =
            column ? other * m_values.columns + line : line * m_values.columns + other;
        // The number is written back, not the typed text, so "007" is stored as "7".
        texts[std::size_t(screen)] = QString::number(size);
    }
    return message;
}

std::optional<ScreenMessage> GridScreenForm::EditColumnWidth(int column, const QString& text)
{
    return EditLine(true, column, text);
}

std::optional<ScreenMessage> GridScreenForm::EditRowHeight(int row, const QString& text)
{
    return EditLine(false, row, text);
}

QString GridScreenForm::ColumnHeader(int column) const
{
    if (column < 0 || column >= m_values.columns) {
        return {};
    }
    return m_values.widthTexts[std::size_t(column)];
}

QString GridScreenForm::RowHeader(int row) const
{
    if (row < 0 || row >= m_values.rows) {
        return {};
    }
    // The last screen of the row: with 3 columns, row 1 reads index 1 * 3 + 3 - 1 = 5.
    return m_values.heightTexts[std::size_t(row * m_values.columns + m_values.columns - 1)];
}

QString GridScreenForm::CellText(const QString& format, int row, int column) const
{
    if (row < 0 || row >= m_values.rows || column < 0 || column >= m_values.columns) {
        return {};
    }
    const auto screen = std::size_t(row * m_values.columns + column);
    // The order has to match the six places of the format.
    const std::array<QString, 6> values = {
        QString::number(screen + 1), m_values.widthTexts[screen], m_values.heightTexts[screen],
        m_values.redTexts[screen],   m_values.greenTexts[screen], m_values.blueTexts[screen]};
    return FillCellFormat(format, values);
}

void GridScreenForm::SelectScreen(int row, int column)
{
    if (row < 0 || row >= m_values.rows || column < 0 || column >= m_values.columns) {
        m_selected = false;
        return;
    }
    m_selected = true;
    m_selectedIndex = row * m_values.columns + column;
    // The levels loaded here are what ChangeLevel compares with, so setting an edit to the value
    // just shown is refused there and gives no frame.
    ShowLevelsOf(m_selectedIndex);
}

void GridScreenForm::ShowLevelsOf(int screen)
{
    for (const ColourChannel channel :
         {ColourChannel::Red, ColourChannel::Green, ColourChannel::Blue}) {
        m_levels[std::size_t(channel)] = Number(Texts(channel)[std::size_t(screen)]);
    }
}

// Returns a reference, so ChangeLevel writes the stored texts through it.
std::array<QString, GridScreenValues::kCells>& GridScreenForm::Texts(ColourChannel channel)
{
    switch (channel) {
    case ColourChannel::Green:
        return m_values.greenTexts;
    case ColourChannel::Blue:
        return m_values.blueTexts;
    case ColourChannel::Red:
        break;
    }
    return m_values.redTexts;
}

GridScreenForm::Change GridScreenForm::ChangeLevel(ColourChannel channel, int value)
{
    int& level = m_levels[std::size_t(channel)];
    // This compares with the level shown, which can differ from the texts of the screens about to
    // be set.
    if (value < 0 || value > kMostLevel || value == level) {
        return {};
    }
    level = value;
    // Only red leads the other channels; a green or blue change stays on its own channel even with
    // sync RGB on.
    const bool allChannels = channel == ColourChannel::Red && m_syncRgb;
    std::vector<ColourChannel> channels = {channel};
    if (allChannels) {
        channels = {ColourChannel::Red, ColourChannel::Green, ColourChannel::Blue};
        m_levels.fill(value);
    }
    // The range is half open: 0 to 256 with sync brightness, otherwise just the selected screen.
    const int first = m_values.syncBrightness ? 0 : m_selectedIndex;
    const int end = m_values.syncBrightness ? GridScreenValues::kCells : m_selectedIndex + 1;
    // Without a target the new level stays in the edits, but no text is stored and no frame is
    // given.
    if (!m_values.syncBrightness && !m_selected) {
        return {true, QString()};
    }
    const QString text = QString::number(value);
    // The device sets every screen the frame names: it must go whenever one of them held
    // another value, not only when the reference screen did.
    bool differs = false;
    for (const ColourChannel set : channels) {
        auto& texts = Texts(set);
        for (int screen = first; screen < end; ++screen) {
            QString& stored = texts[std::size_t(screen)];
            // Texts are compared, not numbers: an empty text differs from "0", so setting 0 there
            // still gives a frame.
            differs = differs || stored != text;
            stored = text;
        }
    }
    if (!differs) {
        return {true, QString()};
    }
    // The enum counts from 0 and the modes from 1, so green is 2. With sync brightness green
    // becomes 0x12 and all three channels 0x17.
    int mode = allChannels ? kAllChannels : int(channel) + 1;
    if (m_values.syncBrightness) {
        mode += kAllScreens;
    }
    return {true, GridScreenFrames::Brightness(mode, m_selectedIndex, value)};
}

GridScreenForm::Change GridScreenForm::ChangeGap(bool horizontal, int value)
{
    int& gap = horizontal ? m_values.gapHorizontal : m_values.gapVertical;
    if (HidesGaps(m_values.modelCode) || value < 0 || value > kMostLevel) {
        return {};
    }
    // An unchanged gap is accepted without a frame, whereas ChangeLevel refuses an unchanged
    // level.
    if (value == gap) {
        return {true, QString()};
    }
    gap = value;
    // The frame carries both gaps, so the one not edited is sent along with its present value.
    return {true, GridScreenFrames::Gaps(m_values.gapHorizontal, m_values.gapVertical)};
}

namespace GridScreenFrames {

QString Brightness(int mode, int screen, int level)
{
    return FrameWriter()
        .U8(0xE9)
        .U8(mode)
        .U8(kBrightnessCommand)
        .U8(screen)
        .U8(level)
        .Seal()
        .FrameText();
}

// Group 3 gives the unit (3 - 1) * 16 + 1 = 33, which is 0x21.
QString Gaps(int horizontal, int vertical, int group)
{
    return FrameWriter()
        .U8(0xE9)
        .U8((group - 1) * 16 + 1)
        .U8(0x14)
        .U8(horizontal)
        .U8(vertical)
        .Seal()
        .FrameText();
}

} // namespace GridScreenFrames
