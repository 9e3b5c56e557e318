#pragma once

#include "core/ReplyRoutes.h"

struct ControllerContext;
class DeviceStateMirror;

// Projector fusion: for now the device's pacing reset of the warp-map sends; the fusion channels,
// their controller link and the blending commands join it. QtCore; UI thread only.
class FusionController
{
public:
    // The context's routes and the device's state mirror must outlive the controller.
    FusionController(const ControllerContext& context, DeviceStateMirror& state);

    FusionController(const FusionController&) = delete;
    FusionController& operator=(const FusionController&) = delete;

private:
    ReplyRouteSet m_routes;
};
