/*
 * Checks how ScreenSizeForm turns a dialog kind and stored dialog values into the sizes of one or
 * two screens, and how it answers edits. Values builds the stored state, Form pairs it with the
 * members found for the kind, and the tests then drive the form with Choose, ChooseCustom or Edit
 * and read back texts, totals, enabled fields and the CheckOk verdict. A form keeps its state
 * between calls, so order matters within a test: the size picked by Choose bounds what a later
 * Edit may enter. Linking, totals and limits differ by kind.
 */
#include "screens/rules/ScreenSizeForm.h"

#include <gtest/gtest.h>

namespace {

using enum ScreenDialogKind;
using F = ScreenSizeForm::Field;

// Entries handed to the form beside its built-in sizes. In a list that takes them "Custom" comes
// just before "Other": with 21 entries they sit at index 19 and 20.
const QStringList kLanguageEntries = {QStringLiteral("Custom"), QStringLiteral("Other")};

// The sizes run width 1, height 1, width 2, height 2. The totals stay 3840 and 1080 whatever the
// sizes are, so a test can tell a total the form worked out from one it merely carried over.
ScreenDialogValues Values(int format, int width, int height, bool linked,
                          std::array<const char*, 4> sizes = {"1920", "1080", "1920", "1080"})
{
    ScreenDialogValues values;
    values.resolutionIndex = format;
    values.outputWidth = width;
    values.outputHeight = height;
    values.modeFlag = linked;
    values.cellWidthTexts[0] = QLatin1String(sizes[0]);
    values.cellHeightTexts[0] = QLatin1String(sizes[1]);
    values.cellWidthTexts[1] = QLatin1String(sizes[2]);
    values.cellHeightTexts[1] = QLatin1String(sizes[3]);
    values.totalWidthText = QStringLiteral("3840");
    values.totalHeightText = QStringLiteral("1080");
    return values;
}

// The kind must be one that ScreenMembers::Find knows, because its result is dereferenced at once.
ScreenSizeForm Form(ScreenDialogKind kind, const ScreenDialogValues& values,
                    const QStringList& entries = kLanguageEntries)
{
    return ScreenSizeForm(*ScreenMembers::Find(kind), values, entries);
}

// Same order as the sizes argument of Values, so one comparison covers both screens.
QStringList Texts(const ScreenSizeForm& form)
{
    return {form.Text(F::Width1), form.Text(F::Height1), form.Text(F::Width2),
            form.Text(F::Height2)};
}

TEST(ScreenSizeFormTest, ListsOfEveryMember)
{
    struct Case
    {
        ScreenDialogKind kind;
        ModelCode model;
        int entries;
        const char* last;
    };
    // The counts include the language entries where a list takes them; lists ending in a size,
    // such as the 406 ones, show none at their end. The model code can change the list of a single
    // kind: 713D has 21 entries for model 4 but 14 for model 8.
    const Case cases[] = {
        {CBCGPScreen406DDlg, kNoModelCode, 7, "1800*1200"},
        {CBCGPScreen406SDlg, kNoModelCode, 7, "1800*1200"},
        {CBCGPScreen705DDlg, 13, 23, "Other"},
        {CBCGPScreen705SDlg, kNoModelCode, 23, "Other"},
        {CBCGPScreen707DDlg, kNoModelCode, 17, "Other"},
        {CBCGPScreen707SDlg, kNoModelCode, 14, "2048*1024"},
        {CBCGPScreen713DDlg, 4, 21, "Other"},
        {CBCGPScreen713DDlg, 8, 14, "1920*1080"},
        {CBCGPScreen713SDlg, kNoModelCode, 21, "Other"},
        {CBCGPScreenSingleDlg, kNoModelCode, 11, "Other"},
        {CBCGPScreenVQ301Dlg, kNoModelCode, 11, "1600x1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " model " << c.model);
        ScreenDialogValues values = Values(0, 1920, 1080, false);
        // The model has to be in the values before the form is built, since the form under test is
        // const and its list is read straight away.
        values.modelCode = c.model;
        const ScreenSizeForm form = Form(c.kind, values);
        EXPECT_EQ(form.Entries().size(), c.entries);
        EXPECT_EQ(form.Entries().back(), QLatin1String(c.last));
    }
}

TEST(ScreenSizeFormTest, LinkedScreensFollowScreenOne)
{
    ScreenSizeForm form = Form(CBCGPScreen406DDlg, Values(0, 1920, 1080, true));
    EXPECT_FALSE(form.Enabled(F::Width2));
    EXPECT_FALSE(form.Enabled(F::Height2));
    // An accepted edit returns nullopt. As the screens are linked, the new width is copied to
    // screen 2, whose own fields are disabled.
    EXPECT_EQ(form.Edit(F::Width1, QStringLiteral("1000")), std::nullopt);
    EXPECT_EQ(form.Text(F::Width2), QStringLiteral("1000"));

    form.Choose(1); // "1100*1920"
    EXPECT_EQ(form.OutputWidth(), 1100);
    EXPECT_EQ(form.OutputHeight(), 1920);
    EXPECT_EQ(Texts(form), (QStringList{"1100", "1920", "1100", "1920"}));
    // The chosen entry is the upper bound: 1200 is above 1100, so the edit returns a message and
    // the field holds 1100 again. The height works alike, 2000 falling back to 1920 on both
    // screens.
    EXPECT_EQ(form.Edit(F::Width1, QStringLiteral("1200")),
              (ScreenMessage{QStringLiteral("HSizeLimitText"), {}}));
    EXPECT_EQ(form.Text(F::Width1), QStringLiteral("1100"));
    EXPECT_EQ(form.Edit(F::Height1, QStringLiteral("2000")),
              (ScreenMessage{QStringLiteral("VSizeLimitText"), {}}));
    EXPECT_EQ(form.Text(F::Height2), QStringLiteral("1920"));
}

TEST(ScreenSizeFormTest, UnlinkedScreenTwoKeepsItsSizes)
{
    ScreenSizeForm form =
        Form(CBCGPScreen713DDlg, Values(13, 1920, 1080, false, {"1920", "1080", "800", "600"}));
    EXPECT_TRUE(form.Enabled(F::Width2));
    // Without the link a newly chosen format resizes screen 1 alone; screen 2 stays at 800 by 600,
    // which still fits into 1024 by 768.
    form.Choose(0);
    EXPECT_EQ(Texts(form), (QStringList{"1024", "768", "800", "600"}));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));
}

