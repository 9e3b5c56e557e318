/*
 * Edits a wall of screens: output resolution, rows and columns, single widths and heights, gaps
 * and colour levels. GridScreenForm holds the values and rules; the handlers pass each input to it
 * and then redraw the edits, the grid or one cell from its answer, so a refused input disappears
 * again. Gap and level changes also yield a frame that goes to the device at once through Send,
 * while resolution, count and size changes stay in the form. The constructor needs a fixed order:
 * controls, language, form, values, and signals last.
 */
#include "screens/dialogs/CGridCtrlScreenDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/LanguageList.h"
#include "screens/dialogs/ScreenGrid.h"
#include "screens/dialogs/SizeEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kResolutionList = 1;
// The channel value is used as the index into m_levels, so Build() has to fill that array in red,
// green, blue order.
constexpr std::array<ColourChannel, 3> kChannels = {ColourChannel::Red, ColourChannel::Green,
                                                    ColourChannel::Blue};

} // namespace

CGridCtrlScreenDlg::CGridCtrlScreenDlg(int language, const GridScreenValues& values,
                                       const DeviceLinkRef& link, QWidget* parent)
    : IdDialog(IDD, parent), m_language(language), m_link(link)
{
    // The controls come first, since the language texts are applied to them by identifier; the
    // form comes after the language, since its resolution entries are read from the language
    // texts.
    Build();
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, IDC_HINT, IDC_GAP_H_LABEL, IDC_GAP_V_LABEL,
                                 IDC_SYNC_BRIGHTNESS, IDC_SYNC_RGB, IDOK, IDCANCEL});
    // The pattern of the text in a grid cell. The fallback has three lines with six number places.
    m_cellFormat = m_texts.GetLangString(LanguageSection(), QStringLiteral("Format"));
    if (m_cellFormat.isEmpty()) {
        m_cellFormat = QStringLiteral("%d\n%d*%d\nR:%d G:%d B:%d");
    }
    m_form = std::make_unique<GridScreenForm>(
        values, LanguageListEntries(m_texts, LanguageSection(), kResolutionList));
    m_resolutions->addItems(m_form->Entries());
    const int index = m_form->ResolutionIndex();
    // An index outside the list selects nothing instead of some unrelated entry.
    m_resolutions->setCurrentIndex(index >= 0 && index < m_resolutions->count() ? index : -1);
    m_customLabel->setText(m_form->CustomLabel());
    m_syncBrightness->setChecked(m_form->SyncBrightness());
    m_syncRgb->setChecked(m_form->SyncRgb());

    SizeEdit::Bind(m_rows.edit, m_rows.spin, GridScreenForm::kMostCount,
                   QString::number(m_form->Rows()));
    SizeEdit::Bind(m_columns.edit, m_columns.spin, GridScreenForm::kMostCount,
                   QString::number(m_form->Columns()));
    SizeEdit::Bind(m_gapH.edit, m_gapH.spin, GridScreenForm::kMostLevel,
                   QString::number(m_form->Gap(true)));
    SizeEdit::Bind(m_gapV.edit, m_gapV.spin, GridScreenForm::kMostLevel,
                   QString::number(m_form->Gap(false)));
    for (const ColourChannel channel : kChannels) {
        const NumberEdit& level = m_levels[std::size_t(channel)];
        SizeEdit::Bind(level.edit, level.spin, GridScreenForm::kMostLevel,
                       QString::number(m_form->Level(channel)));
    }
    ApplyEnabling();
    FillGrid();
    // The gap controls are hidden, not left out, so ShowGaps() and the connections below work for
    // every model.
    if (GridScreenForm::HidesGaps(values.modelCode)) {
        for (const int id : {IDC_GAP_H, IDC_GAP_V, IDC_GAP_H_SPIN, IDC_GAP_V_SPIN, IDC_GAP_H_LABEL,
                             IDC_GAP_V_LABEL}) {
            Control<QWidget>(id)->hide();
        }
    }

    // activated comes only from the operator, and also when the current entry is picked again. The
    // custom entry can thus be reopened to change its size, and setCurrentIndex() in the handler
    // does not call it again.
    connect(m_resolutions, &QComboBox::activated, this, &CGridCtrlScreenDlg::OnResolution);
    // textEdited is not emitted by setText(), so putting a value back into an edit does not count
    // as typing.
    connect(m_rows.edit, &QLineEdit::textEdited, this, [this] { OnCountTyped(true); });
    connect(m_columns.edit, &QLineEdit::textEdited, this, [this] { OnCountTyped(false); });
    connect(m_gapH.edit, &QLineEdit::textEdited, this, [this] { OnGapTyped(true); });
    connect(m_gapV.edit, &QLineEdit::textEdited, this, [this] { OnGapTyped(false); });
    // An edit left empty shows its value again once the operator moves on.
    for (QLineEdit* edit : {m_rows.edit, m_columns.edit}) {
        connect(edit, &QLineEdit::editingFinished, this, &CGridCtrlScreenDlg::ShowCounts);
    }
    for (QLineEdit* edit : {m_gapH.edit, m_gapV.edit}) {
        connect(edit, &QLineEdit::editingFinished, this, &CGridCtrlScreenDlg::ShowGaps);
    }
    for (const ColourChannel channel : kChannels) {
        QLineEdit* edit = m_levels[std::size_t(channel)].edit;
        // The channel is captured by value because the lambda outlives the loop variable.
        connect(edit, &QLineEdit::textEdited, this, [this, channel] { OnLevelTyped(channel); });
        connect(edit, &QLineEdit::editingFinished, this, &CGridCtrlScreenDlg::ShowLevels);
    }
    // clicked, unlike toggled, stays silent on setChecked(), so the opening state set above is not
    // written back to the form.
    connect(m_syncBrightness, &QCheckBox::clicked, this, [this](bool on) {
        m_form->SetSyncBrightness(on);
        ApplyEnabling();
    });
    connect(m_syncRgb, &QCheckBox::clicked, this, [this](bool on) {
        m_form->SetSyncRgb(on);
        ApplyEnabling();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, &CGridCtrlScreenDlg::OnGridClicked);
    connect(m_grid, &ScreenGrid::ColumnHeaderEdited, this, &CGridCtrlScreenDlg::OnColumnWidth);
    connect(m_grid, &ScreenGrid::RowHeaderEdited, this, &CGridCtrlScreenDlg::OnRowHeight);
}

