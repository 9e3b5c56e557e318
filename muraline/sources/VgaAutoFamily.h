#pragma once

#include "device/ModelCode.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

// The VGA adjustment dialogs of the model families, as rows of one table: each member shows some
// VGA inputs as groups (a label, an auto-adjust button, four edits with their spin controls, a set
// button and three action buttons), takes its texts from one language section and labels its
// groups its own way.

// The members in the order in which a position report looks for the open one.
enum class VgaAutoMember
{
    Generic, // 727, 412L, 727N
    Model713,
    Model705,
    Model729,
    Model3100,
    Model3150,
};
inline constexpr int kVgaAutoMemberCount = 6;

// The controls of one group by identifier. The edits are HPos, VPos, HSize, VSize, each with its
// spin control and its label; the actions are those of codes 0x24, 0x25 and 0x26.
struct VgaGroupControls
{
    int label = 0;
    int autoAdjust = 0;
    std::array<int, 4> edits = {};
    std::array<int, 4> spins = {};
    std::array<int, 4> editLabels = {};
    int set = 0;
    std::array<int, 3> actions = {};
};

struct VgaGroup
{
    int vgaIndex = 0;
    VgaGroupControls controls;
    // The entry of the dialog's input type list that must read "VGA" for the group to be usable;
    // -1 for a group that always is.
    int gateEntry = -1;
};

// What a member writes into its group labels when it opens.
enum class VgaLabelSource
{
    Resource,   // the language text of the label's id, else the resource text
    Fixed,      // "n_VGA:" with the VGA index from 1, whatever the language says
    InputNames, // the input name list's entry of the group's position
};

struct VgaAutoMemberInfo
{
    VgaAutoMember member;
    int resourceId = 0;
    int languageSection = 0;
    std::span<const VgaGroup> groups;
    // The controls given the texts of the language section.
    std::span<const int> textControls;
    VgaLabelSource labels = VgaLabelSource::Resource;
    // The resource text of a group label, with %1 the group's position from 1.
    const char* resourceLabel = "%1_VGA:";
};

// The member of a model code; none where the command does nothing.
std::optional<VgaAutoMember> VgaAutoMemberOf(ModelCode code);
const VgaAutoMemberInfo& VgaAutoMemberInfoOf(VgaAutoMember member);

// Which groups of the member are usable over the input type list: a gated group when its entry
// reads "VGA" in any case; an entry the list does not have counts as another type.
std::vector<bool> VgaUsableGroups(VgaAutoMember member, const QStringList& inputTypes);

// The texts the member writes into its group labels at opening, one per group; none leaves the
// label's language or resource text. A name the list does not have is an empty label.
std::vector<std::optional<QString>> VgaGroupLabels(VgaAutoMember member,
                                                   const QStringList& inputNames);

// The 729 dialog's input type list: the type of each source-tree root in order, a "NET" or "USB"
// input (in any case) entered twice in a row. A root without a type counts as an unknown one.
QStringList VgaTypesDoublingNetAndUsb(const QStringList& rootTypes);
