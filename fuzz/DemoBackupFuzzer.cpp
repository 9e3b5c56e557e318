#include "screens/rules/DemoDevice.h"

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as the demo device's backup data file: a file that is taken describes a
// model of the family with its card counts inside the model's limits and every entry an input
// type, and the frame rebuilt from what the dialog then shows fits the largest frame.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace DemoDevice;
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    const BackupRead read = ReadBackup(file, DefaultEntries());
    if (!read.backup) {
        if (read.refusalKey.isEmpty()) {
            __builtin_trap();
        }
        return 0;
    }
    const Configuration& configuration = read.backup->configuration;
    const CardLimits limits = LimitsOf(configuration.modelCode);
    if (!IsDemoModel(configuration.modelCode) || configuration.inputCards < 1 ||
        configuration.inputCards > limits.inputs || configuration.outputCards < 1 ||
        configuration.outputCards > limits.outputs) {
        __builtin_trap();
    }
    for (const int entry : read.backup->entries) {
        if (entry < 0 || entry >= kInputTypeCount) {
            __builtin_trap();
        }
    }
    const std::vector<QStringList> cells =
        CellTexts(configuration.modelCode, configuration.inputCards, read.backup->entries);
    const QByteArray frame =
        BuildFrame(configuration, ReadCells(configuration.modelCode, cells, read.backup->entries));
    if (frame.isEmpty() || frame.size() > kMaxFrameBytes ||
        !ReadBackup(frame, read.backup->entries).backup) {
        __builtin_trap();
    }
    return 0;
}
