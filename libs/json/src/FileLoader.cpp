/*
 * Opens a file, checks its first three bytes for a byte-order mark and lets jansson pull the text
 * through a callback. The bytes read ahead are not put back into the stream, so FileSource carries
 * them and ReadForParser hands them over before reading on. FileSource also brings a read failure
 * back to ParseAfterMark.
 */
#include "FileLoader.h"

#include "DumpLoadFlags.h"
#include "ErrorRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zrjson {

namespace {

// Bytes for the parser: first what was read ahead to look for a byte-order mark and turned out
// to be text, then the rest of the file.
struct FileSource
{
    std::FILE* file;
    unsigned char pending[3];
    std::size_t pendingCount;
    bool readFailed;
    // Saved at the failed read, because parsing and cleanup may change errno before the message is
    // built.
    int readErrno;
};

std::size_t ReadForParser(void* buffer, std::size_t length, void* data)
{
    auto* source = static_cast<FileSource*>(data);
    if (source->pendingCount > 0) {
        // The parser may ask for less than is pending: with 3 bytes pending and a length of 2, two
        // are copied, the third moves to the front and waits for the next call.
        const std::size_t count = source->pendingCount < length ? source->pendingCount : length;
        std::memcpy(buffer, source->pending, count);
        std::memmove(source->pending, source->pending + count, source->pendingCount - count);
        source->pendingCount -= count;
        return count;
    }
    const std::size_t count = std::fread(buffer, 1, length, source->file);
    // Bytes read before an error are still handed over; only a call that gets none reports the
    // failure.
    if (count == 0 && std::ferror(source->file)) {
        source->readFailed = true;
        source->readErrno = errno;
        return static_cast<std::size_t>(-1);
    }
    return count;
}

bool StartsWith(const unsigned char* bytes, std::size_t count, const char* mark,
                std::size_t markLength)
{
    return count >= markLength && std::memcmp(bytes, mark, markLength) == 0;
}

json_t* ParseAfterMark(std::FILE* file, const char* path, json_error_t* error)
{
    FileSource source{file, {}, 0, false, 0};
    // A file shorter than three bytes just gives a smaller count, which StartsWith checks before
    // comparing.
    source.pendingCount = std::fread(source.pending, 1, sizeof source.pending, file);
    if (std::ferror(file)) {
        SetError(error, path, json_error_unknown, "unable to read %s: %s", path,
                 std::strerror(errno));
        return nullptr;
    }
    if (StartsWith(source.pending, source.pendingCount, "\xEF\xBB\xBF", 3)) {
        // The mark fills all of pending, so clearing the count skips exactly the mark.
        source.pendingCount = 0;
    } else if (StartsWith(source.pending, source.pendingCount, "\xFE\xFF", 2)) {
        SetError(error, path, json_error_invalid_utf8, "UTF6(Big-Endian) does not supported");
        return nullptr;
    } else if (StartsWith(source.pending, source.pendingCount, "\xFF\xFE", 2)) {
        SetError(error, path, json_error_invalid_utf8, "UTF6(Little-Endian) does not supported");
        return nullptr;
    }

    json_t* value = json_load_callback(ReadForParser, &source, kLoadFlags, error);
    if (source.readFailed) {
        // The parser takes a failed read for the end of the file, which may look complete.
        json_decref(value);
        SetError(error, path, json_error_unknown, "unable to read %s: %s", path,
                 std::strerror(source.readErrno));
        return nullptr;
    }
    // jansson names the callback as the source, so the path is put in its place, on success too.
    SetErrorSource(error, path);
    return value;
}

} // namespace

json_t* LoadFile(const char* path, json_error_t* error)
{
    json_error_t ignored;
    // Gives the code below a record to write to even when the caller wants none.
    json_error_t* record = error != nullptr ? error : &ignored;
    if (path == nullptr) {
        SetError(record, nullptr, json_error_invalid_argument, "wrong arguments");
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        SetError(record, path, json_error_cannot_open_file, "unable to open %s: %s", path,
                 std::strerror(errno));
        return nullptr;
    }
    json_t* value = ParseAfterMark(file, path, record);
    std::fclose(file);
    return value;
}

} // namespace zrjson