CGridCtrlScreenDlg::~CGridCtrlScreenDlg() = default;

// Creates and places the controls with their default texts. m_form does not exist yet at this
// point, so nothing here may read from it.
void CGridCtrlScreenDlg::Build()
{
    auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    // Makes an edit with its spin; all edits share the one validator, which the dialog owns. It
    // admits digits or nothing, and the handlers below deal with the empty text.
    const auto number = [&](int editId, int spinId) {
        NumberEdit made{MakeControl<QLineEdit>(editId), MakeControl<QSpinBox>(spinId)};
        made.edit->setValidator(validator);
        return made;
    };
    m_rows = number(IDC_ROWS, IDC_ROWS_SPIN);
    m_columns = number(IDC_COLUMNS, IDC_COLUMNS_SPIN);
    m_gapH = number(IDC_GAP_H, IDC_GAP_H_SPIN);
    m_gapV = number(IDC_GAP_V, IDC_GAP_V_SPIN);
    m_levels = {number(IDC_RED, IDC_RED_SPIN), number(IDC_GREEN, IDC_GREEN_SPIN),
                number(IDC_BLUE, IDC_BLUE_SPIN)};

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    const auto place = [top](const NumberEdit& edit, int row, int column) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(edit.edit);
        pair->addWidget(edit.spin);
        top->addLayout(pair, row, column);
    };
    top->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Screen Resolution:")), 0, 0);
    m_resolutions = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(m_resolutions, 0, 1);
    m_customLabel = MakeControl<QLabel>(IDC_CUSTOM_LABEL, QStringLiteral(" "));
    top->addWidget(m_customLabel, 0, 2);
    top->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Row:")), 1, 0);
    place(m_rows, 1, 1);
    top->addWidget(MakeControl<QLabel>(1156, QStringLiteral("Column:")), 1, 2);
    place(m_columns, 1, 3);
    top->addWidget(MakeControl<QLabel>(IDC_GAP_H_LABEL, QStringLiteral("水平缝隙")), 2, 0);
    place(m_gapH, 2, 1);
    top->addWidget(MakeControl<QLabel>(IDC_GAP_V_LABEL, QStringLiteral("垂直缝隙")), 2, 2);
    place(m_gapV, 2, 3);
    m_syncBrightness =
        MakeControl<QCheckBox>(IDC_SYNC_BRIGHTNESS, QStringLiteral("Sync Screen Brightness"));
    top->addWidget(m_syncBrightness, 3, 0);
    m_syncRgb = MakeControl<QCheckBox>(IDC_SYNC_RGB, QStringLiteral("Sync RGB"));
    top->addWidget(m_syncRgb, 3, 1);
    auto* levels = new QHBoxLayout;
    // The array holds pointers to the pairs made above, so the same widgets are placed, not new
    // ones. The labels follow the index order of m_levels.
    for (const auto& [level, name] : {std::pair{&m_levels[0], "R:"}, std::pair{&m_levels[1], "G:"},
                                      std::pair{&m_levels[2], "B:"}}) {
        levels->addWidget(new QLabel(QLatin1String(name), this));
        levels->addWidget(level->edit);
        levels->addWidget(level->spin);
    }
    // The three levels share one cell that spans the last two columns.
    top->addLayout(levels, 3, 2, 1, 2);
    layout->addLayout(top);
    layout->addWidget(MakeControl<QLabel>(
        IDC_HINT, QStringLiteral("Double-click a width or height in the grid's edge to change "
                                 "it; click a screen to set its brightness.")));
    m_grid = MakeControl<ScreenGrid>(IDC_GRID);
    m_grid->setMinimumSize(680, 360);
    layout->addWidget(m_grid, 1);
    layout->addWidget(MakeStandardButtons(true));
}

