/*
 * Drives the shell's dialogs and main window through their real widgets: tests type texts, click
 * buttons, and read back captions, widget states, dialog results and ini files. The init slot
 * gives every test a fresh folder with two language files, and cleanup drops it. Dialogs are built
 * only after that, because their captions are checked straight after construction. Where a refusal
 * should raise a message box, a RecordingMessageBox created first collects the requests for the
 * checks.
 */
#include "CAboutDlg.h"
#include "CAdminManagerDlg.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CUserLoginDlg.h"
#include "CUserPasswordDlg.h"
#include "PasswordHash.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

class DialogsTest : public QObject
{
    Q_OBJECT

private:
    // Made in init and reset in cleanup, so it is null outside a running test. Path and
    // WriteLanguages dereference it unchecked.
    std::unique_ptr<TestDataFolder> m_folder;

    // The argument is read as Latin-1, so relative paths passed here have to stay plain ASCII.
    QString Path(const char* relative) const { return m_folder->Path(QLatin1String(relative)); }

    // The two files differ in their keys, so that a test can also see what a dialog shows when its
    // language lacks a text.
    void WriteLanguages() const
    {
        // The numeric keys reach the controls: 1154 is read back from IDC_USER_LABEL and 1155 from
        // IDC_PASSWORD_LABEL. The spelling PasswordIncorrectext must match the textKey that
        // loginWithoutAccounts expects.
        m_folder->Write(QStringLiteral("Languages/English.ini"),
                        "[IDD228]\nTitle=User Login\n1154=User:\n1155=Password:\n1=OK\n2=Cancel\n"
                        "[IDD418]\nTitle=Service Password\n"
                        "[MessageText]\nPasswordIncorrectext=Wrong password\n");
        // Leaves out 1155, 2 and the whole IDD418 section; the missing 2 is what the last check of
        // loginTextsComeFromTheChosenLanguage relies on.
        m_folder->Write(QStringLiteral("Languages/Chinese.ini"),
                        "[IDD228]\nTitle=用户登录\n1154=用户名:\n1=确定\n");
    }

private slots:
    // The accounts these tests make need no costly hashes.
    void initTestCase() { PasswordHash::SetCost(PasswordHash::MinimumCost()); }

    void init()
    {
        // The folder comes first because WriteLanguages writes into it. A new one per test keeps
        // accounts and hashes written by one test out of the next.
        m_folder = std::make_unique<TestDataFolder>();
        WriteLanguages();
    }
    // Qt Test runs this after a failed test too, so a failing QCOMPARE leaves no folder for the
    // next test.
    void cleanup() { m_folder.reset(); }

