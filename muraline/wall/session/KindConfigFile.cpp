/*
 * Rewrites one INI section by letting the caller save into a scratch file, then merging the
 * scratch keys into the target and dropping the target's leftover keys within one batch.
 */
#include "wall/session/KindConfigFile.h"

#include "ProfileIni.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

// Removes the scratch file behind the INI layer, which must then forget what it held of it.
void RemoveScratch(const QString& scratch)
{
    QFile::remove(scratch);
    ProfileIni::ClearCache();
}

} // namespace

bool RewriteKindSection(const QString& path, const QString& section,
                        const std::function<void(const QString& scratchPath)>& save)
{
    const QString scratch = path + QStringLiteral(".new");
    // A scratch file left from an earlier run would mix its old keys into the new ones.
    RemoveScratch(scratch);
    save(scratch);
    const QStringList newKeys = ProfileIni::KeyNames(scratch, section);
    bool written = true;
    {
        ProfileIni::Batch batch;
        QSet<QString> kept;
        for (const QString& key : newKeys) {
            // Lower-cased here and in the test below, so a key differing only in case is not
            // deleted.
            kept.insert(key.toLower());
            // The write stands before the && so that one failure does not skip the later keys.
            written = ProfileIni::WriteString(path, section, key,
                                              ProfileIni::GetString(scratch, section, key)) &&
                      written;
        }
        if (newKeys.isEmpty()) {
            written = ProfileIni::DeleteSection(path, section) && written;
        }
        for (const QString& key : ProfileIni::KeyNames(path, section)) {
            if (!kept.contains(key.toLower())) {
                written = ProfileIni::DeleteKey(path, section, key) && written;
            }
        }
        written = batch.Commit() && written;
    }
    RemoveScratch(scratch);
    return written;
}
