/*
 * Reads small system files and parses the kernel's text tables of ARP entries, routes and mounts.
 * ReadSmallFile fetches the text, and the parsers work on text alone, so they can be fed any
 * table. Each goes through ForEachLine and Fields and picks columns by position. A line with too
 * few columns or a malformed number is skipped whole and the rest of the table still counts.
 * BestRoute4 then chooses among the routes that ParseRoutes4 returned.
 */
#include "ProcTables.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>

namespace zr {
namespace {

// Runs of blanks count as one separator, so padded columns keep their index. The views point into
// the line and are valid only as long as the table's text.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        const size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
            ++pos;
        }
        if (pos > start) {
            fields.push_back(line.substr(start, pos - start));
        }
    }
    return fields;
}

// Calls lineHandler for every line after the first skipHeader lines.
template <class Handler>
void ForEachLine(std::string_view table, int skipHeader, Handler&& lineHandler)
{
    size_t pos = 0;
    int index = 0;
    while (pos < table.size()) {
        size_t end = table.find('\n', pos);
        if (end == std::string_view::npos) {
            end = table.size();
        }
        if (index++ >= skipHeader) {
            lineHandler(table.substr(pos, end - pos));
        }
        pos = end + 1;
    }
}

// from_chars does not accept a 0x prefix in base 16, so it is cut off first. The whole text must
// be digits and fit Number; a value too large is an error, not truncated.
template <class Number>
bool ParseHex(std::string_view text, Number& value)
{
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X") {
        text.remove_prefix(2);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseDecimal(std::string_view text, unsigned& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseHwAddress(std::string_view text, HwAddress& address)
{
    if (text.size() != 17) {
        return false;
    }
    for (size_t i = 0; i < address.size(); ++i) {
        // Byte i has its digits at 3i and 3i + 1 and a colon before them at 3i - 1: for byte 2
        // these are 6, 7 and 5. A failure can leave earlier bytes already written.
        if (i > 0 && text[i * 3 - 1] != ':') {
            return false;
        }
        if (!ParseHex(text.substr(i * 3, 2), address[i])) {
            return false;
        }
    }
    return true;
}

// Mount tables write blanks inside a field as octal escapes: "\040" becomes 0 * 64 + 4 * 8 + 0 =
// 32, a space. The first digit stops at 3 because "\377" is already 255; anything else is copied
// unchanged, backslash included.
std::string DecodeOctalEscapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '\\' && i + 3 < text.size();
        if (escape && text[i + 1] >= '0' && text[i + 1] <= '3' && text[i + 2] >= '0' &&
            text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
            out.push_back(static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                            (text[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

bool ReadSmallFile(const std::string& path, std::string& out, size_t limit)
{
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char chunk[4096];
    bool ok = true;
    // Reads until end of file rather than asking for the size, which files under /proc report as
    // 0. Reaching limit counts as success with the text cut there, whereas a read error returns
    // false and leaves what was read so far in out.
    while (out.size() < limit) {
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        out.append(chunk, std::min(static_cast<size_t>(count), limit - out.size()));
    }
    close(fd);
    return ok;
}

std::string FormatHwAddress(const HwAddress& address)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < address.size(); ++i) {
        if (i > 0) {
            text.push_back(':');
        }
        text.push_back(kDigits[address[i] >> 4]);
        text.push_back(kDigits[address[i] & 0x0F]);
    }
    return text;
}

std::optional<HwAddress> FindCompleteArpEntry(std::string_view table, in_addr address)
{
    constexpr unsigned kComplete = 0x2;
    std::optional<HwAddress> found;
    ForEachLine(table, 1, [&](std::string_view line) {
        const auto fields = Fields(line);
        in_addr entryAddress{};
        unsigned flags = 0;
        HwAddress hw{};
        // ForEachLine cannot stop early, so once an entry is found the remaining lines are passed
        // over here and the first match stays.
        if (found || fields.size() < 6 || fields[0].size() > INET_ADDRSTRLEN ||
            !ParseHex(fields[2], flags) || !ParseHwAddress(fields[3], hw)) {
            return;
        }
        // The flag matters because an unresolved entry is listed too, with a hardware address that
        // is not usable yet.
        if (inet_pton(AF_INET, std::string(fields[0]).c_str(), &entryAddress) == 1 &&
            entryAddress.s_addr == address.s_addr && (flags & kComplete) != 0) {
            found = hw;
        }
    });
    return found;
}

std::vector<Route4> ParseRoutes4(std::string_view table)
{
    std::vector<Route4> routes;
    ForEachLine(table, 1, [&](std::string_view line) {
        const auto fields = Fields(line);
        Route4 route;
        if (fields.size() < 8 || !ParseHex(fields[1], route.destination) ||
            !ParseHex(fields[2], route.gateway) || !ParseHex(fields[3], route.flags) ||
            !ParseDecimal(fields[6], route.metric) || !ParseHex(fields[7], route.mask)) {
            return;
        }
        route.device = std::string(fields[0]);
        routes.push_back(std::move(route));
    });
    return routes;
}

std::optional<Route4> BestRoute4(const std::vector<Route4>& routes, in_addr address)
{
    std::optional<Route4> best;
    for (const Route4& route : routes) {
        const bool usable = (route.flags & kRouteUp) != 0 && (route.flags & kRouteReject) == 0;
        // The longest prefix wins: 24 mask bits beat 16, and a default route with mask 0 matches
        // every address but loses to any other match. Counting bits works in either byte order.
        // Between equal masks the route listed first stays.
        if (usable && (address.s_addr & route.mask) == (route.destination & route.mask) &&
            (!best || std::popcount(route.mask) > std::popcount(best->mask))) {
            best = route;
        }
    }
    return best;
}

std::vector<std::string> DefaultRouteDevices6(std::string_view table)
{
    std::vector<std::string> devices;
    // Unlike the IPv4 table this one has no header line, so nothing is skipped.
    ForEachLine(table, 0, [&](std::string_view line) {
        const auto fields = Fields(line);
        unsigned prefixLength = 0;
        unsigned flags = 0;
        if (fields.size() < 10 || fields[0] != "00000000000000000000000000000000" ||
            !ParseHex(fields[1], prefixLength) || !ParseHex(fields[8], flags)) {
            return;
        }
        // The prefix length must be 0 as well, since a longer prefix can share the all-zero
        // destination. Reject routes carry no traffic and are left out. A device with several
        // default routes appears once for each.
        if (prefixLength == 0 && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0) {
            devices.emplace_back(fields[9]);
        }
    });
    return devices;
}

std::vector<MountEntry> ParseMounts(std::string_view table)
{
    std::vector<MountEntry> mounts;
    ForEachLine(table, 0, [&](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() < 3) {
            return;
        }
        // Decoding has to follow the split into fields; a mount point with a space in its name
        // would otherwise break into two.
        mounts.push_back(MountEntry{DecodeOctalEscapes(fields[0]), DecodeOctalEscapes(fields[1]),
                                    DecodeOctalEscapes(fields[2])});
    });
    return mounts;
}

} // namespace zr