// The custom entry first asks for a size in its own dialog; any other entry goes straight to the
// form. Both ways end with the label and the grid drawn anew from the form.
void CGridCtrlScreenDlg::OnResolution(int index)
{
    if (m_form->IsCustomEntry(index)) {
        CBCGDefineOutputFormatDlg::Setup setup;
        setup.language = m_language;
        setup.mostWidth = GridScreenForm::CustomMostWidth(m_form->Values().modelCode);
        setup.mostHeight = GridScreenForm::kCustomMostHeight;
        // The custom dialog opens with the output size now in force, so the operator can adjust it
        // instead of starting from nothing.
        setup.widthText = QString::number(m_form->OutputWidth());
        setup.heightText = QString::number(m_form->OutputHeight());
        CBCGDefineOutputFormatDlg custom(setup, this);
        if (custom.exec() != QDialog::Accepted) {
            // The list already shows the custom entry by now, so a cancelled dialog has to put
            // back the entry the form still holds.
            m_resolutions->setCurrentIndex(m_form->ResolutionIndex());
            return;
        }
        m_form->ChooseCustom(custom.WidthText().toInt(), custom.HeightText().toInt());
    } else {
        m_form->Choose(index);
    }
    m_customLabel->setText(m_form->CustomLabel());
    FillGrid();
}

// Serves both counts; the flag tells which edit to read and which setter to call.
void CGridCtrlScreenDlg::OnCountTyped(bool rows)
{
    QLineEdit* edit = rows ? m_rows.edit : m_columns.edit;
    // Retyping passes through an empty edit; the count stays until there is something to read.
    if (edit->text().isEmpty()) {
        return;
    }
    const int value = edit->text().toInt();
    const bool accepted = rows ? m_form->SetRows(value) : m_form->SetColumns(value);
    // The counts are shown after a refusal too, which replaces the typed number with the one still
    // in force.
    ShowCounts();
    if (accepted) {
        // A new count changes the number of cells, so the whole grid is filled again; the enabling
        // is asked again because it depends on the form's state.
        FillGrid();
        ApplyEnabling();
    }
}

// A refused gap puts both edits back and sends nothing. The grid is not redrawn for an accepted
// one.
void CGridCtrlScreenDlg::OnGapTyped(bool horizontal)
{
    QLineEdit* edit = horizontal ? m_gapH.edit : m_gapV.edit;
    if (edit->text().isEmpty()) {
        return;
    }
    const GridScreenForm::Change change = m_form->ChangeGap(horizontal, edit->text().toInt());
    if (!change.accepted) {
        ShowGaps();
        return;
    }
    Send(change.frame);
}

