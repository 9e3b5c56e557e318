/*
 * Edits one screen group: its resolution, refresh rate, row and column counts, column widths, row
 * heights and the port of each screen. The state lives in m_form; the controls only show it.
 * Handlers pass the operator's input to the form and, where it can be refused or changed, show
 * again what the form holds. The constructor builds the controls, loads the language, creates the
 * form from it, fills the controls and connects the signals last. Page() hands out the form's
 * result.
 */
#include "screens/dialogs/ScreenGroupPage.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/LanguageList.h"
#include "screens/dialogs/ScreenGrid.h"
#include "screens/dialogs/SizeEdit.h"
#include "screens/rules/GroupPageForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kResolutionList = 1;
constexpr int kMostCount = 999; // the row and column edits' range

} // namespace

// A group out of range is clamped to the nearest one, because the page's dialog id is counted from
// IDD_FIRST by group.
ScreenGroupPage::ScreenGroupPage(const Setup& setup, QWidget* parent)
    : IdDialog(IDD_FIRST + std::clamp(setup.group, 0, kScreenGroupCount - 1), parent),
      m_setup(setup)
{
    // A child page inside the dialog's tab, not a window of its own.
    setWindowFlags(Qt::Widget);
    // The controls must exist first, as the steps below write to them through the member pointers.
    Build();
    m_texts.SetLanguage(setup.language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, IDC_HINT, IDC_PORT_LABEL, IDC_LCD_MODE});
    m_cellFormat = m_texts.GetLangString(LanguageSection(), QStringLiteral("Format"));
    // Without a format in the language texts, the built-in one puts four numbers on three lines.
    if (m_cellFormat.isEmpty()) {
        m_cellFormat = QStringLiteral("%d\n%d*%d\nPort %d");
    }
    // The language must be set by now, since the form takes its resolution entries from the
    // language list.
    m_form = std::make_unique<GroupPageForm>(
        setup.modelCode, setup.cellLimit, setup.page,
        LanguageListEntries(m_texts, LanguageSection(), kResolutionList));
    m_resolutions->addItems(m_form->Entries());
    const int index = m_form->ResolutionIndex();
    // An index outside the list shows no entry instead of a wrong one.
    m_resolutions->setCurrentIndex(index >= 0 && index < m_resolutions->count() ? index : -1);
    m_refresh->addItems({QStringLiteral("60HZ"), QStringLiteral("50HZ")});
    // Only index 1 shows 50HZ; any other value falls back to 60HZ.
    m_refresh->setCurrentIndex(m_form->RefreshIndex() == 1 ? 1 : 0);
    m_lcdMode->setChecked(m_form->LcdMode());
    m_lcdMode->setVisible(m_form->ShowsLcdMode());
    ShowResolution();
    SizeEdit::Bind(m_rows, m_rowsSpin, kMostCount, QString::number(m_form->Rows()));
    SizeEdit::Bind(m_columns, m_columnsSpin, kMostCount, QString::number(m_form->Columns()));
    RefreshCellTexts();
    for (const int port : setup.ports) {
        m_portNames.append(QStringLiteral("Port %1").arg(port));
    }
    m_port->addItems(m_portNames);
    m_port->setCurrentIndex(m_portNames.isEmpty() ? -1 : 0);
    // There is no screen to give a port to until one is clicked in the grid.
    m_port->setEnabled(false);

    // The signals used for the lists, the check box and typing come from the operator alone, so
    // values set by code, here or in the handlers, do not call the handlers again.
    connect(m_resolutions, &QComboBox::activated, this, &ScreenGroupPage::OnResolution);
    connect(m_refresh, &QComboBox::activated, this, &ScreenGroupPage::OnRefresh);
    connect(m_lcdMode, &QCheckBox::clicked, this, [this](bool on) { m_form->SetLcdMode(on); });
    connect(m_rows, &QLineEdit::textEdited, this,
            [this] { OnCountTyped(m_rows, m_rowsSpin, true); });
    connect(m_columns, &QLineEdit::textEdited, this,
            [this] { OnCountTyped(m_columns, m_columnsSpin, false); });
    // An edit left empty shows its count again once the operator moves on.
    for (QLineEdit* edit : {m_rows, m_columns}) {
        connect(edit, &QLineEdit::editingFinished, this, &ScreenGroupPage::ShowCounts);
    }
    connect(m_grid, &QTableWidget::cellClicked, this, &ScreenGroupPage::OnGridClicked);
    connect(m_grid, &ScreenGrid::ColumnHeaderEdited, this, [this](int column, const QString& text) {
        ShowSizeEdited(m_form->EditColumnWidth(column, text));
    });
    connect(m_grid, &ScreenGrid::RowHeaderEdited, this, [this](int row, const QString& text) {
        ShowSizeEdited(m_form->EditRowHeight(row, text));
    });
    connect(m_port, &QComboBox::activated, this, &ScreenGroupPage::OnPort);
}

