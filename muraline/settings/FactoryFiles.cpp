/*
 * Builds the list of INI files to empty and replaces them in two stages. Prepare writes each new
 * content through a QSaveFile, which keeps it in a temporary file, so the originals stay untouched
 * until Commit renames them into place. Prepare must come first, and a second Prepare drops
 * whatever the first had staged.
 */
#include "settings/FactoryFiles.h"

#include "ProfileIni.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The byte-order mark of UTF-16LE: an empty profile file the INI layer reads as such.
constexpr char kUtf16Mark[] = {'\xFF', '\xFE'};

} // namespace

QStringList FactoryFiles(const QString& modelConfigFolder)
{
    const QString folder = modelConfigFolder + QStringLiteral("/Config/");
    QStringList files;
    for (const char* name : {"Config.ini", "Setting.ini", "ScrConfig.ini", "TimeSchedule.ini"}) {
        files << folder + QLatin1String(name);
    }
    for (int n = 1; n <= 12; ++n) {
        files << folder + QStringLiteral("UseConfig%1.ini").arg(n);
    }
    files << folder + QStringLiteral("PresetData.ini");
    return files;
}

// Defaulted here because the header only forward-declares QSaveFile, and the unique_ptr members
// need the complete type to destroy it.
EmptiedFiles::EmptiedFiles() = default;
EmptiedFiles::~EmptiedFiles() = default;

bool EmptiedFiles::Prepare(const QStringList& paths)
{
    m_files.clear();
    m_failedPath.clear();
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            continue;
        }
        auto file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly) ||
            file->write(kUtf16Mark, sizeof kUtf16Mark) != qint64(sizeof kUtf16Mark)) {
            m_failedPath = path;
            // The prepared files are dropped with their temporary copies.
            m_files.clear();
            return false;
        }
        m_files.push_back(std::move(file));
    }
    return true;
}

// After a failed rename the loop stops, and clearing the list discards the files still staged, so
// their originals keep their content.
bool EmptiedFiles::Commit()
{
    bool committed = true;
    for (const std::unique_ptr<QSaveFile>& file : m_files) {
        if (!file->commit()) {
            m_failedPath = file->fileName();
            committed = false;
            break;
        }
    }
    m_files.clear();
    ProfileIni::ClearCache();
    return committed;
}
