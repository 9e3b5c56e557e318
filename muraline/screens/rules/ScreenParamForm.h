#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ScreenBudget.h"
#include "screens/rules/ScreenSizeForm.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the screen parameter dialog shows and how it reacts, apart from its widgets: the output
// resolution list and size, the refresh choice, the grid of up to 16 screens with one width per
// column and one height per row, the model's automatic reduction and its OK check.
class ScreenParamForm
{
public:
    static constexpr int kCustomEntry = 19;
    static constexpr int kMostCount = 999; // the row and column edits' range
    static constexpr int kCustomMostWidth = 4095;
    static constexpr int kCustomMostHeight = 4000;

    // Whether the model code opens this dialog.
    static bool Serves(ModelCode modelCode);

    // Opens over the opener's values; languageEntries follow the built-in list on the models
    // with the long list (the first is the custom entry). Rows and columns are brought within
    // 1 and the cell limit (at most 16).
    ScreenParamForm(const ScreenDialogValues& values, const QStringList& languageEntries);

    // 3100 and 3150: rows and columns are edited, the screens keep the output size (the grid's
    // headers are read-only), and there is no refresh list.
    bool EditsGrid() const { return m_editsGrid; }
    const QStringList& Entries() const { return m_entries; }
    int ResolutionIndex() const { return m_index; }
    int OutputWidth() const { return m_outputWidth; }
    int OutputHeight() const { return m_outputHeight; }
    int RefreshIndex() const { return m_refreshIndex; }
    void SetRefreshIndex(int index) { m_refreshIndex = index; }
    int Rows() const { return m_wall.rows; }
    int Columns() const { return m_wall.columns; }
    int CellLimit() const { return m_cellLimit; }
    const ScreenWall& Wall() const { return m_wall; }
    // Label 1209: "W*H" while the custom entry is selected, " " otherwise.
    QString CustomLabel() const;

    // Whether choosing index opens the custom output format dialog first.
    bool IsCustomEntry(int index) const;
    // A new resolution entry: every screen takes its size (entries without one keep the output
    // size), then the model's reduction runs. A reduction that would leave a screen without
    // pixels is refused with the limit message and everything stays as it was.
    std::optional<ScreenMessage> Choose(int index);
    // The custom entry, confirmed with width x height.
    std::optional<ScreenMessage> ChooseCustom(int index, int width, int height);

    // The operator typed rows or columns. Refused (false, nothing changes) for text that is no
    // number, a count below 1, or a grid beyond the cell limit; otherwise every screen of the
    // grid starts again at the output size.
    bool SetRows(const QString& text);
    bool SetColumns(const QString& text);

    // A width typed into column c's header (a height into row r's): above the output size it is
    // clipped, with its message; every screen of the column (row) takes it. Text that is no
    // number or below 1 changes nothing, as does any header of the models that edit the grid.
    std::optional<ScreenMessage> EditColumnWidth(int column, const QString& text);
    std::optional<ScreenMessage> EditRowHeight(int row, const QString& text);

    // The header texts: column c shows screen c's width, row r the height of the row's last
    // screen.
    QString ColumnHeader(int column) const;
    QString RowHeader(int row) const;
    // A data cell's text: format with its "%d" places filled by the screen number (from 1), its
    // width and its height; nothing else of format is read.
    QString CellText(const QString& format, int row, int column) const;

    // The message that keeps the dialog open at OK, or nothing.
    std::optional<ScreenMessage> CheckOk() const;

    // The result in the opener's fields.
    void Store(ScreenDialogValues& values) const;

private:
    bool SetCount(int& count, int other, const QString& text);
    void ResetScreens(int count);
    std::optional<ScreenMessage> Apply(int index, int width, int height);

    ModelCode m_modelCode;
    bool m_editsGrid;
    QStringList m_entries;
    int m_builtIns;
    int m_index;
    int m_outputWidth;
    int m_outputHeight;
    int m_refreshIndex;
    int m_cellLimit;
    ScreenWall m_wall;
};
