#pragma once

#include "ProfileIni.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A file of the shipped defaults (resources/), found from the test program's folder as the
// program finds them from its own.
inline QString ShippedResource(const QString& relative)
{
    return QDir(ProgramFolder::ShippedResourcesFolder(QCoreApplication::applicationDirPath()))
        .filePath(relative);
}

// A data folder of the test's own, set as the program's data root while it lives.
class TestDataFolder
{
public:
    // Holds the two folders every data root has.
    TestDataFolder()
    {
        ProgramFolder::SetDataRoot(m_dir.path());
        QDir(m_dir.path()).mkpath(QStringLiteral("Config"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Languages"));
    }

    QString Path(const QString& relative) const { return ProgramFolder::FilePath(relative); }

    // Writes a file below the folder, making its folders. The INI cache forgets what it held, since
    // a rewrite within the same millisecond and of the same size would look unchanged to it.
    void Write(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        ProfileIni::ClearCache();
    }

    QByteArray Read(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
