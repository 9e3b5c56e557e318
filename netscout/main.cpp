// netscout: finds the devices on the local network and changes their network settings.

#include "settings/CommandLine.h"
#include "settings/DataFolder.h"
#include "window/Dialog.h"
#include "window/DialogOptions.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cstdio>

namespace {

// A face that holds the Chinese texts as well as the Latin ones, when the host has it.
void SetApplicationFont()
{
    const QString cjk = QStringLiteral("WenQuanYi Zen Hei");
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(cjk)) {
        font.setFamily(cjk);
    }
    font.setPointSize(9);
    QApplication::setFont(font);
}

// The arguments as the program got them, before the application object (which needs a display)
// takes Qt's own out.
QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    if (CommandLine::parse(Arguments(argc, argv)).version) {
        std::printf("netscout %s\n", NETSCOUT_VERSION);
        return 0;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.muraline.Netscout"));
    const CommandLine line = CommandLine::parse(QApplication::arguments());
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "netscout: %s\n", qPrintable(line.error));
        return 2;
    }
    SetApplicationFont();

    const QString dataFolder = DataFolder::resolve(line.home, qEnvironmentVariable("NETSCOUT_HOME"),
                                                   QApplication::applicationDirPath());
    Dialog window(DialogOptions::forHost(dataFolder, line.endpoint));
    window.show();
    return QApplication::exec();
}
