// The source, crop and wall fields of the window records in the three layout frames, with the
// source bytes of the real model objects.
#include "LayoutRig.h"
#include "WallFrameSupport.h"

#include <gtest/gtest.h>

namespace {

enum class Form
{
    Older,  // whole layout, 20-byte records
    New,    // whole layout, 25-byte records
    Window, // the frame of one window
};

// The frame of one visible, not frozen window 1 on wall 1 without effects: the source byte, the
// crop fields and the wall fields filled in. The window's own frame carries the input number
// instead of the source byte.
QString Expected(Form form, const QString& source, const QString& crop, const QString& wall)
{
    switch (form) {
    case Form::Older:
        return Sealed(QStringLiteral("EA 01 66 1B 01 %1 01 00 %2 %3").arg(source, crop, wall));
    case Form::New:
        return Sealed(
            QStringLiteral("EA 01 66 20 01 %1 01 00 00 00 00 00 00 %2 %3").arg(source, crop, wall));
    case Form::Window:
        return Sealed(QStringLiteral("EA 01 67 00 27 00 %1 00 00 00 %2 %3 00 00 00 00 00")
                          .arg(source, crop, wall));
    }
    return {};
}

QString Built(const LayoutRig& rig, Form form)
{
    return form == Form::Window ? rig.OneBytes(0) : rig.WholeBytes();
}

constexpr IntRect kFullHd = {0, 0, 1920, 1080};
const QString kNoCrop = QStringLiteral("00 00 00 00 00 00 00 00");
const QString kFullHdWall = QStringLiteral("00 00 00 00 07 80 04 38");
const QString kFullHdWall24 = QStringLiteral("00 00 00 00 00 00 00 07 80 00 04 38");

struct SourceCase
{
    const char* name;
    ModelCode code;
    DeviceKind kind;
    Form form;
    int input;
    const char* source;
};

class WindowSourceByte : public testing::TestWithParam<SourceCase>
{};

TEST_P(WindowSourceByte, IsTheModelsCodeOfTheInput)
{
    const SourceCase& row = GetParam();
    LayoutRig rig(row.code, row.kind);
    Add(rig.windows, WindowOn(1, 1, row.input, kFullHd));
    const QString wall = row.form == Form::Window ? kFullHdWall24 : kFullHdWall;
    EXPECT_EQ(Built(rig, row.form), Expected(row.form, QLatin1String(row.source), kNoCrop, wall));
}

// Every model, and one row or more per source-code rule.
const SourceCase kSourceCases[] = {
    {"Same404", 2, DeviceKind::Processor, Form::Older, 7, "07"},
    {"MinusOne402", 1, DeviceKind::Processor, Form::Older, 7, "06"},
    {"MinusOne707", 28, DeviceKind::Processor, Form::Older, 3, "02"},
    {"Table301", 10, DeviceKind::Processor, Form::Older, 3, "05"},
    {"Table301InputItLacks", 10, DeviceKind::Processor, Form::Older, 6, "01"},
    {"Table713SecondCard", 4, DeviceKind::Processor, Form::Older, 6, "12"},
    {"Table713Input10", 4, DeviceKind::Processor, Form::Older, 10, "51"},
    {"Table713For408", 3, DeviceKind::Processor, Form::Older, 7, "22"},
    {"Table705", 12, DeviceKind::Processor, Form::Older, 7, "03"},
    {"Table705For711A", 13, DeviceKind::Processor, Form::Older, 8, "07"},
    {"Table717DInput5", 7, DeviceKind::Processor, Form::Older, 5, "01"},
    {"Table717DInput6", 7, DeviceKind::Processor, Form::Older, 6, "12"},
    {"Table727SecondConnector", 0, DeviceKind::Processor, Form::Older, 8, "51"},
    {"Table727For412L", 6, DeviceKind::Processor, Form::Older, 12, "55"},
    {"MinusOne729", 20, DeviceKind::Processor, Form::New, 16, "0F"},
    {"MinusOne3150", 27, DeviceKind::Processor, Form::New, 5, "04"},
    {"MinusOne7Y7", 33, DeviceKind::Processor, Form::New, 24, "17"},
    {"Table713For717", 5, DeviceKind::Processor, Form::Older, 5, "02"},
    {"Table713For3500A", 8, DeviceKind::Processor, Form::Older, 5, "02"},
    {"Table705For711B", 14, DeviceKind::Processor, Form::Older, 7, "03"},
    {"Table705For711C", 15, DeviceKind::Processor, Form::Older, 7, "03"},
    {"Table727For727N", 9, DeviceKind::Processor, Form::Older, 9, "52"},
    {"MinusOne703", 11, DeviceKind::Processor, Form::Older, 9, "08"},
    {"MinusOne709", 29, DeviceKind::Processor, Form::Older, 9, "08"},
    {"MinusOne723", 21, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne719", 22, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne3100", 23, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne715E", 24, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne713P", 25, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne717P", 26, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOneZ9", 30, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne721", 34, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne725", 35, DeviceKind::Processor, Form::New, 9, "08"},
    {"MinusOne731", 36, DeviceKind::Processor, Form::New, 9, "08"},
    {"SeparationWithoutModel", 101, DeviceKind::Separation, Form::Older, 9, "09"},
    {"WindowFrameSendsTheInput", 4, DeviceKind::Processor, Form::Window, 6, "00 06"},
};

INSTANTIATE_TEST_SUITE_P(Models, WindowSourceByte, testing::ValuesIn(kSourceCases),
                         [](const testing::TestParamInfo<SourceCase>& row) {
                             return std::string(row.param.name);
                         });

struct CropCase
{
    const char* name;
    ModelCode code;
    Form form;
    bool stateToSync;
    int definedEntry; // the crop-defined flag that is set, -1 for none
    int left;
    int top;
    const char* source;
    const char* origin; // crop X and Y
};

class WindowCropOrigin : public testing::TestWithParam<CropCase>
{};

// A part window on input 3 whose crop is 0x280 by 0x1E0.
TEST_P(WindowCropOrigin, CarriesTheFlagsAndTheMaskedOrigin)
{
    const CropCase& row = GetParam();
    LayoutRig rig(row.code);
    rig.context.m_stateToSync = row.stateToSync;
    WindowRecord window = WindowOn(1, 1, 3, kFullHd);
    window.attributes.part = 1;
    window.attributes.crop = {row.left, row.top, row.left + 0x280, row.top + 0x1E0};
    if (row.definedEntry >= 0) {
        window.attributes.inputCropDefined[static_cast<std::size_t>(row.definedEntry)] = 1;
    }
    Add(rig.windows, window);
    const QString crop = QLatin1String(row.origin) + QLatin1String(" 02 80 01 E0");
    const QString wall = row.form == Form::Window ? kFullHdWall24 : kFullHdWall;
    EXPECT_EQ(Built(rig, row.form), Expected(row.form, QLatin1String(row.source), crop, wall));
}

const CropCase kCropCases[] = {
    // The models that mark a defined crop of the window's input (entry 2 for input 3).
    {"Defined402", 1, Form::Older, false, 2, 0x10, 0x20, "02", "10 10 10 20"},
    {"Defined713", 4, Form::Older, false, 2, 0x10, 0x20, "20", "10 10 10 20"},
    {"Defined717", 5, Form::Older, false, 2, 0x10, 0x20, "20", "10 10 10 20"},
    {"Defined717D", 7, Form::Older, false, 2, 0x10, 0x20, "20", "10 10 10 20"},
    {"Defined3500A", 8, Form::Older, false, 2, 0x10, 0x20, "20", "10 10 10 20"},
    {"Defined703", 11, Form::Older, false, 2, 0x10, 0x20, "02", "10 10 10 20"},
    {"DefinedOtherInput713", 4, Form::Older, false, 0, 0x10, 0x20, "20", "10 10 00 20"},
    {"NotDefined713", 4, Form::Older, false, -1, 0x10, 0x20, "20", "10 10 00 20"},
    {"NoFlag727", 0, Form::Older, false, 2, 0x10, 0x20, "02", "10 10 00 20"},
    {"NoFlag705", 12, Form::Older, false, 2, 0x10, 0x20, "02", "10 10 00 20"},
    {"NoFlag727NAfterSync", 9, Form::Older, true, 2, 0x10, 0x20, "02", "10 10 00 20"},
    {"NoFlagNewRecord729", 20, Form::New, false, 2, 0x10, 0x20, "02", "10 10 00 20"},
    // Origins at and above 0x1000: the records keep twelve bits under the part flag, the 727N
    // before synchronising the whole origin, the window's own frame sixteen bits plus the flag.
    {"OriginAt1000Older", 0, Form::Older, false, -1, 0x1000, 0x1000, "02", "10 00 00 00"},
    {"OriginAbove0FFFOlder", 0, Form::Older, false, -1, 0x1234, 0x1567, "02", "12 34 05 67"},
    {"OriginAbove0FFFDefined713", 4, Form::Older, false, 2, 0x1234, 0x1567, "20", "12 34 15 67"},
    {"OriginAbove0FFF727NBeforeSync", 9, Form::Older, false, -1, 0x1234, 0x1567, "02",
     "12 34 15 67"},
    {"OriginAbove0FFF727NAfterSync", 9, Form::Older, true, -1, 0x1234, 0x1567, "02", "12 34 05 67"},
    {"OriginAt1000New", 20, Form::New, false, -1, 0x1000, 0x1000, "02", "10 00 00 00"},
    {"OriginAbove0FFFNew", 20, Form::New, false, -1, 0x1234, 0x1567, "02", "12 34 05 67"},
    {"OriginAt1000Window", 0, Form::Window, false, -1, 0x1000, 0x1000, "00 03", "20 00 10 00"},
    {"OriginAbove0FFFWindow", 0, Form::Window, false, -1, 0x1234, 0x1567, "00 03", "22 34 15 67"},
    {"OriginPastSixteenBitsWindow", 0, Form::Window, false, -1, 0xF123, 0x20, "00 03",
     "01 23 00 20"},
};

INSTANTIATE_TEST_SUITE_P(Models, WindowCropOrigin, testing::ValuesIn(kCropCases),
                         [](const testing::TestParamInfo<CropCase>& row) {
                             return std::string(row.param.name);
                         });

struct WallCase
{
    const char* name;
    ModelCode code;
    DeviceKind kind;
    Form form;
    const char* source;
    const char* wall;
};

class WindowWallFields : public testing::TestWithParam<WallCase>
{};

// A window placed beyond 0xFFFF: the window's own frame has 24 bits for each field and takes it
// whole; the layouts have 16 and refuse it (an empty wall text) rather than cut it.
TEST_P(WindowWallFields, KeepTheirWidth)
{
    const WallCase& row = GetParam();
    LayoutRig rig(row.code, row.kind);
    Add(rig.windows, WindowOn(1, 1, 3, {0x12345, 0x23456, 0x12345 + 0x34567, 0x23456 + 0x45678}));
    if (*row.wall == '\0') {
        EXPECT_TRUE(Built(rig, row.form).isEmpty());
        return;
    }
    EXPECT_EQ(Built(rig, row.form),
              Expected(row.form, QLatin1String(row.source), kNoCrop, QLatin1String(row.wall)));
}

const WallCase kWallCases[] = {
    {"Window", 0, DeviceKind::Processor, Form::Window, "00 03",
     "01 23 45 02 34 56 03 45 67 04 56 78"},
    {"WindowOfVideoWall", 0, DeviceKind::VideoWall, Form::Window, "00 03",
     "01 23 45 02 34 56 03 45 67 04 56 78"},
    {"Older", 0, DeviceKind::Processor, Form::Older, "02", ""},
    {"New", 20, DeviceKind::Processor, Form::New, "02", ""},
};

INSTANTIATE_TEST_SUITE_P(Forms, WindowWallFields, testing::ValuesIn(kWallCases),
                         [](const testing::TestParamInfo<WallCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
