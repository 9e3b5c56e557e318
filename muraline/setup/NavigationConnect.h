#pragma once

#include "device/ModelCode.h"
#include "link/session/CommunicationChoice.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The wizard connect dialog's logic: connect the console to the device (network or serial), or
// work without one on a model chosen by hand.
namespace NavigationConnect {

// The box of one model: its control, its key in section "DeviceName" of the program's
// "Config/Config.ini", and the model it chooses with that model's select command.
struct ModelBox
{
    int id;
    const char* key;
    ModelCode model;
    int command;
};

inline constexpr std::array<ModelBox, 10> kModelBoxes = {{
    {1060, "VQ301", 10, 33010},
    {1059, "VQ402", 1, 33011},
    {1074, "VQ404", 2, 33019},
    {1091, "VQ408", 3, 33020},
    {1094, "VQ713", 4, 33021},
    {1191, "VQ717", 5, 33022},
    {1192, "VQ717D", 7, 33023},
    {1203, "VQ727", 0, 33024},
    {1061, "VQ727N", 9, 33025},
    {1206, "VQ412L", 6, 33035},
}};

// The model command before any box is chosen.
inline constexpr int kDefaultModelCommand = 33024;

inline constexpr const char* kAddressText = "NavDeviceAddressText";

// The label of a box: its key's text in "DeviceName" of `configIni`, the key itself when the
// file, the section or the key is missing.
QString BoxLabel(const QString& configIni, const ModelBox& box);

// The box of a model; nothing for a model no box has.
std::optional<ModelBox> BoxOf(ModelCode model);

// What the dialog starts from, and after OK hands back.
struct Choice
{
    bool connect = true; // "Connect Device"; false "Not Connect Device"
    // The link: its mode (1 serial, 0 network), address, port, serial port index and baud index,
    // and the serial port's name.
    CommunicationChoice link;
    ModelCode model = 0;
    int modelCommand = kDefaultModelCommand;
};

// Which controls take input: the address and port for a network connection, the two lists for a
// serial one, the model boxes exactly when working without a device.
struct Enabled
{
    bool network = false;
    bool serial = false;
    bool models = false;
};
Enabled EnabledFor(bool connect, bool serialMode);

// The address the control shows for a stored text: its value when the text is a whole dotted
// address, else 0.0.0.0 (which OK refuses), never the broadcast address a failed parse would be.
std::uint32_t ShownAddress(const QString& text);

// Whether OK takes a network address: one device, so neither 0.0.0.0 nor the broadcast address.
bool AcceptsAddress(std::uint32_t address);

} // namespace NavigationConnect
