/*
 * Describes the VGA adjustment dialogs as constant tables and answers questions about them. A
 * model code picks a member, the member picks a row of kMembers, and that row points to the groups
 * and text controls. The functions for usable groups and labels walk the row's groups in screen
 * order, so their results line up by group position, which need not equal the VGA index. No state
 * changes here.
 */
#include "sources/VgaAutoFamily.h"

namespace {

// The groups of the wide resource, top to bottom: the 3100, 3150, 729 and generic dialogs show a
// selection of them under the same identifiers.
constexpr std::array<VgaGroupControls, 8> kWideControls = {{
    {1154,
     1063,
     {1068, 1069, 1070, 1083},
     {1124, 1125, 1126, 1127},
     {1160, 1161, 1162, 1163},
     1066,
     {1150, 1118, 1114}},
    {1155,
     1064,
     {1073, 1074, 1075, 1076},
     {1130, 1131, 1132, 1133},
     {1164, 1165, 1166, 1167},
     1067,
     {1100, 1115, 1151}},
    {1156,
     1065,
     {1077, 1078, 1079, 1080},
     {1134, 1135, 1136, 1137},
     {1168, 1169, 1170, 1171},
     1071,
     {1103, 1119, 1224}},
    {1157,
     1085,
     {1081, 1082, 1084, 1087},
     {1138, 1139, 1140, 1141},
     {1172, 1173, 1174, 1175},
     1096,
     {1106, 1120, 1227}},
    {1158,
     1086,
     {1088, 1089, 1090, 1091},
     {1142, 1143, 1144, 1145},
     {1176, 1177, 1178, 1179},
     1097,
     {1109, 1123, 1230}},
    {1159,
     1116,
     {1092, 1093, 1094, 1095},
     {1146, 1147, 1148, 1149},
     {1153, 1200, 1201, 1202},
     1117,
     {1112, 1128, 1233}},
    {1181,
     1098,
     {1099, 1101, 1102, 1104},
     {1152, 1184, 1186, 1188},
     {1182, 1183, 1185, 1187},
     1111,
     {1113, 1195, 1231}},
    {1180,
     1121,
     {1105, 1107, 1108, 1110},
     {1190, 1192, 1193, 1194},
     {1189, 1191, 1203, 1204},
     1122,
     {1129, 1196, 1234}},
}};

// Group n of the wide resource (from 0), which shows VGA index n.
constexpr VgaGroup Wide(int n, int gateEntry = -1)
{
    // The tables built from this are constexpr, so an n outside 0 to 7 fails to compile.
    return {n, kWideControls[static_cast<std::size_t>(n)], gateEntry};
}

// None of these eight groups has a gate, so VgaUsableGroups reports them all usable whatever the
// inputs are.
constexpr VgaGroup k3150Groups[] = {Wide(0), Wide(1), Wide(2), Wide(3),
                                    Wide(4), Wide(5), Wide(6), Wide(7)};
// Here the gate entry equals the VGA index: the group of VGA 3 is usable only when entry 3 of the
// type list reads "VGA".
constexpr VgaGroup kGenericGroups[] = {Wide(0, 0), Wide(1, 1), Wide(2, 2),
                                       Wide(3, 3), Wide(4, 4), Wide(5, 5)};
// The 3100's own resource labels the VSize edit of its fourth group 1202.
constexpr VgaGroup With3100Label(VgaGroup group)
{
    // The group is passed by value, so the shared wide table and the 3150's fourth group keep 1175
    // in this place.
    group.controls.editLabels[3] = 1202;
    return group;
}
constexpr VgaGroup k3100Groups[] = {Wide(0), Wide(1), Wide(2), With3100Label(Wide(3))};
// The 729's input type list has its card inputs from entry 2 on: VGA 4 and 5 sit at 6 and 7.
constexpr VgaGroup k729Groups[] = {Wide(2), Wide(3), Wide(4, 6), Wide(5, 7)};

// The first group of the 713 and 705 resources.
constexpr VgaGroupControls kNarrowFirst = {1154,
                                           1063,
                                           {1068, 1069, 1070, 1083},
                                           {1124, 1125, 1126, 1127},
                                           {1157, 1158, 1159, 1160},
                                           1085,
                                           {1148, 1066, 1067}};

// The 713's second group on screen is VGA index 2, the third VGA index 1, which is a VGA input
// only when the ninth input is one.
constexpr VgaGroup k713Groups[] = {
    {0, kNarrowFirst},
    {2,
     {1155,
      1064,
      {1077, 1078, 1073, 1084},
      {1137, 1138, 1130, 1135},
      {1161, 1162, 1163, 1164},
      1086,
      {1149, 1079, 1081}}},
    {1,
     {1156,
      1065,
      {1074, 1075, 1076, 1071},
      {1131, 1132, 1133, 1134},
      {1165, 1166, 1167, 1168},
      1116,
      {1150, 1080, 1091}},
     8},
};

// The second group mixes identifiers of two 713 groups: its edits and spins are those of the 713's
// third group, the others those of its second. Neither 713 row can stand in for it.
constexpr VgaGroup k705Groups[] = {
    {0, kNarrowFirst},
    {1,
     {1155,
      1064,
      {1074, 1075, 1076, 1071},
      {1131, 1132, 1133, 1134},
      {1161, 1162, 1163, 1164},
      1086,
      {1149, 1079, 1081}}},
};

// Lists the buttons and edit labels of the four groups, with 1202 in place of 1175 to match
// With3100Label. The group labels 1154 to 1157 are left out, since this member writes fixed texts
// into them.
constexpr int k3100Texts[] = {1063, 1064, 1065, 1085, 1066, 1067, 1071, 1096, 1150, 1100,
                              1103, 1106, 1118, 1115, 1119, 1120, 1114, 1151, 1224, 1227,
                              1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1169,
                              1170, 1171, 1172, 1173, 1174, 1202, 1,    2};
// Covers the buttons and edit labels of all eight wide groups. As in the 3100's list, the group
// labels are absent because they get fixed texts.
constexpr int k3150Texts[] = {
    1063, 1064, 1065, 1085, 1086, 1116, 1098, 1121, 1066, 1067, 1071, 1096, 1097, 1117, 1111,
    1122, 1150, 1100, 1103, 1106, 1109, 1112, 1113, 1129, 1118, 1115, 1119, 1120, 1123, 1128,
    1195, 1196, 1114, 1151, 1224, 1227, 1230, 1233, 1231, 1234, 1160, 1161, 1162, 1163, 1164,
    1165, 1166, 1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177, 1178, 1179,
    1202, 1153, 1200, 1201, 1182, 1183, 1185, 1187, 1189, 1191, 1203, 1204, 1,    2};
// This list includes the group labels 1154 to 1156, because the 713 takes its labels from the
// language or resource text.
constexpr int k713Texts[] = {1154, 1155, 1156, 1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164,
                             1165, 1166, 1167, 1168, 1063, 1064, 1065, 1085, 1086, 1116, 1148,
                             1149, 1150, 1066, 1079, 1080, 1067, 1081, 1091, 1,    2};
constexpr int k705Texts[] = {1157, 1158, 1159, 1160, 1161, 1162, 1163, 1164, 1063, 1064,
                             1085, 1086, 1148, 1149, 1066, 1079, 1067, 1081, 1,    2};
// Holds the controls of wide groups 2 to 5 only, the ones k729Groups shows. A group added there
// needs its buttons and edit labels added here too.
constexpr int k729Texts[] = {1065, 1085, 1086, 1116, 1071, 1096, 1097, 1117, 1103, 1106,
                             1109, 1112, 1119, 1120, 1123, 1128, 1224, 1227, 1230, 1233,
                             1168, 1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177,
                             1178, 1179, 1202, 1153, 1200, 1201, 1,    2};
// The six group labels are not listed, since VgaGroupLabels fills them from the input names.
constexpr int kGenericTexts[] = {
    1063, 1064, 1065, 1085, 1086, 1116, 1066, 1067, 1071, 1096, 1097, 1117, 1150, 1100,
    1103, 1106, 1109, 1112, 1118, 1115, 1119, 1120, 1123, 1128, 1114, 1151, 1224, 1227,
    1230, 1233, 1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171,
    1172, 1173, 1174, 1175, 1176, 1177, 1178, 1179, 1202, 1153, 1200, 1201, 1,    2};

// In the order of VgaAutoMember. The 3100 and 729 dialogs read the generic dialog's section.
const VgaAutoMemberInfo kMembers[kVgaAutoMemberCount] = {
    {VgaAutoMember::Generic, 260, 260, kGenericGroups, kGenericTexts, VgaLabelSource::InputNames,
     "%1_VGA:"},
    {VgaAutoMember::Model713, 275, 275, k713Groups, k713Texts, VgaLabelSource::Resource, "S%1:"},
    {VgaAutoMember::Model705, 355, 355, k705Groups, k705Texts, VgaLabelSource::Resource, "VGA%1:"},
    {VgaAutoMember::Model729, 375, 260, k729Groups, k729Texts, VgaLabelSource::Fixed, "%1_VGA:"},
    {VgaAutoMember::Model3100, 377, 260, k3100Groups, k3100Texts, VgaLabelSource::Fixed, "%1_VGA:"},
    {VgaAutoMember::Model3150, 401, 401, k3150Groups, k3150Texts, VgaLabelSource::Fixed, "%1_VGA:"},
};

bool IsVga(const QString& type)
{
    // The whole text must match, so "vga" passes and "VGA1" does not.
    return type.compare(QLatin1String("VGA"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The case labels are the only link between model codes and dialogs, so a new code needs a case
// here before it gets one.
std::optional<VgaAutoMember> VgaAutoMemberOf(ModelCode code)
{
    switch (code) {
    case 23:
        return VgaAutoMember::Model3100;
    case 27:
        return VgaAutoMember::Model3150;
    case 4:
    case 5:
    case 7:
    case 8:
        return VgaAutoMember::Model713;
    case 13:
    case 14:
    case 15:
    case 28:
    case 29:
        return VgaAutoMember::Model705;
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
    case 30:
    case 33:
    case 34:
    case 35:
    case 36:
        return VgaAutoMember::Model729;
    case 0:
    case 6:
    case 9:
        return VgaAutoMember::Generic;
    default:
        // Codes between the listed ones, such as 1 or 10, end here as well.
        return std::nullopt;
    }
}

const VgaAutoMemberInfo& VgaAutoMemberInfoOf(VgaAutoMember member)
{
    // The enumerator's value is the row number, so the enum and kMembers must keep the same order.
    // Model729 is 3 and gets the row with resource 375 and language section 260.
    return kMembers[static_cast<int>(member)];
}

std::vector<bool> VgaUsableGroups(VgaAutoMember member, const QStringList& inputTypes)
{
    std::vector<bool> usable;
    for (const VgaGroup& group : VgaAutoMemberInfoOf(member).groups) {
        // QStringList::value gives an empty text past the end of the list, which is not "VGA".
        // With only eight input types the 713 yields true, true, false, as its third group is
        // gated by entry 8.
        usable.push_back(group.gateEntry < 0 || IsVga(inputTypes.value(group.gateEntry)));
    }
    return usable;
}

std::vector<std::optional<QString>> VgaGroupLabels(VgaAutoMember member,
                                                   const QStringList& inputNames)
{
    const VgaAutoMemberInfo& info = VgaAutoMemberInfoOf(member);
    std::vector<std::optional<QString>> labels;
    for (std::size_t n = 0; n < info.groups.size(); ++n) {
        switch (info.labels) {
        case VgaLabelSource::Resource:
            // An empty optional is still added, so that the result keeps one element per group.
            labels.emplace_back();
            break;
        case VgaLabelSource::Fixed:
            // The number comes from the VGA index, not the position: the first group of the 729
            // shows index 2 and is labelled "3_VGA:".
            labels.emplace_back(QStringLiteral("%1_VGA:").arg(info.groups[n].vgaIndex + 1));
            break;
        case VgaLabelSource::InputNames:
            // Names are looked up by group position. A missing name gives a present but empty
            // text, which differs from the empty optional of the Resource case.
            labels.emplace_back(inputNames.value(static_cast<int>(n)));
            break;
        }
    }
    return labels;
}

QStringList VgaTypesDoublingNetAndUsb(const QStringList& rootTypes)
{
    QStringList types;
    for (const QString& type : rootTypes) {
        types << type;
        // The second copy moves every later input down one entry, which the 729's gates count on.
        // DVI, HDMI, NET, USB, VGA, VGA becomes a list of eight with the VGA inputs at entries 6
        // and 7, the gates of its last two groups.
        if (type.compare(QLatin1String("NET"), Qt::CaseInsensitive) == 0 ||
            type.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0) {
            types << type;
        }
    }
    return types;
}
