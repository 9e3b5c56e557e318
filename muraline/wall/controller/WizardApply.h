#pragma once

#include "models/ScreenLayout.h"
#include "models/WizardSettings.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/WallParts.h"
#include "wall/paint/WallScale.h"

#include <functional>
#include <vector>

class DeviceProfile;
class QObject;
class ScreenGaps;
class WallCanvas;

// Turns a finished set-up wizard into the live wall: the model places the outputs, the wall takes
// the layout, the screen parameters (55) go out, the windows of the record are built and their
// layout (66) follows 200 ms later, the window zoom step runs over the stored record, and the
// wall is saved by the save command of the record's save place (33065 asks where; 33066 to
// 33077 save into mode 1 to 12, 10 ms later). UI thread only.
class WizardApply
{
public:
    struct Steps
    {
        // Rebuilds the OSD figures and sends their frames (the OSD's own step).
        std::function<void()> refreshOsd;
        // The window zoom step over the stored record; `applyZoom` rebuilds the windows with the
        // zoom the step wrote into the record. Returns when the step has closed.
        std::function<void(WizardSettings& record, const std::function<void()>& applyZoom)> zoom;

        // The steps app/ has left empty: a wiring fault.
        std::vector<const char*> MissingSeams() const
        {
            std::vector<const char*> missing;
            if (!refreshOsd)
                missing.push_back("refreshOsd");
            if (!zoom)
                missing.push_back("zoom");
            return missing;
        }
    };

    // Everything given, and the context (the owner of the pauses' timers), must outlive it; the
    // profile resets the device state for the new layout, whose screen groups take the gaps.
    WizardApply(const WallParts& parts, DeviceProfile& profile, const ScreenGaps& gaps,
                const WallCanvas& canvas, QObject* context);

    // The OSD and zoom steps, which siblings bring once they are built.
    void SetSteps(Steps steps) { m_steps = std::move(steps); }
    const Steps& GetSteps() const { return m_steps; }

    // Places the request with the model and keeps the result in `stored`, whatever it is. A
    // result that does not fit shows "NSPScreenParamsText" and changes nothing else. Returns
    // whether the wall was applied. `stored` must outlive the steps that follow (the zoom and
    // the save run after the frames have gone); `finished` runs once the zoom step has closed and
    // the save is under way (never when the wall was not applied).
    bool ApplyNavigationScreenParams(WizardSettings& stored, WizardSettings request,
                                     std::function<void()> finished = {});

    // Builds the windows of the record again, with the zoom it holds, and sends their layout.
    void ApplyZoom(const WizardSettings& stored);

    // The drawing as last computed, over the wall of the layout: what the windows of a new
    // layout are mapped with before the next paint computes its own.
    static WallScale ScaleFor(const WallScale& drawn, const ScreenLayout& layout);

private:
    void BuildWindows(const WizardSettings& record, bool withZoom);
    // The save command of the save place: 33065 at once, 33066 to 33077 after their pause.
    void Save(int saveTarget);
    void SendLayout();

    WallParts m_parts;
    DeviceProfile& m_profile;
    const ScreenGaps& m_gaps;
    const WallCanvas& m_canvas;
    Steps m_steps;
    QObject* m_context;
    LayerSender m_sender;
};
