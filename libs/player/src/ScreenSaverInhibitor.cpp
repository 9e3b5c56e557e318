/*
 * Asks the desktop's ScreenSaver service over D-Bus to hold off blanking, and takes the request
 * back later. Request stores the cookie from the service's answer in m_cookie and Withdraw hands
 * that cookie back. An empty m_cookie means nothing is held, so a second Request while one is
 * held, or a Withdraw with none held, returns at once.
 */
#include "ScreenSaverInhibitor.h"

#include "PlayerLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

#include <atomic>

namespace zr::player {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kInterface = "org.freedesktop.ScreenSaver";
constexpr int kCallTimeoutMs = 2000;

// One message for the whole process: a machine without a desktop would say it for every player.
std::atomic<bool> g_failureLogged{false};

void LogFailureOnce(const QString& reason)
{
    if (!g_failureLogged.exchange(true)) {
        LogPlayer(ZR_LOG_WARNING, "The screen may blank while players play: %s",
                  reason.toUtf8().constData());
    }
}

QDBusConnection Connect(const std::string& address, const std::string& name)
{
    if (address.empty()) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection::connectToBus(QString::fromStdString(address),
                                         QString::fromStdString(name));
}

} // namespace

// The name is built from m_address, not from busAddress, which has been moved from by then;
// m_address must therefore stay declared before m_connectionName.
ScreenSaverInhibitor::ScreenSaverInhibitor(std::string busAddress)
    : m_address(std::move(busAddress)), m_connectionName("zr_player_awake_" + m_address)
{}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    // Withdraw must come first: it fetches the named connection again, which disconnectFromBus
    // would have dropped.
    Withdraw();
    if (!m_address.empty()) {
        QDBusConnection::disconnectFromBus(QString::fromStdString(m_connectionName));
    }
}

void ScreenSaverInhibitor::Request()
{
    if (m_cookie) {
        return;
    }
    const QDBusConnection bus = Connect(m_address, m_connectionName);
    if (!bus.isConnected()) {
        LogFailureOnce(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Inhibit");
    call << QStringLiteral("MURALINE") << QStringLiteral("Playing video");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply, a timeout or an answer whose first value cannot become a uint leaves
    // m_cookie empty, so a later Request tries again.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments().constFirst().canConvert<uint>()) {
        LogFailureOnce(reply.errorMessage().isEmpty() ? QStringLiteral("no answer to Inhibit")
                                                      : reply.errorMessage());
        return;
    }
    m_cookie = reply.arguments().constFirst().toUInt();
}

void ScreenSaverInhibitor::Withdraw()
{
    if (!m_cookie) {
        return;
    }
    const std::uint32_t cookie = *m_cookie;
    // Cleared before the call, so a lost bus or a failed UnInhibit does not leave an old cookie
    // that would block the next Request.
    m_cookie.reset();
    const QDBusConnection bus = Connect(m_address, m_connectionName);
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "UnInhibit");
    call << static_cast<uint>(cookie);
    bus.call(call, QDBus::Block, kCallTimeoutMs);
}

} // namespace zr::player
