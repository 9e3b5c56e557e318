/*
 * Checks the tables and rules behind the VGA dialogs as plain functions, with no widget involved.
 * A model code selects a member or none; the member's info gives its resource, language section
 * and groups of control ids; the input types and names then decide which groups are usable and how
 * they are labelled. The expected values are written out as rows, so a changed id, index or gate
 * fails against its own row.
 */
#include "sources/VgaAutoFamily.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Member = VgaAutoMember;

// The id test walks this list, so a new member is covered once it is added here.
constexpr Member kMembers[] = {Member::Generic,  Member::Model713,  Member::Model705,
                               Member::Model729, Member::Model3100, Member::Model3150};

// The VGA indices in the order the groups stand in the dialog, which need not be ascending.
std::vector<int> VgaIndices(Member member)
{
    std::vector<int> indices;
    for (const VgaGroup& group : VgaAutoMemberInfoOf(member).groups) {
        indices.push_back(group.vgaIndex);
    }
    return indices;
}

// Flattens a group in a fixed order: label, auto-adjust, Set, then the edits, spins, edit captions
// and actions, 3 + 4 + 4 + 4 + 3 = 18 ids. The expected list for the eighth group of the 3150
// relies on this order.
std::vector<int> GroupIds(const VgaGroupControls& c)
{
    std::vector<int> ids = {c.label, c.autoAdjust, c.set};
    for (const auto& part : {std::span<const int>(c.edits), std::span<const int>(c.spins),
                             std::span<const int>(c.editLabels), std::span<const int>(c.actions)}) {
        ids.insert(ids.end(), part.begin(), part.end());
    }
    return ids;
}

// Lets the rows write usable groups as 1 and 0, which line up better than true and false.
std::vector<bool> Flags(std::initializer_list<int> values)
{
    std::vector<bool> flags;
    for (const int value : values) {
        flags.push_back(value != 0);
    }
    return flags;
}

} // namespace

TEST(VgaAutoFamily, ModelCodesChooseTheirMember)
{
    // An empty optional means that the model has no such dialog. Codes 0 and 9 get the generic
    // one, while their neighbour 10 gets none, so unknown codes do not fall back to it.
    const std::pair<ModelCode, std::optional<Member>> rows[] = {
        {23, Member::Model3100}, {27, Member::Model3150}, {4, Member::Model713},
        {8, Member::Model713},   {13, Member::Model705},  {29, Member::Model705},
        {20, Member::Model729},  {26, Member::Model729},  {36, Member::Model729},
        {0, Member::Generic},    {9, Member::Generic},    {10, std::nullopt},
        {31, std::nullopt},      {101, std::nullopt},     {-1, std::nullopt},
    };
    for (const auto& [code, member] : rows) {
        EXPECT_EQ(VgaAutoMemberOf(code), member) << "model code " << code;
    }
}

