#pragma once

#include "core/ReplyRoutes.h"

class ViewSession;

// Projector fusion: for now the device's pacing reset of the warp-map sends; the fusion channels,
// their controller link and the blending commands join it. QtCore; UI thread only.
class FusionController
{
public:
    // The session must outlive the controller.
    explicit FusionController(ViewSession& session);

    FusionController(const FusionController&) = delete;
    FusionController& operator=(const FusionController&) = delete;

private:
    ReplyRouteSet m_routes;
};
