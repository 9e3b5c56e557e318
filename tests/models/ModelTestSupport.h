#pragma once

#include "models/DeviceType_7Y7.h"
#include "models/DeviceTypes.h"
#include "models/ModelFrame.h"
#include "models/ModelHost.h"
#include "models/ScreenDialogFactory.h"
#include "models/ScreenLayout.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Lets failing expectations show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A failing comparison of layouts shows their main fields rather than 38 kB of bytes.
inline void PrintTo(const ScreenLayout& layout, std::ostream* out)
{
    *out << "mode " << layout.modeId << ", " << layout.rows << " x " << layout.columns << ", index "
         << layout.resolutionIndex << " (" << layout.cellWidth << " x " << layout.cellHeight
         << "), totals " << layout.totalWidthText.toStdString() << " x "
         << layout.totalHeightText.toStdString() << ", max " << layout.maxWindows;
}

namespace ModelTest {

template <class Model>
std::unique_ptr<DeviceType_State> Make()
{
    return std::make_unique<Model>();
}

// Every model class by its designation, made directly rather than through the factory, with
// the frame and screen dialogs it is handed.
inline std::unique_ptr<DeviceType_State> MakeModel(const std::string& designation,
                                                   const ModelHost& host = {})
{
    static const std::map<std::string, std::unique_ptr<DeviceType_State> (*)()> kMakers = {
        {"301", &Make<DeviceType_301>},     {"402", &Make<DeviceType_402>},
        {"404", &Make<DeviceType_404>},     {"408", &Make<DeviceType_408>},
        {"703", &Make<DeviceType_703>},     {"705", &Make<DeviceType_705>},
        {"711A", &Make<DeviceType_711A>},   {"711B", &Make<DeviceType_711B>},
        {"711C", &Make<DeviceType_711C>},   {"707", &Make<DeviceType_707>},
        {"709", &Make<DeviceType_709>},     {"713", &Make<DeviceType_713>},
        {"717", &Make<DeviceType_717>},     {"717D", &Make<DeviceType_717D>},
        {"3500A", &Make<DeviceType_3500A>}, {"727", &Make<DeviceType_727>},
        {"727N", &Make<DeviceType_727N>},   {"412L", &Make<DeviceType_412L>},
        {"729", &Make<DeviceType_729>},     {"723", &Make<DeviceType_723>},
        {"719", &Make<DeviceType_719>},     {"715E", &Make<DeviceType_715E>},
        {"713P", &Make<DeviceType_713P>},   {"717P", &Make<DeviceType_717P>},
        {"3100", &Make<DeviceType_3100>},   {"3150", &Make<DeviceType_3150>},
        {"Z9", &Make<DeviceType_Z9>},       {"7Y7", &Make<DeviceType_7Y7>},
        {"731", &Make<DeviceType_731>},     {"725", &Make<DeviceType_725>},
        {"721", &Make<DeviceType_721>},     {"313", &Make<DeviceType_313>}};
    const auto found = kMakers.find(designation);
    std::unique_ptr<DeviceType_State> model = found != kMakers.end() ? found->second() : nullptr;
    if (model) {
        model->SetHost(host);
    }
    return model;
}

// A main frame that keeps the plans it is given and answers the trees it was given (their
// texts, or whole items).
class RecordingFrame : public ModelFrame
{
public:
    RecordingFrame() = default;
    RecordingFrame(const RecordingFrame&) = delete;
    RecordingFrame& operator=(const RecordingFrame&) = delete;

    int UserType() const override { return m_userType; }
    std::vector<ModelTreeItem> TreeRootItems(int treeId) const override
    {
        if (const auto items = m_treeItems.find(treeId); items != m_treeItems.end()) {
            return items->second;
        }
        std::vector<ModelTreeItem> items;
        if (const auto texts = m_trees.find(treeId); texts != m_trees.end()) {
            for (const QString& text : texts->second) {
                items.push_back({text, 0, 0, 0});
            }
        }
        return items;
    }
    TreeSelection SelectedItem(int treeId) const override
    {
        const auto found = m_selections.find(treeId);
        return found != m_selections.end() ? found->second : TreeSelection{};
    }
    bool ApplyModelUi(const ModelUiPlan& plan) override
    {
        if (!m_accepts) {
            return false;
        }
        m_plans.push_back(plan);
        m_shown.insert(m_shown.end(), plan.categories.begin(), plan.categories.end());
        ++m_recalcs;
        return true;
    }

    int m_userType = 0;
    bool m_accepts = true;
    std::map<int, QStringList> m_trees;
    std::map<int, std::vector<ModelTreeItem>> m_treeItems;
    std::map<int, TreeSelection> m_selections;
    std::vector<ModelUiPlan> m_plans;
    // The categories of every plan in order, and the number of plans (each ends in a layout).
    std::vector<std::pair<int, bool>> m_shown;
    int m_recalcs = 0;
};

// A screen-dialog factory that records what each dialog was given and answers with the script: the
// script edits the values and returns OK (true) or Cancel.
class ScriptedScreenDialogs : public ScreenDialogFactory
{
public:
    struct Call
    {
        ScreenDialogKind kind;
        int language;
        ScreenDialogValues given;
    };
    using Script = std::function<bool(ScreenDialogValues&)>;

    explicit ScriptedScreenDialogs(Script script) : m_script(std::move(script)) {}
    ScriptedScreenDialogs(const ScriptedScreenDialogs&) = delete;
    ScriptedScreenDialogs& operator=(const ScriptedScreenDialogs&) = delete;

    bool RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values) override
    {
        m_calls.push_back({kind, language, values});
        return m_script(values);
    }

    std::vector<Call> m_calls;

private:
    Script m_script;
};

} // namespace ModelTest
