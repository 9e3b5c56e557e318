#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSaveFile;

// The model's INI files a factory default empties, in the order it empties them: "Config.ini",
// "Setting.ini", "ScrConfig.ini", "TimeSchedule.ini", "UseConfig1.ini" to "UseConfig12.ini" and
// "PresetData.ini" of the model's "Config" folder.
QStringList FactoryFiles(const QString& modelConfigFolder);

// Empties files in two steps, so that a file that cannot be written leaves every file as it was:
// Prepare writes an empty UTF-16LE INI file (the mark FF FE alone) beside each file that exists
// (one that does not is skipped, not created), Commit then puts them in place in order. UI thread
// only.
class EmptiedFiles
{
public:
    EmptiedFiles();
    ~EmptiedFiles();
    EmptiedFiles(const EmptiedFiles&) = delete;
    EmptiedFiles& operator=(const EmptiedFiles&) = delete;

    // False at the first file that could not be prepared (FailedPath); nothing is changed then.
    bool Prepare(const QStringList& paths);
    // Replaces the files in order; false at the first that could not be replaced (FailedPath),
    // the ones before it emptied. The profile cache forgets the files either way.
    bool Commit();
    QString FailedPath() const { return m_failedPath; }

private:
    std::vector<std::unique_ptr<QSaveFile>> m_files;
    QString m_failedPath;
};
