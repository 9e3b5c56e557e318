#pragma once

#include <QString>

#include <cstdint>

// One entry of the device's program table.
struct ProgramEntry
{
    std::int32_t number = 0;
    bool valid = false;
    QString name;
};
