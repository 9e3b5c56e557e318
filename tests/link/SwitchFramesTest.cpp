/*
 * Holds the switching frames to literal bytes and checks which source frame each model code gets.
 * A case pairs a builder call with its expected bytes, and one loop builds, converts and compares
 * them all. The model code decides the layout: the same input code can be sent whole or split into
 * its two hex digits. Values too large or too small for their byte have to be limited, not
 * wrapped.
 */
#include "link/frames/SwitchFrames.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FrameCase
{
    const char* name;
    // The builder runs inside the loop, after the trace is set, so a failure within it is reported
    // under the case's name.
    std::function<QString()> build;
    // Every byte as it goes on the link, the checksum worked out by hand.
    const char* bytes;
};

// Being a namespace constant, it can be used in the lambdas below without a capture.
constexpr DeviceKind kProcessor = DeviceKind::Processor;

} // namespace

TEST(SwitchFramesTest, EachFrameCarriesItsBytesInFrameOrder)
{
    // Times count 60 to the second, so 1.5 s is 90 or 5A, and 300 is held at FF. Only the
    // WindowNumbered form carries the window: window 3 with source 12 gives 03 12, while the other
    // two forms send the source alone. For models 4 and 8 code 10 splits into 00 01 and code 32
    // into 02 03, but 51 gives 01 00; model 9 sends 51 whole.
    const FrameCase cases[] = {
        // Fade (code 2) in 0.6 s: the device counts effects from 0.
        {"fade", [] { return BuildEffectFrame(kProcessor, 9, 2, 36); }, "E9 01 06 01 24 15 0D 0A"},
        {"1.5 s", [] { return BuildEffectFrame(kProcessor, 9, 1, 90); }, "E9 01 06 00 5A 4A 0D 0A"},
        {"arrow vertical", [] { return BuildEffectFrame(kProcessor, 20, 16, 180); },
         "E9 01 06 0F B4 B3 0D 0A"},
        // A reply's effect 0 and an oversized time stay inside their bytes.
        {"effect 0", [] { return BuildEffectFrame(kProcessor, 9, 0, 300); },
         "E9 01 06 00 FF EF 0D 0A"},
        {"301", [] { return BuildSourceFrame(kProcessor, 10, SourceFrameForm::Model301, 4, 0x05); },
         "E9 01 02 05 00 F1 0D 0A"},
        {"402 window 3",
         [] { return BuildSourceFrame(kProcessor, 1, SourceFrameForm::WindowNumbered, 3, 0x12); },
         "E9 01 09 03 12 08 0D 0A"},
        {"plain", [] { return BuildSourceFrame(kProcessor, 9, SourceFrameForm::Plain, 3, 0x0A); },
         "E9 01 03 0A 00 F7 0D 0A"},
        // The 713 branch: the code's low digit, then its high digit when the low one is 0 or 2.
        {"713 input 5", [] { return BuildInputSelectFrame(kProcessor, 4, 0x02); },
         "E9 01 07 02 00 F3 0D 0A"},
        {"713 input 9", [] { return BuildInputSelectFrame(kProcessor, 4, 0x01); },
         "E9 01 07 01 00 F2 0D 0A"},
        {"713 input 2", [] { return BuildInputSelectFrame(kProcessor, 4, 0x10); },
         "E9 01 07 00 01 F2 0D 0A"},
        {"713 input 10", [] { return BuildInputSelectFrame(kProcessor, 4, 0x51); },
         "E9 01 07 01 00 F2 0D 0A"},
        {"3500A code 32", [] { return BuildInputSelectFrame(kProcessor, 8, 0x32); },
         "E9 01 07 02 03 F6 0D 0A"},
        {"727N code 51", [] { return BuildInputSelectFrame(kProcessor, 9, 0x51); },
         "E9 01 07 51 00 42 0D 0A"},
        {"usb", [] { return BuildUsbFileFrame(kProcessor, 20, 7); }, "E9 01 A8 07 00 99 0D 0A"},
        {"program table", [] { return BuildProgramTableRequest(kProcessor, 1); },
         "E9 01 AA 00 00 94 0D 0A"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameBytes(c.build()), QLatin1String(c.bytes));
    }
}

TEST(SwitchFramesTest, TheModelsPickTheirSourceFrame)
{
    for (const ModelCode code : {1, 11, 13, 14, 15, 28, 29}) {
        EXPECT_EQ(SourceFrameFormOf(code), SourceFrameForm::WindowNumbered) << code;
    }
    EXPECT_EQ(SourceFrameFormOf(10), SourceFrameForm::Model301);
    // Plain is the form of the remaining codes tried here, among them 9 and 12, which lie right
    // beside codes with a form of their own.
    for (const ModelCode code : {0, 4, 9, 12, 20, 33, 101}) {
        EXPECT_EQ(SourceFrameFormOf(code), SourceFrameForm::Plain) << code;
    }
}
