/*
 * Checks the frames that place windows on a wall: the layout frame for the whole list, the effects
 * frame that may go before it, and the frame of a single window. A LayoutRig is given a model
 * code, windows are added to it, and its helpers return the frames as spaced hex. A byte takes
 * three characters there, so mid(3 * n, 3 * k - 1) cuts out k bytes from byte n on. Models 0 and
 * 20 stand for the two record forms, of 20 and 25 bytes. The later tests cover what has to be
 * refused instead of sent.
 */
#include "wall/frames/WindowLayoutFrame.h"

#include "LayoutRig.h"
#include "WallFrameSupport.h"
#include "wall/frames/WindowRecordFields.h"

#include <gtest/gtest.h>

namespace {

const IntRect kFullHd = {0, 0, 1920, 1080};

// The crop is sent only while part is 1; with part at 0 the same rectangle is ignored.
WindowRecord PartWindow(IntRect crop)
{
    WindowRecord record = WindowOn(1, 1, 1, kFullHd);
    record.attributes.part = 1;
    record.attributes.crop = crop;
    return record;
}

} // namespace

TEST(WindowLayoutFrame, OneWindowInTheOlderLayoutAndInItsOwnFrame)
{
    // The 727 sends input 6 as 05; the window's own frame carries the input number.
    LayoutRig layout(0);
    WindowRecord window = WindowOn(1, 1, 6, kFullHd);
    // Goes into the upper half of the first record byte, next to the wall number: 21 in the layout
    // frame. The window's own frame shows it as 20.
    window.attributes.config3D = 2;
    Add(layout.windows, window);
    EXPECT_EQ(layout.WholeBytes(), Sealed(QStringLiteral("EA 01 66 1B 21 05 01 00 00 00 00 00 00 00"
                                                         " 00 00 00 00 00 00 07 80 04 38")));
    EXPECT_EQ(layout.OneBytes(0),
              Sealed(QStringLiteral("EA 01 67 00 27 20 00 06 00 00 00 00 00 00 00 00 00 00 00 00 00"
                                    " 00 00 00 00 00 07 80 00 04 38 00 00 00 00 00")));
    // Only the command in byte 2 changes, from 67 to 66.
    layout.context.m_windowModify = false;
    EXPECT_EQ(layout.OneBytes(0).mid(6, 2), QLatin1String("66"));
}

TEST(WindowLayoutFrame, CropFieldsByModelAndState)
{
    struct Case
    {
        const char* name;
        ModelCode code;
        bool stateToSync;
        bool cropDefined;
        const char* crop; // crop X, Y, width, height
    };
    // Crop edges 16, 32, 656 and 512 give X 10, Y 20, width 640 as 02 80 and height 480 as 01 E0.
    // The 10 in front of X marks a part window, which the 727N leaves out before synchronisation.
    // The 10 in front of Y marks a defined crop, which only the 713 row shows.
    const Case cases[] = {
        {"727N before sync", 9, false, false, "00 10 00 20 02 80 01 E0"},
        {"727N after sync", 9, true, false, "10 10 00 20 02 80 01 E0"},
        {"713 defined crop", 4, false, true, "10 10 10 20 02 80 01 E0"},
        {"713 crop not defined", 4, false, false, "10 10 00 20 02 80 01 E0"},
        {"727 ignores the flag", 0, false, true, "10 10 00 20 02 80 01 E0"},
    };
    for (const Case& c : cases) {
        LayoutRig layout(c.code);
        layout.context.m_stateToSync = c.stateToSync;
        WindowRecord window = PartWindow({16, 32, 656, 512});
        window.attributes.inputCropDefined[0] = c.cropDefined ? 1 : 0;
        Add(layout.windows, window);
        // Four header bytes and the first four of the record come before the crop, hence byte 8.
        EXPECT_EQ(layout.WholeBytes().mid(3 * 8, 23), QLatin1String(c.crop)) << c.name;
    }

    LayoutRig newModel(20);
    Add(newModel.windows, PartWindow({16, 32, 656, 512}));
    // The longer record has five effect bytes in front of the crop, which moves it to byte 13.
    EXPECT_EQ(newModel.WholeBytes().mid(3 * 13, 23), QLatin1String("10 10 00 20 02 80 01 E0"));
    EXPECT_EQ(newModel.OneBytes(0).mid(3 * 11, 23), QLatin1String("10 10 00 20 02 80 01 E0"));
}

