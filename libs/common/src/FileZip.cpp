/*
 * Compresses a file into a gzip stream, or expands one, through zlib in 64 KiB chunks. Both
 * exports turn away a null input, fill in a default output name and hand over to Compress or
 * Decompress. These write to a TemporaryFile and call Commit after reading, writing and gzclose
 * have all succeeded. The input is unlinked last, so a failure before that leaves it in place.
 */
#include "ExportGuard.h"
#include "TemporaryFile.h"
#include "ZR_FileZip.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr unsigned kChunk = 64 * 1024;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// The input name without the extension of its file name; empty when the file name has none,
// since the output would then be the input itself.
std::string WithoutExtension(const std::string& path)
{
    // The dot must come after the first character of the file name. "/a.b/file" has its dot at 2,
    // before nameStart 5, and "/tmp/.log" has it at 5, equal to nameStart, so both give an empty
    // name; "/logs/a.log.zip" gives "/logs/a.log".
    const size_t nameStart =
        path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart) {
        return {};
    }
    return path.substr(0, dot);
}

// write may take fewer bytes than asked, so the loop moves on by what was taken; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const char* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t written = write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

int Finish(const char* input, int removeInput)
{
    if (removeInput != 0) {
        unlink(input);
    }
    return 0;
}

int Compress(const char* input, const std::string& output, int removeInput)
{
    if (zr::IsSameFile(input, output)) {
        return -1;
    }
    const FileHandle source(std::fopen(input, "rbe"));
    if (source == nullptr) {
        return -1;
    }
    zr::TemporaryFile target(output);
    if (target.Descriptor() < 0) {
        return -1;
    }
    gzFile archive = gzdopen(target.Descriptor(), "wb6f");
    if (archive == nullptr) {
        return -1;
    }
    // gzclose will close the descriptor, so target gives it up here. When gzdopen fails, target
    // still holds it.
    target.ReleaseDescriptor();
    gzbuffer(archive, kChunk);
    std::vector<char> chunk(kChunk);
    bool ok = true;
    size_t count = 0;
    while (ok && (count = std::fread(chunk.data(), 1, chunk.size(), source.get())) > 0) {
        ok =
            gzwrite(archive, chunk.data(), static_cast<unsigned>(count)) == static_cast<int>(count);
    }
    ok = ok && std::ferror(source.get()) == 0;
    // gzclose writes the remaining compressed data and the trailer and can fail, so its result
    // counts. It stands left of && so that it runs after an earlier error too.
    ok = gzclose(archive) == Z_OK && ok;
    if (!ok || !target.Commit()) {
        return -1;
    }
    return Finish(input, removeInput);
}

int Decompress(const char* input, const std::string& output, int removeInput)
{
    if (output.empty() || zr::IsSameFile(input, output)) {
        return -1;
    }
    gzFile archive = gzopen(input, "rbe");
    if (archive == nullptr) {
        return -1;
    }
    zr::TemporaryFile target(output);
    if (target.Descriptor() < 0) {
        gzclose(archive);
        return -1;
    }
    gzbuffer(archive, kChunk);
    std::vector<char> chunk(kChunk);
    bool ok = true;
    int count = 0;
    while (ok && (count = gzread(archive, chunk.data(), kChunk)) > 0) {
        ok = WriteAll(target.Descriptor(), chunk.data(), static_cast<size_t>(count));
    }
    // gzread gives 0 at the end of the data and -1 on an error. Both end the loop, but only 0 is
    // success.
    ok = ok && count == 0;
    // Truncated data ends reading quietly; gzclose reports it.
    ok = gzclose(archive) == Z_OK && ok;
    if (!ok || !target.Commit()) {
        return -1;
    }
    return Finish(input, removeInput);
}

} // namespace

extern "C" {

int ZR_FileZip(const char* input, const char* output, int removeInput)
{
    return zr::GuardedQuietly(-1, [&] {
        if (input == nullptr) {
            return -1;
        }
        return Compress(input, output != nullptr ? output : std::string(input) + ".zip",
                        removeInput);
    });
}

int ZR_FileUnzip(const char* input, const char* output, int removeInput)
{
    return zr::GuardedQuietly(-1, [&] {
        if (input == nullptr) {
            return -1;
        }
        return Decompress(input, output != nullptr ? output : WithoutExtension(input), removeInput);
    });
}

} // extern "C"
