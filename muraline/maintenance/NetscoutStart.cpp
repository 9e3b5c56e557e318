/*
 * Picks the path of the discovery tool and starts it as a detached process, so the result tells
 * only whether the start worked.
 */
#include "maintenance/NetscoutStart.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(lcMaintenance, "muraline.maintenance")

QString NetscoutProgram(const QString& programFolder)
{
    const QString built = programFolder + QStringLiteral("/Tool/netscout/netscout");
    if (QFileInfo(built).isFile()) {
        return built;
    }
    // Returned without checking that the file exists; a missing one shows up as a failed start in
    // StartNetscout.
    return programFolder + QStringLiteral("/netscout");
}

} // namespace

bool StartNetscout(const QString& programFolder)
{
    const QString program = NetscoutProgram(programFolder);
    if (QProcess::startDetached(program, {QStringLiteral("-f"), QStringLiteral("train")})) {
        return true;
    }
    qCWarning(lcMaintenance) << "the discovery tool could not be started:" << program;
    return false;
}
