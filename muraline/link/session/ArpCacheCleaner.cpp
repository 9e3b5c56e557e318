/*
 * Flushes one neighbour entry by running the ip tool as a child process, without blocking the
 * caller. RemoveEntry builds the arguments, starts at most one process at a time and returns; the
 * outcome arrives later through the process's signals and is only logged. The process object stays
 * after its run, so that its output and arguments can still be read, until the next run replaces
 * it.
 */
#include "link/session/ArpCacheCleaner.h"

#include "NetworkAdapters.h"
#include "link/transport/Ipv4Address.h"

#include <QLoggingCategory>
#include <QProcess>

namespace {

Q_LOGGING_CATEGORY(lcArp, "muraline.link.arp")

constexpr int kStopWaitMs = 1000;

} // namespace

ArpCacheCleaner::ArpCacheCleaner(QString program) : m_program(std::move(program))
{}

ArpCacheCleaner::~ArpCacheCleaner()
{
    // Disconnected first, because the kill and the wait would otherwise call back into an object
    // being destroyed. The wait is bounded, so a stuck child delays the destructor by a second at
    // most.
    if (m_process != nullptr && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(kStopWaitMs);
    }
}

QStringList ArpCacheCleaner::Arguments(const QString& address)
{
    const std::optional<std::uint32_t> value = Ipv4Address::Parse(address);
    if (!value) {
        return {};
    }
    // The canonical form, so that the tool never sees anything of the text but the address.
    return {QStringLiteral("neigh"), QStringLiteral("flush"), QStringLiteral("to"),
            NetworkAdapters::AddressText(*value)};
}

bool ArpCacheCleaner::RemoveEntry(const QString& address)
{
    const QStringList arguments = Arguments(address);
    if (arguments.isEmpty()) {
        return false;
    }
    if (m_process != nullptr && m_process->state() != QProcess::NotRunning) {
        // The previous removal is still running; one entry at a time is enough.
        return true;
    }
    m_process = std::make_unique<QProcess>();
    // Standard error is merged in, so that readAll in OnFinished also returns the tool's
    // complaint.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process.get(), &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus) { OnFinished(exitCode); });
    // A program that cannot be started never emits finished, so that case is logged here; a crash
    // still reaches OnFinished.
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCWarning(lcArp) << "could not start" << m_program << ":" << m_process->errorString();
        }
    });
    m_process->start(m_program, arguments);
    return true;
}

void ArpCacheCleaner::OnFinished(int exitCode)
{
    if (exitCode != 0) {
        qCWarning(lcArp) << m_program << m_process->arguments().join(QLatin1Char(' '))
                         << "was refused (" << exitCode
                         << "):" << QString::fromLocal8Bit(m_process->readAll()).trimmed();
    }
}
