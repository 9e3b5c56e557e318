/*
 * Checks that message boxes asked for through ReplyBoxes open only when posted events run, in the
 * order of the calls, and not at all once their owner is gone. RecordingMessageBox takes the place
 * of the real box, answers with a preset button and records the requests.
 */
#include "link/replies/ReplyBoxes.h"

#include "RecordingMessageBox.h"
#include "shell/language/LanguageText.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ReplyBoxesTest, BoxesAppearOnceAfterTheCallerReturnsInTheirOrder)
{
    // The callback must get true for IDOK and false for IDCANCEL, so the whole sequence runs once
    // for each button.
    for (const auto& [button, accepted] :
         {std::pair{MessageBoxSeam::IDOK, true}, std::pair{MessageBoxSeam::IDCANCEL, false}}) {
        SCOPED_TRACE(button);
        RecordingMessageBox boxes(button);
        LanguageText texts;
        ReplyBoxes replyBoxes(texts);
        std::vector<bool> answers;
        replyBoxes.ShowInformation(QStringLiteral("First"));
        replyBoxes.Ask(QStringLiteral("Second"), QStringLiteral("7"),
                       [&answers](bool ok) { answers.push_back(ok); });
        replyBoxes.ShowInformation(QStringLiteral("Third"), QStringLiteral("x"));
        EXPECT_TRUE(boxes.Requests().empty());

        // Three requests are expected after both passes, so a box shown again by the second pass
        // would fail the test.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(boxes.TextKeys(),
                  (std::vector<QString>{QStringLiteral("First"), QStringLiteral("Second"),
                                        QStringLiteral("Third")}));
        ASSERT_EQ(boxes.Requests().size(), 3u);
        // 0x41 is the information icon 0x40 plus the OK/Cancel buttons 0x01.
        EXPECT_EQ(boxes.Requests()[0].type, 0x40u);
        EXPECT_EQ(boxes.Requests()[1].type, 0x41u);
        EXPECT_EQ(boxes.Requests()[2].type, 0x40u);
        EXPECT_EQ(answers, std::vector<bool>{accepted});
    }
}

TEST(ReplyBoxesTest, PendingBoxesEndWithTheirOwner)
{
    RecordingMessageBox boxes;
    LanguageText texts;
    bool answered = false;
    auto replyBoxes = std::make_unique<ReplyBoxes>(texts);
    replyBoxes->ShowInformation(QStringLiteral("First"));
    replyBoxes->Ask(QStringLiteral("Second"), QString(), [&answered](bool) { answered = true; });
    // The owner goes before events run, so both boxes must be dropped and the question gets no
    // answer, not even a refusal.
    replyBoxes.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_FALSE(answered);
}

} // namespace
