#pragma once

#include "device/IntRect.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Inputs (ports) that keep a crop and part flag of their own in every window.
inline constexpr int kWindowInputSlots = 24;

// The per-input slot of a window's attributes for input n (from 1), when it has one.
inline std::optional<std::size_t> WindowInputSlot(int n)
{
    return n >= 1 && n <= kWindowInputSlots ? std::optional(std::size_t(n - 1)) : std::nullopt;
}

// The attributes of one wall window: its combination, 3D mode, crops, part and freeze state, name,
// position lock and effects. The initialisers are the defaults of a new window: everything 0 and
// the name empty, except edge feather 1 with edge feathering and matting off.
struct WindowAttributes
{
    std::int32_t combination = 0; // windows with the same non-zero id switch source together
    std::int32_t config3D = 0;    // 3D mode 0 to 6
    std::int32_t reserved = 0;    // carried unchanged; the replies order windows by it
    IntRect crop;                 // the part of the source the window shows
    // The crop and part flag to take when the window shows input port n: entry n - 1.
    std::array<IntRect, kWindowInputSlots> inputCrops = {};
    std::array<std::uint8_t, kWindowInputSlots> inputCropDefined = {};
    std::uint8_t part = 0;
    std::array<std::uint8_t, kWindowInputSlots> inputPart = {};
    std::uint8_t freeze = 0;
    QString name;
    std::uint8_t positionLock = 0;
    std::int32_t transparency = 0;
    std::uint8_t transparencyOff = 0;
    std::int32_t edgeFeather = 1;
    std::uint8_t edgeFeatherOff = 1;
    std::int32_t minMatting = 0;
    std::int32_t maxMatting = 0;
    std::uint8_t mattingOff = 1;
    IntRect savedWallRect; // as last read from a scene or fitted to the wall

    bool operator==(const WindowAttributes&) const = default;
};
