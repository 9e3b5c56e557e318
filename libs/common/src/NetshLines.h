#pragma once

#include <optional>
#include <string>
#include <string_view>

// The adapter-configuration lines of the Windows tool (netsh) for the same changes, for tools and
// tests that show or compare them. The adapter name is quoted in the line, so a name that could
// close the quote or break the line (empty, or holding '"' or a control character) is refused, as
// is every value that is not a dotted IPv4 address (a dotted contiguous netmask for the mask):
// nullopt then, so that no caller text can add a word of its own to a line.
namespace zr {

// "netsh interface ip set address name="N" source=static address=A mask=M gateway=G", the
// gateway "none" when there is none.
std::optional<std::string> NetshStaticAddressLine(std::string_view name, std::string_view address,
                                                  std::string_view mask,
                                                  std::optional<std::string_view> gateway);

// "netsh interface ip set dns name="N" source=static address=S validate=no".
std::optional<std::string> NetshStaticDnsLine(std::string_view name, std::string_view server);

// "netsh interface ip add dns name="N" address=S validate=no".
std::optional<std::string> NetshAddDnsLine(std::string_view name, std::string_view server);

// "netsh interface ip set address name="N" source=dhcp".
std::optional<std::string> NetshDhcpAddressLine(std::string_view name);

// "netsh interface ip set dns name="N" source=dhcp validate=no".
std::optional<std::string> NetshDhcpDnsLine(std::string_view name);

} // namespace zr
