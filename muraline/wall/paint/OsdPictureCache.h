#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

// The OSD pictures of the wall, each read from its file once and kept while the wall shows it.
// A file that cannot be read is remembered: it is drawn as a placeholder and reported once.
class OsdPictureCache
{
public:
    // The picture of the file, read on its first use; a null image when it cannot be read.
    QImage Picture(const QString& fileName);

    // Forgets the pictures not asked for since the last call (pictures taken off the wall).
    void EndPass();

    // The files that could not be read since the last call, each only the first time.
    QStringList TakeNewFailures();

private:
    struct Entry
    {
        QImage image;
        bool used = true;
    };

    std::map<QString, Entry> m_pictures;
    QSet<QString> m_failed;
    QStringList m_newFailures;
};
