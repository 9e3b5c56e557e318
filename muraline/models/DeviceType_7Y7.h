#pragma once

#include "models/DeviceTypes.h"

#include <QString>

#include <array>

// The 7Y7 branch: the only model objects with data, the type name of each of the 24 inputs
// (input 1 first). They are empty until the branch's ribbon set-up names them: each set-up names
// the inputs its source tree lists (5 or 6) and leaves the others as they were.
class DeviceType_7Y7 : public DeviceTypeRow<DeviceType_729, 33>
{
public:
    static constexpr int kInputCount = 24;

    const std::array<QString, kInputCount>& InputTypes() const { return m_inputTypes; }

    void SetupModelUI(ModelUiTexts texts, ModelUiPlan& plan) override;

    // Input 6 is the second half of input 5's card while input 5 carries a 4K DisplayPort
    // signal; every other input has a card of its own.
    int InputToCard(int input) const override
    {
        constexpr int kSharedInput = 6;
        constexpr std::size_t kCardInput = 4; // input 5
        return input == kSharedInput && m_inputTypes[kCardInput].compare(QLatin1String("HDDP4K"),
                                                                         Qt::CaseInsensitive) == 0
                   ? 5
                   : input;
    }

protected:
    std::array<QString, kInputCount> m_inputTypes;
};

class DeviceType_731 : public DeviceTypeRow<DeviceType_7Y7, 36>
{};
class DeviceType_725 : public DeviceTypeRow<DeviceType_731, 35>
{};
class DeviceType_721 : public DeviceTypeRow<DeviceType_725, 34>
{};