TEST(ScreenSizeFormTest, PortsOf711AAndTheTotalPointLimit)
{
    // Format 14 is the 1920*1080 entry, and the width limit of 2560 applies to both ports
    // together, not to one port.
    ScreenDialogValues values = Values(14, 1920, 1080, true);
    values.widthLimit = 2560;
    values.modelCode = 13;
    ScreenSizeForm form = Form(CBCGPScreen705SDlg, values);
    form.Choose(9); // "1400*1050"
    EXPECT_EQ(form.Limit(F::Width1), 1400);
    EXPECT_EQ(form.Limit(F::Height2), 1050);

    form.Choose(14); // "1920*1080": double width 3840 above 2560
    // The limit is split evenly when the doubled width exceeds it: 2560 / 2 = 1280 for each port.
    // The height is left at 1080, and the total width lands exactly on the limit, which CheckOk
    // accepts.
    EXPECT_EQ(Texts(form), (QStringList{"1280", "1080", "1280", "1080"}));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("2560"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("1080"));
    EXPECT_FALSE(form.Enabled(F::Height2));
    EXPECT_EQ(form.CheckOk(), std::nullopt);
    // Here the widths are independent although the link flag is set: port 2 stays at 1280, so the
    // total becomes 1920 + 1280 = 3200. The edit itself goes through and the excess over 2560 is
    // reported by CheckOk.
    form.Edit(F::Width1, QStringLiteral("1920"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("3200"));
    EXPECT_EQ(form.CheckOk(), (ScreenMessage{QStringLiteral("SSHPointLimitText"), "2560"}));
    // Heights, unlike widths, are shared by these side-by-side ports. Port 2 follows to 900, and
    // the total height is that common 900 rather than a sum.
    form.Edit(F::Height1, QStringLiteral("900"));
    EXPECT_EQ(form.Text(F::Height2), QStringLiteral("900"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("900"));

    form.Choose(1); // "1024*768": 2048 within the limit
    EXPECT_EQ(form.Text(F::Width1), QStringLiteral("1024"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("2048"));
    EXPECT_EQ(form.CheckOk(), std::nullopt);

    // Store writes into a fresh set of values, so what is read below comes from the form and not
    // from the values it was opened with.
    ScreenDialogValues result;
    form.Store(result);
    EXPECT_EQ(result.resolutionIndex, 1);
    EXPECT_EQ(result.outputWidth, 1024);
    EXPECT_EQ(result.totalWidthText, QStringLiteral("2048"));
    EXPECT_EQ(result.cellHeightTexts[1], QStringLiteral("768"));
}

TEST(ScreenSizeFormTest, StackedPortsShareTheirWidth)
{
    // The stored width 1000 of port 2 conflicts with port 1 and is replaced by 1920 on opening.
    // Stacked ports add their heights instead of their widths: 500 + 580 = 1080.
    ScreenSizeForm form =
        Form(CBCGPScreen713SDlg, Values(13, 1920, 1080, false, {"1920", "500", "1000", "580"}));
    EXPECT_FALSE(form.Enabled(F::Width2));
    EXPECT_EQ(form.Text(F::Width2), QStringLiteral("1920"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("1080"));
    form.Edit(F::Width1, QStringLiteral("800"));
    EXPECT_EQ(form.Text(F::Width2), QStringLiteral("800"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("800"));
    // Only the heights add up: 500 + 300 = 800. The total width is also 800, but that is the
    // shared width from the edit before.
    form.Edit(F::Height2, QStringLiteral("300"));
    EXPECT_EQ(form.TotalHeight(), QStringLiteral("800"));
}

TEST(ScreenSizeFormTest, CustomEntryAndItsPixelLimit)
{
    // Format 19 is the custom entry, so its size comes from the stored output size. 2000 * 1400 =
    // 2800000 pixels is above the limit of 2600000, which CheckOk reports.
    ScreenSizeForm form =
        Form(CBCGPScreen713DDlg, Values(19, 2000, 1400, true, {"2000", "1400", "2000", "1400"}));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("2000*1400"));
    EXPECT_TRUE(form.IsCustomEntry(19));
    EXPECT_FALSE(form.IsCustomEntry(20));
    EXPECT_EQ(form.CheckOk(), (ScreenMessage{QStringLiteral("ScreenPointsLimitText"), "2600000"}));
    form.Choose(18); // "3840*660": 2534400 pixels, no test with a built-in entry anyway
    EXPECT_EQ(form.CheckOk(), std::nullopt);
    // A custom size within the limit passes: 2400 * 1000 = 2400000. It also becomes the new label
    // and, through the link, the size of both screens.
    form.ChooseCustom(19, 2400, 1000);
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("2400*1000"));
    EXPECT_EQ(Texts(form), (QStringList{"2400", "1000", "2400", "1000"}));
    EXPECT_EQ(form.CheckOk(), std::nullopt);
}

TEST(ScreenSizeFormTest, PortsOpenedBeyondTheListAreNotLinked)
{
    // The 406 list has 7 entries, so format 13 lies past its end. The link flag is then set
    // without effect: all four fields can be edited, and the label shows the stored output size.
    ScreenSizeForm form =
        Form(CBCGPScreen406SDlg, Values(13, 1280, 720, true, {"1000", "700", "200", "600"}));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("1280*720"));
    for (F field : {F::Width1, F::Height1, F::Width2, F::Height2}) {
        EXPECT_TRUE(form.Enabled(field));
    }
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("3840"));
    // Height 2 keeps its 600, as the ports are not linked in this state. The total stays the
    // stored 3840 and is not worked out from the widths 1000 and 200.
    form.Edit(F::Height1, QStringLiteral("500"));
    EXPECT_EQ(form.Text(F::Height2), QStringLiteral("600"));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("3840"));
    // Choosing an entry that is in the list brings the link back into force, so the fields of
    // screen 2 are disabled from here on.
    form.Choose(0);
    EXPECT_FALSE(form.Enabled(F::Height2));
    EXPECT_EQ(form.TotalWidth(), QStringLiteral("3840"));
    // The 406 dialogs keep their label once open.
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("1280*720"));
}

