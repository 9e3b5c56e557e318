/*
 * Lists the stored tasks and passes the user's commands on: changes of tasks go to m_tasks,
 * starting and stopping to m_run. After a successful add or delete the list is rebuilt from
 * m_tasks, so the rows hold no state of their own. m_running is a copy of the run state, read at
 * opening and after Start and Stop; it decides which of those two buttons is enabled and whether
 * tasks may be changed. The clock and the sheet runner are function objects, so a caller can
 * replace the PC's time and the modal sheet.
 */
#include "scenes/dialogs/CTaskScheduleDlg.h"

#include "MessageBoxSeam.h"
#include "outlook/CMultiLineListCtrl.h"
#include "outlook/MultiLineListModel.h"
#include "scenes/dialogs/CTaskSheet.h"
#include "scenes/schedule/ScheduleClockFrame.h"
#include "scenes/schedule/ScheduleRunState.h"
#include "scenes/schedule/TaskSheetFlow.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <numeric>

namespace {

// The constructor also derives the list's minimum width from these: 130 + 300 + 160, plus 40,
// gives 630 pixels.
constexpr std::array<int, 3> kColumnWidths = {130, 300, 160};

} // namespace

// The context is copied but run is kept as a reference, so the run control must outlive the
// dialog. The sheet runner set here stays in force until SetSheetRunner replaces it.
CTaskScheduleDlg::CTaskScheduleDlg(const ScheduleDialogContext& context, ScheduleRunControl& run,
                                   Clock clock, QWidget* parent)
    : IdDialog(IDD, parent), m_context(context), m_run(run), m_clock(std::move(clock)),
      m_runSheet([](CTaskSheet& sheet) { return sheet.exec() == QDialog::Accepted; }),
      m_tasks(ScheduleFile(context.modelFolder, context.names))
{
    auto* layout = new QVBoxLayout(this);
    auto* group = MakeControl<QGroupBox>(IDC_GROUP, QStringLiteral("Tasks View"));
    auto* groupLayout = new QVBoxLayout(group);
    m_list = MakeControl<CMultiLineListCtrl>(IDC_LIST);
    groupLayout->addWidget(m_list);
    layout->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    m_add = MakeControl<QPushButton>(IDC_ADD, QStringLiteral("Button2"));
    m_delete = MakeControl<QPushButton>(IDC_DELETE, QStringLiteral("Button3"));
    m_start = MakeControl<QPushButton>(IDC_START, QStringLiteral("Start Schedule Task"));
    m_stop = MakeControl<QPushButton>(IDC_STOP, QStringLiteral("Stop Schedule Task"));
    for (QPushButton* button : {m_add, m_delete, m_start, m_stop}) {
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // could press one of these commands.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(MakeStandardButtons(true));
    Control<QPushButton>(IDCANCEL)->setText(QStringLiteral("Canel"));

    // m_texts is also the source of the column titles below and of later messages, so its language
    // is set before either is used.
    m_texts.SetLanguage(context.language, this);
    ApplyLanguageTexts(m_texts,
                       {IDC_GROUP, IDC_ADD, IDC_DELETE, IDC_START, IDC_STOP, IDOK, IDCANCEL});
    m_names = ScheduleListTexts::FromLanguage(m_texts, LanguageSection());
    for (int column = 0; column < int(kColumnWidths.size()); ++column) {
        m_list->InsertColumn(column, m_names.columnTitles.value(column), kColumnWidths[column]);
    }
    m_list->SetGridLines(true);
    // Wide enough for the three columns side by side, with room for the frame and a scroll bar.
    m_list->setMinimumSize(std::accumulate(kColumnWidths.begin(), kColumnWidths.end(), 40), 240);
    // FillTaskList reads both m_names and m_sourceEntries, so they must be complete before the
    // first fill.
    m_sourceEntries = WindowSourceList(context.modelCode, context.sourceNames, context.inputTypes);

    m_tasks.Load();
    FillTaskList();
    // The schedule may already be running when the dialog opens, so the state is asked for rather
    // than assumed.
    m_running = m_run.IsScheduleRunning();
    UpdateButtons();
    // The device's clock is set once per opening; a closed link shows its message and the
    // dialog opens all the same.
    m_context.link.SendFrameText(BuildPcClockFrame(m_clock()), m_texts);

    // Only a click records a line; OnDeleteTask turns it into a task number later.
    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { m_clickedLine = index.row(); });
    connect(m_add, &QPushButton::clicked, this, &CTaskScheduleDlg::OnAddTask);
    connect(m_delete, &QPushButton::clicked, this, &CTaskScheduleDlg::OnDeleteTask);
    connect(m_start, &QPushButton::clicked, this, &CTaskScheduleDlg::OnStart);
    connect(m_stop, &QPushButton::clicked, this, &CTaskScheduleDlg::OnStop);
}

