/*
 * Drives the account, login, password, frame and about windows through their own controls, then
 * checks what the widgets show, which message boxes were requested and what the ini files hold. A
 * new data folder with language files is made before each test and dropped after it, so the
 * accounts file is missing unless the test writes one. The account list test is driven by data:
 * steps written as text are played on one open dialog, and after each step the visible rows are
 * compared both with the expected list and with rows read separately from the file.
 */
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "shell/accounts/CAdminManagerDlg.h"
#include "shell/accounts/CUserLoginDlg.h"
#include "shell/accounts/CUserPasswordDlg.h"
#include "shell/accounts/PasswordHash.h"
#include "shell/frame/CAboutDlg.h"
#include "shell/frame/CChildFrame.h"
#include "shell/frame/CMainFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

class DialogsTest : public QObject
{
    Q_OBJECT

private:
    // Holds a folder only between init() and cleanup(). Path() and WriteLanguages() dereference it
    // without a check, so they can't be used from initTestCase() or a _data function.
    std::unique_ptr<TestDataFolder> m_folder;

    QString Path(const char* relative) const { return m_folder->Path(QLatin1String(relative)); }

    // The texts here are the ones the login and service password tests compare against, so
    // changing one means changing the matching expectation.
    void WriteLanguages() const
    {
        m_folder->Write(QStringLiteral("Languages/English.ini"),
                        "[IDD228]\nTitle=User Login\n1154=User:\n1155=Password:\n1=OK\n2=Cancel\n"
                        "[IDD418]\nTitle=Service Password\n"
                        "[MessageText]\nPasswordIncorrectext=Wrong password\n");
        // Has no entries for 1155 or 2, and no IDD418 section. The login test depends on the
        // missing 2 when it checks the Cancel button under Chinese.
        m_folder->Write(QStringLiteral("Languages/Chinese.ini"),
                        "[IDD228]\nTitle=用户登录\n1154=用户名:\n1=确定\n");
    }

