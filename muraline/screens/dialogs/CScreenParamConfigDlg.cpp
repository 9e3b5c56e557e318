/*
 * Edits a screen layout through a ScreenParamForm, which holds the values being edited and decides
 * what it accepts. Typed counts, edited sizes and picked resolutions go to the form first; the
 * widgets are then refilled from it, so they show what the form holds and not what was typed.
 * m_values is written only in accept, after its checks have passed. The constructor depends on its
 * order: controls, language texts, the form built from those texts, and the signal connections
 * last.
 */
#include "screens/dialogs/CScreenParamConfigDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/LanguageList.h"
#include "screens/dialogs/ScreenGrid.h"
#include "screens/dialogs/SizeEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The numbers by which LanguageList finds the two entry lists in this dialog's language section.
constexpr int kResolutionList = 1;
constexpr int kRefreshList = 2;
// The custom format's pixel limit is its default one, 2600000.
constexpr bool kLargeCustomLimit = false;

} // namespace

CScreenParamConfigDlg::CScreenParamConfigDlg(int language, const ScreenDialogValues& values,
                                             std::function<bool()> linkOpen, QWidget* parent)
    : IdDialog(IDD, parent), m_language(language), m_values(values), m_linkOpen(std::move(linkOpen))
{
    // The controls must exist before the language texts can be put on them.
    Build();
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {1154, 1155, 1156, 1157, 1158, IDOK, IDCANCEL});
    m_cellFormat = m_texts.GetLangString(LanguageSection(), QStringLiteral("Format"));
    // The built-in format takes three numbers, one above two joined by a star, such as 3 over
    // 1920*1080.
    if (m_cellFormat.isEmpty()) {
        m_cellFormat = QStringLiteral("%d\n%d*%d");
    }
    // Must follow SetLanguage, because the form's resolution entries are read from the language
    // texts.
    m_form = std::make_unique<ScreenParamForm>(values, LanguageList(kResolutionList));
    m_resolutions->addItems(m_form->Entries());
    const int index = m_form->ResolutionIndex();
    // An index outside the list leaves the box without a selection instead of showing a wrong
    // entry.
    m_resolutions->setCurrentIndex(index >= 0 && index < m_resolutions->count() ? index : -1);
    m_customLabel->setText(m_form->CustomLabel());
    m_refresh->addItems(LanguageList(kRefreshList));
    const int refresh = m_form->RefreshIndex();
    m_refresh->setCurrentIndex(refresh >= 0 && refresh < m_refresh->count() ? refresh : -1);
    // The form works in one of two ways. When it edits the grid, rows and columns can be typed,
    // the refresh rate is hidden and the header sizes are fixed; otherwise the counts are locked,
    // the refresh rate is shown and the headers can be edited.
    const bool editsGrid = m_form->EditsGrid();
    m_refresh->setVisible(!editsGrid);
    m_refreshLabel->setVisible(!editsGrid);
    for (QWidget* count :
         {static_cast<QWidget*>(m_rows), static_cast<QWidget*>(m_columns),
          static_cast<QWidget*>(m_rowsSpin), static_cast<QWidget*>(m_columnsSpin)}) {
        count->setEnabled(editsGrid);
    }
    SizeEdit::Bind(m_rows, m_rowsSpin, ScreenParamForm::kMostCount,
                   QString::number(m_form->Rows()));
    SizeEdit::Bind(m_columns, m_columnsSpin, ScreenParamForm::kMostCount,
                   QString::number(m_form->Columns()));
    m_grid->SetHeadersEditable(!editsGrid);
    FillGrid();

    // activated also fires when the current entry is picked again, which is how the custom entry
    // can reopen its size dialog. It does not fire for setCurrentIndex, so OnResolution can reset
    // the box without calling itself.
    connect(m_resolutions, &QComboBox::activated, this, &CScreenParamConfigDlg::OnResolution);
    connect(m_refresh, &QComboBox::activated, this,
            [this](int choice) { m_form->SetRefreshIndex(choice); });
    // textEdited reports typing and not setText, so text set from code does not count as an entry
    // by the operator.
    connect(m_rows, &QLineEdit::textEdited, this, [this] { OnCountTyped(true); });
    connect(m_columns, &QLineEdit::textEdited, this, [this] { OnCountTyped(false); });
    // A count left empty or refused shows the grid's count again once the operator moves on.
    connect(m_rows, &QLineEdit::editingFinished, this, &CScreenParamConfigDlg::ShowCounts);
    connect(m_columns, &QLineEdit::editingFinished, this, &CScreenParamConfigDlg::ShowCounts);
    connect(m_grid, &ScreenGrid::ColumnHeaderEdited, this, &CScreenParamConfigDlg::OnColumnWidth);
    connect(m_grid, &ScreenGrid::RowHeaderEdited, this, &CScreenParamConfigDlg::OnRowHeight);
}

