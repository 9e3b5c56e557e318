#include "maintenance/NetscoutStart.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(lcMaintenance, "muraline.maintenance")

} // namespace

bool StartNetscout(const QString& programFolder)
{
    const QString program = programFolder + QStringLiteral("/Tool/netscout/netscout");
    if (QProcess::startDetached(program, {QStringLiteral("-f"), QStringLiteral("train")})) {
        return true;
    }
    qCWarning(lcMaintenance) << "the discovery tool could not be started:" << program;
    return false;
}