    // The rows the account list shows, as "name/type/wall".
    static QStringList ListedRows(const CAdminManagerDlg& dialog)
    {
        // Reads the widget and not the dialog's data, so it sees what an operator would see.
        const auto* list = dialog.Control<QTableWidget>(CAdminManagerDlg::IDC_LIST);
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 3; ++column) {
                // QTableWidget::item() returns null for a cell that was never set, so the dialog
                // has to fill all three columns of each row, even where no wall applies ("--").
                cells << list->item(row, column)->text();
            }
            rows << cells.join(QLatin1Char('/'));
        }
        return rows;
    }

    // The accounts the file holds, in its order and in the list's form (English), read key by key
    // as a freshly opened dialog would; a section no account names counts as a stray row.
    QStringList FileRows() const
    {
        // The file is read again on every call, so the result reflects what the dialog has written
        // so far. A login adds a UserType section, which would come out as stray here, so this
        // suits files that only the account dialog has changed.
        const QString path = Path("Config/UserConfig.ini");
        const auto text = [&path](const QString& section, const QString& key) {
            return ProfileIni::GetString(path, section, key);
        };
        QStringList rows;
        // Starts with the two index sections, which belong to no account; the loop adds the
        // section of each account it finds.
        QStringList sections{QStringLiteral("UserNum"), QStringLiteral("UserInfo")};
        // toInt() gives 0 for missing or non-numeric text, so without a count the loop doesn't run
        // and no account rows result.
        const int count = text(QStringLiteral("UserNum"), QStringLiteral("UserNum")).toInt();
        for (int n = 1; n <= count; ++n) {
            // The index is followed in two steps: UserInfo2=UserInfo-Bob in [UserInfo] leads to
            // the section [UserInfo-Bob], which holds the account itself.
            const QString section =
                text(QStringLiteral("UserInfo"), QStringLiteral("UserInfo") + QString::number(n));
            sections << section;
            // Clamping keeps the index into kTypes in range: a stored 7 becomes 2 and -1 becomes
            // 0. A missing type also reads as 0, which is "Admin".
            const int type = std::clamp(text(section, QStringLiteral("Type")).toInt(), 0, 2);
            // Only the advanced type has a wall number. It is stored from 0 and shown from 1, so
            // WallNum=2 gives "3" and a missing WallNum gives "1".
            const QString wall =
                type == kUserTypeAdministrator ? QStringLiteral("All")
                : type == kUserTypeUser
                    ? QStringLiteral("--")
                    : QString::number(text(section, QStringLiteral("WallNum")).toInt() + 1);
            // Indexed by the stored type, so the order must follow the numbers in the file: 0, 1,
            // 2.
            static const char* const kTypes[] = {"Admin", "Advanced Users", "Users"};
            rows << text(section, QStringLiteral("Name")) + QLatin1Char('/') +
                        QLatin1String(kTypes[type]) + QLatin1Char('/') + wall;
        }
        // Catches what a delete leaves behind: if [UserInfo-Bob] stayed after its index entry
        // went, an extra row would appear and the comparison would fail. Names are compared
        // without regard to case, so an index entry spelled in other letter case still claims its
        // section.
        for (const QString& section : ProfileIni::SectionNames(path)) {
            if (!sections.contains(section, Qt::CaseInsensitive)) {
                rows << QStringLiteral("stray section ") + section;
            }
        }
        return rows;
    }

    // One step of the account dialog, as the operator takes it: "add <name> <type> [<wall>]",
    // "click <row>", "rename <name>" (the name field only), "edit <type> [<wall>]", "delete".
    static void Perform(CAdminManagerDlg& dialog, const QString& step)
    {
        // Splits at every single space, so names can't contain one and a double space would
        // produce an empty word. The words are indexed unchecked, so a step must be complete.
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& verb = words[0];
        if (verb == QLatin1String("click")) {
            // Emits the signal directly instead of simulating a mouse click, so the table's own
            // current cell doesn't move; only the slots connected to cellClicked react.
            emit dialog.Control<QTableWidget>(CAdminManagerDlg::IDC_LIST)
                ->cellClicked(words[1].toInt(), 0);
            return;
        }
        if (verb == QLatin1String("rename")) {
            // Changes no account by itself; the new name takes effect with a later "edit".
            dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->setText(words[1]);
            return;
        }
        if (verb == QLatin1String("delete")) {
            // click() does nothing on a disabled button, so this works only in a dialog opened
            // with the right to manage accounts.
            dialog.Control<QPushButton>(CAdminManagerDlg::IDC_DELETE)->click();
            return;
        }
        // Any verb not handled above is treated as "edit", including a misspelled one.
        const bool add = verb == QLatin1String("add");
        if (add) {
            dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->setText(words[1]);
        }
        // Drops the verb, and for "add" the name too, so that the type comes first in both forms:
        // "add dave 1 0" gives {1, 0} and "edit 1 3" gives {1, 3}.
        const QStringList values = words.mid(add ? 2 : 1);
        // Both fields are filled alike for each add and edit, because differing passwords make the
        // dialog refuse and report in its caption.
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_PASSWORD)->setText(QStringLiteral("pw"));
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_REPEAT_PASSWORD)
            ->setText(QStringLiteral("pw"));
        auto* type = dialog.Control<QComboBox>(CAdminManagerDlg::IDC_TYPE);
        type->setCurrentIndex(values[0].toInt());
        // setCurrentIndex() doesn't emit activated(), which Qt reserves for a choice by the user.
        // Without this emit the dialog wouldn't react to the type, for example by enabling the
        // wall box.
        emit type->activated(values[0].toInt());
        // Without a wall word the box keeps its present choice. The word is an index from 0, so
        // "add ben 1 2" is listed with wall 3.
        if (values.size() > 1) {
            dialog.Control<QComboBox>(CAdminManagerDlg::IDC_WALL)
                ->setCurrentIndex(values[1].toInt());
        }
        dialog.Control<QPushButton>(add ? CAdminManagerDlg::IDC_ADD : CAdminManagerDlg::IDC_EDIT)
            ->click();
    }