// Defined here, where GroupPageForm is a complete type, which deleting the owned form requires.
ScreenGroupPage::~ScreenGroupPage() = default;

void ScreenGroupPage::Build()
{
    // The pattern keeps signs and spaces out but lets the edit be empty, a state OnCountTyped and
    // ShowCounts deal with. One validator serves both edits and belongs to the page.
    auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    m_rows = MakeControl<QLineEdit>(IDC_ROWS);
    m_rowsSpin = MakeControl<QSpinBox>(IDC_ROWS_SPIN);
    m_columns = MakeControl<QLineEdit>(IDC_COLUMNS);
    m_columnsSpin = MakeControl<QSpinBox>(IDC_COLUMNS_SPIN);
    for (QLineEdit* edit : {m_rows, m_columns}) {
        edit->setValidator(validator);
    }
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Screen Resolution:")), 0, 0);
    m_resolutions = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(m_resolutions, 0, 1);
    m_customLabel = MakeControl<QLabel>(IDC_CUSTOM_LABEL, QStringLiteral(" "));
    top->addWidget(m_customLabel, 0, 2);
    m_refresh = MakeControl<QComboBox>(IDC_REFRESH);
    top->addWidget(m_refresh, 0, 3);
    m_lcdMode = MakeControl<QCheckBox>(IDC_LCD_MODE, QStringLiteral("LCD mode"));
    top->addWidget(m_lcdMode, 0, 4);
    // The box has no parent until addLayout takes it into the grid layout.
    const auto pair = [](QLineEdit* edit, QSpinBox* spin) {
        auto* box = new QHBoxLayout;
        box->addWidget(edit);
        box->addWidget(spin);
        return box;
    };
    top->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Row:")), 1, 0);
    top->addLayout(pair(m_rows, m_rowsSpin), 1, 1);
    top->addWidget(MakeControl<QLabel>(1156, QStringLiteral("Column:")), 1, 2);
    top->addLayout(pair(m_columns, m_columnsSpin), 1, 3);
    top->addWidget(MakeControl<QLabel>(IDC_PORT_LABEL, QStringLiteral("Output Port Map:")), 2, 0);
    m_port = MakeControl<QComboBox>(IDC_PORT);
    top->addWidget(m_port, 2, 1);
    layout->addLayout(top);
    layout->addWidget(MakeControl<QLabel>(
        IDC_HINT, QStringLiteral("Double-click a width in the top row or a height in the left "
                                 "column to change it; click a screen to choose its port.")));
    m_grid = MakeControl<ScreenGrid>(IDC_GRID);
    m_grid->setMinimumSize(560, 300);
    // The stretch of 1 gives spare height to the grid.
    layout->addWidget(m_grid, 1);
}

GroupPage ScreenGroupPage::Page() const
{
    return m_form->Page();
}

// This changes the form alone; the cells show the earlier ports until RefreshCellTexts is called.
void ScreenGroupPage::SetPorts(const std::array<int, GroupPage::kCells>& ports)
{
    m_form->SetPorts(ports);
}

// Fills the whole grid again, counts and headers included, so it also serves after a change in the
// number of rows or columns.
void ScreenGroupPage::RefreshCellTexts()
{
    m_grid->ShowForm(*m_form, m_cellFormat);
}

void ScreenGroupPage::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key stops it here; otherwise it would go on to the dialog around the page and
    // could press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Escape and the rest belong to the dialog around the page.
    QWidget::keyPressEvent(event);
}

