/*
 * Runs the schedule dialog and its task sheet as an operator would, by pressing their controls,
 * over a memory link, a fake run control and a schedule file in a test folder. The fixture
 * prepares a dialog context that a test may alter before Open() builds the dialog on a fixed
 * clock. Adding a task goes from the Add button through a sheet runner, which stands in for the
 * operator, to a new list row and the written file. The window page is tested on a sheet without
 * the dialog, whose fields are then copied into a task.
 */
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "link/transport/MemoryLink.h"
#include "outlook/CMultiLineListCtrl.h"
#include "outlook/MultiLineListModel.h"
#include "scenes/dialogs/CTaskScheduleDlg.h"
#include "scenes/dialogs/CTaskSheet.h"
#include "scenes/dialogs/TaskSheetPages.h"
#include "scenes/schedule/ScheduleRunState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The first name is the section that lists the tasks in the file, and the last ends each task's
// id; the file texts expected below depend on both.
const ScheduleNames k713P{QStringLiteral("ScheduleTask-713P"),
                          QStringLiteral("2013-4-25,17:35:1,713P"), QStringLiteral(",713P")};

// The schedule as the dialog sees it; a start can be refused as on a closed link.
class FakeRun : public ScheduleRunControl
{
public:
    bool IsScheduleRunning() const override { return running; }
    void StartFromDialog() override
    {
        ++starts;
        // The start returns nothing, so the dialog can learn of a refusal only by asking
        // IsScheduleRunning() afterwards.
        running = !refuseStart;
    }
    void StopFromDialog() override
    {
        ++stops;
        running = false;
    }

    // Public so that a test can set the state before the dialog opens and read the call counts
    // after a click.
    bool running = false;
    bool refuseStart = false;
    int starts = 0;
    int stops = 0;
};

// Numbered texts count from 1 and combo entries from 0, so Param1_5 is entry 4, Weekly. Number1
// asks for eight rules though only three have a text. The bytes e3 80 81 are the UTF-8 form of
// U+3001, the comma that follows each weekday.
const char kLanguage[] = "[IDD318]\nTitle=Schedule\n1064=Add\n1065=Delete\n"
                         "Number1=3\nParam1_1=Start\nParam1_2=Task\nParam1_3=Repeat\n"
                         "Number2=4\nParam2_1=Mode\nParam2_2=Window\nParam2_3=File\n"
                         "Param2_4=Bright\nNumber3=8\nParam3_1=Once\nParam3_5=Weekly\n"
                         "Param3_7=Cycle\n"
                         "Week1=Mon\xe3\x80\x81\nWeek5=Fri\xe3\x80\x81\n"
                         "[IDD319]\nTitle=When\nNumber1=8\nParam1_1=Once\nParam1_5=Weekly\n"
                         "Param1_7=Cycle\n1161_s=seconds\n12324=Onward\n"
                         "[IDD324]\n12325=Done\n"
                         "[TaskSheet]\nSheet1=Time\nSheet5=Brightness\n";

class ScheduleDialogTest : public testing::Test
{
protected:
    ScheduleDialogTest()
    {
        m_folder.Write(QStringLiteral("Languages/English.ini"), kLanguage);
        m_modelFolder = m_folder.Path(QStringLiteral("713P"));
        // An empty file is enough to bring the Config folder into being, where the schedule file
        // is to be written.
        m_folder.Write(QStringLiteral("713P/Config/keep"), "");
        // A false result means that the link opened: the clock frame of the first test goes out
        // over it.
        EXPECT_FALSE(m_link.Open(
            UdpLinkSettings{QStringLiteral("127.0.0.1"), QStringLiteral("5770"), QString(), 0},
            {}));
        m_context.modelCode = 25;
        m_context.modeCount = 2;
        m_context.modelFolder = m_modelFolder;
        m_context.names = k713P;
        // The context points at the member link, so closing m_link in a test also closes it for
        // the next dialog opened.
        m_context.link = DeviceLinkRef{&m_link, false};
        m_context.userModeNames = {QStringLiteral("Morning"), QStringLiteral("Evening")};
        m_context.sourceNames = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        m_context.inputTypes = {QStringLiteral("HDMI"), QStringLiteral("DVI"),
                                QStringLiteral("CVBS")};
    }

