/*
 * Translates single characters between GB2312 codes and UTF-16 units through one shared table,
 * passing values below 00A4 through and answering FFFF for what the table lacks.
 */
#include "link/protocol/Gb2312.h"

#include "link/protocol/Gb2312Table.h"

#include <algorithm>
#include <iterator>

std::uint16_t DecodeGbkChar(std::uint16_t code)
{
    if (code < 0x00A4) {
        return code;
    }
    const Gb2312Entry* end = std::end(kGb2312Table);
    const Gb2312Entry* found = std::lower_bound(
        std::begin(kGb2312Table), end, code,
        [](const Gb2312Entry& entry, std::uint16_t key) { return entry.code < key; });
    // The search stops at the first entry not below the code, so a code in a gap lands on its
    // successor and must be compared.
    if (found == end || found->code != code) {
        return 0xFFFF;
    }
    return found->unicode;
}

std::uint16_t EncodeGb2312Char(char16_t unicode)
{
    if (unicode < 0x00A4) {
        return unicode;
    }
    // The table is sorted by code, not by character: a character is looked up from end to end.
    const Gb2312Entry* end = std::end(kGb2312Table);
    const Gb2312Entry* found =
        std::find_if(std::begin(kGb2312Table), end,
                     [unicode](const Gb2312Entry& entry) { return entry.unicode == unicode; });
    return found == end ? 0xFFFF : found->code;
}
