/*
 * Hands the name, the desktop entry and an icon from the Qt resources to Qt's static setters.
 */
#include "app/ApplicationIdentity.h"

#include <QGuiApplication>
#include <QIcon>

void ApplicationIdentity::Apply()
{
    QCoreApplication::setApplicationName(QStringLiteral("MURALINE"));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopFileName));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/muraline.svg")));
}