TEST(ScreenSizeFormTest, WithoutLanguageEntriesThereIsNoCustomEntry)
{
    const ScreenSizeForm form = Form(CBCGPScreen705DDlg, Values(0, 800, 600, true), {});
    // The list is shorter by the two language entries, 21 instead of 23. Index 21 is then one past
    // the end and must not count as custom.
    EXPECT_EQ(form.Entries().size(), 21);
    EXPECT_FALSE(form.IsCustomEntry(21));
}

TEST(ScreenSizeFormTest, NegativeAndOversizedSizesAreCorrectedInEveryMember)
{
    for (ScreenDialogKind kind :
         {CBCGPScreen406DDlg, CBCGPScreen406SDlg, CBCGPScreen705DDlg, CBCGPScreen705SDlg,
          CBCGPScreen707DDlg, CBCGPScreen707SDlg, CBCGPScreen713DDlg, CBCGPScreen713SDlg,
          CBCGPScreenSingleDlg, CBCGPScreenVQ301Dlg}) {
        SCOPED_TRACE(int(kind));
        // Width 1 starts below zero and height 1 far above any listed size, so one opening checks
        // both ends: a negative text becomes "0" and an oversized one the output height. That
        // height is read from the form because it depends on the kind's list.
        ScreenSizeForm form = Form(kind, Values(1, 0, 0, false, {"-5", "99999", "-1", "-2"}));
        EXPECT_EQ(form.Text(F::Width1), QStringLiteral("0"));
        EXPECT_EQ(form.Text(F::Height1), QString::number(form.OutputHeight()));
        form.Edit(F::Width1, QStringLiteral("-20"));
        EXPECT_EQ(form.Text(F::Width1), QStringLiteral("0"));
        // Some kinds have no second screen, and others keep its height disabled, so the edit is
        // tried just where the field can take it.
        if (form.HasSecond() && form.Enabled(F::Height2)) {
            form.Edit(F::Height2, QStringLiteral("-3"));
            EXPECT_EQ(form.Text(F::Height2), QStringLiteral("0"));
        }
    }
}

TEST(ScreenSizeFormTest, The301ListGivesItsOwnSize)
{
    // Index 40 is past the 11 entries and falls back to format 0. The zero output size is replaced
    // by that entry's 852 by 480, and the stored width "1920" is cut down to 852.
    const ScreenSizeForm form = Form(CBCGPScreenVQ301Dlg, Values(40, 0, 0, false));
    EXPECT_EQ(form.Format(), 0);
    EXPECT_EQ(form.OutputWidth(), 852);
    EXPECT_EQ(form.OutputHeight(), 480);
    EXPECT_EQ(form.Text(F::Width1), QStringLiteral("852"));
}

} // namespace
