#include "ProgramRibbonRig.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The picture as the button draws it, so that two pictures are told apart whatever file they
// came from.
QByteArray Drawn(const QIcon& icon)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Commands that may share a picture: one meaning on several ribbons, or a family that the
// captions number (walls, sources, projector channels).
std::map<int, int> SharedMeanings()
{
    const std::vector<std::vector<int>> groups = {
        {32602, 32775, 32806},                                    // "Test"
        {32778, 35002, 35660},                                    // the device's configuration
        {32699, 35003},                                           // the advanced settings
        {32808, 32812, 32817},                                    // "Multi-Sync"
        {12000, 35055},                                           // automatic blending
        {12001, 35000, 35053},                                    // reset of the blending
        {12002, 35050},                                           // the device's blending read
        {12003, 35051},                                           // the blending saved
        {12004, 35052},                                           // the blending loaded
        {12005, 35054},                                           // undo
        {12006, 35056},                                           // the video
        {12007, 35057},                                           // equal parts
        {33080, 33081, 33082, 33083, 33084, 33085, 33086, 33087}, // Wall1 to Wall8
        {35601, 35602},                                           // the projector channels
    };
    std::map<int, int> meaning;
    for (const std::vector<int>& group : groups) {
        for (const int command : group) {
            meaning[command] = group.front();
        }
    }
    // The source buttons show the type of their input.
    for (int command = 33165; command <= 33196; ++command) {
        meaning[command] = 33165;
    }
    return meaning;
}

} // namespace

// Every button of every model's ribbon, hidden ones too, shows a picture, and no picture stands
// for commands of different meanings.
TEST(RibbonPicturesTest, EveryButtonHasAPictureOfItsOwnMeaning)
{
    const std::map<int, int> meanings = SharedMeanings();
    const auto meaningOf = [&meanings](int command) {
        const auto found = meanings.find(command);
        return found != meanings.end() ? found->second : command;
    };
    ProgramRibbonRig rig(LanguageText::kEnglish);
    std::set<std::string> withoutPicture;
    // Per picture, the meanings it stands for, with one button of each.
    std::map<QByteArray, std::map<int, std::string>> users;
    for (const ProgramRibbonRig::Stop& stop : ProgramRibbonRig::Stops()) {
        ASSERT_TRUE(rig.Reach(stop)) << stop.name;
        for (const ProgramRibbonRig::Element& element : rig.Elements(false)) {
            const auto* button = qobject_cast<const RibbonButton*>(element.widget);
            if (button == nullptr) {
                continue;
            }
            const std::string name =
                element.where + " \"" + button->text().simplified().toStdString() + '"';
            if (button->icon().isNull()) {
                withoutPicture.insert(name);
            } else {
                users[Drawn(button->icon())].try_emplace(meaningOf(element.command), name);
            }
        }
    }
    std::string shared;
    for (const auto& [picture, meaningsShown] : users) {
        if (meaningsShown.size() > 1) {
            for (const auto& [meaning, name] : meaningsShown) {
                shared += name + "; ";
            }
            shared += '\n';
        }
    }
    EXPECT_EQ(withoutPicture, std::set<std::string>{});
    EXPECT_EQ(shared, "");
}