TEST(WindowLayoutFrame, HiddenWindowsAreLeftOut)
{
    LayoutRig layout(0);
    Add(layout.windows, WindowOn(1, 1, 1, kFullHd));
    WindowRecord hidden = WindowOn(1, 2, 2, kFullHd);
    hidden.hidden = 1;
    Add(layout.windows, hidden);
    Add(layout.windows, WindowOn(2, 3, 3, kFullHd));
    const QByteArray bytes = HexTextToBytes(layout.Whole().layout.text);
    // Two records: 4 + 2 x 20 + 3. The assertion also protects the fixed indexes below.
    ASSERT_EQ(bytes.size(), 47);
    // The windows on walls 1 and 2 both count, because this frame covers all walls; only the
    // hidden one is missing.
    EXPECT_EQ(bytes.at(1), 2);
    EXPECT_EQ(bytes.at(3), 47);
    EXPECT_EQ(bytes.at(4 + 20 + 1), 0x02) << "the second record is the third window's (input 3)";
    EXPECT_EQ(layout.OneBytes(2).mid(3 * 10, 2), QLatin1String("01")) << "its list position";
}

TEST(WindowLayoutFrame, EffectBytes)
{
    WindowAttributes attributes;
    attributes.transparency = 50;
    attributes.transparencyOff = 0;
    attributes.edgeFeather = 5;
    attributes.edgeFeatherOff = 0;
    attributes.minMatting = 3;
    attributes.maxMatting = 7;
    attributes.mattingOff = 0;
    EXPECT_EQ(TransparencyByte(attributes), 50);
    // The top bit says that the effect is on and the low bits hold the value: 0x80 + 5.
    EXPECT_EQ(EdgeByte(attributes), 0x85);
    // Made from the upper limit 7; the lower limit 3 is not part of this byte.
    EXPECT_EQ(MattingByte(attributes), 0x87);
    // Each off flag wins over its value, which stays stored but is sent as 0.
    attributes.transparencyOff = 1;
    attributes.edgeFeatherOff = 1;
    attributes.mattingOff = 1;
    EXPECT_EQ(TransparencyByte(attributes), 0);
    EXPECT_EQ(EdgeByte(attributes), 0);
    EXPECT_EQ(MattingByte(attributes), 0);

    // The codes do not follow the order of the templates, and templates 1 and 7 share 0x80.
    const int templates[] = {0x85, 0x80, 0x81, 0x82, 0x83, 0x84, 0x87, 0x80};
    // Four inputs to a group, with the group in the upper half: input 5 is 0x11 and input 9 is
    // 0x21. The last entry, 10, gives 0x00 like input 0.
    const int inputs[] = {0x00, 0x01, 0x02, 0x03, 0x10, 0x11, 0x12, 0x13, 0x20, 0x21, 0x00};
    AllotypeSettings allotype;
    allotype.allotype = 0;
    for (int t = 0; t < 8; ++t) {
        allotype.allotypeTemplate = t;
        EXPECT_EQ(AllotypeByte(allotype), templates[t]) << t;
    }
    for (int i = 0; i < 11; ++i) {
        allotype.allotypeInput = i;
        EXPECT_EQ(AllotypeInputByte(allotype), inputs[i]) << i;
    }
    // The setting is on at 0 and off at any value tested here besides, so template 6 now gives 0
    // and not 0x87.
    allotype.allotype = 1;
    allotype.allotypeTemplate = 6;
    EXPECT_EQ(AllotypeByte(allotype), 0);
}

