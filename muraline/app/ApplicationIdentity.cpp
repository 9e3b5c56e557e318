#include "app/ApplicationIdentity.h"

#include <QCoreApplication>

void ApplicationIdentity::Apply()
{
    QCoreApplication::setApplicationName(QStringLiteral("MURALINE"));
}
