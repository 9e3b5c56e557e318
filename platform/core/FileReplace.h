#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>

// Replacing a file's whole contents so that a reader, a failure or a crash never leaves half a
// file behind.
namespace FileReplace {

// Makes bytes the contents of path (the file itself, not a link to it): they are written to a
// temporary in the same folder, flushed to disk and renamed over path. The file keeps its
// permission bits, or gets mode when one is given; a new file without mode gets 0666 less the
// umask. The temporary carries the file's final bits from its creation, before its first byte. The
// temporary has no name while it is written where the file system allows (otherwise, and from the
// link until the rename, it is "<file name>.XXXXXX": six letters or digits), and every temporary is
// locked while its save runs.
//
// Before it writes, the call removes the temporaries of path that an interrupted save left
// (killed, power lost): the regular files of that exact name pattern that no running save holds.
// Nothing else in the folder is touched.
//
// False when the folder cannot be written, path is not a regular file or not writable, or a write
// fails; the old file is then left as it was and no temporary remains.
bool Replace(const QString& path, const QByteArray& bytes,
             std::optional<mode_t> mode = std::nullopt);

} // namespace FileReplace