TEST(WindowLayoutFrame, EffectsFrameGoesFirstOnlyFor713And717WithALink)
{
    WindowRecord window = WindowOn(1, 1, 1, kFullHd);
    window.attributes.transparency = 50;
    window.attributes.transparencyOff = 0;
    for (const ModelCode code : {4, 5, 0, 20}) {
        LayoutRig layout(code);
        layout.context.m_linkUsable = true;
        // The link is usable, so it is the empty list alone that keeps the effects frame away.
        EXPECT_TRUE(layout.Whole().effectsFrame.isEmpty()) << "an empty list: " << code;
        Add(layout.windows, window);
        const QString effects = FrameBytes(layout.Whole().effectsFrame);
        if (code == 4 || code == 5) {
            // The 01 after the length 00 0E is the window count; five effect bytes follow, the
            // first being transparency 50.
            EXPECT_EQ(effects, Sealed(QStringLiteral("EA 01 45 00 0E 01 32 00 00 00 00")));
        } else {
            EXPECT_TRUE(effects.isEmpty()) << code;
        }
        layout.context.m_linkUsable = false;
        EXPECT_TRUE(layout.Whole().effectsFrame.isEmpty()) << "no link: " << code;
    }

    LayoutRig allHidden(4);
    window.hidden = 1;
    Add(allHidden.windows, window);
    // Called directly, the builder still gives one record of zeros when no window is visible, with
    // a count of 00 and the same length as for one window.
    EXPECT_EQ(FrameBytes(BuildWindowEffectsFrame(QStringLiteral("45"), allHidden.windows,
                                                 allHidden.context)
                             .text),
              Sealed(QStringLiteral("EA 01 45 00 0E 00 00 00 00 00 00")));
}

TEST(WindowLayoutFrame, NoWindowGivesOneRecordOfZeros)
{
    LayoutRig older(0);
    LayoutRig newer(20);
    // The length counts the one record even though the window count is 00: 4 + 20 + 3 = 27, or 1B,
    // and 4 + 25 + 3 = 32, or 20, for the newer form.
    EXPECT_EQ(older.WholeBytes(),
              Sealed(QStringLiteral("EA 00 66 1B") + QStringLiteral(" 00").repeated(20)));
    EXPECT_EQ(newer.WholeBytes(),
              Sealed(QStringLiteral("EA 00 66 20") + QStringLiteral(" 00").repeated(25)));
    EXPECT_TRUE(
        BuildWindowFrame(nullptr, older.device, older.windows, older.context).text.isEmpty());
}

TEST(WindowLayoutFrame, NewModelRecordCarriesTheEffects)
{
    LayoutRig layout(20);
    layout.context.m_allotype.allotype = 0;
    layout.context.m_allotype.allotypeTemplate = 6;
    WindowRecord window = WindowOn(3, 2, 2, {100, 200, 500, 400});
    window.attributes.freeze = 1;
    window.attributes.transparency = 50;
    // Set together with a value of 50, so the 00 sent for transparency shows that the flag
    // decides.
    window.attributes.transparencyOff = 1;
    window.attributes.edgeFeather = 5;
    window.attributes.edgeFeatherOff = 0;
    window.attributes.minMatting = 3;
    window.attributes.maxMatting = 7;
    window.attributes.mattingOff = 0;
    Add(layout.windows, window);
    // Freeze is the fourth record byte. The edge value follows as 85, then the matting limits as
    // 03 and 87. The edges 100, 200, 500, 400 end as position 100, 200 and size 400 x 200.
    EXPECT_EQ(layout.WholeBytes(),
              Sealed(QStringLiteral("EA 01 66 20 03 01 02 01 00 00 85 03 87 00 00 00 00 00 00 00 00"
                                    " 00 64 00 C8 01 90 00 C8")));
    // The five effect bytes come after 11 bytes of head, 8 of crop and 12 of wall rectangle. They
    // are transparency, edge, template, template input and matting, so the lower matting limit is
    // not sent here.
    EXPECT_EQ(layout.OneBytes(0).mid(3 * 31, 14), QLatin1String("00 85 87 00 87"));
}

