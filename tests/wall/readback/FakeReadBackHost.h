#pragma once

#include "device/DeviceStateMirror.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/model/WallState.h"
#include "wall/readback/ProcessorReadBackHost.h"

#include <map>
#include <memory>
#include <utility>

// The session as the processor read-back sees it: a real wall, mirror, input-type table and model
// object; window names in a map; every call of the session's operations counted.
class FakeReadBackHost final : public ProcessorReadBackHost
{
public:
    explicit FakeReadBackHost(ModelCode code, QString settings = {})
        : model(CreateDeviceType(code)), settingFile(std::move(settings))
    {
        state.m_modelCode = code;
    }

    WallState& Wall() override { return wall; }
    DeviceStateMirror& State() override { return state; }
    InputTypeNames& InputTypes() override { return types; }
    const DeviceType_State* Model() const override { return model.get(); }
    // As the session's: the model's default layout, the device settings reset, the wall emptied.
    void RefreshModelUi() override
    {
        ++modelRefreshes;
        if (model) {
            model->GetDefaultLayout(wall.m_screenLayout);
        }
        static_cast<DeviceSettings&>(state) = DeviceSettings();
        wall.ClearWindows();
    }
    FrameTree* SourceTree() override { return tree; }
    void ShowSwitchingCategory() override { ++ribbonSwitches; }
    QString WindowName(int mode, int windowNumber) const override
    {
        const auto found = names.find({mode, windowNumber});
        return found != names.end() ? found->second : QString();
    }
    void SetWindowName(int mode, int windowNumber, const QString& name) override
    {
        names[{mode, windowNumber}] = name;
    }
    QString SettingFile() const override { return settingFile; }
    QString OsdPictureFile(int osdNumber, int width, int height) override
    {
        return QStringLiteral("osd%1_%2x%3.bmp").arg(osdNumber).arg(width).arg(height);
    }
    void TakeToolValues(const ProcessorToolValues& values) override { tools = values; }

    CMURALINEDoc document;
    WallState wall{document};
    DeviceStateMirror state;
    InputTypeNames types;
    std::unique_ptr<DeviceType_State> model;
    QString settingFile;
    std::map<std::pair<int, int>, QString> names;
    ProcessorToolValues tools;
    FrameTree* tree = nullptr;
    int modelRefreshes = 0;
    int ribbonSwitches = 0;
};
