#pragma once

#include "DeviceTypes.h"

#include <QString>

#include <array>

// The 7Y7 branch: the only model objects with data, the type name of each of the 24 inputs
// (input 1 first). They are empty until the branch's ribbon set-up names them.
class DeviceType_7Y7 : public DeviceTypeRow<DeviceType_729, 33>
{
public:
    static constexpr int kInputCount = 24;

    const std::array<QString, kInputCount>& InputTypes() const { return m_inputTypes; }

protected:
    std::array<QString, kInputCount> m_inputTypes;
};

class DeviceType_731 : public DeviceTypeRow<DeviceType_7Y7, 36>
{};
class DeviceType_725 : public DeviceTypeRow<DeviceType_731, 35>
{};
class DeviceType_721 : public DeviceTypeRow<DeviceType_725, 34>
{};