TEST(WindowLayoutFrame, SeparationSourceFieldWalksTheSourceTree)
{
    struct Case
    {
        ModelCode code;
        SourceRef source;
        const char* bytes;
        const char* net = "NET"; // the type name of item 3; any letter case names a NET input
    };
    // Items 1 and 5 start a card, and the items after them are its inputs. Source 3 is 00 01 and
    // source 6, the first input of the second card, is 01 00. On the 103 a NET input takes up two
    // places, so source 4 after it is 03 instead of 02; the 106 does not count that way. NETS is
    // no match, as the whole name has to agree.
    const Case cases[] = {
        {103, {0, 4, 0, 0, 0}, "00 03"},        {106, {0, 4, 0, 0, 0}, "00 02"},
        {103, {0, 3, 0, 0, 0}, "00 01"},        {106, {0, 3, 0, 0, 0}, "00 01"},
        {103, {0, 6, 0, 0, 0}, "01 00"},        {103, {1, 9, 3, 1, 0}, "23 11"},
        {103, {0, 4, 0, 0, 0}, "00 03", "net"}, {103, {0, 4, 0, 0, 0}, "00 02", "NETS"},
    };
    for (const Case& c : cases) {
        LayoutRig layout(c.code, DeviceKind::Separation);
        layout.context.m_sourceSubItems = {false, true, true, true, false, true};
        layout.context.m_inputTypeNames = {QStringLiteral("DVI"), QStringLiteral("DVI"),
                                           QLatin1String(c.net),  QStringLiteral("DVI"),
                                           QStringLiteral("DVI"), QStringLiteral("DVI")};
        WindowRecord window = WindowOn(1, 1, 0, kFullHd);
        window.source = c.source;
        Add(layout.windows, window);
        EXPECT_EQ(layout.OneBytes(0).mid(3 * 6, 5), QLatin1String(c.bytes))
            << c.code << " source " << c.source.sourceNumber << " after " << c.net;
    }
    // A processor's window frame sends the source number itself in two bytes, with no walk through
    // items and no step down by one.
    LayoutRig processor(0);
    Add(processor.windows, WindowOn(1, 1, 0x123, kFullHd));
    EXPECT_EQ(processor.OneBytes(0).mid(3 * 6, 5), QLatin1String("01 23"));
}

TEST(WindowLayoutFrame, RefusesWhatTheOneByteLengthCannotDescribe)
{
    struct Case
    {
        ModelCode code;
        int fits; // windows the length byte still describes
    };
    // With 20-byte records, 12 windows make 4 + 240 + 3 = 247 bytes and 13 would make 267. With
    // 25-byte records, 9 make 232 and 10 would make 257.
    for (const Case c : {Case{0, 12}, Case{4, 12}, Case{20, 9}}) {
        LayoutRig layout(c.code);
        layout.context.m_linkUsable = true;
        for (int n = 1; n <= c.fits; ++n) {
            Add(layout.windows, WindowOn(1, n, 1, {0, 0, 10, 10}));
        }
        EXPECT_FALSE(layout.Whole().layout.IsRefused()) << c.code;
        Add(layout.windows, WindowOn(1, c.fits + 1, 1, {0, 0, 10, 10}));
        const LayoutFrames frames = layout.Whole();
        EXPECT_EQ(frames.layout.refusalKey, kFrameOverflowText) << c.code;
        EXPECT_TRUE(frames.layout.text.isEmpty()) << c.code;
        // Matters for model 4, which would otherwise send its effects frame ahead of a layout that
        // never follows.
        EXPECT_TRUE(frames.effectsFrame.isEmpty()) << "nothing goes out: " << c.code;
    }
}

