#pragma once

#include "device/DeviceKind.h"

#include <QString>

#include <optional>

// The kind code that the hello frame (command 01) carries in byte 3 for the older processor models,
// model codes 0 to 10; none for any other model code.
std::optional<int> HelloKindCode(int modelCode);

// The 8-byte short frame as text: "E9" + b1 + cmd + b3 + b4 + checksum + "0d0a"; the four arguments
// are two-digit texts. In the processor kind the hello command ("01", either case) carries the
// model's kind code in place of b3 when the model has one. An argument that is not frame text
// converted whole gives an empty text, which sends nothing.
QString BuildShortFrame(DeviceKind kind, int modelCode, const QString& cmd, const QString& b1,
                        const QString& b3, const QString& b4);
