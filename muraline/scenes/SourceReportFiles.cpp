// The scene persistence's part for what device replies store: the names of a card's inputs,
// their DP/HDMI work modes and the OSD items the device reports.
#include "scenes/OsdItemSettings.h"
#include "scenes/ScenePersistence.h"
#include "scenes/SourceSettingsFile.h"

#include <QDebug>

QString ScenePersistence::GetSourceName(const ViewFileContext& context, const ViewNames& names,
                                        int card, int input, int subChannel) const
{
    return SourceSettingsFile(context).GetSourceName(names, card, input, subChannel);
}

void ScenePersistence::SaveDpWorkMode(const ViewFileContext& context, int card, int input,
                                      int workMode) const
{
    // Nothing is returned, so this warning is the one trace of a failed write.
    if (!SourceSettingsFile(context).SaveDpWorkMode(card, input, workMode)) {
        qWarning() << "the DP work mode of input" << card << input << "could not be stored";
    }
}

QString ScenePersistence::SaveOsdItemReport(const ViewFileContext& context, int n,
                                            const OsdItemReport& report) const
{
    // Starts from the stored item, so that whatever the report does not carry goes back to Save as
    // it was loaded.
    OsdItem item = OsdItemSettings::Load(context.modelConfigFolder, n);
    item.on = report.shown;
    // A hidden item keeps its stored size: with 200 x 50 stored, a report whose shown is false
    // leaves 200 x 50 in place.
    if (report.shown) {
        item.width = report.width;
        item.height = report.height;
    }
    // An empty name counts as not reported and keeps the stored one.
    if (!report.name.isEmpty()) {
        item.displayName = report.name;
    }
    if (!OsdItemSettings::Save(context.modelConfigFolder, item, n)) {
        qWarning() << "OSD item" << n << "could not be stored";
    }
    // Returned even when the save failed: the reported name, or else the loaded one.
    return item.displayName;
}