// Defined here, where ScreenParamForm is a complete type, as the unique_ptr needs to delete it.
CScreenParamConfigDlg::~CScreenParamConfigDlg() = default;

// Only makes and places the controls. m_form does not exist yet, so no value can be filled in
// here.
void CScreenParamConfigDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(MakeControl<QLabel>(1154, QStringLiteral("Screen Resolution:")), 0, 0);
    m_resolutions = MakeControl<QComboBox>(IDC_RESOLUTION);
    top->addWidget(m_resolutions, 0, 1);
    m_customLabel = MakeControl<QLabel>(IDC_CUSTOM_LABEL, QStringLiteral(" "));
    top->addWidget(m_customLabel, 0, 2);
    m_refreshLabel = MakeControl<QLabel>(IDC_REFRESH_LABEL, QStringLiteral("Refresh Rate:"));
    top->addWidget(m_refreshLabel, 0, 3);
    m_refresh = MakeControl<QComboBox>(IDC_REFRESH);
    top->addWidget(m_refresh, 0, 4);
    top->addWidget(MakeControl<QLabel>(1155, QStringLiteral("Row:")), 1, 0);
    auto* counts = new QHBoxLayout;
    m_rows = MakeControl<QLineEdit>(IDC_ROWS);
    m_rowsSpin = MakeControl<QSpinBox>(IDC_ROWS_SPIN);
    counts->addWidget(m_rows);
    counts->addWidget(m_rowsSpin);
    counts->addWidget(MakeControl<QLabel>(1156, QStringLiteral("Column:")));
    m_columns = MakeControl<QLineEdit>(IDC_COLUMNS);
    m_columnsSpin = MakeControl<QSpinBox>(IDC_COLUMNS_SPIN);
    counts->addWidget(m_columns);
    counts->addWidget(m_columnsSpin);
    // The counts span columns 1 to 4, below the resolution and refresh controls.
    top->addLayout(counts, 1, 1, 1, 4);
    layout->addLayout(top);
    layout->addWidget(MakeControl<QLabel>(
        1157, QStringLiteral("Double-click a width or height in the grid's edge to change it.")));
    m_grid = MakeControl<ScreenGrid>(IDC_GRID);
    m_grid->setMinimumSize(680, 360);
    layout->addWidget(m_grid, 1);
    layout->addWidget(MakeStandardButtons(true));
}

// Reads m_texts, so it gives the right entries only after SetLanguage.
QStringList CScreenParamConfigDlg::LanguageList(int list) const
{
    return LanguageListEntries(m_texts, LanguageSection(), list);
}

