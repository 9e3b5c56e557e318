/*
 * Translates input type names into icon positions and signal-type codes by scanning one constant
 * table for each. The two numberings are independent: HDMI is icon 3 but signal type 4.
 */
#include "models/InputTypeLookup.h"

#include <span>

namespace {

struct NamedCode
{
    const char* name;
    int code;
};

constexpr NamedCode kIconIndexes[] = {
    {"SVIDEO", 0}, {"VGA", 1},  {"CVBS", 2}, {"SDI", 2}, {"HDMI", 3},    {"DVI", 4}, {"DDVI", 4},
    {"YPBPR", 6},  {"XXXX", 7}, {"----", 8}, {"USB", 8}, {"OBELISK", 8}, {"DP", 18}};
constexpr int kUnknownIconIndex = 4;

// Codes may repeat, as BaseT and HDDP4K do with 13, so a code does not always lead back to one
// name.
constexpr NamedCode kSignalTypes[] = {
    {"DVI", 1},    {"CVBS", 2},    {"VGA", 3},    {"HDMI", 4}, {"SDI", 5},     {"YPBPR", 6},
    {"SVIDEO", 7}, {"D_DVI", 8},   {"HDMI4K", 9}, {"DP", 10},  {"NET", 11},    {"FIBER", 12},
    {"BaseT", 13}, {"HDDP4K", 13}, {"CVBS ", 14}, {"USB", 15}, {"OBELISK", 16}};
constexpr int kUnknownSignalType = 0;

int Lookup(std::span<const NamedCode> table, const QString& name, int unknown)
{
    for (const NamedCode& entry : table) {
        // The name is not trimmed, which keeps "CVBS " (14) apart from "CVBS" (2) in the signal
        // table.
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return entry.code;
        }
    }
    return unknown;
}

} // namespace

int InputTypeIconIndex(const QString& name)
{
    return Lookup(kIconIndexes, name, kUnknownIconIndex);
}

int SignalTypeFromName(const QString& name)
{
    return Lookup(kSignalTypes, name, kUnknownSignalType);
}
