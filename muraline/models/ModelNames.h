#pragma once

#include <QString>
#include <QStringList>

#include <array>

class ModelFrame;

// How a model names an input for display: by a root item of one of the source trees, with a port
// suffix ("_1", "_2") where two inputs share an item and the shared input is CVBS or HDMI.
enum class DisplayNameRule
{
    OlderTreeItem, // item n of the older models' tree
    SharedNineTen, // inputs 9 and 10 share item 9; inputs above 10 move up by one
    SharedPairs,   // inputs n and n + 6 share item n
    Tree729Item,   // item n of the 729 branch's tree
    CardTreeItem,  // item n of the tree of cards and ports
};

// The names under which a model keeps its settings, built from its designation D ("713P").
namespace ModelNames {

// "ScheduleTask-D", "2013-4-25,17:35:1,D" and ",D".
void ScheduleNames(const QString& designation, QString& section, QString& defaultEntry,
                   QString& suffix);

// "VQD_SignalName" (or "D_SignalName" without the prefix), then the suffix when append is set.
QString SignalNameSection(const QString& designation, bool vqPrefix, const QString& suffix,
                          bool append);

// "PROCESSOR_TYPE_D".
QString ProcessorTypeKey(const QString& designation);

// "SOURCE_TYPE_D".
QString SourceTypeSection(const QString& designation);

// Variant 1 to 3 of the three captions the view offers.
QString ModeLabel(const std::array<QString, 3>& variants, int variant);

// The display name of input number input (from 1); inputTypes holds the 24 input type names,
// input 1 first. A tree item that does not exist gives an empty text, and a type past the list
// counts as neither CVBS nor HDMI. The tree items are read from frame; none without one.
QString InputDisplayName(const ModelFrame* frame, DisplayNameRule rule, int input,
                         const QStringList& inputTypes);

} // namespace ModelNames
