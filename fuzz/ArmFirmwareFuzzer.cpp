#include "maintenance/ArmFirmwareCheck.h"

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as an ARM firmware file for every kind and for models with and without an
// identifier of their own: the check answers with one of its two refusals or takes the file, and
// takes it only when the file is long enough to hold the identifier.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    struct Device
    {
        DeviceKind kind;
        ModelCode model;
        qsizetype minimum;
    };
    const Device devices[] = {
        {DeviceKind::Separation, 106, 257}, {DeviceKind::Separation, 101, 257},
        {DeviceKind::Processor, 35, 10241}, {DeviceKind::Processor, 20, 10241},
        {DeviceKind::VideoWall, 9, 0},      {DeviceKind::EdgeBlending, 9, 0},
    };
    for (const Device& device : devices) {
        const QString key = CheckArmFirmware(device.kind, device.model, file);
        const bool known = key.isEmpty() || key == QLatin1String("ARMFileSizeErrorText") ||
                           key == QLatin1String("ARMNotMatchDeviceText");
        if (!known || (key.isEmpty() && file.size() < device.minimum)) {
            __builtin_trap();
        }
    }
    return 0;
}
