/*
 * Checks how version replies become card records and stamp texts, and how such a reply leads to a
 * report being shown. Most tests build a frame from hex text, view it through a ByteReader and
 * pass it to VersionReply::ReadCards, whose optional result is empty for a broken frame. The cards
 * are then compared through StampText or by their raw values. The last test sends its frames
 * through ReplyDispatcher and RouteVersionReply instead, where a report appears only after the
 * posted events are delivered.
 */
#include "maintenance/replies/VersionReply.h"

#include "HexBytes.h"
#include "SettableDevice.h"
#include "core/ReplyRoutes.h"
#include "link/protocol/ByteReader.h"
#include "link/replies/ReplyDispatcher.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

// The span points into the frame's own storage, so the byte array has to outlive every use of it.
// A temporary frame is enough where the reading ends within the same full expression.
ByteReader Reader(const QByteArray& frame)
{
    return ByteReader(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(frame.constData()), std::size_t(frame.size())));
}

// Two cards, with the extension that gives their second stamps' minutes and seconds.
const QString kTwoCards = QStringLiteral("01 18 03 0F 0A 1E 00 17 0C 1F 08 "
                                         "02 18 03 0F 0A 1E 05 17 0C 1F 09");

// Both arguments are hex text, so a count of "12" announces 18 cards. The count is not derived
// from the body, which lets a test announce more cards than it supplies.
QByteArray VersionFrame(const QString& count, const QString& body)
{
    return HexBytes(QStringLiteral("EA 01 0D 00 00 00 00 00 %1 %2 00 0D 0A").arg(count, body));
}

// Card i, counted from 0, has its first stamp at index 2i and its second at 2i + 1, so index 3 is
// the second stamp of the second card.
QStringList Stamps(const std::vector<CardVersion>& cards, ModelCode model)
{
    QStringList texts;
    for (const CardVersion& card : cards) {
        texts << VersionReply::StampText(card, true, model)
              << VersionReply::StampText(card, false, model);
    }
    return texts;
}

TEST(VersionReplyTest, TheExtensionGivesTheSecondStampsMinutesAndSeconds)
{
    // A card takes 11 bytes: its type, six for the first stamp and four for the second, which
    // stops at the hour. So 18 03 0F 0A 1E 00 reads as 2024-3-15 10:30:00. In the extension, the
    // 02 after FF 01 is the number of bytes per card: 1E 00 gives the first card 30:00 and 2D 3B
    // gives the second 45:59.
    const QByteArray frame =
        VersionFrame(QStringLiteral("02"), kTwoCards + QStringLiteral(" FF 01 02 1E 00 2D 3B"));
    const std::optional<std::vector<CardVersion>> cards = VersionReply::ReadCards(Reader(frame));
    ASSERT_TRUE(cards);
    EXPECT_EQ(Stamps(*cards, 9), (QStringList{"2024-3-15 10:30:00", "2023-12-31 08:30:00",
                                              "2024-3-15 10:30:05", "2023-12-31 09:45:59"}));
    EXPECT_EQ((*cards)[1].values[CardVersion::Type], 2);
    // The 106 family shows minute and second without a leading zero.
    EXPECT_EQ(Stamps(*cards, 107)[2], QLatin1String("2024-3-15 10:30:5"));
}

TEST(VersionReplyTest, WithoutTheExtensionTheSecondStampEndsOnTheHour)
{
    const std::optional<std::vector<CardVersion>> cards =
        VersionReply::ReadCards(Reader(VersionFrame(QStringLiteral("02"), kTwoCards)));
    ASSERT_TRUE(cards);
    EXPECT_EQ(Stamps(*cards, 9)[3], QLatin1String("2023-12-31 09:00:00"));
}

