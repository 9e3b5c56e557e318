#pragma once

#include "device/ModelCode.h"

#include <QStringList>

// The pages of the task sheet under their dialog numbers. The sheet starts on the time page, goes
// on to the task-type page and from there to exactly one last page for the chosen type.
enum TaskPage : int
{
    kNoTaskPage = -1,
    kPageTime = 319,
    kPageTaskType = 320,
    kPageUserMode = 321,
    kPageWindow1 = 322,
    kPageFile = 323,
    kPageBrightness = 324,
    kPageWindow2 = 325,
    kPageWindow3 = 326,
    kPageWindow4 = 327,
    kPageWindow6 = 328,
};

// The page that follows page: the task-type page after the time page; the user-mode, window,
// file or brightness page after the task-type page, by taskType (the window page by model);
// none after a last page or for a type outside 1..4.
TaskPage NextTaskPage(TaskPage page, int taskType, ModelCode modelCode);

// The window page of a model: as many windows as its wall shows at most.
TaskPage WindowPageOf(ModelCode modelCode);

// How many windows a window page holds (1, 2, 3, 4 or 6); 0 for the other pages.
int WindowCountOf(TaskPage page);

// Which wizard buttons a page offers: the time page Next only, the task-type page Back and Next,
// every last page Back and Finish.
struct TaskPageButtons
{
    bool back = false;
    bool next = false;
    bool finish = false;

    bool operator==(const TaskPageButtons&) const = default;
};
TaskPageButtons ButtonsOf(TaskPage page);

// The entries of every source combo of a window page. A CVBS or HDMI source carries two channels
// on models 0, 6 and 9 (and, as the last source, on 4, 5 and 8): it is listed as "<name>_1" in
// its place and again as "<name>_2" after all sources, so that a combo index counts the second
// channels after the sources.
QStringList WindowSourceList(ModelCode modelCode, const QStringList& sourceNames,
                             const QStringList& sourceTypes);
