/*
 * Cuts an access unit into NAL units and sorts them by type. The units point into the caller's
 * data, so they are valid only as long as it is.
 */
#include "NalUnits.h"

#include "StartCodes.h"

namespace zr::player {

namespace {

NalClass ClassOf(std::uint8_t header, bool keyFrame)
{
    const unsigned type = header & 0x1Fu;
    if (type == 7) {
        return NalClass::Sps;
    }
    if (type == 8) {
        return NalClass::Pps;
    }
    if (type >= 1 && type <= 5) {
        // The caller's flag decides, not the type: a type 1 slice is a KeySlice when keyFrame is
        // set.
        return keyFrame ? NalClass::KeySlice : NalClass::NonKeySlice;
    }
    return NalClass::Other;
}

} // namespace

void SplitAccessUnit(const std::uint8_t* data, std::size_t length, bool keyFrame,
                     std::vector<NalUnit>& units)
{
    units.clear();
    StartCode code = FindStartCode(data, length, 0);
    while (code.length != 0) {
        const StartCode next = FindStartCode(data, length, code.position + code.length);
        const std::size_t end = next.length != 0 ? next.position : length;
        const std::size_t header = code.position + code.length;
        // A start code at the very end has no header byte and becomes Other. For 00 00 01 67 AA 00
        // 00 01 65, the units are 5 and 4 bytes long and their header bytes are 67 and 65.
        const NalClass kind = header < end ? ClassOf(data[header], keyFrame) : NalClass::Other;
        units.push_back({data + code.position, kind, end - code.position});
        code = next;
    }
}

} // namespace zr::player
