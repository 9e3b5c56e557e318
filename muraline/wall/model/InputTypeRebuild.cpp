#include "wall/model/InputTypeRebuild.h"

#include "models/DeviceType_State.h"

#include <initializer_list>

namespace {

bool TypeIs(const QStringList& types, int input, std::initializer_list<const char*> names)
{
    const QString type = types.value(input - 1);
    for (const char* name : names) {
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int InputCardVariant(ModelCode code, const QStringList& inputTypes)
{
    if (code >= 33 && code <= 36) {
        return TypeIs(inputTypes, 5, {"HDDP4K"}) ? 1 : 0;
    }
    const bool cardFamily = (code >= 20 && code <= 22) || (code >= 24 && code <= 26) || code == 30;
    if (!cardFamily) {
        return 0;
    }
    if (TypeIs(inputTypes, 7, {"D_DVI", "HDMI4K", "NET", "USB"})) {
        return TypeIs(inputTypes, 9, {"D_DVI", "HDMI4K", "NET"}) ? 0 : 2;
    }
    return TypeIs(inputTypes, 8, {"D_DVI", "HDMI4K", "NET"}) ? 1 : 3;
}

void RebuildWindowsForInputType(DeviceKind kind, ModelCode code, const DeviceType_State* model,
                                const QStringList& inputTypes, const SourceRef& currentSource,
                                WallWindowList* windows)
{
    if (kind != DeviceKind::Processor || model == nullptr) {
        return;
    }
    model->RebuildWindows(windows, currentSource.sourceNumber, InputCardVariant(code, inputTypes));
}
