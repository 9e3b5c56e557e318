/*
 * Answers the monitor card calls at once without reaching a card: commands and status queries give
 * false, value queries give an empty optional, and Reboot does nothing. Only Check leaves a log
 * line.
 */
#include "maintenance/UnavailableRslk.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMonitorCard, "muraline.maintenance.card")

} // namespace

bool UnavailableRslk::Check(const QString& address)
{
    qCInfo(lcMonitorCard) << "monitor cards cannot be reached in this build; no answer from"
                          << address;
    return false;
}

std::optional<int> UnavailableRslk::GetLayout(const QString&)
{
    // An empty optional keeps "no answer" apart from every layout number a card could report.
    return std::nullopt;
}

bool UnavailableRslk::GetLayoutStreamStatus(const QString&, int)
{
    return false;
}

std::optional<CellStream> UnavailableRslk::GetLayoutStreamRtsp(const QString&, int)
{
    return std::nullopt;
}

bool UnavailableRslk::SetLayout(const QString&, int)
{
    return false;
}

bool UnavailableRslk::SetLayoutStream(const QString&, int, const CellStream&)
{
    return false;
}

bool UnavailableRslk::DeleteLayoutStream(const QString&, int)
{
    return false;
}

// With no result to return, the caller gets no sign here that nothing was restarted.
void UnavailableRslk::Reboot(const QString&)
{}

bool UnavailableRslk::UpLoad(const QString&, const QString&)
{
    return false;
}
