// The program as main() starts it, for trying under Xvfb a command that a pane button is to run
// before that pane is built. Log in as try-gui does; then each time the file named by
// MURALINE_TRIAL_COMMAND_FILE appears, the number it holds runs as a pane button's command would,
// and the file is removed. The watch ends after ten minutes.
#include "app/CMURALINEApp.h"
#include "shell/frame/CMainFrame.h"

#include <QFile>
#include <QTimer>

int main(int argc, char** argv)
{
    CMURALINEApp app(argc, argv);
    const QString commandFile = qEnvironmentVariable("MURALINE_TRIAL_COMMAND_FILE");
    // Bounded: 2400 looks 250 ms apart.
    int looks = 2400;
    QTimer watch;
    watch.setInterval(250);
    QObject::connect(&watch, &QTimer::timeout, [&watch, &looks, &commandFile] {
        if (--looks == 0) {
            watch.stop();
        }
        QFile file(commandFile);
        if (commandFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            return;
        }
        bool number = false;
        const int command = file.readAll().trimmed().toInt(&number);
        file.close();
        file.remove();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* frame = qobject_cast<CMainFrame*>(window); frame != nullptr && number) {
                QTimer::singleShot(0, frame,
                                   [frame, command] { emit frame->PaneCommand(command); });
            }
        }
    });
    watch.start();
    if (app.InitInstance() != CMURALINEApp::Start::Running) {
        return 2;
    }
    return app.Run();
}