// Each member's resource, section and VGA inputs top to bottom, and the fixed ids of a
// few groups that tell the members' tables apart.
TEST(VgaAutoFamily, MembersShowTheirInputsUnderTheirIds)
{
    const struct
    {
        Member member;
        int resource;
        // The section can differ from the resource: the 729 and the 3100 have their own resources
        // but take their texts from 260.
        int section;
        // The order is that of the screen: the 713 shows VGA index 2 above index 1.
        std::vector<int> indices;
    } rows[] = {
        {Member::Generic, 260, 260, {0, 1, 2, 3, 4, 5}},
        {Member::Model713, 275, 275, {0, 2, 1}},
        {Member::Model705, 355, 355, {0, 1}},
        {Member::Model729, 375, 260, {2, 3, 4, 5}},
        {Member::Model3100, 377, 260, {0, 1, 2, 3}},
        {Member::Model3150, 401, 401, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& row : rows) {
        const VgaAutoMemberInfo& info = VgaAutoMemberInfoOf(row.member);
        // Guards the lookup itself: the info returned has to be that of the member asked for.
        EXPECT_EQ(info.member, row.member);
        EXPECT_EQ(info.resourceId, row.resource);
        EXPECT_EQ(info.languageSection, row.section);
        EXPECT_EQ(VgaIndices(row.member), row.indices) << row.resource;
    }
    const VgaGroupControls& eighth = VgaAutoMemberInfoOf(Member::Model3150).groups[7].controls;
    EXPECT_EQ(GroupIds(eighth),
              (std::vector<int>{1180, 1121, 1122, 1105, 1107, 1108, 1110, 1190, 1192, 1193, 1194,
                                1189, 1191, 1203, 1204, 1129, 1196, 1234}));
    // This group is VGA index 2, the second from the top; its ids are not consecutive and cannot
    // be computed from those of another group.
    const VgaGroupControls& second713 = VgaAutoMemberInfoOf(Member::Model713).groups[1].controls;
    EXPECT_EQ(second713.edits, (std::array<int, 4>{1077, 1078, 1073, 1084}));
    EXPECT_EQ(second713.spins, (std::array<int, 4>{1137, 1138, 1130, 1135}));
    EXPECT_EQ(second713.actions, (std::array<int, 3>{1149, 1079, 1081}));
    const VgaGroupControls& first729 = VgaAutoMemberInfoOf(Member::Model729).groups[0].controls;
    EXPECT_EQ(first729.label, 1156);
    EXPECT_EQ(first729.autoAdjust, 1065);
    EXPECT_EQ(first729.set, 1071);
    const VgaGroupControls& second705 = VgaAutoMemberInfoOf(Member::Model705).groups[1].controls;
    EXPECT_EQ(second705.edits, (std::array<int, 4>{1074, 1075, 1076, 1071}));
    EXPECT_EQ(second705.set, 1086);
}

// A control id twice in a dialog would find the wrong widget; a text id that names no control
// would leave a caption in the resource text.
TEST(VgaAutoFamily, EveryIdNamesOneControlAndEveryTextAControl)
{
    for (const Member member : kMembers) {
        const VgaAutoMemberInfo& info = VgaAutoMemberInfoOf(member);
        // Starts with 1 and 2, the standard Windows ids of OK and Cancel, so a group that reuses
        // one of them is caught as well.
        std::set<int> ids = {1, 2};
        std::size_t count = 2;
        for (const VgaGroup& group : info.groups) {
            const std::vector<int> groupIds = GroupIds(group.controls);
            ids.insert(groupIds.begin(), groupIds.end());
            count += groupIds.size();
        }
        // The set drops repeats while the count does not, so they agree only if all ids differ.
        // For the 3150 that is 2 + 8 * 18 = 146.
        EXPECT_EQ(ids.size(), count) << info.resourceId << " repeats an id";
        for (const int text : info.textControls) {
            EXPECT_TRUE(ids.contains(text)) << info.resourceId << " has no control " << text;
        }
    }
}

// Which groups the input types leave usable; a list shorter than a gate reads as another type.
TEST(VgaAutoFamily, GroupsAreUsableByTheInputTypes)
{
    // The gate differs by member. Generic: entry n decides group n. 729: the first two groups are
    // free, and entries 6 and 7, counted from zero, decide the other two. 713: entry 8 decides the
    // third group, so with eight names that group is off. The 705, 3100 and 3150 ignore the types.
    const struct
    {
        const char* name;
        Member member;
        QStringList types;
        // One flag per group, in the order of the dialog.
        std::vector<bool> usable;
    } rows[] = {
        {"generic mixed case",
         Member::Generic,
         {"VGA", "DVI", "vga", "HDMI", "VGA", "VGA"},
         Flags({1, 0, 1, 0, 1, 1})},
        {"generic with three roots",
         Member::Generic,
         {"VGA", "VGA", "VGA"},
         Flags({1, 1, 1, 0, 0, 0})},
        {"729 entries 6 and 7 gate VGA 4 and 5",
         Member::Model729,
         {"DVI", "NET", "NET", "DVI", "VGA", "VGA", "VGA", "DVI"},
         Flags({1, 1, 1, 0})},
        {"729 entry 7 alone",
         Member::Model729,
         {"", "", "", "", "", "", "DVI", "Vga"},
         Flags({1, 1, 0, 1})},
        {"729 with no list", Member::Model729, {}, Flags({1, 1, 0, 0})},
        {"713 ninth input VGA in any case",
         Member::Model713,
         {"DVI", "DVI", "DVI", "DVI", "DVI", "DVI", "DVI", "DVI", "vGa"},
         Flags({1, 1, 1})},
        {"713 ninth input HDMI",
         Member::Model713,
         {"VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "HDMI", "VGA"},
         Flags({1, 1, 0})},
        {"713 with eight names",
         Member::Model713,
         {"VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"},
         Flags({1, 1, 0})},
        {"705 always", Member::Model705, {}, Flags({1, 1})},
        {"3100 always", Member::Model3100, {"DVI"}, Flags({1, 1, 1, 1})},
        {"3150 always", Member::Model3150, {}, Flags({1, 1, 1, 1, 1, 1, 1, 1})},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VgaUsableGroups(row.member, row.types), row.usable) << row.name;
    }
}

TEST(VgaAutoFamily, The729ListEntersNetAndUsbInputsTwice)
{
    // The comparison ignores case and takes the whole text: "usb" is doubled in its own spelling,
    // "Net2" is not. Later entries move down, here "VGA" from 3 to 5, which matters to the 729,
    // whose gates are fixed places in the list.
    EXPECT_EQ(VgaTypesDoublingNetAndUsb({"DVI", "NET", "usb", "VGA", "Net2", ""}),
              (QStringList{"DVI", "NET", "NET", "usb", "usb", "VGA", "Net2", ""}));
    EXPECT_TRUE(VgaTypesDoublingNetAndUsb({}).isEmpty());
}

TEST(VgaAutoFamily, LabelsAreFixedNamedOrLeftToTheLanguage)
{
    // Makes an absent label visible as "<kept>", to tell it from an empty one: absent leaves the
    // dialog's own caption, empty clears it.
    const auto texts = [](const std::vector<std::optional<QString>>& labels) {
        QStringList shown;
        for (const std::optional<QString>& label : labels) {
            shown << label.value_or(QStringLiteral("<kept>"));
        }
        return shown;
    };
    const QStringList names = {"PC 1", "PC 2", "Camera"};
    // The number is the VGA index plus one, so the 729 starts at 3; the input names are ignored.
    EXPECT_EQ(texts(VgaGroupLabels(Member::Model729, names)),
              (QStringList{"3_VGA:", "4_VGA:", "5_VGA:", "6_VGA:"}));
    EXPECT_EQ(texts(VgaGroupLabels(Member::Model3150, names)),
              (QStringList{
                  "1_VGA:", "2_VGA:", "3_VGA:", "4_VGA:", "5_VGA:", "6_VGA:", "7_VGA:", "8_VGA:"}));
    EXPECT_EQ(texts(VgaGroupLabels(Member::Model3100, {})),
              (QStringList{"1_VGA:", "2_VGA:", "3_VGA:", "4_VGA:"}));
    // Three names for six groups: the remaining labels are empty rather than kept.
    EXPECT_EQ(texts(VgaGroupLabels(Member::Generic, names)),
              (QStringList{"PC 1", "PC 2", "Camera", "", "", ""}));
    EXPECT_EQ(texts(VgaGroupLabels(Member::Model705, names)), (QStringList{"<kept>", "<kept>"}));
    EXPECT_EQ(texts(VgaGroupLabels(Member::Model713, names)),
              (QStringList{"<kept>", "<kept>", "<kept>"}));
}
