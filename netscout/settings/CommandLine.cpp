/*
 * Walks the arguments once from left to right and fills a CommandLine, stopping at the first
 * error. An option given twice keeps its last value.
 */
#include "settings/CommandLine.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--version")) {
            line.version = true;
            continue;
        }
        const bool known = option == QLatin1String("--home") || option == QLatin1String("--port") ||
                           option == QLatin1String("--broadcast");
        if (!known) {
            continue;
        }
        if (i + 1 >= arguments.size()) {
            line.error = QStringLiteral("%1 needs a value").arg(option);
            break;
        }
        // The next argument is the value whatever it looks like: "--home --version" names a folder
        // "--version". The increment keeps the loop from reading it again as an option.
        const QString& value = arguments[++i];
        if (option == QLatin1String("--home")) {
            line.home = value;
        } else if (option == QLatin1String("--port")) {
            bool ok = false;
            const uint port = value.toUInt(&ok);
            if (!ok || port == 0 || port > 65535) {
                line.error = QStringLiteral("--port takes 1 to 65535, not \"%1\"").arg(value);
            }
            // Stored even when refused (65536 would become 0), so the endpoint counts only while
            // the error is empty.
            line.endpoint.port = static_cast<quint16>(port);
        } else {
            const QHostAddress address(value);
            if (address.protocol() != QAbstractSocket::IPv4Protocol) {
                line.error =
                    QStringLiteral("--broadcast takes an IPv4 address, not \"%1\"").arg(value);
            }
            line.endpoint.broadcastAddress = address;
        }
    }
    return line;
}
