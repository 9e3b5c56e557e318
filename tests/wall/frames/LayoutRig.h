#pragma once

#include "WallFrameSupport.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/frames/WindowLayoutFrame.h"

#include <memory>

// A wall of windows for the window-layout builders, with the real model object of its code (none
// for the codes without a model class, as in the video-wall and separation kinds).
struct LayoutRig
{
    ModelCode modelCode;
    DeviceKind deviceKind;
    // The device answered the synchronisation probe.
    bool stateToSync = false;
    std::unique_ptr<DeviceType_State> model;
    WindowList windows;
    LayoutFrameContext context;

    explicit LayoutRig(ModelCode code, DeviceKind kind = DeviceKind::Processor)
        : modelCode(code), deviceKind(kind), model(CreateDeviceType(code))
    {}

    LayoutFrames Whole() const
    {
        return BuildLayoutFrame(QStringLiteral("66"), modelCode, stateToSync, model.get(), windows,
                                context);
    }
    QString WholeBytes() const { return FrameBytes(Whole().layout.text); }
    QString OneBytes(int index) const
    {
        return FrameBytes(
            BuildWindowFrame(windows.At(index), deviceKind, modelCode, windows, context).text);
    }
};