private slots:
    // The accounts these tests make need no costly hashes.
    void initTestCase() { PasswordHash::SetCost(PasswordHash::MinimumCost()); }

    // Qt Test calls this before each test function and also before each data row, so no row sees
    // the accounts of an earlier one. The folder must exist before the languages are written into
    // it.
    void init()
    {
        m_folder = std::make_unique<TestDataFolder>();
        WriteLanguages();
    }
    void cleanup() { m_folder.reset(); }

    void loginTextsComeFromTheChosenLanguage()
    {
        CUserLoginDlg english(UserConfig(Path("Config/UserConfig.ini")),
                              Path("Config/Credentials.ini"), 0);
        QCOMPARE(english.windowTitle(), QStringLiteral("User Login"));
        QCOMPARE(english.Control<QLabel>(CUserLoginDlg::IDC_PASSWORD_LABEL)->text(),
                 QStringLiteral("Password:"));

        CUserLoginDlg chinese(UserConfig(Path("Config/UserConfig.ini")),
                              Path("Config/Credentials.ini"), 1);
        QCOMPARE(chinese.windowTitle(), QStringLiteral("用户登录"));
        QCOMPARE(chinese.Control<QLabel>(CUserLoginDlg::IDC_USER_LABEL)->text(),
                 QStringLiteral("用户名:"));
        QCOMPARE(chinese.Control<QPushButton>(IdDialog::IDOK)->text(), QStringLiteral("确定"));
        // The Chinese file has no entry 2, so a text missing from the chosen language must still
        // leave a readable button.
        QCOMPARE(chinese.Control<QPushButton>(IdDialog::IDCANCEL)->text(),
                 QStringLiteral("Cancel"));
    }

    void loginWithoutAccounts()
    {
        // Has to exist before the failing login, so that the request ends up in Requests().
        RecordingMessageBox boxes;
        CUserLoginDlg dialog(UserConfig(Path("Config/UserConfig.ini")),
                             Path("Config/Credentials.ini"), 0);
        auto* users = dialog.Control<QComboBox>(CUserLoginDlg::IDC_USER);
        QCOMPARE(users->count(), 1);
        QCOMPARE(users->currentText(), QStringLiteral("ADMIN"));

        auto* password = dialog.Control<QLineEdit>(CUserLoginDlg::IDC_PASSWORD);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Shown first, because isVisible() would be false anyway for a dialog that was never shown
        // and couldn't tell whether the failed login left it open.
        dialog.show();
        password->setText(QStringLiteral("nope"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QVERIFY(dialog.isVisible());
        // A failed login clears the field, unlike the service password dialog, which keeps the
        // text.
        QVERIFY(password->text().isEmpty());
        // QCOMPARE needs both sides to have the same type, hence the explicit std::size_t here and
        // the int casts around enum values elsewhere.
        QCOMPARE(boxes.Requests().size(), std::size_t{1});
        QCOMPARE(boxes.Requests()[0].textKey, QStringLiteral("PasswordIncorrectext"));
        QCOMPARE(boxes.Requests()[0].text, QStringLiteral("Wrong password"));
        QCOMPARE(boxes.Requests()[0].type, 64u);

        password->setText(QStringLiteral("ADMIN"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LoggedInType(), int(kUserTypeAdministrator));
    }

    void loginWithAccountsAndCancel()
    {
        // zed comes first in the file, yet the login is expected to start on amy, so the
        // preselected name isn't simply the first one stored.
        m_folder->Write(QStringLiteral("Config/UserConfig.ini"),
                        "[UserNum]\nUserNum=2\n[UserInfo]\nUserInfo1=UserInfo-zed\n"
                        "UserInfo2=UserInfo-amy\n[UserInfo-zed]\nName=zed\nPassword=z\nType=2\n"
                        "[UserInfo-amy]\nName=amy\nPassword=a\nType=1\n");
        CUserLoginDlg dialog(UserConfig(Path("Config/UserConfig.ini")),
                             Path("Config/Credentials.ini"), 0);
        auto* users = dialog.Control<QComboBox>(CUserLoginDlg::IDC_USER);
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->currentText(), QStringLiteral("amy"));
        dialog.show();
        // The stored password is "a"; typing "A" must also work, so letter case doesn't count.
        dialog.Control<QLineEdit>(CUserLoginDlg::IDC_PASSWORD)->setText(QStringLiteral("A"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LoggedInType(), int(kUserTypeAdvanced));
        // A successful login records the type of the user in the accounts file. The default of -1
        // can't be confused with a stored type, since 0 is a valid one.
        QCOMPARE(ProfileIni::GetInt(Path("Config/UserConfig.ini"), QStringLiteral("UserType"),
                                    QStringLiteral("Type"), -1),
                 1);

        CUserLoginDlg cancelled(UserConfig(Path("Config/UserConfig.ini")),
                                Path("Config/Credentials.ini"), 0);
        cancelled.show();
        cancelled.Control<QPushButton>(IdDialog::IDCANCEL)->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    }

    void servicePasswordKeepsTheTextOnError()
    {
        RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
        CUserPasswordDlg dialog(0, Path("Config/Credentials.ini"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Service Password"));
        dialog.show();
        auto* password = dialog.Control<QLineEdit>(CUserPasswordDlg::IDC_PASSWORD);
        password->setText(QStringLiteral("guess"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(password->text(), QStringLiteral("guess"));
        QCOMPARE(boxes.Requests().size(), std::size_t{1});
        QCOMPARE(boxes.Requests()[0].type, 65u);

        password->setText(QStringLiteral("SERVICE"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void accountDialogAddsSelectsAndReportsInItsCaption()
    {
        CAdminManagerDlg dialog(UserConfig(Path("Config/UserConfig.ini")), 2,
                                kUserTypeAdministrator);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("用戶管理-ADMIN"));
        auto* list = dialog.Control<QTableWidget>(CAdminManagerDlg::IDC_LIST);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Administrator"));
        auto* wall = dialog.Control<QComboBox>(CAdminManagerDlg::IDC_WALL);
        QVERIFY(!wall->isEnabled());
        QCOMPARE(wall->count(), 4);

        // The passwords "a" and "b" differ, so Add must put its complaint in the caption and leave
        // the list at one row.
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->setText(QStringLiteral("ops"));
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_PASSWORD)->setText(QStringLiteral("a"));
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_REPEAT_PASSWORD)
            ->setText(QStringLiteral("b"));
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_ADD)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("密碼不壹致"));
        QCOMPARE(list->rowCount(), 1);

        // "A" against "a" counts as a match, since the repeat is compared without regard to case.
        // The name and first password are still in their fields from the refused attempt.
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_REPEAT_PASSWORD)
            ->setText(QStringLiteral("A"));
        auto* type = dialog.Control<QComboBox>(CAdminManagerDlg::IDC_TYPE);
        type->setCurrentIndex(kUserTypeAdvanced);
        emit type->activated(kUserTypeAdvanced);
        QVERIFY(wall->isEnabled());
        // Index 1 is the second wall, which the list shows as "2".
        wall->setCurrentIndex(1);
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_ADD)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("用戶管理-ADMIN"));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("ops"));
        QCOMPARE(list->item(1, 1)->text(), QStringLiteral("高級用戶"));
        QCOMPARE(list->item(1, 2)->text(), QStringLiteral("2"));
        // The file holds a hash, so the password is checked through Verify() and not by comparing
        // text. The section name is built from the account name.
        QVERIFY(PasswordHash::Verify(ProfileIni::GetString(Path("Config/UserConfig.ini"),
                                                           QStringLiteral("UserInfo-ops"),
                                                           QStringLiteral("Password")),
                                     QStringLiteral("a")));

        emit list->cellClicked(0, 0);
        QCOMPARE(dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->text(),
                 QStringLiteral("Administrator"));
        QVERIFY(!wall->isEnabled());
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_DELETE)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("不能刪除Administrator用戶"));
    }

    // A user who may not manage accounts sees them but finds Add, Edit and Delete disabled.
    void accountDialogOffersNoChangeWithoutTheRights()
    {
        for (const int level :
             {int(kUserTypeAdministrator), int(kUserTypeAdvanced), int(kUserTypeUser)}) {
            CAdminManagerDlg dialog(UserConfig(Path("Config/UserConfig.ini")), 0, level);
            for (const int button : {CAdminManagerDlg::IDC_ADD, CAdminManagerDlg::IDC_EDIT,
                                     CAdminManagerDlg::IDC_DELETE}) {
                QCOMPARE(dialog.Control<QPushButton>(button)->isEnabled(),
                         level == kUserTypeAdministrator);
            }
            // OK stays enabled at every level, so a user without rights can still close the dialog
            // with it.
            QVERIFY(dialog.Control<QPushButton>(IdDialog::IDOK)->isEnabled());
        }
    }

    // Qt Test pairs this with accountListFollowsTheFile() by the _data suffix. The column names
    // and types must match the QFETCH lines there, and each row needs exactly one expected list
    // per step.
    void accountListFollowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("steps");
        // The list after each step; a leading "Administrator/Admin/All" is the stand-in row.
        QTest::addColumn<QStringList>("lists");

        // An empty array means that no accounts file is written at all.
        const QByteArray none;
        // The names are not in alphabetical order, so a list that sorted them would fail. Only Bob
        // has a wall: WallNum=2, shown as 3.
        const QByteArray three = "[UserNum]\nUserNum=3\n[UserInfo]\nUserInfo1=UserInfo-zoe\n"
                                 "UserInfo2=UserInfo-Bob\nUserInfo3=UserInfo-carl\n"
                                 "[UserInfo-zoe]\nName=zoe\nPassword=Zed\nType=0\n"
                                 "[UserInfo-Bob]\nName=Bob\nPassword=bee\nType=1\nWallNum=2\n"
                                 "[UserInfo-carl]\nName=carl\nPassword=cee\nType=2\n";
        const QString admin = QStringLiteral("Administrator/Admin/All|");
        // No row is clicked before the delete: the fields still hold ben from the last add, so ben
        // is the one to go.
        QTest::newRow("no accounts: add, add, delete the name held")
            << none << QStringList{"add ann 2", "add ben 1 2", "delete"}
            << QStringList({admin + "ann/Users/--", admin + "ann/Users/--|ben/Advanced Users/3",
                            admin + "ann/Users/--"});
        QTest::newRow("no accounts: add, add, delete the first")
            << none << QStringList{"add ann 2", "add ben 0", "click 1", "delete"}
            << QStringList({admin + "ann/Users/--", admin + "ann/Users/--|ben/Admin/All",
                            admin + "ann/Users/--|ben/Admin/All", admin + "ben/Admin/All"});
        QTest::newRow("no accounts: an edit of the stand-in writes nothing")
            << none << QStringList{"add ann 2", "click 0", "edit 2"}
            << QStringList(
                   {admin + "ann/Users/--", admin + "ann/Users/--", admin + "ann/Users/--"});
        QTest::newRow("no accounts: add, edit, delete, add")
            << none << QStringList{"add ann 2", "click 1", "edit 1 3", "delete", "add ben 0"}
            << QStringList({admin + "ann/Users/--", admin + "ann/Users/--",
                            admin + "ann/Advanced Users/4", "Administrator/Admin/All",
                            admin + "ben/Admin/All"});
        QTest::newRow("three accounts: delete the middle, add, edit the first")
            << three << QStringList{"click 1", "delete", "add dave 1 0", "click 0", "edit 2"}
            << QStringList({"zoe/Admin/All|Bob/Advanced Users/3|carl/Users/--",
                            "zoe/Admin/All|carl/Users/--",
                            "zoe/Admin/All|carl/Users/--|dave/Advanced Users/1",
                            "zoe/Admin/All|carl/Users/--|dave/Advanced Users/1",
                            "zoe/Users/--|carl/Users/--|dave/Advanced Users/1"});
        // The rename step only fills the field, so the list stays the same. The edit then finds
        // carl despite the capitals and stores the name as CARL.
        QTest::newRow("three accounts: an edit in other letter case shows the name stored")
            << three << QStringList{"click 2", "rename CARL", "edit 0"}
            << QStringList({"zoe/Admin/All|Bob/Advanced Users/3|carl/Users/--",
                            "zoe/Admin/All|Bob/Advanced Users/3|carl/Users/--",
                            "zoe/Admin/All|Bob/Advanced Users/3|CARL/Admin/All"});
        QTest::newRow("three accounts: delete them all")
            << three << QStringList{"click 2", "delete", "click 0", "delete", "click 0", "delete"}
            << QStringList({"zoe/Admin/All|Bob/Advanced Users/3|carl/Users/--",
                            "zoe/Admin/All|Bob/Advanced Users/3",
                            "zoe/Admin/All|Bob/Advanced Users/3", "Bob/Advanced Users/3",
                            "Bob/Advanced Users/3", "Administrator/Admin/All"});
    }

    // Whatever the order of Add, Edit and Delete, the list shows the accounts the file holds.
    void accountListFollowsTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lists);
        // Guards the lists[i] access below: QCOMPARE returns from the test when the sizes differ.
        QCOMPARE(lists.size(), steps.size());
        if (!file.isEmpty()) {
            m_folder->Write(QStringLiteral("Config/UserConfig.ini"), file);
        }
        // One dialog stays open for all steps, so its rows must keep up with its own writes to the
        // file without being reopened.
        CAdminManagerDlg dialog(UserConfig(Path("Config/UserConfig.ini")), 0,
                                kUserTypeAdministrator);
        const QString standIn = QStringLiteral("Administrator/Admin/All");
        for (int i = 0; i < steps.size(); ++i) {
            Perform(dialog, steps[i]);
            const QString where = QStringLiteral("after \"%1\"").arg(steps[i]);
            // The dialog reports refusals in its caption, so an unchanged caption shows that the
            // step raised no complaint.
            QCOMPARE(dialog.windowTitle(), QStringLiteral("User Management-ADMIN"));
            const QStringList listed = ListedRows(dialog);
            QVERIFY2(listed.join(QLatin1Char('|')) == lists[i],
                     qPrintable(where + QStringLiteral(": ") + listed.join(QLatin1Char('|'))));
            const QStringList accounts = listed.value(0) == standIn ? listed.mid(1) : listed;
            QVERIFY2(FileRows() == accounts, qPrintable(where + QStringLiteral(", file: ") +
                                                        FileRows().join(QLatin1Char('|'))));
        }
    }

    void mainFrameHoldsOneMaximisedChild()
    {
        CMainFrame frame(kUserTypeAdvanced, nullptr);
        QCOMPARE(frame.windowTitle(), QStringLiteral("MURALINE"));
        QCOMPARE(frame.UserType(), int(kUserTypeAdvanced));
        // Created without a parent and not deleted here; it is handed to the child frame, which
        // returns it from widget().
        auto* view = new QWidget;
        CChildFrame* child = frame.AttachView(view);
        frame.show();
        QVERIFY(child->isMaximized());
        QCOMPARE(child->widget(), view);
        // The state is checked right after each call, with no event processing in between, so the
        // child must be maximised again before showNormal() or showMinimized() returns.
        child->showNormal();
        QVERIFY(child->isMaximized());
        child->showMinimized();
        QVERIFY(child->isMaximized());
    }

    void aboutShowsTheBuildTime()
    {
        CAboutDlg dialog(0);
        const QString shown = dialog.Control<QLabel>(CAboutDlg::IDC_BUILD_TIME)->text();
        QCOMPARE(shown, CAboutDlg::BuildTime());
        // The value changes from build to build, so only its shape is checked; this also rules out
        // an empty text, which the comparison above would accept if both sides were empty. The
        // class [ 0-9] allows for a day below 10 padded with a space, as in "Mar  5".
        QVERIFY(QRegularExpression(
                    QStringLiteral("^[A-Z][a-z]{2} [ 0-9]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(shown)
                    .hasMatch());
    }
};

// Supplies main() with the application object that widgets need. The .moc include below is
// required because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