    // The clock stands still at 2024-01-01 12:00:30, which fixes both the clock frame and the date
    // a new task starts with. Changes to m_context or to the file belong before this call.
    std::unique_ptr<CTaskScheduleDlg> Open()
    {
        auto dialog = std::make_unique<CTaskScheduleDlg>(
            m_context, m_run, [] { return QDateTime(QDate(2024, 1, 1), QTime(12, 0, 30)); });
        dialog->show();
        return dialog;
    }

    // Returns the raw bytes, so a test can compare the order of sections and keys and not only
    // their values.
    QByteArray ReadFile() const
    {
        return m_folder.Read(QStringLiteral("713P/Config/TimeSchedule.ini"));
    }

    static void Click(CTaskScheduleDlg& dialog, int id)
    {
        dialog.Control<QPushButton>(id)->click();
    }

    // The three columns are the start, the task and the repeat rule.
    static QStringList Row(const CTaskScheduleDlg& dialog, int row)
    {
        const MultiLineListModel& rows = dialog.List()->Rows();
        return {rows.ItemText(row, 0), rows.ItemText(row, 1), rows.ItemText(row, 2)};
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    MemoryLink m_link;
    FakeRun m_run;
    QString m_modelFolder;
    ScheduleDialogContext m_context;
};

// Walks the sheet for a weekly brightness task: the time page refuses Next until a weekday is
// checked, the type page leads to the brightness page, Finish closes it.
bool WalkWeeklyBrightness(CTaskSheet& sheet)
{
    // Shown first, because Qt reports a button as not visible while its window is hidden, and the
    // walk checks visibility at the end.
    sheet.show();
    EXPECT_EQ(sheet.currentId(), kPageTime);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Time"));
    EXPECT_FALSE(sheet.button(QWizard::BackButton)->isEnabled());
    EXPECT_EQ(sheet.buttonText(QWizard::NextButton), QStringLiteral("Onward"));
    TaskSheetPage* time = sheet.Page(kPageTime);
    auto* rule = time->Control<QComboBox>(CTaskTimeDlg::IDC_RULE);
    // The count comes from Number1=8 in the language text, not from how many rules have a caption
    // there.
    EXPECT_EQ(rule->count(), 8);
    EXPECT_EQ(rule->itemText(4), QStringLiteral("Weekly"));

    // A chained task starts a number of seconds after another event, so the date field is locked
    // and the duration opens; the weekly rule below does the reverse for the hour and the
    // duration.
    rule->setCurrentIndex(kRuleChainSeconds);
    EXPECT_FALSE(time->Control<QSpinBox>(1068)->isEnabled());
    EXPECT_TRUE(time->Control<QSpinBox>(CTaskTimeDlg::IDC_DURATION)->isEnabled());
    EXPECT_EQ(time->Control<QLabel>(CTaskTimeDlg::IDC_UNIT)->text(), QStringLiteral("seconds"));
    rule->setCurrentIndex(kRuleEveryWeek);
    EXPECT_FALSE(time->Control<QSpinBox>(1068)->isEnabled()); // the year
    EXPECT_TRUE(time->Control<QSpinBox>(1083)->isEnabled());  // the hour
    EXPECT_FALSE(time->Control<QSpinBox>(CTaskTimeDlg::IDC_DURATION)->isEnabled());
    time->Control<QSpinBox>(1083)->setValue(7);
    time->Control<QSpinBox>(1080)->setValue(45);
    time->Control<QSpinBox>(1072)->setValue(0);

    // The first attempt is made with no weekday checked, and the sheet must stay on the time page.
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kPageTime);          // no weekday checked
    time->Control<QCheckBox>(1059)->setChecked(true); // Monday
    time->Control<QCheckBox>(1191)->setChecked(true); // Friday
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kPageTaskType);
    EXPECT_TRUE(sheet.button(QWizard::BackButton)->isEnabled());

    sheet.Page(kPageTaskType)->Control<QRadioButton>(1061)->click(); // brightness
    sheet.next();
    EXPECT_EQ(sheet.currentId(), kPageBrightness);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Brightness"));
    EXPECT_EQ(sheet.buttonText(QWizard::FinishButton), QStringLiteral("Done"));
    // Brightness is a last page, so Finish takes the place of Next.
    EXPECT_TRUE(sheet.button(QWizard::FinishButton)->isVisible());
    EXPECT_FALSE(sheet.button(QWizard::NextButton)->isVisible());
    sheet.Page(kPageBrightness)->Control<QSpinBox>(CTaskBrightDlg::IDC_BRIGHT)->setValue(200);
    sheet.button(QWizard::FinishButton)->click();
    // The runner's answer decides whether the dialog adds the task, so it must be true only when
    // the sheet was accepted.
    return sheet.result() == QDialog::Accepted;
}