TEST(VersionReplyTest, CardsBeyondTheDialogsSeventeenAreLeftOut)
{
    QString body;
    QString extension = QStringLiteral(" FF 01 01");
    // The card number serves as the type and, in an extension of one byte per card, as the second
    // stamp's minute. The last card kept is number 16, so both values are 16, while its second,
    // which this extension does not carry, stays 0.
    for (int card = 0; card < 18; ++card) {
        body += QStringLiteral(" %1 18 03 0F 0A 1E 00 17 0C 1F 08").arg(card, 2, 16, QChar('0'));
        extension += QStringLiteral(" %1").arg(card, 2, 16, QChar('0'));
    }
    // The list is static because the handler must be a plain function pointer, and only a lambda
    // without captures converts to one.
    static QStringList warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg) {
                warnings.append(text);
            }
        });
    const std::optional<std::vector<CardVersion>> cards =
        VersionReply::ReadCards(Reader(VersionFrame(QStringLiteral("12"), body + extension)));
    // The earlier handler goes back before the first ASSERT, which on failure leaves the test at
    // once and would keep this one installed.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings.size(), 1);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 17u);
    EXPECT_EQ(cards->back().values[CardVersion::Type], 16);
    EXPECT_EQ(cards->back().values[CardVersion::SecondMinute], 16);
    EXPECT_EQ(cards->back().values[CardVersion::SecondSecond], 0);
}

TEST(VersionReplyTest, CardsOrAnExtensionCutShortGiveNothing)
{
    // The first frame announces 33 bytes of cards and holds 22. The second lacks the last card's
    // second, and its closing 00 0D 0A must not be read in its place. The third ends before the
    // count.
    const QByteArray frames[] = {
        VersionFrame(QStringLiteral("03"), kTwoCards),
        VersionFrame(QStringLiteral("02"), kTwoCards + QStringLiteral(" FF 01 02 1E 00 2D")),
        HexBytes(QStringLiteral("EA 01 0D 00 08 00 00 00")),
    };
    for (const QByteArray& frame : frames) {
        EXPECT_FALSE(VersionReply::ReadCards(Reader(frame))) << HexText(frame).toStdString();
    }
}

// The dialog opens after the dispatch with the console's context and the cards; a second reply
// while it is asked for opens nothing more, and a broken one nothing at all.
TEST(VersionReplyTest, TheReportOpensOnceAfterTheDispatch)
{
    SettableDevice device;
    ReplyDispatcher dispatcher(device);
    ReplyRoutes routes(dispatcher);
    ReplyRouteSet routeSet(routes);
    std::vector<VersionReport> shown;
    // The first callable supplies the context without any cards; the second receives the report
    // after the reply's cards have been added.
    RouteVersionReply(routeSet, {[] {
                                     VersionReport report;
                                     report.language = 2;
                                     report.modelCode = 23;
                                     report.referencePath = QStringLiteral("m/BaseVersion.ini");
                                     return report;
                                 },
                                 [&](const VersionReport& report) {
                                     shown.push_back(report);
                                 }});
    const auto dispatch = [&](const QByteArray& frame) {
        // Each reply answers a request of the console's: only the dialog keeps a second out.
        dispatcher.Pending().Expect(ReplyHandlerId::VersionReply);
        dispatcher.DispatchReply(Reader(frame).Bytes());
    };
    dispatch(VersionFrame(QStringLiteral("03"), kTwoCards));
    // Delivering the events here would bring out a report queued for the broken frame, so the
    // empty list proves that none was.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shown.empty());

    dispatch(VersionFrame(QStringLiteral("02"), kTwoCards));
    // This reply announces one card and the one before it two, so the final size of 2 shows whose
    // cards were reported.
    dispatch(VersionFrame(QStringLiteral("01"), kTwoCards));
    EXPECT_TRUE(shown.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].language, 2);
    EXPECT_EQ(shown[0].modelCode, 23);
    EXPECT_EQ(shown[0].referencePath, QLatin1String("m/BaseVersion.ini"));
    EXPECT_EQ(shown[0].cards.size(), 2u);
}

} // namespace
