#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

// The start-up bench's yardstick: a plain Qt program started as the console is, that shows a
// login dialog of a name and a password field and, once it is accepted, a maximised main window
// with a menu bar and a status bar. Its options (--home DIR) are taken and left unused.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog login;
    login.setWindowTitle(QStringLiteral("Login"));
    auto* form = new QFormLayout(&login);
    auto* name = new QLineEdit(QStringLiteral("admin"), &login);
    auto* password = new QLineEdit(&login);
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User:"), name);
    form->addRow(QStringLiteral("Password:"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &login);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &login, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &login, &QDialog::reject);
    form->addRow(buttons);
    password->setFocus();
    if (login.exec() != QDialog::Accepted) {
        return 0;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MURALINE yardstick"));
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
