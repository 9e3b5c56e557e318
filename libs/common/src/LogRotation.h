#pragma once

#include <string>

namespace zr {

// A rotated log file waiting under a staging name to become archive 1 of base.
struct ArchiveJob
{
    std::string staged;
    std::string base;
    int keep = 0;
};

// "base.n", or "base.n.zip" for archives.
std::string RotatedName(const std::string& base, int n, bool archive);

// Makes room for a new number 1: removes number keep and renames every n below it to n + 1.
// Failures are ignored, as a missing number is.
void ShiftRotated(const std::string& base, int keep, bool archive);

// A name beside base that no file has, under which a rotated file waits for its archive.
std::string FreeStagingName(const std::string& base);

// The archive thread's part of a rotation: shifts the archives, compresses the staged file into
// archive 1 and removes it; when compression fails the staged file becomes base.1 uncompressed.
void ArchiveRotated(const ArchiveJob& job);

// Renames, reporting success; an existing target is replaced.
bool RenameFile(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);

} // namespace zr
