#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The resolver's configuration file (resolv.conf), which holds the DNS servers of the host. The
// file is outside input: a line that does not parse is kept as it is and otherwise ignored.
namespace zr {

// The IPv4 servers of its "nameserver" lines (host byte order), in order.
std::vector<uint32_t> ParseNameservers4(std::string_view text);

// The text with its "nameserver" lines replaced by the servers, which take the place of the
// first such line (or follow the text when it has none); the lines of IPv6 servers and every
// other line stay as they were.
std::string WithNameservers4(std::string_view text, const std::vector<uint32_t>& servers);

// The file's text: empty when there is no file, nullopt when it cannot be read or is larger than
// 64 KiB (far more than any resolver file holds), so that rewriting it never loses its end.
std::optional<std::string> ReadResolverFile(const std::string& path);

// Replaces the file (the file a symbolic link leads to, so that the link stays) with the text:
// written beside it and renamed over it, with the old file's permissions (0644 for a new file),
// so that no reader sees half a file. False, with the reason in problem, when that fails.
bool WriteResolverFile(const std::string& path, const std::string& text, std::string& problem);

} // namespace zr
