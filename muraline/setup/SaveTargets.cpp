/*
 * Builds the save page's list and maps a position in it back to a command; the two agree only
 * while the list is shown in the order built here.
 */
#include "setup/SaveTargets.h"

#include <QLoggingCategory>

namespace SaveTargets {
namespace {

Q_LOGGING_CATEGORY(lcSaveTargets, "muraline.setup.wizard")

constexpr ModelCode kModel301 = 10;

} // namespace

QStringList Entries(int groups, const std::function<QString(int group)>& groupText, ModelCode model)
{
    QStringList entries;
    if (groups < 1)
        return entries;
    entries << groupText(1);
    const int files = model == kModel301 ? 6 : 12;
    for (int group = 2; group <= groups; ++group) {
        const QString text = groupText(group);
        for (int file = 1; file <= files; ++file) {
            // Tested before each append, so the list can fill up exactly without a warning: with
            // 12 files, two groups make 1 + 12 = 13 entries, and only a third group goes past the
            // limit.
            if (entries.size() == kMaxEntries) {
                qCWarning(lcSaveTargets) << "the language file names more save places than the"
                                         << kMaxEntries << "the console has; the rest are left out";
                return entries;
            }
            entries << text + QString::number(file);
        }
    }
    return entries;
}

std::optional<int> CommandFor(int position)
{
    if (position < 0 || position >= kMaxEntries)
        return std::nullopt;
    return kFirstSaveCommand + position;
}

} // namespace SaveTargets
