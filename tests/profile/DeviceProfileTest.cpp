/*
 * Checks how the device profile keeps its kind, model code and model object, which can change
 * separately. The kind decides the ini file and section, a model code may come with or without an
 * object, and a reset leaves both kind and code alone. The last test drives the profile through
 * the interface used for a model switch.
 */
#include "profile/DeviceProfile.h"

#include "TestDataFolder.h"
#include "core/DeviceEvents.h"

#include <gtest/gtest.h>

namespace {

// The profile alone, over events of its own, in the test's program folder.
class DeviceProfileTest : public testing::Test
{
protected:
    // The order matters: members are built from top to bottom, so the folder and the events exist
    // before the profile that uses them, and outlive it.
    TestDataFolder m_folder;
    DeviceEvents m_events;
    DeviceProfile m_profile{m_events, ModelHost{}};
};

TEST_F(DeviceProfileTest, ItStartsInTheProcessorKindOnTheFirstModel)
{
    EXPECT_EQ(m_profile.Kind(), DeviceKind::Processor);
    EXPECT_EQ(m_profile.Model(), kStartModelCode);
    EXPECT_NE(m_profile.ModelObject(), nullptr);
    EXPECT_EQ(m_profile.KindIniPath(), m_folder.Path(QStringLiteral("Config/ConfigInfo_P.ini")));
    EXPECT_EQ(m_profile.KindIniSection(), QLatin1String("PROCESSOR_CONFIG"));
}

TEST_F(DeviceProfileTest, EachKindHasItsFileAndSection)
{
    const struct
    {
        DeviceKind kind;
        const char* file;
        const char* section;
    } rows[] = {
        {DeviceKind::VideoWall, "Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::Separation, "Config/ConfigInfo_S.ini", "SPLICE_CONFIG"},
        {DeviceKind::EdgeBlending, "Config/ConfigInfo_F.ini", "FUSION_CONFIG"},
        {DeviceKind::Processor, "Config/ConfigInfo_P.ini", "PROCESSOR_CONFIG"},
    };
    // The profile starts as Processor, so having that row last also checks the way back from
    // another kind.
    for (const auto& row : rows) {
        m_profile.SetDeviceKind(row.kind);
        EXPECT_EQ(m_profile.Kind(), row.kind);
        EXPECT_EQ(m_profile.KindIniPath(), m_folder.Path(QLatin1String(row.file))) << row.section;
        EXPECT_EQ(m_profile.KindIniSection(), QLatin1String(row.section));
    }
}

TEST_F(DeviceProfileTest, ACodeWithoutAModelObjectKeepsTheModel)
{
    // A known model is selected first, so that the refused codes have something to leave in place.
    ASSERT_TRUE(m_profile.SelectModel(20));
    const DeviceType_State* model = m_profile.ModelObject();
    // 16 names no model class; 101 is of the separation family, which has none.
    EXPECT_FALSE(m_profile.SelectModel(16));
    EXPECT_FALSE(m_profile.SelectModel(101));
    EXPECT_EQ(m_profile.Model(), 20);
    // The pointers are compared, so a refused code may not even replace the object by an equal
    // one.
    EXPECT_EQ(m_profile.ModelObject(), model);
}

// The separation family's code comes without a model object; the object in use is the kind
// switch's to drop.
TEST_F(DeviceProfileTest, ASeparationModelTakesTheCodeAlone)
{
    const DeviceType_State* model = m_profile.ModelObject();
    m_profile.TakeSeparationModel(104);
    EXPECT_EQ(m_profile.Model(), 104);
    EXPECT_EQ(m_profile.ModelObject(), model);
    EXPECT_EQ(m_profile.Kind(), DeviceKind::Processor);
}

TEST_F(DeviceProfileTest, TheDeviceStateResetLeavesKindAndModel)
{
    m_profile.SetDeviceKind(DeviceKind::Separation);
    // SelectModel refuses 101, so the code is set directly, without an object.
    m_profile.SetModelCode(101);
    int resets = 0;
    // The checks inside the handler show that listeners already see the kept kind and model while
    // the reset is being announced, not just after it.
    QObject::connect(&m_events, &DeviceEvents::deviceReset, [&] {
        ++resets;
        EXPECT_EQ(m_profile.Kind(), DeviceKind::Separation);
        EXPECT_EQ(m_profile.Model(), 101);
    });
    m_profile.ResetDeviceState();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m_profile.Kind(), DeviceKind::Separation);
    EXPECT_EQ(m_profile.Model(), 101);
    EXPECT_EQ(m_profile.KindIniSection(), QLatin1String("SPLICE_CONFIG"));
}

// Without a wall registered the answer's wall steps do nothing; the model is taken all the same.
TEST_F(DeviceProfileTest, TheAnswersModelIsTakenWithoutAWall)
{
    // The steps are called through the interface, as a model switch would see the profile.
    ModelSwitchView& view = m_profile;
    view.TakeProcessorModel(20);
    view.ApplyProcessorKind();
    view.LoadModelFiles();
    view.ClearPictureList();
    view.RefreshModelUi();
    view.SetupSeparationWall();
    EXPECT_EQ(m_profile.Model(), 20);
    EXPECT_TRUE(view.HasModelObject());
    EXPECT_EQ(m_profile.Kind(), DeviceKind::Processor);
}

} // namespace
