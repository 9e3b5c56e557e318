#pragma once

#include <string>

namespace zr {

// A new file beside a target, renamed over it by Commit; removed if never committed, so that a
// failed write leaves neither a partial file nor a damaged target.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::string& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The open descriptor, or -1 when the file could not be created.
    int Descriptor() const { return m_fd; }

    // Hands the descriptor to a new owner that closes it (a zlib or stdio stream).
    int ReleaseDescriptor();

    // Closes the descriptor if still held and renames the file over the target.
    bool Commit();

private:
    std::string m_target;
    std::string m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// True when both names lead to one existing file.
bool IsSameFile(const std::string& first, const std::string& second);

} // namespace zr