TEST(WindowLayoutFrame, RefusesNegativePlacement)
{
    const WindowRecord left = WindowOn(1, 1, 1, {-10, 0, 100, 100});
    const WindowRecord above = WindowOn(1, 1, 1, {0, -1, 100, 100});
    const WindowRecord negativeCrop = PartWindow({-4, 0, 100, 100});
    WindowRecord unusedCrop = WindowOn(1, 1, 1, kFullHd);
    // The same negative crop as above, but part stays 0, so the rectangle is not sent and must not
    // cause a refusal.
    unusedCrop.attributes.crop = {-4, 0, 100, 100};
    for (const ModelCode code : {0, 20}) {
        for (const WindowRecord* window : {&left, &above, &negativeCrop}) {
            LayoutRig layout(code);
            Add(layout.windows, *window);
            EXPECT_EQ(layout.Whole().layout.refusalKey, kFrameNegativeText) << code;
            const BuiltFrame one = BuildWindowFrame(layout.windows.At(0), layout.device,
                                                    layout.windows, layout.context);
            EXPECT_EQ(one.refusalKey, kFrameNegativeText) << code;
            EXPECT_TRUE(one.text.isEmpty());
        }
        LayoutRig layout(code);
        Add(layout.windows, unusedCrop);
        EXPECT_FALSE(layout.Whole().layout.IsRefused()) << "the crop of a whole window is unused";
    }
}

// A position or size past its field is refused, never sent cut to its low bits: 16 bits in the
// layout frames of both record forms, 24 bits for the wall rectangle of the window's own frame.
TEST(WindowLayoutFrame, RefusesPlacementPastItsField)
{
    struct Case
    {
        const char* name;
        WindowRecord window;
        bool layoutFits;
        bool ownFits;
    };
    // Width and height are differences of edges, so 70000 to 71920 is a width of 1920 and only the
    // position is too large. A crop has 16-bit fields in both kinds of frame, which is why its row
    // fits neither. 65535 is the last value 16 bits can hold.
    const Case cases[] = {
        {"x 70000", WindowOn(1, 1, 1, {70000, 0, 71920, 1080}), false, true},
        {"y 65536", WindowOn(1, 1, 1, {0, 65536, 1920, 66616}), false, true},
        {"width 65536", WindowOn(1, 1, 1, {0, 0, 65536, 1080}), false, true},
        {"x 2^24", WindowOn(1, 1, 1, {16777216, 0, 16777316, 10}), false, false},
        {"crop width 70000", PartWindow({0, 0, 70000, 100}), false, false},
        {"largest that fits", WindowOn(1, 1, 1, {0, 0, 65535, 65535}), true, true},
    };
    for (const Case& c : cases) {
        for (const ModelCode code : {0, 20}) {
            SCOPED_TRACE(testing::Message() << c.name << ", model " << code);
            LayoutRig layout(code);
            Add(layout.windows, c.window);
            const LayoutFrames whole = layout.Whole();
            // A frame that fits has an empty refusal key, and a refused one has empty text, so the
            // two checks together rule out a half-built frame.
            EXPECT_EQ(whole.layout.refusalKey, c.layoutFits ? QString() : kFrameOverflowText);
            EXPECT_EQ(whole.layout.text.isEmpty(), !c.layoutFits);
            const BuiltFrame one = BuildWindowFrame(layout.windows.At(0), layout.device,
                                                    layout.windows, layout.context);
            EXPECT_EQ(one.refusalKey, c.ownFits ? QString() : kFrameOverflowText);
            EXPECT_EQ(one.text.isEmpty(), !c.ownFits);
        }
    }

    LayoutRig older(0);
    Add(older.windows, WindowOn(1, 1, 1, {0, 0, 65535, 65535}));
    // Byte 16 is where the wall rectangle starts: 4 header bytes, 4 record bytes and 8 of crop.
    EXPECT_EQ(older.WholeBytes().mid(3 * 16, 23), QLatin1String("00 00 00 00 FF FF FF FF"));
    LayoutRig own(0);
    Add(own.windows, WindowOn(1, 1, 1, {70000, 0, 71920, 1080}));
    // 70000 is 0x11170, sent in full as 01 11 70. Cut to 16 bits it would be 11 70, a position of
    // 4464.
    EXPECT_EQ(own.OneBytes(0).mid(3 * 19, 35),
              QLatin1String("01 11 70 00 00 00 00 07 80 00 04 38"));
}
