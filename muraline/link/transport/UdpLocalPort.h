#pragma once

// The local UDP port of the device link. Devices expect the console on port 1001, which Linux
// keeps for privileged programs; the port is therefore a setting: "Config.ini", section
// "CONNECT_CONFIG", key "LocalPort".
namespace UdpLocalPort {

inline constexpr int kDefault = 1001;

// The configured port; the default when the key is missing or outside 0 to 65535 (0 lets the
// system choose).
int Read();

} // namespace UdpLocalPort
