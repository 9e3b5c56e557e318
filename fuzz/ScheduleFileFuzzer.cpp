#include "ProfileIni.h"
#include "scenes/schedule/ScheduleFile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a model's TimeSchedule.ini, then adds a task: the list never holds
// more than the table, never an empty identifier, and the add keeps every task that was read in
// its place, with the new one after them. (An identifier that the file quotes or pads may come
// back without the quotes or blanks the INI reading strips.)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder =
        QDir::tempPath() + QStringLiteral("/muraline-fuzz-schedule-%1").arg(::getpid());
    static const bool made = QDir().mkpath(folder + QStringLiteral("/Config"));
    if (!made) {
        return 0;
    }
    const ScheduleNames names{QStringLiteral("ScheduleTask-713P"),
                              QStringLiteral("2013-4-25,17:35:1,713P"), QStringLiteral(",713P")};
    const ScheduleFile file(folder, names);
    {
        QFile out(file.Path());
        if (!out.open(QIODevice::WriteOnly)) {
            return 0;
        }
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ProfileIni::ClearCache();

    const std::vector<ScheduleTask> tasks = file.Load();
    const QStringList ids = file.TaskIds();
    if (tasks.size() > std::size_t(kScheduleTableSize) || tasks.size() != std::size_t(ids.size()) ||
        file.StoredTaskCount() < ids.size()) {
        __builtin_trap();
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (ids[i].isEmpty() || tasks[std::size_t(i)].TaskId != ids[i]) {
            __builtin_trap();
        }
    }

    ScheduleTask added = FreshScheduleTask(names, folder);
    added.TaskId = QStringLiteral("fuzz-added,713P");
    if (ids.size() >= kScheduleTableSize || ids.contains(added.TaskId, Qt::CaseInsensitive) ||
        !file.Append(added, int(ids.size()) + 1)) {
        return 0;
    }
    ProfileIni::ClearCache();
    const QStringList after = file.TaskIds();
    if (after.size() != ids.size() + 1 || after.back() != added.TaskId) {
        __builtin_trap();
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (after[i] != ids[i] && !ids[i].contains(after[i])) {
            __builtin_trap();
        }
    }
    return 0;
}
