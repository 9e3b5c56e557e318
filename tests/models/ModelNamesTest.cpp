/*
 * Checks the texts and numbers a model derives from its designation, and the names it gives to
 * inputs. One table holds the expected values per model; the first test walks it without a frame,
 * while the display-name tests give the model a RecordingFrame whose trees hold known items. An
 * input name is an item of one of those trees, so its letter shows which tree was read and its
 * number which item was picked.
 */
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using ModelTest::MakeModel;
using ModelTest::RecordingFrame;

namespace {

// How an input number finds its tree item. A, D and E take the item of the same number from tree
// 32828, 32829 or 32830. B and C read tree 32828 too, but let two inputs share an item.
enum Rule
{
    A,
    B,
    C,
    D,
    E
};

struct NameRow
{
    const char* model;
    const char* names; // designation in the section names
    bool vq;
    int modes;
    // For each of the three mode labels, which variant is expected, counted from 1: {2, 1, 1}
    // means second, first, first.
    std::array<int, 3> labels;
    Rule display;
};

// The designation in the names is a column of its own because 313 uses the names of 717. It still
// differs from 717 in its labels and display rule.
const NameRow kNameRows[] = {
    {"301", "301", true, 6, {1, 1, 1}, A},      {"402", "402", true, 5, {1, 1, 1}, A},
    {"703", "703", true, 5, {1, 1, 1}, A},      {"705", "705", true, 5, {1, 1, 1}, A},
    {"711A", "711A", true, 5, {2, 1, 1}, A},    {"711B", "711B", true, 5, {2, 1, 1}, A},
    {"711C", "711C", true, 5, {2, 1, 1}, A},    {"707", "707", true, 5, {2, 1, 1}, A},
    {"709", "709", true, 5, {2, 1, 1}, A},      {"404", "404", true, 3, {1, 1, 1}, A},
    {"408", "408", true, 3, {2, 1, 1}, A},      {"713", "713", true, 12, {2, 2, 2}, B},
    {"717", "717", true, 12, {2, 2, 2}, B},     {"717D", "717D", true, 12, {2, 2, 2}, B},
    {"3500A", "3500A", true, 12, {2, 2, 2}, B}, {"727", "727", true, 12, {3, 3, 3}, C},
    {"727N", "727N", true, 12, {3, 3, 3}, C},   {"412L", "412L", true, 12, {3, 3, 3}, C},
    {"729", "729", true, 32, {3, 3, 3}, D},     {"723", "723", true, 32, {3, 3, 3}, D},
    {"719", "719", true, 32, {3, 3, 3}, D},     {"717P", "717P", true, 32, {3, 3, 3}, D},
    {"715E", "715E", true, 32, {2, 2, 2}, D},   {"713P", "713P", true, 32, {2, 2, 2}, D},
    {"3100", "3100", true, 32, {3, 3, 3}, E},   {"3150", "3150", true, 32, {3, 3, 3}, E},
    {"Z9", "Z9", false, 32, {3, 3, 3}, E},      {"7Y7", "7Y7", false, 32, {3, 3, 3}, E},
    {"731", "731", false, 32, {3, 3, 3}, E},    {"725", "725", false, 32, {3, 3, 3}, E},
    {"721", "721", false, 32, {3, 3, 3}, E},    {"313", "717", true, 12, {1, 1, 1}, A}};

QStringList Items(const char* prefix, int count)
{
    QStringList items;
    for (int item = 1; item <= count; ++item) {
        items << QLatin1String(prefix) + QString::number(item);
    }
    return items;
}

// Twelve items per tree; inputs 2, 3 and 9 are CVBS or HDMI in some letter case.
class DisplayNames : public testing::Test
{
protected:
    DisplayNames()
    {
        m_frame.m_trees[32828] = Items("A", 12);
        m_frame.m_trees[32829] = Items("B", 12);
        m_frame.m_trees[32830] = Items("C", 12);
        for (int input = 1; input <= 24; ++input) {
            m_types << QStringLiteral("DVI");
        }
        // Types are indexed by input - 1. The mixed letter case makes the tests fail if types are
        // compared case-sensitively.
        m_types[1] = QStringLiteral("CVBS");
        m_types[2] = QStringLiteral("hdmi");
        m_types[8] = QStringLiteral("Hdmi");
    }

    QString Name(const char* model, int input, const QStringList& types) const
    {
        // The preset text exposes a method that returns the name untouched where an empty one is
        // expected. The cast is needed because this helper is const, which makes m_frame const as
        // well.
        QString name = QStringLiteral("stale");
        return MakeModel(model, {const_cast<RecordingFrame*>(&m_frame), nullptr})
            ->GetInputDisplayName(name, input, types);
    }

    RecordingFrame m_frame;
    QStringList m_types;
};

} // namespace

