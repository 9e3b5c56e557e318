#pragma once

#include <array>

// The part of the mirror of the device's state that the device-state reset returns to its
// defaults; the initialisers below are those defaults. The device's state replies fill it again.
struct DeviceSettings
{};