// Changes one colour level. How much of the grid is redrawn depends on the brightness sync: with
// it on, the whole grid; with it off, only the selected screen, and no cell when none is selected.
void CGridCtrlScreenDlg::OnLevelTyped(ColourChannel channel)
{
    const NumberEdit& level = m_levels[std::size_t(channel)];
    if (level.edit->text().isEmpty()) {
        return;
    }
    const GridScreenForm::Change change = m_form->ChangeLevel(channel, level.edit->text().toInt());
    if (!change.accepted) {
        ShowLevels();
        return;
    }
    if (m_form->SyncBrightness()) {
        FillGrid();
    } else if (m_form->HasSelection()) {
        RefreshCell(m_form->SelectedIndex());
    }
    // All three levels are shown again, not just the typed one, so that any other level the form
    // changed with it appears as well.
    ShowLevels();
    Send(change.frame);
}

// An accepted change can carry an empty frame, which is not worth a call to the link.
void CGridCtrlScreenDlg::Send(const QString& frame) const
{
    if (!frame.isEmpty()) {
        m_link.SendFrameTextQuiet(frame);
    }
}

// The form takes the header text or returns the message that explains the refusal.
void CGridCtrlScreenDlg::OnColumnWidth(int column, const QString& text)
{
    if (const std::optional<ScreenMessage> message = m_form->EditColumnWidth(column, text)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message->key);
    }
    // The grid is filled in either case: after a success to show the new width, after a refusal to
    // replace the typed text with the width still held.
    FillGrid();
}

void CGridCtrlScreenDlg::OnRowHeight(int row, const QString& text)
{
    if (const std::optional<ScreenMessage> message = m_form->EditRowHeight(row, text)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message->key);
    }
    // As with the widths, filling the grid also removes a refused height from the header.
    FillGrid();
}

void CGridCtrlScreenDlg::OnGridClicked(int gridRow, int gridColumn)
{
    if (gridRow > 0 && gridColumn > 0) {
        m_form->SelectScreen(gridRow - 1, gridColumn - 1);
    } else {
        m_form->ClearSelection();
    }
    // The levels shown and the edits that may be used both depend on the selection, so both are
    // refreshed after it changes.
    ShowLevels();
    ApplyEnabling();
}

// Both counts are rewritten from the form, which also fills an edit that was left empty.
void CGridCtrlScreenDlg::ShowCounts()
{
    SizeEdit::Show(m_rows.edit, m_rows.spin, QString::number(m_form->Rows()));
    SizeEdit::Show(m_columns.edit, m_columns.spin, QString::number(m_form->Columns()));
}

void CGridCtrlScreenDlg::ShowGaps()
{
    SizeEdit::Show(m_gapH.edit, m_gapH.spin, QString::number(m_form->Gap(true)));
    SizeEdit::Show(m_gapV.edit, m_gapV.spin, QString::number(m_form->Gap(false)));
}

void CGridCtrlScreenDlg::ShowLevels()
{
    for (const ColourChannel channel : kChannels) {
        const NumberEdit& level = m_levels[std::size_t(channel)];
        SizeEdit::Show(level.edit, level.spin, QString::number(m_form->Level(channel)));
    }
}

// Red has a condition of its own while green and blue share one. The spins follow their edits, so
// a disabled level cannot be stepped either. To be called after any change of selection, sync or
// counts.
void CGridCtrlScreenDlg::ApplyEnabling()
{
    const bool red = m_form->RedEnabled();
    const bool others = m_form->GreenBlueEnabled();
    for (const ColourChannel channel : kChannels) {
        const bool enabled = channel == ColourChannel::Red ? red : others;
        m_levels[std::size_t(channel)].edit->setEnabled(enabled);
        m_levels[std::size_t(channel)].spin->setEnabled(enabled);
    }
}

// Redraws everything from the form, so the form must be up to date before the call.
void CGridCtrlScreenDlg::FillGrid()
{
    m_grid->ShowForm(*m_form, m_cellFormat);
}

// Redraws one screen from its number, counted along the rows from 0. With 4 columns, screen 6 is
// row 6 / 4 = 1, column 6 % 4 = 2. The column count must not be 0.
void CGridCtrlScreenDlg::RefreshCell(int screen)
{
    const int row = screen / m_form->Columns();
    const int column = screen % m_form->Columns();
    m_grid->SetCell(row, column, m_form->CellText(m_cellFormat, row, column));
    // setCurrentCell() counts the edge as well, hence the + 1: the screen at row 1, column 2 is
    // grid cell (2, 3). It does not emit cellClicked, so OnGridClicked is not run by this.
    m_grid->setCurrentCell(row + 1, column + 1);
}
