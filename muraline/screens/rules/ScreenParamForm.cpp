/*
 * Turns the opener's values into an editable wall of screens and writes the result back. The
 * constructor builds the entry list and fits the grid into the cell limit; after that, resolution
 * choices go through Apply, row and column counts through SetCount, and size edits write straight
 * into one column or row. They share m_wall, whose texts are numbered with the current column
 * count, and the output size, which caps the size edits. Store copies the state out without
 * checking it, so CheckOk has to be asked first.
 */
#include "screens/rules/ScreenParamForm.h"

#include "screens/rules/CellFormat.h"
#include "screens/rules/ResolutionNames.h"
#include "screens/rules/ScreenMembers.h"

#include <algorithm>

namespace {

constexpr ModelCode k3100 = 23;
constexpr ModelCode k3150 = 27;
constexpr std::array<ModelCode, 13> kServed = {20, 21, 22, 23, 24, 25, 26, 27, 30, 33, 34, 35, 36};

// Keeps "no number" apart from a typed 0: empty text, "2.5" or a value too large for int gives
// nothing, while "0" gives 0 and is turned down by the callers' own range checks.
std::optional<int> Count(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

bool ScreenParamForm::Serves(ModelCode modelCode)
{
    return std::find(kServed.begin(), kServed.end(), modelCode) != kServed.end();
}

ScreenParamForm::ScreenParamForm(const ScreenDialogValues& values,
                                 const QStringList& languageEntries)
    : m_modelCode(values.modelCode),
      m_editsGrid(values.modelCode == k3100 || values.modelCode == k3150),
      m_index(values.resolutionIndex), m_outputWidth(values.outputWidth),
      m_outputHeight(values.outputHeight), m_refreshIndex(values.frameRateChoice)
{
    const std::span<const char* const> builtIns =
        ResolutionNames::NamesFor(ResolutionUser::ScreenParameters, m_modelCode);
    // Marks where the entry list changes: below it an index has a size in its name, from it on the
    // entries come from the language file and keep the output size.
    m_builtIns = static_cast<int>(builtIns.size());
    for (const char* name : builtIns) {
        m_entries.append(QLatin1String(name));
    }
    if (!m_editsGrid) {
        m_entries.append(languageEntries);
    }
    // The size in a built-in name overrides the opener's output size. For any other index the
    // opener's size stays, as it is the only source of a custom size.
    if (m_index >= 0 && m_index < m_builtIns) {
        const QSize size = ScreenMembers::EntrySize(builtIns[static_cast<std::size_t>(m_index)]);
        m_outputWidth = size.width();
        m_outputHeight = size.height();
    }
    // A cell count of 0 or less sets no limit of its own, so the 16 places of the arrays decide.
    // The limit is therefore 1 to 16.
    m_cellLimit = values.cellCount > 0 ? std::min(values.cellCount, ScreenWall::kScreens)
                                       : ScreenWall::kScreens;
    // Columns are held first and rows get what is left: with limit 16, 5 columns and 9 rows become
    // 5 columns and 16 / 5 = 3 rows. As columns do not exceed the limit, the quotient is at least
    // 1, which std::clamp needs for its upper bound.
    m_wall.columns = std::clamp(values.columns, 1, m_cellLimit);
    m_wall.rows = std::clamp(values.rows, 1, m_cellLimit / m_wall.columns);
    // All 16 texts are taken over, including those outside the grid, so that Store can hand them
    // back.
    for (int screen = 0; screen < ScreenWall::kScreens; ++screen) {
        m_wall.widths[static_cast<std::size_t>(screen)] = values.cellWidthTexts[screen];
        m_wall.heights[static_cast<std::size_t>(screen)] = values.cellHeightTexts[screen];
    }
}

QString ScreenParamForm::CustomLabel() const
{
    return IsCustomEntry(m_index) ? QStringLiteral("%1*%2").arg(m_outputWidth).arg(m_outputHeight)
                                  : QStringLiteral(" ");
}

bool ScreenParamForm::IsCustomEntry(int index) const
{
    return index == kCustomEntry && index < m_entries.size();
}

std::optional<ScreenMessage> ScreenParamForm::Choose(int index)
{
    if (index < 0 || index >= m_entries.size()) {
        return std::nullopt;
    }
    if (index < m_builtIns) {
        const QSize size = ScreenMembers::EntrySize(ResolutionNames::NamesFor(
            ResolutionUser::ScreenParameters, m_modelCode)[static_cast<std::size_t>(index)]);
        return Apply(index, size.width(), size.height());
    }
    return Apply(index, m_outputWidth, m_outputHeight);
}

std::optional<ScreenMessage> ScreenParamForm::ChooseCustom(int index, int width, int height)
{
    return Apply(index, width, height);
}

// Works on a copy of the wall and takes it over only after the reduction has accepted it, so a
// refusal leaves the entry, the output size and the wall together in their old state.
std::optional<ScreenMessage> ScreenParamForm::Apply(int index, int width, int height)
{
    ScreenWall wall = m_wall;
    wall.widths.fill(QString::number(width));
    wall.heights.fill(QString::number(height));
    if (ScreenBudget::Reduce(m_modelCode, width, height, wall) ==
        ScreenBudget::Reduction::Refused) {
        // The refused copy still has every screen at the new size, so the check reports on the
        // wall that was asked for, not on the one kept in m_wall.
        return ScreenBudget::CheckOk(m_modelCode, wall);
    }
    m_wall = wall;
    m_index = index;
    m_outputWidth = width;
    m_outputHeight = height;
    return std::nullopt;
}

bool ScreenParamForm::SetRows(const QString& text)
{
    return SetCount(m_wall.rows, m_wall.columns, text);
}

bool ScreenParamForm::SetColumns(const QString& text)
{
    return SetCount(m_wall.columns, m_wall.rows, text);
}

// Takes count as a reference into m_wall, so the product passed to ResetScreens already uses the
// new value. The test against kMostCount comes before the multiplication and keeps it small: at
// most 999 * 16 = 15984. With 4 columns and limit 16, "4" rows is accepted and "5" (20 screens) is
// not.
bool ScreenParamForm::SetCount(int& count, int other, const QString& text)
{
    const std::optional<int> value = Count(text);
    if (!value || *value < 1 || *value > kMostCount || *value * other > m_cellLimit) {
        return false;
    }
    count = *value;
    // A new column count moves screens to other rows (screen 2 starts row 1 with 2 columns but
    // ends row 0 with 3), so old sizes would land in the wrong place.
    ResetScreens(m_wall.rows * m_wall.columns);
    return true;
}

void ScreenParamForm::ResetScreens(int count)
{
    for (int screen = 0; screen < count; ++screen) {
        m_wall.widths[static_cast<std::size_t>(screen)] = QString::number(m_outputWidth);
        m_wall.heights[static_cast<std::size_t>(screen)] = QString::number(m_outputHeight);
    }
}

std::optional<ScreenMessage> ScreenParamForm::EditColumnWidth(int column, const QString& text)
{
    const std::optional<int> value = Count(text);
    if (m_editsGrid || !value || *value < 1 || column < 0 || column >= m_wall.columns) {
        return std::nullopt;
    }
    std::optional<ScreenMessage> message;
    int width = *value;
    if (width > m_outputWidth) {
        message = ScreenMessage{QStringLiteral("HSizeLimitText"), {}};
        width = m_outputWidth;
    }
    // Screens of one column lie m_wall.columns apart: in a grid of 2 rows and 3 columns, column 1
    // is screens 1 and 4.
    for (int row = 0; row < m_wall.rows; ++row) {
        m_wall.widths[static_cast<std::size_t>(row * m_wall.columns + column)] =
            QString::number(width);
    }
    return message;
}

std::optional<ScreenMessage> ScreenParamForm::EditRowHeight(int row, const QString& text)
{
    const std::optional<int> value = Count(text);
    if (m_editsGrid || !value || *value < 1 || row < 0 || row >= m_wall.rows) {
        return std::nullopt;
    }
    std::optional<ScreenMessage> message;
    int height = *value;
    if (height > m_outputHeight) {
        message = ScreenMessage{QStringLiteral("VSizeLimitText"), {}};
        height = m_outputHeight;
    }
    // Screens of one row are neighbours: with 3 columns, row 1 is screens 3, 4 and 5.
    for (int column = 0; column < m_wall.columns; ++column) {
        m_wall.heights[static_cast<std::size_t>(row * m_wall.columns + column)] =
            QString::number(height);
    }
    return message;
}

QString ScreenParamForm::ColumnHeader(int column) const
{
    return column >= 0 && column < m_wall.columns ? m_wall.widths[static_cast<std::size_t>(column)]
                                                  : QString();
}

QString ScreenParamForm::RowHeader(int row) const
{
    if (row < 0 || row >= m_wall.rows) {
        return {};
    }
    // With 3 columns, row 1 reads screen 1 * 3 + 3 - 1 = 5.
    return m_wall.heights[static_cast<std::size_t>(row * m_wall.columns + m_wall.columns - 1)];
}

QString ScreenParamForm::CellText(const QString& format, int row, int column) const
{
    if (row < 0 || row >= m_wall.rows || column < 0 || column >= m_wall.columns) {
        return {};
    }
    const auto screen = static_cast<std::size_t>(row * m_wall.columns + column);
    // The order is the order in which the places of the format are filled: number, width, height.
    const std::array<QString, 3> values = {QString::number(screen + 1), m_wall.widths[screen],
                                           m_wall.heights[screen]};
    return FillCellFormat(format, values);
}

std::optional<ScreenMessage> ScreenParamForm::CheckOk() const
{
    return ScreenBudget::CheckOk(m_modelCode, m_wall);
}

void ScreenParamForm::Store(ScreenDialogValues& values) const
{
    values.resolutionIndex = m_index;
    values.outputWidth = m_outputWidth;
    values.outputHeight = m_outputHeight;
    values.frameRateChoice = m_refreshIndex;
    values.rows = m_wall.rows;
    values.columns = m_wall.columns;
    for (int screen = 0; screen < ScreenWall::kScreens; ++screen) {
        values.cellWidthTexts[screen] = m_wall.widths[static_cast<std::size_t>(screen)];
        values.cellHeightTexts[screen] = m_wall.heights[static_cast<std::size_t>(screen)];
    }
}
