/*
 * Reads and rewrites the IPv4 "nameserver" lines of resolver configuration text. ParseNameservers4
 * and WithNameservers4 work on text alone, both through ForEachLine and ServerWordOf, while
 * ReadResolverFile and WriteResolverFile do the file access. Reading accepts just the addresses
 * that ParseDottedIpv4 takes, but rewriting drops a wider set of lines, so that no old server
 * survives beside the new ones. A write goes to a TemporaryFile that replaces the target once its
 * content is on disk.
 */
#include "ResolverFile.h"

#include "NicArguments.h"
#include "ProcTables.h"
#include "TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zr {
namespace {

constexpr size_t kResolverFileLimit = 64 * 1024;

bool IsBlank(char c)
{
    // Counting '\r' as blank keeps it out of the server word when lines end in "\r\n".
    return c == ' ' || c == '\t' || c == '\r';
}

// The server word of a "nameserver" line; empty for a line without a word, nullopt for every
// other line.
std::optional<std::string_view> ServerWordOf(std::string_view line)
{
    constexpr std::string_view kKeyword = "nameserver";
    size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    if (line.substr(pos, kKeyword.size()) != kKeyword) {
        return std::nullopt;
    }
    pos += kKeyword.size();
    if (pos < line.size() && !IsBlank(line[pos])) {
        return std::nullopt;
    }
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    size_t end = pos;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    return line.substr(pos, end - pos);
}

// Every "nameserver" line but an IPv6 one names an IPv4 server for the resolver, which also reads
// forms that ParseDottedIpv4 refuses ("010.0.0.1" as octal): all of them are replaced.
bool IsIpv4ServerLine(std::string_view line)
{
    const auto word = ServerWordOf(line);
    // A line with no word has no colon either, so a bare "nameserver" counts as IPv4 and is
    // replaced too.
    return word && word->find(':') == std::string_view::npos;
}

// Calls handler with each line and whether it ended with '\n'.
template <class Handler>
void ForEachLine(std::string_view text, Handler&& handler)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            // Last line without a newline: "a\nb" gives ("a", true) and ("b", false), while "a\n"
            // gives one call and no empty line after it.
            handler(text.substr(pos), false);
            return;
        }
        handler(text.substr(pos, end - pos), true);
        pos = end + 1;
    }
}

} // namespace

std::vector<uint32_t> ParseNameservers4(std::string_view text)
{
    std::vector<uint32_t> servers;
    ForEachLine(text, [&](std::string_view line, bool) {
        const auto word = ServerWordOf(line);
        if (const auto server = word ? ParseDottedIpv4(*word) : std::nullopt) {
            servers.push_back(*server);
        }
    });
    return servers;
}

std::string WithNameservers4(std::string_view text, const std::vector<uint32_t>& servers)
{
    std::string lines;
    for (const uint32_t server : servers) {
        lines += "nameserver " + DottedIpv4(server) + "\n";
    }
    std::string out;
    bool placed = false;
    ForEachLine(text, [&](std::string_view line, bool ended) {
        if (IsIpv4ServerLine(line)) {
            if (!placed) {
                out += lines;
                placed = true;
            }
            return;
        }
        out.append(line);
        out += ended ? "\n" : "";
    });
    if (!placed) {
        // Keeps the first new line from being glued to an unterminated last line.
        if (!out.empty() && out.back() != '\n') {
            out.push_back('\n');
        }
        out += lines;
    }
    return out;
}

std::optional<std::string> ReadResolverFile(const std::string& path)
{
    std::string text;
    // Asking for one byte more than the limit tells a file of exactly 65536 bytes, which is
    // accepted, from a larger one.
    if (!ReadSmallFile(path, text, kResolverFileLimit + 1)) {
        // Only ENOENT counts as an absent file; an existing file that cannot be read must give
        // nullopt, or a caller would take it for empty and overwrite it.
        const bool absent = access(path.c_str(), F_OK) != 0 && errno == ENOENT;
        return absent ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    return text.size() <= kResolverFileLimit ? std::optional<std::string>(text) : std::nullopt;
}

bool WriteResolverFile(const std::string& path, const std::string& text, std::string& problem)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    const std::string target = resolved ? std::string(resolved.get()) : path;
    struct stat old = {};
    const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    TemporaryFile file(target);
    // fchmod sets the exact mode, since the mode given when a file is created is narrowed by the
    // umask.
    bool written = file.Descriptor() >= 0 && fchmod(file.Descriptor(), mode) == 0;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t count = write(file.Descriptor(), text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // write may take fewer bytes than asked, so the loop goes on from done; a count of 0 ends
        // it as a failure instead of spinning.
        written = count > 0;
        done += written ? static_cast<size_t>(count) : 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    written = written && fsync(file.Descriptor()) == 0;
    if (!written || !file.Commit()) {
        problem = Printable(target) + " could not be replaced: " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace zr
