#include "TestDataFolder.h"
#include "models/ModelCheckBoxes.h"
#include "setup/NavigationConnect.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The names the shipped "Config.ini" gives the model boxes of the ribbon and of the wizard's
// connect step, written down here: each box reads its own key, and none may fall back to showing
// it.
TEST(ShippedModelNames, EveryModelBoxHasItsNameInTheShippedConfig)
{
    const std::map<std::string, QString> expected = {
        {"VQ703", "VQ703"},   {"VQ707", "VQ707"},    {"VQ709", "VQ709"},   {"VQ727N", "VQ727N"},
        {"VQ719", "VQ719"},   {"VQ723", "VQ723"},    {"VQ729", "VQ729"},   {"VQ721", "VQ721"},
        {"VQ725", "VQ725"},   {"VQ731", "VQ731"},    {"VQ713P", "VQ713P"}, {"VQ717P", "VQ717P"},
        {"VQ3100", "VQ3100"}, {"VQ3150", "VQ3100E"}, {"VQ301", "VQ301"},   {"VQ402", "VQ402"},
        {"VQ404", "VQ404"},   {"VQ408", "VQ408"},    {"VQ713", "VQ713"},   {"VQ717", "VQ717"},
        {"VQ717D", "VQ717D"}, {"VQ727", "VQ727"},    {"VQ412L", "VQ412L"},
    };
    const QString config = ShippedResource(QStringLiteral("Config/Config.ini"));
    const QString section = QStringLiteral("DeviceName");
    for (const ModelCheckBox& box : kModelCheckBoxes) {
        EXPECT_EQ(ProfileIni::GetString(config, section, QLatin1String(box.key)),
                  expected.at(box.key))
            << box.key;
    }
    for (const NavigationConnect::ModelBox& box : NavigationConnect::kModelBoxes) {
        EXPECT_EQ(ProfileIni::GetString(config, section, QLatin1String(box.key)),
                  expected.at(box.key))
            << box.key;
    }
}

} // namespace