TEST(ModelNamesTest, SectionsAndEntriesOfEveryModel)
{
    for (const NameRow& row : kNameRows) {
        SCOPED_TRACE(row.model);
        const std::unique_ptr<DeviceType_State> model = MakeModel(row.model);
        const QString d = QLatin1String(row.names);
        QString section, entry, suffix;
        model->GetScheduleNames(section, entry, suffix);
        EXPECT_EQ(section, QLatin1String("ScheduleTask-") + d);
        EXPECT_EQ(entry, QLatin1String("2013-4-25,17:35:1,") + d);
        EXPECT_EQ(suffix, QLatin1Char(',') + d);

        // The same string goes through the calls below, so a method that appended to it and
        // returned it would fail on the text left by the call before.
        QString out;
        EXPECT_EQ(model->GetProcessorTypeKey(out), QLatin1String("PROCESSOR_TYPE_") + d);
        EXPECT_EQ(model->GetSourceTypeSection(out), QLatin1String("SOURCE_TYPE_") + d);
        // For 301 this gives VQ301_SignalName, for 7Y7 plain 7Y7_SignalName. The language is
        // appended only when the last argument is true.
        const QString signal =
            (row.vq ? QLatin1String("VQ") : QLatin1String()) + d + QLatin1String("_SignalName");
        for (const char* language : {"_E", "_C", "_CT"}) {
            EXPECT_EQ(model->GetSignalNameSection(out, QLatin1String(language), true),
                      signal + QLatin1String(language));
            EXPECT_EQ(model->GetSignalNameSection(out, QLatin1String(language), false), signal);
        }
        EXPECT_EQ(model->GetModeCount(), row.modes);

        const std::array<QString, 3> variants = {QStringLiteral("first"), QStringLiteral("second"),
                                                 QStringLiteral("third")};
        EXPECT_EQ(model->GetModeLabel1(out, variants), variants[row.labels[0] - 1]);
        EXPECT_EQ(model->GetModeLabel2(out, variants), variants[row.labels[1] - 1]);
        EXPECT_EQ(model->GetModeLabel3(out, variants), variants[row.labels[2] - 1]);
    }
    QString out;
    EXPECT_EQ(MakeModel("713P")->GetSignalNameSection(out, QStringLiteral("_E"), true),
              QLatin1String("VQ713P_SignalName_E"));
    EXPECT_EQ(MakeModel("3500A")->GetSignalNameSection(out, QStringLiteral("_C"), false),
              QLatin1String("VQ3500A_SignalName"));
}

TEST_F(DisplayNames, SingleTreeItemRules)
{
    for (const NameRow& row : kNameRows) {
        // These two rules do not map input n to item n; InputsThatShareATreeItem covers them.
        if (row.display == B || row.display == C) {
            continue;
        }
        const char* tree = row.display == A ? "A" : row.display == D ? "B" : "C";
        for (int input = 1; input <= 12; ++input) {
            EXPECT_EQ(Name(row.model, input, m_types), QLatin1String(tree) + QString::number(input))
                << row.model << " input " << input;
        }
        // The trees have twelve items, so these lie just past the end and below the first input.
        for (int input : {13, 0, -1}) {
            EXPECT_EQ(Name(row.model, input, m_types), QString()) << row.model << input;
        }
    }
}

TEST_F(DisplayNames, InputsThatShareATreeItem)
{
    struct Case
    {
        const char* model;
        int input;
        const char* name;
    };
    // A port suffix appears only if the type of the shared input is CVBS or HDMI. For 727, input 8
    // maps to 8 - 6 = 2, a CVBS input, giving A2_2; input 7 maps to DVI input 1 and stays A1. The
    // sharing ends at input 12, so input 18 is 18 - 6 = item 12.
    const Case kCases[] = {// Inputs 9 and 10 share item 9; later inputs move up by one item.
                           {"713", 1, "A1"},
                           {"713", 3, "A3"},
                           {"713", 8, "A8"},
                           {"713", 9, "A9_1"},
                           {"713", 10, "A9_2"},
                           {"717", 11, "A10"},
                           {"717D", 4, "A4"},
                           {"3500A", 13, "A12"},
                           // Input n and n + 6 share item n.
                           {"727", 1, "A1"},
                           {"727", 2, "A2_1"},
                           {"727", 3, "A3_1"},
                           {"727", 6, "A6"},
                           {"727", 7, "A1"},
                           {"727", 8, "A2_2"},
                           {"727N", 9, "A3_2"},
                           {"412L", 12, "A6"},
                           {"727", 18, "A12"}};
    for (const Case& c : kCases) {
        EXPECT_EQ(Name(c.model, c.input, m_types), QLatin1String(c.name))
            << c.model << " input " << c.input;
    }

    QStringList dvi = m_types;
    // Input 10 has no say of its own: with input 9 as DVI it loses the suffix and shows the bare
    // item.
    dvi[8] = QStringLiteral("DVI");
    EXPECT_EQ(Name("713", 10, dvi), QLatin1String("A9"));
}

TEST_F(DisplayNames, ShortTypeListsAndMissingTreesNameNothingExtra)
{
    // An input beyond the list has no type and so gets no suffix. Input 8 of the 727 still gets
    // one, since the type that counts is that of input 2, which the list contains.
    const QStringList two = {QStringLiteral("DVI"), QStringLiteral("CVBS")};
    EXPECT_EQ(Name("713", 9, two), QLatin1String("A9"));
    EXPECT_EQ(Name("713", 10, two), QLatin1String("A9"));
    EXPECT_EQ(Name("727", 8, two), QLatin1String("A2_2"));
    EXPECT_EQ(Name("727", 0, m_types), QString());
    EXPECT_EQ(Name("727", -5, QStringList()), QString());

    // With no trees the frame returns no items, and even a valid input has an empty name.
    m_frame.m_trees.clear();
    EXPECT_EQ(Name("729", 1, m_types), QString());
    EXPECT_EQ(Name("301", 1, m_types), QString());
}
