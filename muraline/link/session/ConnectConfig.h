#pragma once

struct ConnectionSettings;

// "Config.ini" [CONNECT_CONFIG] of the program's folder: what Connect reads before the
// communication dialog and writes after it.
namespace ConnectConfig {

// "IP", "Port", "AdapterName", "AddStaticIP" and "BaudRate", each defaulting to the current
// value; a "Port" that is no port number (1 to 65535) keeps the current one.
void Read(ConnectionSettings& settings);

// "IP", "AdapterName", "AddStaticIP" (0 or 1), "BaudRate", "Port", "COM" and "Connect_Mode" (1
// serial, 0 network), in one replacement of the file.
void Write(const ConnectionSettings& settings);

// The application-state save: "Connect_State", "Connect_Mode", "IP", "Port", "COM", "BaudRate",
// "AdapterName", "AddStaticIP", in one replacement of the file.
void WriteAll(const ConnectionSettings& settings);

// "Connect_State": whether the device answered the hello frame.
void WriteConnectState(int connected);

} // namespace ConnectConfig
