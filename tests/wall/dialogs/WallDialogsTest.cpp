#include "TestDataFolder.h"
#include "wall/dialogs/CRenameWindowDlg.h"
#include "wall/dialogs/WindowValueDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class WallDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD352]\nTitle=Window Name\n1154=Window:\n1155=Name:\n"
                     "[IDD330]\nTitle=Edge Feathering\n1002=On\n1003=Off\n");
    }

    TestDataFolder folder;
};

} // namespace

TEST_F(WallDialogsTest, TheWindowNameDialogOffersOnlyTheWindowsNumberAndGivesTheNameBack)
{
    CRenameWindowDlg dialog(0, 7, QStringLiteral("Lobby"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Window Name"));
    EXPECT_EQ(dialog.Control<QLabel>(CRenameWindowDlg::IDC_NAME_LABEL)->text(),
              QLatin1String("Name:"));
    const auto* number = dialog.Control<QComboBox>(CRenameWindowDlg::IDC_WINDOW);
    ASSERT_EQ(number->count(), 1);
    EXPECT_EQ(number->currentText(), QLatin1String("7"));
    auto* name = dialog.Control<QLineEdit>(CRenameWindowDlg::IDC_NAME);
    EXPECT_EQ(name->text(), QLatin1String("Lobby"));
    // An empty name is not checked: it comes back as it is.
    name->clear();
    EXPECT_EQ(dialog.Name(), QString());
}

TEST_F(WallDialogsTest, TheEffectDialogKeepsItsRangeAndItsSecondButtonSwitchesTheEffectOff)
{
    WindowValueDlg feather(WindowValueDlg::SetupOf(WindowValueDlg::IDD_EDGE_FEATHER), 0,
                           QStringLiteral("0"), 1);
    EXPECT_EQ(feather.windowTitle(), QLatin1String("Edge Feathering"));
    EXPECT_EQ(feather.ValueText(), QLatin1String("1"));
    EXPECT_EQ(feather.Radio(), 1);
    auto* value = feather.Control<QSpinBox>(WindowValueDlg::IDC_VALUE);
    EXPECT_FALSE(value->isEnabled());
    auto* on = feather.Control<QRadioButton>(WindowValueDlg::IDC_EFFECT_ON);
    EXPECT_EQ(on->text(), QLatin1String("On"));
    on->setChecked(true);
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(feather.Radio(), 0);
    value->setValue(31);
    EXPECT_EQ(feather.ValueText(), QLatin1String("30"));

    // Transparency cannot be switched off here.
    WindowValueDlg transparency(WindowValueDlg::SetupOf(WindowValueDlg::IDD_TRANSPARENCY), 0,
                                QStringLiteral("140"), 0);
    EXPECT_EQ(transparency.Control<QRadioButton>(WindowValueDlg::IDC_EFFECT_OFF), nullptr);
    EXPECT_EQ(transparency.ValueText(), QLatin1String("100"));
}
