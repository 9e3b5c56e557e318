// The program as main() starts it, with its login answered as the administrator with the default
// password, so that a test can end it by a signal once its frame is up. Prints "running" then.
#include "app/CMURALINEApp.h"
#include "shell/accounts/CUserLoginDlg.h"

#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    CMURALINEApp app(argc, argv);
    // Bounded: 250 tries 20 ms apart wait for the login to show.
    int tries = 250;
    QTimer login;
    login.setInterval(20);
    QObject::connect(&login, &QTimer::timeout, [&login, &tries] {
        auto* dialog = qobject_cast<CUserLoginDlg*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            login.stop();
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("admin"));
            dialog->accept();
        } else if (--tries == 0) {
            login.stop();
        }
    });
    login.start();
    if (app.InitInstance() != CMURALINEApp::Start::Running) {
        return 2;
    }
    std::puts("running");
    std::fflush(stdout);
    return app.Run();
}
