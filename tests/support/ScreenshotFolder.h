#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>

// Pictures of the UI for a person to look at. They are written only when the environment variable
// MURALINE_SCREENSHOTS names a folder, into its sub-folder of the test's choice, emptied first;
// otherwise a test still renders every picture and checks that rendering gave one.
class ScreenshotFolder
{
public:
    explicit ScreenshotFolder(const QString& subfolder)
    {
        const QString root = qEnvironmentVariable("MURALINE_SCREENSHOTS");
        if (!root.isEmpty()) {
            m_path = QDir(root).filePath(subfolder);
            QDir(m_path).removeRecursively();
            m_made = QDir().mkpath(m_path);
        }
    }

    // Whether the folder is usable: always, unless it was asked for and could not be made.
    bool IsUsable() const { return m_path.isEmpty() || m_made; }

    // Whether picture holds an image and, when pictures are asked for, was written as
    // <name>.png (quality as QPixmap::save takes it).
    bool Save(const QPixmap& picture, const QString& name, int quality = -1) const
    {
        if (picture.isNull()) {
            return false;
        }
        return m_path.isEmpty() ||
               picture.save(QDir(m_path).filePath(name + QStringLiteral(".png")), "PNG", quality);
    }

private:
    QString m_path;
    bool m_made = false;
};
