/*
 * Loads pictures on demand and drops those that a whole pass between two EndPass calls did not
 * request.
 */
#include "wall/paint/OsdPictureCache.h"

#include <utility>

QImage OsdPictureCache::Picture(const QString& fileName)
{
    const auto found = m_pictures.find(fileName);
    if (found != m_pictures.end()) {
        found->second.used = true;
        return found->second.image;
    }
    QImage image(fileName);
    if (image.isNull() && !m_failed.contains(fileName)) {
        m_failed.insert(fileName);
        m_newFailures << fileName;
    }
    // A null image is stored too, so an unreadable file is not tried again while it stays in use.
    m_pictures.emplace(fileName, Entry{image, true});
    return image;
}

void OsdPictureCache::EndPass()
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!it->second.used) {
            it = m_pictures.erase(it);
        } else {
            // Clears the mark, so the picture must be requested again to survive the next pass.
            it->second.used = false;
            ++it;
        }
    }
}

QStringList OsdPictureCache::TakeNewFailures()
{
    return std::exchange(m_newFailures, {});
}
