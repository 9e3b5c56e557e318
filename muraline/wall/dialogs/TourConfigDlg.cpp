/*
 * Edits a tour as rows of text and dwell time, leaving their meaning to the derived dialog. m_rows
 * is the truth and the step list only mirrors it: each button handler reads the selected indices,
 * changes m_rows through TourEditor and has ShowRows rebuild the list. OK passes the rows to the
 * derived TakeSteps and then asks the opener's mayApply before closing.
 */
#include "wall/dialogs/TourConfigDlg.h"

#include "shell/language/LanguageText.h"
#include "wall/sources/DwellTime.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kChoiceWidth = 180;
constexpr int kStepWidth = 100;
constexpr int kTimeWidth = 82;
constexpr int kSecondsPerDay = 86400;
// The duration a new editor offers: five minutes.
constexpr DwellTime kInitialDuration{0, 0, 5, 0};

// A report list with full-row selection of several rows and fixed column titles.
void MakeReportList(QTreeWidget& list, const QStringList& titles, const QList<int>& widths)
{
    list.setColumnCount(int(titles.size()));
    list.setHeaderLabels(titles);
    list.setRootIsDecorated(false);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    // An item's position in the list serves as its index into m_choices or m_rows, so sorting
    // would make the buttons act on the wrong entries.
    list.setSortingEnabled(false);
    list.header()->setSectionsClickable(false);
    for (qsizetype column = 0; column < widths.size(); ++column) {
        list.setColumnWidth(int(column), widths[column]);
    }
}

} // namespace

TourConfigDlg::TourConfigDlg(const TourDialogSpec& spec, int language, const QString& name,
                             TourEditorRows choices, TourEditorRows rows,
                             std::function<bool()> mayApply, QWidget* parent)
    : IdDialog(spec.resourceId, parent), m_choices(std::move(choices)), m_rows(std::move(rows)),
      m_mayApply(std::move(mayApply))
{
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    // The label text is read as UTF-8 because it holds a full-width colon. The other spec texts
    // are read as Latin-1 and must keep to that set.
    nameRow->addWidget(MakeControl<QLabel>(spec.nameLabel, QString::fromUtf8(spec.nameLabelText)));
    m_name = MakeControl<QLineEdit>(spec.nameEdit, name);
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    auto* grid = new QGridLayout;
    m_choiceList = MakeControl<QTreeWidget>(spec.choiceList);
    MakeReportList(*m_choiceList, {QLatin1String(spec.choiceColumn)}, {kChoiceWidth});
    grid->addWidget(m_choiceList, 0, 0);
    auto* add = MakeControl<QPushButton>(IDC_ADD, QLatin1String(spec.addText));
    grid->addWidget(add, 0, 1, Qt::AlignVCenter);
    m_stepList = MakeControl<QTreeWidget>(spec.stepList);
    MakeReportList(*m_stepList, {QLatin1String(spec.stepColumn), QStringLiteral("Time")},
                   {kStepWidth, kTimeWidth});
    grid->addWidget(m_stepList, 0, 2);

    auto* duration = MakeControl<QWidget>(IDC_DURATION);
    auto* durationRow = new QHBoxLayout(duration);
    durationRow->setContentsMargins(0, 0, 0, 0);
    m_days = MakeControl<QSpinBox>(IDC_DURATION_DAYS);
    m_days->setParent(duration);
    // A step's days travel in one byte.
    m_days->setRange(0, DwellText::kMostDays);
    m_time = MakeControl<QTimeEdit>(IDC_DURATION_TIME);
    m_time->setParent(duration);
    // The time part ends at 23:59:59; longer dwell times need the days box.
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    durationRow->addWidget(m_days);
    durationRow->addWidget(m_time, 1);
    grid->addWidget(duration, 1, 0);
    auto* stepButtons = new QHBoxLayout;
    auto* edit = MakeControl<QPushButton>(IDC_EDIT, QLatin1String(spec.editText));
    auto* remove = MakeControl<QPushButton>(IDC_DELETE, QLatin1String(spec.deleteText));
    stepButtons->addWidget(edit);
    stepButtons->addWidget(remove);
    grid->addLayout(stepButtons, 1, 2);
    layout->addLayout(grid, 1);
    layout->addWidget(MakeStandardButtons(true));

    connect(add, &QPushButton::clicked, this, &TourConfigDlg::OnAdd);
    connect(edit, &QPushButton::clicked, this, &TourConfigDlg::OnEdit);
    connect(remove, &QPushButton::clicked, this, &TourConfigDlg::OnDelete);

    // Reads the member, since the choices parameter has been moved from. Each item is owned by the
    // list it is created in.
    for (const TourEditorRow& choice : m_choices) {
        new QTreeWidgetItem(m_choiceList, QStringList{choice.text});
    }
    ShowRows();
    SetDuration(kInitialDuration);

    LanguageText texts;
    texts.SetLanguage(language, this);
    setWindowTitle(texts.GetLangString(LanguageSection(), QStringLiteral("Title")));
    // The column titles are not among these controls and keep the texts of the spec.
    for (const int id :
         {spec.nameLabel, int(IDC_ADD), int(IDC_EDIT), int(IDC_DELETE), int(IDOK), int(IDCANCEL)}) {
        texts.SetControlText(id, LanguageSection());
    }
}

