/*
 * Reads the configured port anew at each call; 0 is accepted, while -1 or 70000 gives the default.
 */
#include "link/transport/UdpLocalPort.h"

#include "ProfileIni.h"
#include "shell/language/AppConfig.h"

namespace UdpLocalPort {

int Read()
{
    const int port = ProfileIni::GetInt(AppConfig::Path(), QStringLiteral("CONNECT_CONFIG"),
                                        QStringLiteral("LocalPort"), kDefault);
    return port >= 0 && port <= 65535 ? port : kDefault;
}

} // namespace UdpLocalPort