// Rebuilds every row from m_tasks. Each task's first text creates the row and the others go into
// columns 1 and up, so ScheduleRowTexts must return at least one text.
void CTaskScheduleDlg::FillTaskList()
{
    MultiLineListModel& rows = m_list->Rows();
    rows.DeleteAllItems();
    for (const ScheduleTask& task : m_tasks.Tasks()) {
        const QStringList cells =
            ScheduleRowTexts(task, m_names, m_context.userModeNames, m_sourceEntries);
        const int row = rows.InsertItem(rows.ItemCount(), cells[0]);
        for (int column = 1; column < cells.size(); ++column) {
            rows.SetItemText(row, column, cells[column]);
        }
    }
    // The remembered line may now show another task or none, so it is dropped; a second Delete
    // needs a new click.
    m_clickedLine = -1;
}

// Add and Delete depend on the model only and stay enabled during a run, when RefusedWhileRunning
// explains the refusal. Of Start and Stop, exactly one is enabled.
void CTaskScheduleDlg::UpdateButtons()
{
    // Without a model there are no schedule names to store tasks under.
    const bool haveModel = !m_context.names.IsEmpty();
    m_add->setEnabled(haveModel);
    m_delete->setEnabled(haveModel);
    m_start->setEnabled(!m_running);
    m_stop->setEnabled(m_running);
}

// Shows the message itself, so a caller just returns on true. It goes by m_running, not by a fresh
// question to m_run.
bool CTaskScheduleDlg::RefusedWhileRunning() const
{
    if (!m_running) {
        return false;
    }
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("AddTaskLimitText"));
    return true;
}

void CTaskScheduleDlg::OnAddTask()
{
    if (RefusedWhileRunning()) {
        return;
    }
    // Tested before the sheet opens, so that the user doesn't fill in its pages for a task that
    // can't be stored.
    if (static_cast<int>(m_tasks.Tasks().size()) >= kScheduleTableSize) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ScheduleTaskFullText"),
                               QString::number(kScheduleTableSize));
        return;
    }
    CTaskSheet::Setup setup;
    setup.language = m_context.language;
    setup.modelCode = m_context.modelCode;
    setup.modeCount = m_context.modeCount;
    setup.modeNames = m_context.userModeNames;
    setup.sourceNames = m_context.sourceNames;
    setup.sourceTypes = m_context.inputTypes;
    setup.modelFolder = m_context.modelFolder;
    // Read at each add, so the sheet offers the time of this click and not the time the dialog was
    // opened.
    setup.now = m_clock();
    CTaskSheet sheet(setup, this);
    if (!m_runSheet(sheet)) {
        return;
    }
    // The fresh task carries the schedule names and the model folder; FillTask then adds what the
    // pages were left with, so it has to come second.
    ScheduleTask task = FreshScheduleTask(m_context.names, m_context.modelFolder);
    sheet.Forms().FillTask(task);
    switch (m_tasks.Add(task)) {
    case ScheduleTaskList::AddResult::Added:
        FillTaskList();
        break;
    case ScheduleTaskList::AddResult::TableFull:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ScheduleTaskFullText"),
                               QString::number(kScheduleTableSize));
        break;
    // No message here: UpdateButtons disables Add when there are no schedule names.
    case ScheduleTaskList::AddResult::NoModel:
        break;
    case ScheduleTaskList::AddResult::WriteFailed:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("ScheduleFileWriteFailText"), m_tasks.File().Path());
        break;
    }
}

void CTaskScheduleDlg::OnDeleteTask()
{
    // The order matters: during a run the user gets the message even if the list is empty, while
    // an empty list alone is passed over silently.
    if (RefusedWhileRunning() || m_tasks.Tasks().empty()) {
        return;
    }
    const MultiLineListModel& rows = m_list->Rows();
    // The task number is worked out from the first column's texts and the clicked line, so it
    // follows what the list shows. Zero means that no task belongs to the line.
    QStringList firstColumn;
    for (int row = 0; row < rows.ItemCount(); ++row) {
        firstColumn.append(rows.ItemText(row, 0));
    }
    // Nothing clicked, nothing deleted.
    const int number = ScheduleTaskList::TaskNumberAtLine(firstColumn, m_clickedLine);
    if (number == 0) {
        return;
    }
    // On failure the rows and the clicked line stay as they were, so Delete can be pressed again
    // without a new click.
    if (!m_tasks.Remove(number)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("ScheduleFileWriteFailText"), m_tasks.File().Path());
        return;
    }
    FillTaskList();
}

void CTaskScheduleDlg::OnStart()
{
    m_run.StartFromDialog();
    // The schedule may refuse to start (a closed link): the buttons show what it did.
    m_running = m_run.IsScheduleRunning();
    UpdateButtons();
}

// Like OnStart, asks for the state afterwards, so the buttons follow what the run control reports
// and not what was requested.
void CTaskScheduleDlg::OnStop()
{
    m_run.StopFromDialog();
    m_running = m_run.IsScheduleRunning();
    UpdateButtons();
}
