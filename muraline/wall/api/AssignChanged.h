#pragma once

// Sets target to value; true when that changed it, so that a fact announces only real changes.
template <typename T>
bool AssignChanged(T& target, const T& value)
{
    if (target == value) {
        return false;
    }
    target = value;
    return true;
}
