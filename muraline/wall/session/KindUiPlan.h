#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "models/ModelUiPlan.h"

// The ribbon categories and outlook pages a device kind shows, for the rights level (0 Admin,
// 1 Advanced Users, 2 Users; another level keeps the categories as they are) and, in the
// separation kind, the model code. activePage is the outlook page active now: the kind's first
// page is shown and activated only when another page is active. Categories 1 and 19 are never
// touched.
ModelUiPlan BuildKindUiPlan(DeviceKind kind, ModelCode code, int userType, int activePage);
