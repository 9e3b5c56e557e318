/*
 * Works out which outlook pages and ribbon categories a device kind shows, and records them in a
 * ModelUiPlan as pairs of index and visibility. One function per kind writes the pages first and
 * then the categories for the rights level; the finished plan is returned and nothing is applied
 * here. Pairs are appended and never merged, so a page can occur twice, for example page 0 of the
 * video wall when another page is active; both entries then agree. Every kind but the processor
 * also asks for its page buttons to be arranged.
 */
#include "wall/session/KindUiPlan.h"

#include "models/SeparationCategory.h"

#include <initializer_list>

namespace {

void Set(std::vector<std::pair<int, bool>>& list, std::initializer_list<int> indexes, bool show)
{
    for (const int index : indexes) {
        list.emplace_back(index, show);
    }
}

// Both ends are included: 2 to 9 adds eight entries.
void SetRange(std::vector<std::pair<int, bool>>& list, int first, int last, bool show)
{
    for (int index = first; index <= last; ++index) {
        list.emplace_back(index, show);
    }
}

// The categories of the Users level, the same in every kind but edge blending.
void UsersCategories(ModelUiPlan& plan)
{
    // Of the categories listed here only 10 is shown. The gap at 19 is deliberate in all the
    // lists, as that category must stay out of the plan.
    SetRange(plan.categories, 2, 9, false);
    Set(plan.categories, {10}, true);
    SetRange(plan.categories, 11, 18, false);
    Set(plan.categories, {20, 21}, false);
}

// The kind's first page, with the pages shown beside it, when another page is active.
void ActivateFirstPage(ModelUiPlan& plan, int activePage, int first,
                       std::initializer_list<int> with)
{
    // With the first page already active, neither it nor its companions are added and
    // plan.activePage keeps its initial value. For a video wall on page 3, pages 0 and 11 are
    // shown and page 0 becomes the active one.
    if (activePage == first) {
        return;
    }
    Set(plan.pages, {first}, true);
    Set(plan.pages, with, true);
    plan.activePage = first;
}

void ProcessorPlan(ModelUiPlan& plan, int activePage)
{
    Set(plan.pages, {0}, true);
    Set(plan.pages, {1, 2, 3}, false);
    ActivateFirstPage(plan, activePage, 0, {4, 11});
    Set(plan.pages, {9, 7, 8, 10, 12, 16, 17}, false);
    // A level other than 0, 1 or 2 matches neither branch, so the plan then has pages but no
    // categories.
    if (plan.userType == 0 || plan.userType == 1) {
        Set(plan.categories, {2}, false);
        Set(plan.categories, {3}, true);
        Set(plan.categories, {4, 5}, false);
        Set(plan.categories, {6}, true);
        Set(plan.categories, {7, 8}, false);
        Set(plan.categories, {9}, true);
        SetRange(plan.categories, 10, 18, false);
        Set(plan.categories, {20, 21}, false);
    } else if (plan.userType == 2) {
        UsersCategories(plan);
    }
}

void VideoWallPlan(ModelUiPlan& plan, int activePage)
{
    Set(plan.pages, {0}, true);
    Set(plan.pages, {1, 3}, false);
    ActivateFirstPage(plan, activePage, 0, {11});
    Set(plan.pages, {9, 4, 7, 8, 10, 12, 16, 17}, false);
    plan.arrangePageButtons = true;
    if (plan.userType == 0 || plan.userType == 1) {
        Set(plan.categories, {2}, true);
        SetRange(plan.categories, 3, 8, false);
        Set(plan.categories, {9}, true);
        SetRange(plan.categories, 10, 18, false);
        Set(plan.categories, {20, 21}, false);
    } else if (plan.userType == 2) {
        UsersCategories(plan);
    }
}

void EdgeBlendingPlan(ModelUiPlan& plan, int activePage)
{
    // Pages 7 and 8 enter the plan only through this call; when page 7 is active already, the plan
    // does not mention them.
    ActivateFirstPage(plan, activePage, 7, {8});
    Set(plan.pages, {0, 1, 2, 3, 4, 11, 9, 10, 12, 16, 17}, false);
    plan.arrangePageButtons = true;
    // One list serves all three levels, so this kind does not use the shared Users list.
    if (plan.userType >= 0 && plan.userType <= 2) {
        SetRange(plan.categories, 2, 7, false);
        Set(plan.categories, {8}, true);
        Set(plan.categories, {9, 10, 11}, false);
        Set(plan.categories, {12}, true);
        SetRange(plan.categories, 13, 18, false);
        Set(plan.categories, {20, 21}, false);
    }
}

void SeparationPlan(ModelUiPlan& plan, ModelCode code, int activePage)
{
    Set(plan.pages, {0, 1, 2}, false);
    Set(plan.pages, {3}, true);
    ActivateFirstPage(plan, activePage, 3, {9});
    Set(plan.pages, {11, 4, 7, 8, 10, 12}, false);
    if (code >= 104 && code <= 109) {
        Set(plan.pages, {16}, true);
        // Page 17 gets an entry for each code from 104 to 109, but is shown only for 106 and 107;
        // 105, for instance, shows 16 and hides 17.
        Set(plan.pages, {17}, code == 106 || code == 107);
    } else {
        Set(plan.pages, {16, 17}, false);
    }
    plan.arrangePageButtons = true;
    if (plan.userType == 0 || plan.userType == 1) {
        SetRange(plan.categories, 2, 14, false);
        // At most one of categories 15 to 18 is shown. If the lookup gives 17, then 15, 16 and 18
        // are hidden; a result outside the range hides all four.
        const int shown = SeparationCategory(code);
        for (int category = 15; category <= 18; ++category) {
            plan.categories.emplace_back(category, category == shown);
        }
        Set(plan.categories, {20}, true);
        Set(plan.categories, {21}, false);
    } else if (plan.userType == 2) {
        UsersCategories(plan);
    }
}

} // namespace

ModelUiPlan BuildKindUiPlan(DeviceKind kind, ModelCode code, int userType, int activePage)
{
    ModelUiPlan plan;
    plan.userType = userType;
    switch (kind) {
    case DeviceKind::Processor:
        ProcessorPlan(plan, activePage);
        break;
    case DeviceKind::VideoWall:
        VideoWallPlan(plan, activePage);
        break;
    case DeviceKind::EdgeBlending:
        EdgeBlendingPlan(plan, activePage);
        break;
    case DeviceKind::Separation:
        SeparationPlan(plan, code, activePage);
        break;
    }
    return plan;
}
