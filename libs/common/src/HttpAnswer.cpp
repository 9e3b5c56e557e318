/*
 * Reads the start of a raw HTTP answer: the three-digit status code, checked strictly, and a first
 * line fit for a log.
 */
#include "HttpAnswer.h"

#include <algorithm>

namespace zr {

int HttpStatusCode(std::string_view answer)
{
    constexpr std::string_view kPrefix = "HTTP/";
    if (answer.substr(0, kPrefix.size()) != kPrefix) {
        return -1;
    }
    size_t pos = kPrefix.size();
    while (pos < answer.size() && answer[pos] != ' ') {
        const char c = answer[pos];
        if (!((c >= '0' && c <= '9') || c == '.')) {
            return -1;
        }
        ++pos;
    }
    if (pos == kPrefix.size()) {
        return -1;
    }
    while (pos < answer.size() && answer[pos] == ' ') {
        ++pos;
    }
    if (pos + 3 > answer.size()) {
        return -1;
    }
    int code = 0;
    for (size_t i = pos; i < pos + 3; ++i) {
        if (answer[i] < '0' || answer[i] > '9') {
            return -1;
        }
        code = code * 10 + (answer[i] - '0');
    }
    // In "HTTP/1.1 200 OK" pos stops at 8, moves to 9, and the digits build 2, 20, 200. The
    // character at 12 must then end the number, so "HTTP/1.1 2000" gives -1.
    const bool ends = pos + 3 == answer.size() || answer[pos + 3] == ' ' ||
                      answer[pos + 3] == '\r' || answer[pos + 3] == '\n';
    return ends ? code : -1;
}

std::string PrintableFirstLine(std::string_view answer)
{
    constexpr size_t kMaxLength = 80;
    const size_t end = answer.find_first_of("\r\n");
    // Without a line end, end is npos and min leaves the limit of 80.
    const std::string_view line = answer.substr(0, std::min(end, kMaxLength));
    std::string text;
    for (const char c : line) {
        text.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    }
    return text;
}

} // namespace zr
