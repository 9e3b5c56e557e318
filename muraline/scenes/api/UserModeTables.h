#pragma once

#include "device/DeviceKind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// User modes in each saved-flag table.
inline constexpr int kUserModeTableSize = 200;

// One saved flag per user mode, mode n in slot n - 1; non-zero for a mode that holds a wall.
using UserModeSavedFlags = std::array<std::uint8_t, kUserModeTableSize>;

// The slot of user mode n (1 to kUserModeTableSize) in a saved-flag table; none for any other
// number.
inline std::optional<std::size_t> UserModeSlot(int mode)
{
    return mode >= 1 && mode <= kUserModeTableSize ? std::optional(std::size_t(mode - 1))
                                                   : std::nullopt;
}

// The user-mode saved flags: one table for the new-generation models and the separation kind,
// one for every other model.
struct UserModeSavedTables
{
    UserModeSavedFlags newGeneration = {};
    UserModeSavedFlags other = {};
};

// Which of the two saved-flag tables a device uses.
enum class UserModeTable
{
    NewGeneration,
    Other,
};

// The table of a device of the kind given: the new-generation one for a new-generation model
// (the model table says which are) and for the separation kind, the other one otherwise.
constexpr UserModeTable UserModeTableOf(DeviceKind kind, bool newGenerationModel)
{
    return newGenerationModel || kind == DeviceKind::Separation ? UserModeTable::NewGeneration
                                                                : UserModeTable::Other;
}
