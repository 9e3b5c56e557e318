#pragma once

// The model classes, one per model and named after its designation. Where they differ only in
// data they add nothing to their row of the model table; each derives from the model it is a
// variant of.

#include "models/DeviceTypeRow.h"
#include "models/DeviceType_State.h"

class DeviceType_301 : public DeviceTypeRow<DeviceType_State, 10>
{};
class DeviceType_402 : public DeviceTypeRow<DeviceType_State, 1>
{};
class DeviceType_703 : public DeviceTypeRow<DeviceType_402, 11>
{};
class DeviceType_705 : public DeviceTypeRow<DeviceType_402, 12>
{};
class DeviceType_711A : public DeviceTypeRow<DeviceType_705, 13>
{};
class DeviceType_711B : public DeviceTypeRow<DeviceType_705, 14>
{};
class DeviceType_711C : public DeviceTypeRow<DeviceType_705, 15>
{};
class DeviceType_707 : public DeviceTypeRow<DeviceType_705, 28>
{};
class DeviceType_709 : public DeviceTypeRow<DeviceType_705, 29>
{};
class DeviceType_404 : public DeviceTypeRow<DeviceType_State, 2>
{};
class DeviceType_408 : public DeviceTypeRow<DeviceType_State, 3>
{};
class DeviceType_713 : public DeviceTypeRow<DeviceType_State, 4>
{};
class DeviceType_717 : public DeviceTypeRow<DeviceType_713, 5>
{};
class DeviceType_717D : public DeviceTypeRow<DeviceType_717, 7>
{};
class DeviceType_3500A : public DeviceTypeRow<DeviceType_713, 8>
{};
class DeviceType_727 : public DeviceTypeRow<DeviceType_State, 0>
{};
class DeviceType_727N : public DeviceTypeRow<DeviceType_727, 9>
{};
class DeviceType_412L : public DeviceTypeRow<DeviceType_727, 6>
{};
class DeviceType_729 : public DeviceTypeRow<DeviceType_State, 20>
{};
class DeviceType_723 : public DeviceTypeRow<DeviceType_729, 21>
{};
class DeviceType_719 : public DeviceTypeRow<DeviceType_723, 22>
{};
class DeviceType_715E : public DeviceTypeRow<DeviceType_729, 24>
{};
class DeviceType_713P : public DeviceTypeRow<DeviceType_729, 25>
{};
class DeviceType_717P : public DeviceTypeRow<DeviceType_729, 26>
{};
class DeviceType_3100 : public DeviceTypeRow<DeviceType_729, 23>
{};
class DeviceType_3150 : public DeviceTypeRow<DeviceType_3100, 27>
{};
class DeviceType_Z9 : public DeviceTypeRow<DeviceType_729, 30>
{};
// Never created by any road of the console; it has no model code of its own.
class DeviceType_313 : public DeviceTypeRow<DeviceType_State, kNoModelCode>
{};
