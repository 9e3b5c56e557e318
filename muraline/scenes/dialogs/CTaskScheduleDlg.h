#pragma once

#include "scenes/schedule/ScheduleDialogContext.h"
#include "scenes/schedule/ScheduleTaskList.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QDateTime>

#include <functional>

class CMultiLineListCtrl;
class CTaskSheet;
class QPushButton;
class ScheduleRunControl;

// The schedule dialog: the current model's timed tasks, adding one through the task sheet,
// deleting the one whose row was clicked, and starting or stopping the schedule. Opening it sends
// the PC's clock to the device once. Every change of the tasks is written to the file at once, so
// OK and Cancel both keep it.
class CTaskScheduleDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 318;
    static constexpr int IDC_LIST = 1077;
    static constexpr int IDC_GROUP = 1154;
    static constexpr int IDC_ADD = 1064;
    static constexpr int IDC_DELETE = 1065;
    static constexpr int IDC_START = 1085;
    static constexpr int IDC_STOP = 1086;

    using Clock = std::function<QDateTime()>;
    // Shows the sheet; true on Finish. The default runs it modally.
    using SheetRunner = std::function<bool(CTaskSheet& sheet)>;

    CTaskScheduleDlg(const ScheduleDialogContext& context, ScheduleRunControl& run, Clock clock,
                     QWidget* parent = nullptr);

    void SetSheetRunner(SheetRunner runner) { m_runSheet = std::move(runner); }

    const ScheduleTaskList& TaskList() const { return m_tasks; }
    CMultiLineListCtrl* List() const { return m_list; }

private:
    void OnAddTask();
    void OnDeleteTask();
    void OnStart();
    void OnStop();
    void FillTaskList();
    void UpdateButtons();
    // Add and Delete are refused (with a message) while the schedule runs.
    bool RefusedWhileRunning() const;

    ScheduleDialogContext m_context;
    ScheduleRunControl& m_run;
    Clock m_clock;
    SheetRunner m_runSheet;
    LanguageText m_texts;
    ScheduleListTexts m_names;
    QStringList m_sourceEntries; // the window page's source list, which SubTaskS indexes
    ScheduleTaskList m_tasks;
    bool m_running = false;
    int m_clickedLine = -1;
    CMultiLineListCtrl* m_list;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_start;
    QPushButton* m_stop;
};