QString TourConfigDlg::Name() const
{
    return m_name->text();
}

double TourConfigDlg::Duration() const
{
    // The time of day becomes a fraction of a day: 1 day and 12:00:00 is 1 + 43200000 / 86400000 =
    // 1.5.
    return m_days->value() + m_time->time().msecsSinceStartOfDay() / (1000.0 * kSecondsPerDay);
}

void TourConfigDlg::SetDuration(const DwellTime& time)
{
    // The spin box clamps days to its range. Hours, minutes and seconds must form a valid time of
    // day, as the time edit ignores an invalid one.
    m_days->setValue(time.days);
    m_time->setTime(QTime(time.hours, time.minutes, time.seconds));
}

QString TourConfigDlg::DurationText() const
{
    return DwellText::Format(DwellText::FromDays(Duration()));
}

void TourConfigDlg::OnAdd()
{
    // Only the step list is rebuilt afterwards, so the choices stay selected and Add can be
    // pressed again for the same entries.
    TourEditor::Append(m_rows, m_choices, SelectedRows(*m_choiceList), DurationText());
    ShowRows();
}

void TourConfigDlg::OnEdit()
{
    // Taken before ShowRows, which deletes the selected items, and handed back to it so the same
    // steps stay selected for another edit.
    const std::vector<int> selected = SelectedRows(*m_stepList);
    TourEditor::SetTime(m_rows, selected, DurationText());
    ShowRows(selected);
}

void TourConfigDlg::OnDelete()
{
    TourEditor::Remove(m_rows, SelectedRows(*m_stepList));
    // No selection is restored: after a removal the old indices would point at other steps.
    ShowRows();
}

void TourConfigDlg::accept()
{
    // The conversion comes first, so mayApply is asked only about a complete tour. If it then
    // refuses, the derived dialog already holds the new steps, and the next OK replaces them.
    if (!TakeSteps(Name(), m_rows)) {
        return;
    }
    // An empty function counts as consent.
    if (m_mayApply && !m_mayApply()) {
        return;
    }
    IdDialog::accept();
}

std::vector<int> TourConfigDlg::SelectedRows(const QTreeWidget& list)
{
    std::vector<int> rows;
    // Walking the list from the top gives the indices in ascending order, whatever order the user
    // clicked in.
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void TourConfigDlg::ShowRows(const std::vector<int>& selected)
{
    // Deletes the items, so no item pointer may be kept across this call.
    m_stepList->clear();
    for (const TourEditorRow& row : m_rows) {
        new QTreeWidgetItem(m_stepList, QStringList{row.text, row.time});
    }
    for (const int row : selected) {
        // An index past the end yields null and is skipped.
        if (QTreeWidgetItem* item = m_stepList->topLevelItem(row)) {
            item->setSelected(true);
        }
    }
}
