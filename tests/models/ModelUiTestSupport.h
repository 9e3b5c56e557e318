#pragma once

#include "ModelTestSupport.h"
#include "models/ModelUiPlan.h"
#include "models/ModelUiTexts.h"

#include <QStringList>

#include <map>
#include <string>

namespace ModelUiTest {

// Texts with distinct captions, names "Name k" and the given type names (input 1 first; the
// others "DVI").
inline ModelUiTexts Texts(const QStringList& types = {})
{
    ModelUiTexts texts;
    const char* captions[] = {"Mode A", "Mode B", "Mode C", "Screens", "Wall1", "Wall2",
                              "Copy",   "Expand", "Port1",  "Port2",   "All"};
    for (int i = 0; i < 11; ++i) {
        texts.texts[std::size_t(i)] = QLatin1String(captions[i]);
    }
    for (int input = 1; input <= ModelUiTexts::kInputCount; ++input) {
        texts.texts[std::size_t(ModelUiTexts::kFirstName + input - 1)] =
            QStringLiteral("Name %1").arg(input);
        texts.texts[std::size_t(ModelUiTexts::kFirstType + input - 1)] =
            input <= types.size() ? types.at(input - 1) : QStringLiteral("DVI");
    }
    return texts;
}

// "command:caption" of every element, "|" for a separator.
inline std::string Buttons(const std::vector<ModelRibbonElement>& elements)
{
    std::string out;
    for (const ModelRibbonElement& element : elements) {
        if (!out.empty()) {
            out += ' ';
        }
        out += element.kind == ModelRibbonElement::Kind::Separator
                   ? std::string("|")
                   : std::to_string(element.command) + ':' + element.caption.toStdString();
    }
    return out;
}

// "3+ 4- ..." of a list of categories or pages.
inline std::string Steps(const std::vector<std::pair<int, bool>>& steps)
{
    std::string out;
    for (const auto& [index, show] : steps) {
        out += (out.empty() ? "" : " ") + std::to_string(index) + (show ? '+' : '-');
    }
    return out;
}

} // namespace ModelUiTest