TEST_F(ScheduleDialogTest, OpeningSendsTheClockOnceEvenOverAClosedLink)
{
    {
        // The scope ends the first dialog before the writes are counted, so the single write
        // covers its opening and its closing.
        auto dialog = Open();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Schedule"));
        EXPECT_EQ(dialog->Control<QPushButton>(CTaskScheduleDlg::IDC_ADD)->text(),
                  QStringLiteral("Add"));
    }
    const std::vector<QByteArray> writes = m_link.Writes();
    ASSERT_EQ(writes.size(), 1U);
    // The fourth byte, 12 hex, is the frame's length of 18. 07E8 is 2024, 01 01 the day and month,
    // and 0C 00 1E the time 12:00:30 of the fixed clock. The 0E before the ending is the low byte
    // of the sum 30E hex of the bytes before it.
    EXPECT_EQ(writes[0], QByteArray::fromHex("EA1ED71207E801010C001E020000000E0D0A"));
    EXPECT_TRUE(m_boxes.TextKeys().empty());

    // With the link closed the second dialog reports the connection and still opens; the write
    // count stays at the one from before.
    m_link.Close();
    auto dialog = Open();
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"NetConnectStateText"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_link.Writes().size(), 1U);
}

TEST_F(ScheduleDialogTest, StartAndStopGoToTheScheduleAndShowWhatItDid)
{
    auto dialog = Open();
    auto* start = dialog->Control<QPushButton>(CTaskScheduleDlg::IDC_START);
    auto* stop = dialog->Control<QPushButton>(CTaskScheduleDlg::IDC_STOP);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());

    // The fake counts the call but stays stopped, so the buttons must follow the schedule's state
    // and not the click.
    m_run.refuseStart = true;
    start->click();
    EXPECT_EQ(m_run.starts, 1);
    EXPECT_TRUE(start->isEnabled()); // a refused start does not show the schedule running

    m_run.refuseStart = false;
    start->click();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_EQ(m_run.stops, 1);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
}

