/*
 * Stores the colour spaces and input brightness of a reply's tail in the model's settings file.
 * Both lists go through one batch, with one section per input, and the commit at the end reports
 * whether the write succeeded.
 */
#include "wall/readback/ProcessorSettingWrites.h"

#include "ProfileIni.h"
#include "wall/readback/ProcessorReplyFields.h"
#include "wall/readback/ProcessorStateRecord.h"

namespace {

// The group only names the section in the separation kind; a processor's inputs have one each.
QString SectionOf(int input)
{
    return QStringLiteral("Source_Tree_Info %1").arg(input);
}

} // namespace

void WriteInputSettings(const ProcessorTailRecord& tail, const QString& file)
{
    // Without a file name or any value to store, no batch is opened and the file stays untouched.
    if (file.isEmpty() || (tail.colourSpaces.empty() && tail.inputColours.empty())) {
        return;
    }
    ProfileIni::Batch batch;
    for (const auto& [input, value, group] : tail.colourSpaces) {
        // The group is part of the record but plays no role in a processor's section name; the
        // cast keeps the unused binding from raising a warning.
        static_cast<void>(group);
        ProfileIni::WriteInt(file, SectionOf(input), QStringLiteral("Colorspace"), value);
    }
    for (const InputColourRecord& colour : tail.inputColours) {
        const QString at = SectionOf(colour.input);
        const auto& [red, green, blue] = colour.brightness;
        // Brightness_0 tells whether the three channels agree: 120, 120, 120 stores 1, while 120,
        // 120, 100 stores 0. The contrast keys are constants because the record carries brightness
        // alone.
        const std::pair<const char*, QString> keys[] = {
            {"Brightness_0", QString::number(red == green && green == blue ? 1 : 0)},
            {"RBrightness_0", QString::number(red)},
            {"GBrightness_0", QString::number(green)},
            {"BBrightness_0", QString::number(blue)},
            {"Contrast_0", QString::number(1)},
            {"RContrast_0", QStringLiteral("128")},
            {"GContrast_0", QStringLiteral("128")},
            {"BContrast_0", QStringLiteral("128")},
        };
        for (const auto& [key, value] : keys) {
            ProfileIni::WriteString(file, at, QLatin1String(key), value);
        }
    }
    if (!batch.Commit()) {
        qCWarning(lcReadBack) << "the input colours of the state reply could not be written to"
                              << file;
    }
}