    // The last constructor argument picks the language: 0 gives the English texts, 1 the Chinese
    // ones.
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
        // The Chinese file has no key 2, so the button shows "Cancel" instead of going blank.
        QCOMPARE(chinese.Control<QPushButton>(IdDialog::IDCANCEL)->text(),
                 QStringLiteral("Cancel"));
    }

    // No UserConfig.ini is written, so the list offers the single name ADMIN and the default
    // administrator password applies.
    void loginWithoutAccounts()
    {
        RecordingMessageBox boxes;
        CUserLoginDlg dialog(UserConfig(Path("Config/UserConfig.ini")),
                             Path("Config/Credentials.ini"), 0);
        auto* users = dialog.Control<QComboBox>(CUserLoginDlg::IDC_USER);
        QCOMPARE(users->count(), 1);
        QCOMPARE(users->currentText(), QStringLiteral("ADMIN"));

        auto* password = dialog.Control<QLineEdit>(CUserLoginDlg::IDC_PASSWORD);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // isVisible below can only tell that a refused login leaves the dialog open if the dialog
        // was shown first.
        dialog.show();
        password->setText(QStringLiteral("nope"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QVERIFY(dialog.isVisible());
        // The login dialog clears a wrong password, unlike the service password dialog, which
        // keeps it.
        QVERIFY(password->text().isEmpty());
        QCOMPARE(boxes.Requests().size(), std::size_t{1});
        QCOMPARE(boxes.Requests()[0].textKey, QStringLiteral("PasswordIncorrectext"));
        QCOMPARE(boxes.Requests()[0].text, QStringLiteral("Wrong password"));
        QCOMPARE(boxes.Requests()[0].type, 64u);

        // The second try runs in the same dialog, so a refusal must leave it usable.
        password->setText(QStringLiteral("ADMIN"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LoggedInType(), int(kUserTypeAdministrator));
    }

    // The file lists zed before amy, yet the box starts at amy: names are offered sorted, not in
    // file order. Typing "A" for the stored "a" passes because case is ignored.
    void loginWithAccountsAndCancel()
    {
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
        dialog.Control<QLineEdit>(CUserLoginDlg::IDC_PASSWORD)->setText(QStringLiteral("A"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LoggedInType(), int(kUserTypeAdvanced));
        // Login writes the account's type under UserType. The default -1 is no valid type, so a
        // missing key can't pass for one.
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
        // The recorder is built with IDCANCEL here; after the refusal the dialog must still be
        // open with the typed text in place.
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

        // No Credentials.ini was written, so the default service password is the one that counts.
        password->setText(QStringLiteral("SERVICE"));
        dialog.Control<QPushButton>(IdDialog::IDOK)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // This dialog reports through its window title, so the checks read the caption after each
    // click instead of a message box. Language 2 has no file in the folder, yet its texts appear.
    void accountDialogAddsSelectsAndReportsInItsCaption()
    {
        CAdminManagerDlg dialog(UserConfig(Path("Config/UserConfig.ini")), 2);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("用戶管理-ADMIN"));
        auto* list = dialog.Control<QTableWidget>(CAdminManagerDlg::IDC_LIST);
        QCOMPARE(list->rowCount(), 1);
        // Without an account file the list holds just the built-in Administrator row, so the
        // account added later lands in row 1.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Administrator"));
        auto* wall = dialog.Control<QComboBox>(CAdminManagerDlg::IDC_WALL);
        QVERIFY(!wall->isEnabled());
        QCOMPARE(wall->count(), 4);

        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->setText(QStringLiteral("ops"));
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_PASSWORD)->setText(QStringLiteral("a"));
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_REPEAT_PASSWORD)
            ->setText(QStringLiteral("b"));
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_ADD)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("密碼不壹致"));
        QCOMPARE(list->rowCount(), 1);

        // "A" repeats "a" well enough, since the two entries are compared without regard to case;
        // "b" above was refused.
        dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_REPEAT_PASSWORD)
            ->setText(QStringLiteral("A"));
        auto* type = dialog.Control<QComboBox>(CAdminManagerDlg::IDC_TYPE);
        type->setCurrentIndex(kUserTypeAdvanced);
        // setCurrentIndex doesn't emit activated, which Qt sends only for a choice by the user.
        // The test emits it by hand to run the dialog's handler, which enables the wall box.
        emit type->activated(kUserTypeAdvanced);
        QVERIFY(wall->isEnabled());
        wall->setCurrentIndex(1);
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_ADD)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("用戶管理-ADMIN"));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("ops"));
        QCOMPARE(list->item(1, 1)->text(), QStringLiteral("高級用戶"));
        // The list shows the wall one higher than its index: index 1 chosen above reads "2".
        QCOMPARE(list->item(1, 2)->text(), QStringLiteral("2"));
        // Hashes are salted, so the stored text can't be compared with an expected one; Verify has
        // to judge it.
        QVERIFY(PasswordHash::Verify(ProfileIni::GetString(Path("Config/UserConfig.ini"),
                                                           QStringLiteral("UserInfo-ops"),
                                                           QStringLiteral("Password")),
                                     QStringLiteral("a")));

        // Emitted by hand in place of a mouse click. Selecting row 0 fills the name field, which
        // the delete below then acts on.
        emit list->cellClicked(0, 0);
        QCOMPARE(dialog.Control<QLineEdit>(CAdminManagerDlg::IDC_NAME)->text(),
                 QStringLiteral("Administrator"));
        QVERIFY(!wall->isEnabled());
        dialog.Control<QPushButton>(CAdminManagerDlg::IDC_DELETE)->click();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("不能刪除Administrator用戶"));
    }

    void mainFrameHoldsOneMaximisedChild()
    {
        CMainFrame frame(kUserTypeAdvanced, nullptr);
        QCOMPARE(frame.windowTitle(), QStringLiteral("MURALINE"));
        QCOMPARE(frame.UserType(), int(kUserTypeAdvanced));
        auto* view = new QWidget;
        CChildFrame* child = frame.AttachView(view);
        frame.show();
        QVERIFY(child->isMaximized());
        QCOMPARE(child->widget(), view);
        // No events are processed between the call and the check, so the child has to return to
        // maximised within showNormal itself; the same holds for showMinimized.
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
        // The day may be padded with a space, as in the compiler's __DATE__, so both " 7" and "17"
        // match.
        QVERIFY(QRegularExpression(
                    QStringLiteral("^[A-Z][a-z]{2} [ 0-9]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(shown)
                    .hasMatch());
    }
};

// QTEST_MAIN supplies main and the application object that widgets need. The moc include after it
// is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