TEST_F(ScheduleDialogTest, AWeeklyTaskWalkedThroughTheSheetIsListedAndWritten)
{
    auto dialog = Open();
    // The runner replaces the wait for an operator: it receives the sheet that Add built and walks
    // it in code.
    dialog->SetSheetRunner(WalkWeeklyBrightness);
    Click(*dialog, CTaskScheduleDlg::IDC_ADD);
    ASSERT_EQ(dialog->List()->Rows().ItemCount(), 1);
    // The date is that of the fixed clock, since the weekly rule locks the year, and the time is
    // what the walk entered. The separator after the last weekday is dropped: Mon and Fri keep one
    // comma between them.
    EXPECT_EQ(Row(*dialog, 0),
              (QStringList{"2024-01-01,07:45:00", "Bright:200", "Weekly  Mon\u3001Fri"}));

    const QByteArray file = ReadFile();
    // NotCareMode holds the rule's combo entry: Weekly is entry 4. The list section comes first,
    // and the task's own section bears its id as a name.
    EXPECT_TRUE(file.startsWith("[ScheduleTask-713P]\nSchedule1=2024-01-01,07:45:00,713P\n"
                                "TaskNum=1\n[2024-01-01,07:45:00,713P]\nRunFlag=0\n"
                                "NotCareMode=4\n"))
        << file.constData();
    // Week holds one bit for each weekday from Monday: Monday gives 1 and Friday 16, together 17.
    EXPECT_TRUE(file.contains("\nWeek=17\nTaskType=4\nModeNum=0\nBrightness=200\n"));
    // The stored mode counts from 0 and the file from 1, so ModeNum=0 goes with UseConfig1.ini.
    EXPECT_TRUE(file.contains("\nFilePath=" + m_modelFolder.toUtf8() + "/Config/UseConfig1.ini\n"));

    // A cancelled sheet adds nothing.
    dialog->SetSheetRunner([](CTaskSheet&) { return false; });
    Click(*dialog, CTaskScheduleDlg::IDC_ADD);
    EXPECT_EQ(dialog->List()->Rows().ItemCount(), 1);
    EXPECT_EQ(ReadFile(), file);
}

TEST_F(ScheduleDialogTest, DeleteTakesTheClickedTaskAndNothingWithoutAClick)
{
    // Three tasks with different types; only the middle one, with windows 1 and 3 switched on,
    // needs two lines in the list.
    m_folder.Write(QStringLiteral("713P/Config/TimeSchedule.ini"),
                   "[ScheduleTask-713P]\nTaskNum=3\nSchedule1=a,713P\nSchedule2=b,713P\n"
                   "Schedule3=c,713P\n"
                   "[a,713P]\nTaskType=4\n[b,713P]\nTaskType=2\nBSubTaskW1=1\nSubTaskS1=3\n"
                   "BSubTaskW3=1\nSubTaskS3=1\n[c,713P]\nTaskType=3\nFilePath=/x.ini\n");
    m_context.modelCode = 0; // HDMI and CVBS sources list their second channels
    auto dialog = Open();
    MultiLineListModel& rows = dialog->List()->Rows();
    ASSERT_EQ(rows.ItemCount(), 3);
    // Second channels follow after all plain sources, so the entries are A, B, C, A_2, C_2 counted
    // from 0. Window 1 with 3 is therefore A_2, and window 3 with 1 is B.
    EXPECT_EQ(rows.ItemText(1, 1), QStringLiteral("Window:1-A_2\nWindow:3-B"));
    EXPECT_EQ(rows.ItemData(1), 2);

    // No row has been clicked yet, so there is nothing to delete.
    Click(*dialog, CTaskScheduleDlg::IDC_DELETE);
    EXPECT_EQ(rows.ItemCount(), 3);

    // The window task's second line, shown once its row is expanded, selects the same task.
    rows.Toggle(1);
    ASSERT_EQ(rows.ItemCount(), 4);
    // Row 2 is the second line of the task in row 1. The list's signal is raised directly, as a
    // mouse click would raise it.
    emit dialog->List()->clicked(rows.index(2, 1));
    Click(*dialog, CTaskScheduleDlg::IDC_DELETE);
    // Four rows become two, because both lines of the expanded task go together.
    ASSERT_EQ(rows.ItemCount(), 2);
    EXPECT_EQ(rows.ItemText(1, 1), QStringLiteral("File:/x.ini"));
    // The tasks behind the deleted one move up: c was Schedule3 and is now Schedule2, and TaskNum
    // falls from 3 to 2.
    EXPECT_TRUE(ReadFile().startsWith(
        "[ScheduleTask-713P]\nTaskNum=2\nSchedule1=a,713P\nSchedule2=c,713P\n[a,713P]\n"))
        << ReadFile().constData();
    EXPECT_FALSE(ReadFile().contains("[b,713P]"));

    // The click went with the deleted row.
    Click(*dialog, CTaskScheduleDlg::IDC_DELETE);
    EXPECT_EQ(rows.ItemCount(), 2);
}

