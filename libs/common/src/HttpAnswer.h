#pragma once

#include <string>
#include <string_view>

namespace zr {

// The status code of an answer beginning with an HTTP status line ("HTTP/1.1 200 OK"); -1 when
// the answer does not begin with one.
int HttpStatusCode(std::string_view answer);

// The first line of an answer, at most 80 characters, with every byte that is not printable
// ASCII shown as '?': an answer from the network is shown in a log line, never as it came.
std::string PrintableFirstLine(std::string_view answer);

} // namespace zr
