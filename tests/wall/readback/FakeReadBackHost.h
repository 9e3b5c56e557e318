#pragma once

#include "SettableDevice.h"
#include "core/DeviceEvents.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "settings/api/AudioSync.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"
#include "sources/api/InputSignals.h"
#include "wall/api/SwitchEffects.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"
#include "wall/readback/ProcessorReadBackHost.h"
#include "wall/readback/WallStateReplies.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The session as the processor read-back and the window and OSD state replies see it: a real wall,
// device, input facts, switch effects, settings' facts, user-mode facts and screen gaps (reset by
// the model UI refresh, as the session's device reset does), input-type table and model object;
// window names in a map; OSD items recorded as reported, each stored under its reported name or,
// without one, "OSD n"; every call of the session's operations counted.
class FakeReadBackHost final : public ProcessorReadBackHost, public WallStateReplyHost
{
public:
    explicit FakeReadBackHost(ModelCode code, QString settings = {})
        : model(CreateDeviceType(code)), settingFile(std::move(settings))
    {
        device.model = code;
    }

    WallState& Wall() override { return wall; }
    SwitchEffects& Effects() override { return effects; }
    OutputColours& Colours() override { return colours; }
    AudioSync& Audio() override { return audio; }
    MonitorMode& Monitor() override { return monitor; }
    InputSignals& Inputs() override { return inputs; }
    UserModeFacts& UserModes() override { return userModes; }
    const ScreenGaps& Gaps() const override { return gaps; }
    const DeviceIdentity& Device() const override { return device; }
    InputTypeNames& InputTypes() override { return types; }
    const DeviceType_State* Model() const override { return model.get(); }
    // As the session's: the model's default layout, the device facts reset, the wall emptied.
    void RefreshModelUi() override
    {
        ++modelRefreshes;
        if (model) {
            model->GetDefaultLayout(wall.m_screenLayout);
        }
        events.NotifyDeviceReset();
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
    QString OsdPictureFile(int osdNumber, int windowNumber, int width, int height) override
    {
        return QStringLiteral("osd%1_%2_%3x%4.bmp")
            .arg(osdNumber)
            .arg(windowNumber)
            .arg(width)
            .arg(height);
    }
    void TakeToolValues(const ProcessorToolValues& values) override { tools = values; }

    AllotypeSettings& Allotype() override { return allotype; }
    void SetFrameRate(int rate) override { frameRate = rate; }
    void SetOsdShown(bool shown) override { osdShown = shown; }
    QString SaveOsdItemReport(int n, const OsdItemReport& report) override
    {
        osdReports.emplace_back(n, report);
        return report.name.isEmpty() ? QStringLiteral("OSD %1").arg(n) : report.name;
    }
    FrameTree* OsdTree() override { return osdTree; }

    CMURALINEDoc document;
    WallState wall{document};
    DeviceEvents events;
    SwitchEffects effects{events};
    OutputColours colours{events};
    AudioSync audio{events};
    MonitorMode monitor{events};
    InputSignals inputs{events};
    UserModeFacts userModes{events};
    ScreenGaps gaps{events};
    SettableDevice device;
    InputTypeNames types;
    std::unique_ptr<DeviceType_State> model;
    QString settingFile;
    std::map<std::pair<int, int>, QString> names;
    ProcessorToolValues tools;
    FrameTree* tree = nullptr;
    AllotypeSettings allotype;
    int frameRate = 60;
    bool osdShown = false;
    std::vector<std::pair<int, OsdItemReport>> osdReports;
    FrameTree* osdTree = nullptr;
    int modelRefreshes = 0;
    int ribbonSwitches = 0;
};