void ScreenGroupPage::OnResolution(int index)
{
    // The custom entry needs a timing first, so its dialog opens on the form's present output size
    // and timing, and the form changes only after OK.
    if (m_form->IsCustomEntry(index)) {
        CBCGDefineOutputFormatDlg::Setup custom;
        custom.language = m_setup.language;
        custom.modelCode = m_setup.modelCode;
        custom.mostWidth = GroupPageForm::CustomMostWidth(m_setup.modelCode);
        custom.mostHeight = GroupPageForm::kCustomMostHeight;
        custom.widthText = QString::number(m_form->OutputWidth());
        custom.heightText = QString::number(m_form->OutputHeight());
        custom.timing = m_form->Timing();
        CBCGDefineOutputFormatDlg dialog(custom, this);
        if (dialog.exec() != QDialog::Accepted) {
            // The list already shows the custom entry the operator picked, so a cancel has to set
            // it back to the resolution the form still holds.
            m_resolutions->setCurrentIndex(m_form->ResolutionIndex());
            return;
        }
        m_form->ChooseCustom(dialog.Timing());
    } else {
        m_form->Choose(index);
    }
    // Both ways of choosing end here, as a new resolution can change the label, the refresh list
    // and the sizes shown in the grid.
    ShowResolution();
    RefreshCellTexts();
}

void ScreenGroupPage::OnRefresh(int index)
{
    m_form->SetRefresh(index);
}

void ScreenGroupPage::ShowResolution()
{
    const bool custom = m_form->IsCustomEntry(m_form->ResolutionIndex());
    m_customLabel->setText(m_form->CustomLabel());
    m_customLabel->setVisible(custom);
    m_refresh->setVisible(m_form->ShowsRefresh());
}

void ScreenGroupPage::OnCountTyped(QLineEdit* edit, QSpinBox* spin, bool rows)
{
    // Retyping passes through an empty edit; the count stays until there is something to read.
    if (edit->text().isEmpty()) {
        return;
    }
    // The validator sets no upper limit, and toInt gives 0 for a number too large for int, so the
    // form gets 0 then.
    const int value = edit->text().toInt();
    const bool accepted = rows ? m_form->SetRows(value) : m_form->SetColumns(value);
    // Shown whether accepted or not: if the form holds 2 rows and refuses the typed number, the
    // edit goes back to 2.
    SizeEdit::Show(edit, spin, QString::number(rows ? m_form->Rows() : m_form->Columns()));
    if (accepted) {
        RefreshCellTexts();
        // A screen's index depends on the column count: index 4 is row 1, column 1 with three
        // columns but row 1, column 0 with four. The port list therefore waits for a new click.
        m_port->setEnabled(false);
    }
}

void ScreenGroupPage::ShowCounts()
{
    // Both pairs are written from the form, whichever edit was left, so the untouched one just
    // shows its count again.
    SizeEdit::Show(m_rows, m_rowsSpin, QString::number(m_form->Rows()));
    SizeEdit::Show(m_columns, m_columnsSpin, QString::number(m_form->Columns()));
}

void ScreenGroupPage::ShowSizeEdited(const std::optional<ScreenMessage>& message)
{
    if (message) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message->key);
    }
    // Needed with or without a message: the cell holds the text as typed, which may differ from
    // the size the form kept.
    RefreshCellTexts();
}

void ScreenGroupPage::OnGridClicked(int gridRow, int gridColumn)
{
    // Grid positions are one higher than screen positions, so a click on a header passes -1 for
    // its row or column; HasSelection below tells whether a screen is selected.
    m_form->SelectScreen(gridRow - 1, gridColumn - 1);
    if (m_form->HasSelection()) {
        const int port = m_form->PortOf(m_form->SelectedIndex());
        // A port that is not among the names leaves the list on its former entry.
        if (const std::optional<int> entry = GroupPageForm::EntryOfPort(m_portNames, port)) {
            const QSignalBlocker blocker(m_port);
            m_port->setCurrentIndex(*entry);
        }
    }
    m_port->setEnabled(m_form->HasSelection());
}

void ScreenGroupPage::OnPort(int entry)
{
    // The form takes the port from the entry's text, such as Port 3; if it refuses, the grid stays
    // as it is.
    if (!m_form->SetSelectedPort(m_port->itemText(entry))) {
        return;
    }
    const int screen = m_form->SelectedIndex();
    // Screens are counted row by row: with four columns, screen 6 is row 1, column 2.
    const int row = screen / m_form->Columns();
    const int column = screen % m_form->Columns();
    m_grid->SetCell(row, column, m_form->CellText(m_cellFormat, row, column));
    // setCurrentCell takes grid positions, hence the added 1, while SetCell adds it itself. Moving
    // the current cell raises no cellClicked, so OnGridClicked does not run again.
    m_grid->setCurrentCell(row + 1, column + 1);
}