TEST_F(ScheduleDialogTest, AddAndDeleteAreRefusedWhileTheScheduleRuns)
{
    m_folder.Write(QStringLiteral("713P/Config/TimeSchedule.ini"),
                   "[ScheduleTask-713P]\nTaskNum=1\nSchedule1=a,713P\n");
    m_run.running = true;
    auto dialog = Open();
    int sheets = 0;
    // The runner would accept at once, so a sheet opened in spite of the refusal would show both
    // in the count and as a new row.
    dialog->SetSheetRunner([&sheets](CTaskSheet&) {
        ++sheets;
        return true;
    });
    // A row is selected first, so that Delete is refused because the schedule runs and not for
    // want of a selection.
    emit dialog->List()->clicked(dialog->List()->Rows().index(0, 0));
    Click(*dialog, CTaskScheduleDlg::IDC_ADD);
    Click(*dialog, CTaskScheduleDlg::IDC_DELETE);
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"AddTaskLimitText", "AddTaskLimitText"}));
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(dialog->List()->Rows().ItemCount(), 1);
    EXPECT_EQ(ReadFile(), QByteArray("[ScheduleTask-713P]\nTaskNum=1\nSchedule1=a,713P\n"));
}

TEST_F(ScheduleDialogTest, AWindowTaskReadsTheRowsOfTheModelsWindowPage)
{
    m_context.modelCode = 4; // two windows; only the last source has a second channel
    CTaskSheet::Setup setup;
    setup.modelCode = 4;
    setup.sourceNames = m_context.sourceNames;
    setup.sourceTypes = m_context.inputTypes;
    // The sheet starts its time page from this moment, and the test leaves it alone, so the same
    // values come back out of FillTask.
    setup.now = QDateTime(QDate(2025, 6, 9), QTime(10, 0, 5));
    CTaskSheet sheet(setup);
    sheet.show();
    sheet.next();
    // Control ids hold within one page: 1059 is the window task here, while on the time page it is
    // Monday's box.
    sheet.Page(kPageTaskType)->Control<QRadioButton>(1059)->click();
    sheet.next();
    ASSERT_EQ(sheet.currentId(), kPageWindow2);
    TaskSheetPage* page = sheet.Page(kPageWindow2);
    auto* second = page->Control<QComboBox>(1073);
    // The types are HDMI, DVI and CVBS, and for this model only the last one, C, gets a second
    // entry: A, B, C, C_2.
    EXPECT_EQ(second->count(), 4);
    EXPECT_EQ(second->itemText(3), QStringLiteral("C_2"));
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(page->Control<QComboBox>(1096), nullptr); // no third window

    // Finish is refused while no window is checked, just as the time page refuses a weekly rule
    // without a weekday.
    sheet.button(QWizard::FinishButton)->click();
    EXPECT_NE(sheet.result(), QDialog::Accepted); // no window checked
    // Checking the window's box is what opens its source list, which was locked above.
    page->Control<QCheckBox>(1074)->setChecked(true);
    EXPECT_TRUE(second->isEnabled());
    second->setCurrentIndex(3);
    sheet.button(QWizard::FinishButton)->click();
    ASSERT_EQ(sheet.result(), QDialog::Accepted);

    ScheduleTask task;
    // A value put beyond the model's two windows beforehand, to show that FillTask leaves the
    // entries it has no row for as they were.
    task.SubTaskS[2] = 5;
    sheet.Forms().FillTask(task);
    EXPECT_EQ(task.TaskType, kTaskSwitchWindows);
    // Entry 1 is the second window with source entry 3; entry 0 stays 0 as the first window was
    // not checked.
    EXPECT_EQ(task.SubTaskS, (std::array<int, 6>{0, 3, 5, 0, 0, 0}));
    EXPECT_EQ(task.BSubTaskW, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(std::make_tuple(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second),
              std::make_tuple(2025, 6, 9, 10, 0, 5));

    // Back from the last page returns to the type page.
    CTaskSheet again(setup);
    again.show();
    again.next();
    again.next();
    again.back();
    EXPECT_EQ(again.currentId(), kPageTaskType);
}

} // namespace