void CScreenParamConfigDlg::OnResolution(int index)
{
    // Picking the entry already chosen again would throw away the screens' own sizes.
    if (index == m_form->ResolutionIndex() && !m_form->IsCustomEntry(index)) {
        return;
    }
    // Stays empty when the custom size dialog is cancelled; the method then runs on to the refresh
    // at its end without a message.
    std::optional<ScreenMessage> refusal;
    if (m_form->IsCustomEntry(index)) {
        CBCGDefineOutputFormatDlg::Setup setup;
        setup.language = m_language;
        setup.mostWidth = ScreenParamForm::kCustomMostWidth;
        setup.mostHeight = ScreenParamForm::kCustomMostHeight;
        setup.largeLimit = kLargeCustomLimit;
        // The custom dialog opens on the current output size, so the operator starts from what is
        // in use.
        setup.widthText = QString::number(m_form->OutputWidth());
        setup.heightText = QString::number(m_form->OutputHeight());
        CBCGDefineOutputFormatDlg custom(setup, this);
        if (custom.exec() == QDialog::Accepted) {
            // Text that is no number arrives as 0; the form judges the size and returns a message
            // if it refuses it.
            refusal = m_form->ChooseCustom(index, custom.WidthText().toInt(),
                                           custom.HeightText().toInt());
        }
    } else {
        refusal = m_form->Choose(index);
    }
    if (refusal) {
        ShowMessage(*refusal);
    }
    // The box already shows the picked entry, so after a refusal or a cancelled custom size this
    // puts back the one the form still holds.
    m_resolutions->setCurrentIndex(m_form->ResolutionIndex());
    m_customLabel->setText(m_form->CustomLabel());
    FillGrid();
}

void CScreenParamConfigDlg::OnCountTyped(bool rows)
{
    QLineEdit* edit = rows ? m_rows : m_columns;
    // Retyping passes through an empty edit; the count stays until there is something to read.
    if (edit->text().isEmpty()) {
        return;
    }
    const bool accepted = rows ? m_form->SetRows(edit->text()) : m_form->SetColumns(edit->text());
    // Runs for refused text too: with 4 rows in the form, a refused entry gives way to 4. The grid
    // is refilled only when the count was accepted.
    ShowCounts();
    if (accepted) {
        FillGrid();
    }
}

void CScreenParamConfigDlg::OnColumnWidth(int column, const QString& text)
{
    if (const std::optional<ScreenMessage> message = m_form->EditColumnWidth(column, text)) {
        ShowMessage(*message);
    }
    // Runs with or without a message, so the header shows the width the form holds and not the
    // text as typed.
    FillGrid();
}

void CScreenParamConfigDlg::OnRowHeight(int row, const QString& text)
{
    if (const std::optional<ScreenMessage> message = m_form->EditRowHeight(row, text)) {
        ShowMessage(*message);
    }
    // As with the widths, the form's height replaces whatever was typed.
    FillGrid();
}

void CScreenParamConfigDlg::ShowCounts()
{
    SizeEdit::Show(m_rows, m_rowsSpin, QString::number(m_form->Rows()));
    SizeEdit::Show(m_columns, m_columnsSpin, QString::number(m_form->Columns()));
}

void CScreenParamConfigDlg::FillGrid()
{
    m_grid->ShowForm(*m_form, m_cellFormat);
}

void CScreenParamConfigDlg::ShowMessage(const ScreenMessage& message) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, message.key, message.argument);
}

void CScreenParamConfigDlg::accept()
{
    // The layout is checked before the question about the link, so the operator is not asked about
    // values that cannot be stored.
    if (const std::optional<ScreenMessage> refusal = m_form->CheckOk()) {
        ShowMessage(*refusal);
        return;
    }
    // Without a linkOpen function no question is asked. On a closed link only Yes goes on; another
    // answer returns to the open dialog with m_values unchanged.
    if (m_linkOpen && !m_linkOpen() &&
        m_texts.LangMessageBox(MessageBoxSeam::MB_YESNO | MessageBoxSeam::MB_ICONQUESTION,
                               QStringLiteral("ScreenParamNotSentText")) != MessageBoxSeam::IDYES) {
        return;
    }
    // Stored after both early returns and before the base class closes the dialog, so the result
    // is complete when the opener sees the dialog accepted.
    m_form->Store(m_values);
    IdDialog::accept();
}
