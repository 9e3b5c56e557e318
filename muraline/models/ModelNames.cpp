/*
 * Builds the texts under which a model's settings are stored and the names its inputs are
 * displayed by. The settings functions only join fixed words with the designation, so a changed
 * character means another key. InputDisplayName works in two steps: ItemFor maps the rule and the
 * input number to a tree, an item and a type index, then the item's text is read from the frame
 * and a port suffix is added if that type calls for one.
 */
#include "models/ModelNames.h"

#include "models/ModelFrame.h"

namespace {

// A tree item (from 1) and the input type (from 0) whose CVBS or HDMI earns the suffix.
struct DisplayItem
{
    int treeId;
    int item;
    int typeIndex;
    const char* suffix;
};

// Rules without shared items return type index -1, which SharesWithSuffix rejects, so their names
// never get a suffix.
DisplayItem ItemFor(DisplayNameRule rule, int input)
{
    switch (rule) {
    case DisplayNameRule::OlderTreeItem:
        break;
    case DisplayNameRule::SharedNineTen:
        if (input == 9) {
            return {ModelFrame::kSourceTreeOlderModels, 9, 8, "_1"};
        }
        if (input > 9) {
            // Items count from 1 and types from 0, hence the two offsets: input 10 gives item 9
            // and type index 8, the same pair as input 9.
            return {ModelFrame::kSourceTreeOlderModels, input - 1, input - 2, "_2"};
        }
        break;
    case DisplayNameRule::SharedPairs:
        if (input <= 6) {
            return {ModelFrame::kSourceTreeOlderModels, input, input - 1, "_1"};
        }
        // Input 8 gives item 2 and type index 1, the pair that input 2 gets with the other suffix.
        return {ModelFrame::kSourceTreeOlderModels, input - 6, input - 7, "_2"};
    case DisplayNameRule::Tree729Item:
        return {ModelFrame::kSourceTree729, input, -1, ""};
    case DisplayNameRule::CardTreeItem:
        return {ModelFrame::kSourceTreeCards, input, -1, ""};
    }
    return {ModelFrame::kSourceTreeOlderModels, input, -1, ""};
}

// The whole type name must match, in upper or lower case: "hdmi" counts, a longer name that merely
// starts with it does not.
bool SharesWithSuffix(const QStringList& inputTypes, int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= inputTypes.size()) {
        return false;
    }
    const QString& type = inputTypes.at(typeIndex);
    return type.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1String("HDMI"), Qt::CaseInsensitive) == 0;
}

// Returns an empty text without a frame, for an item below 1 and for an item past the tree's root
// items, so callers need no check of their own.
QString TreeItemText(const ModelFrame* frame, int treeId, int item)
{
    if (frame == nullptr || item < 1) {
        return {};
    }
    const std::vector<ModelTreeItem> items = frame->TreeRootItems(treeId);
    return item <= int(items.size()) ? items[std::size_t(item - 1)].text : QString();
}

} // namespace

namespace ModelNames {

void ScheduleNames(const QString& designation, QString& section, QString& defaultEntry,
                   QString& suffix)
{
    section = QLatin1String("ScheduleTask-") + designation;
    defaultEntry = QLatin1String("2013-4-25,17:35:1,") + designation;
    suffix = QLatin1Char(',') + designation;
}

QString SignalNameSection(const QString& designation, bool vqPrefix, const QString& suffix,
                          bool append)
{
    // With the prefix, designation 713P gives "VQ713P_SignalName". The caller's suffix is ignored
    // unless append is set.
    QString section = (vqPrefix ? QLatin1String("VQ") : QLatin1String()) + designation +
                      QLatin1String("_SignalName");
    if (append) {
        section += suffix;
    }
    return section;
}

QString ProcessorTypeKey(const QString& designation)
{
    return QLatin1String("PROCESSOR_TYPE_") + designation;
}

QString SourceTypeSection(const QString& designation)
{
    return QLatin1String("SOURCE_TYPE_") + designation;
}

QString ModeLabel(const std::array<QString, 3>& variants, int variant)
{
    // Variant 1 reads element 0. Variants 0 and 4 fall outside the three captions and give an
    // empty text.
    if (variant < 1 || variant > static_cast<int>(variants.size())) {
        return {};
    }
    return variants[static_cast<std::size_t>(variant - 1)];
}

QString InputDisplayName(const ModelFrame* frame, DisplayNameRule rule, int input,
                         const QStringList& inputTypes)
{
    const DisplayItem item = ItemFor(rule, input);
    QString name = TreeItemText(frame, item.treeId, item.item);
    // The suffix depends on the input's type alone, not on whether the tree item was found.
    if (SharesWithSuffix(inputTypes, item.typeIndex)) {
        name += QLatin1String(item.suffix);
    }
    return name;
}

} // namespace ModelNames
