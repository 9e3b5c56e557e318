/*
 * Works out the path through the task sheet and what its pages offer, from the arguments alone and
 * without any state. WindowPageOf and WindowCountOf read the same table, so the page picked for a
 * model and its number of windows agree. The two-window page is the fallback and has no row there.
 */
#include "scenes/schedule/TaskSheetFlow.h"

#include "scenes/schedule/ScheduleTask.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

struct WindowPageRow
{
    TaskPage page;
    int windows;
    std::initializer_list<ModelCode> models;
};

// Every model not listed shows two windows.
const std::array<WindowPageRow, 4> kWindowPages = {{
    {kPageWindow1, 1, {1, 10, 11}},
    {kPageWindow3, 3, {5, 25, 26}},
    {kPageWindow4, 4, {6, 21, 22, 24, 34, 35}},
    {kPageWindow6, 6, {0, 9, 20, 23, 27, 30, 33, 36}},
}};

// The type is compared without regard to case; lastSource matters only for models 4, 5 and 8.
bool HasTwoChannels(ModelCode modelCode, const QString& type, bool lastSource)
{
    if (type.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) != 0 &&
        type.compare(QLatin1String("HDMI"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    switch (modelCode) {
    case 0:
    case 6:
    case 9:
        return true;
    case 4:
    case 5:
    case 8:
        return lastSource;
    default:
        return false;
    }
}

} // namespace

TaskPage NextTaskPage(TaskPage page, int taskType, ModelCode modelCode)
{
    if (page == kPageTime) {
        return kPageTaskType;
    }
    if (page != kPageTaskType) {
        return kNoTaskPage;
    }
    switch (taskType) {
    case kTaskCallUserMode:
        return kPageUserMode;
    case kTaskSwitchWindows:
        return WindowPageOf(modelCode);
    case kTaskLoadScene:
        return kPageFile;
    case kTaskBrightness:
        return kPageBrightness;
    default:
        return kNoTaskPage;
    }
}

TaskPage WindowPageOf(ModelCode modelCode)
{
    // No model stands in two rows, so their order does not matter; a model added twice would get
    // the first row's page.
    for (const WindowPageRow& row : kWindowPages) {
        if (std::find(row.models.begin(), row.models.end(), modelCode) != row.models.end()) {
            return row.page;
        }
    }
    return kPageWindow2;
}

int WindowCountOf(TaskPage page)
{
    if (page == kPageWindow2) {
        return 2;
    }
    for (const WindowPageRow& row : kWindowPages) {
        if (row.page == page) {
            return row.windows;
        }
    }
    return 0;
}

TaskPageButtons ButtonsOf(TaskPage page)
{
    switch (page) {
    case kPageTime:
        return {false, true, false};
    case kPageTaskType:
        return {true, true, false};
    case kNoTaskPage:
        return {};
    default:
        // Takes in the user-mode, file, brightness and window pages, each the last of its path.
        return {true, false, true};
    }
}

QStringList WindowSourceList(ModelCode modelCode, const QStringList& sourceNames,
                             const QStringList& sourceTypes)
{
    QStringList entries;
    QStringList secondChannels;
    for (qsizetype i = 0; i < sourceNames.size(); ++i) {
        // A source without a type entry counts as having a single channel.
        const QString type = i < sourceTypes.size() ? sourceTypes[i] : QString();
        if (HasTwoChannels(modelCode, type, i == sourceNames.size() - 1)) {
            entries.append(sourceNames[i] + QStringLiteral("_1"));
            secondChannels.append(sourceNames[i] + QStringLiteral("_2"));
        } else {
            entries.append(sourceNames[i]);
        }
    }
    // On model 0, sources A (HDMI), B (another type) and C (CVBS) give A_1, B, C_1, A_2, C_2, so
    // index 3 is A's second channel. On model 4 the same sources give A, B, C_1, C_2.
    return entries + secondChannels;
}
