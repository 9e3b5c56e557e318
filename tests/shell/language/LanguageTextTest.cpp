/*
 * Tests how LanguageText chooses a language file, reads texts and numbers from it, and puts them
 * into controls and message boxes. The fixture writes small ini files into a temporary data folder
 * before each test, and SetLanguage then selects a file and the owner of controls and boxes.
 * RecordingMessageBox stands in for real boxes: it keeps the requests and gives a fixed answer, so
 * no test waits for a user.
 */
#include "shell/language/LanguageText.h"

#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "shell/language/ControlId.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

// A stand-in for a control: anything with a "text" property.
class TextControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text)

public:
    // The parent and the object name made from the id are all that link this control to its
    // number, so SetControlText has to find it through them.
    TextControl(int id, QObject* parent, QString text) : QObject(parent), m_text(std::move(text))
    {
        setObjectName(ControlId::ObjectName(id));
    }
    QString m_text;
};

class LanguageTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // In the file, "\\r\\n" is four plain characters, a backslash and a letter twice, while
        // "\n" ends a line. The key 1155 is present but empty, which is a different case from a
        // missing key. A test that needs other content overwrites the file before it calls
        // SetLanguage.
        m_folder.Write(QStringLiteral("Languages/English.ini"),
                       "[MessageBox]\nCaption64=Notice\n"
                       "[MessageText]\n"
                       "Plain=Done %s here\n"
                       "Two=%s and %s\n"
                       "Three=%s, %s, %s\n"
                       "Hazard=%s %n %d %x %s %s %%\n"
                       "Lines=one\\r\\ntwo\n"
                       "[IDD228]\nTitle=Login\n1154=User:\n1155=\nNumber2=3\n"
                       "Lines=one\\r\\ntwo\\nthree\n");
        m_folder.Write(QStringLiteral("Languages/ChineseTrd.ini"), "[IDD228]\nTitle=用戶登錄\n");
    }

    TestDataFolder m_folder;
};

} // namespace

TEST_F(LanguageTextTest, LanguageNumbersChooseFileLangIdAndSuffix)
{
    struct Case
    {
        int number;
        const char* file;
        unsigned short langId;
        const char* suffix;
    };
    // Numbers other than 0, 1 and 2 fall back to English in all three answers. Chinese.ini is not
    // written by the fixture, so choosing a path does not depend on the file being there.
    const Case cases[] = {
        {0, "Languages/English.ini", 1033, "_E"},     {1, "Languages/Chinese.ini", 2052, "_C"},
        {2, "Languages/ChineseTrd.ini", 1028, "_CT"}, {5, "Languages/English.ini", 1033, "_E"},
        {-1, "Languages/English.ini", 1033, "_E"},
    };
    for (const Case& c : cases) {
        LanguageText text;
        text.SetLanguage(c.number, nullptr);
        EXPECT_EQ(text.FilePath(), m_folder.Path(QLatin1String(c.file))) << c.number;
        EXPECT_EQ(text.LangId(), c.langId) << c.number;
        EXPECT_EQ(LanguageText::GetLanguageSuffix(c.number), QLatin1String(c.suffix)) << c.number;
    }
    EXPECT_EQ(LanguageText::GetLanguageSuffix(7), QStringLiteral("_E"));
}

TEST_F(LanguageTextTest, CaptionSlotsHoldTheLanguageNamesAndStayEmptyOtherwise)
{
    // No language is set here, so the three names come from the object itself. Slots without a
    // text and numbers outside the table both read as empty.
    const LanguageText text;
    EXPECT_EQ(text.Caption(0), QStringLiteral("English - 英语（美国）"));
    EXPECT_EQ(text.Caption(1), QStringLiteral("简体中文 - 中文（简体，中国）"));
    EXPECT_EQ(text.Caption(2), QStringLiteral("繁體中文 - 中文（繁体，中国台湾）"));
    EXPECT_TRUE(text.Caption(3).isEmpty());
    EXPECT_TRUE(text.Caption(398).isEmpty());
    EXPECT_TRUE(text.Caption(399).isEmpty());
    EXPECT_TRUE(text.Caption(-1).isEmpty());
}

TEST_F(LanguageTextTest, LookupsConvertLineBreaksOnlyInGetLangString)
{
    LanguageText text;
    EXPECT_TRUE(text.GetLangString(QStringLiteral("IDD228"), QStringLiteral("Title")).isEmpty())
        << "no language set yet";
    text.SetLanguage(0, nullptr);
    // Section and key are found whatever their case: the file has "IDD228" and "Title".
    EXPECT_EQ(text.GetLangString(QStringLiteral("idd228"), QStringLiteral("TITLE")),
              QStringLiteral("Login"));
    // The written escapes become real control characters, and a lone "\\n" becomes a line feed
    // with no carriage return added.
    EXPECT_EQ(text.GetLangString(QStringLiteral("IDD228"), QStringLiteral("Lines")),
              QStringLiteral("one\r\ntwo\nthree"));
    EXPECT_TRUE(text.GetLangString(QStringLiteral("IDD228"), QStringLiteral("Missing")).isEmpty());
    // The number is appended to "Number" to form the key, so 2 reads "Number2=3". A missing key
    // gives 0, which cannot be told from a stored 0.
    EXPECT_EQ(text.GetLangInt(2, QStringLiteral("IDD228")), 3);
    EXPECT_EQ(text.GetLangInt(9, QStringLiteral("IDD228")), 0);

    RecordingMessageBox boxes;
    text.LangMessageBox(64, QStringLiteral("Lines"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    // Message texts skip that conversion, so the box still receives the backslashes as characters.
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("one\\r\\ntwo"));
}

TEST_F(LanguageTextTest, LongTextsAreCutTo259Characters)
{
    m_folder.Write(QStringLiteral("Languages/English.ini"),
                   "[S]\nLong=" + QByteArray(300, 'x') + "\n");
    LanguageText text;
    text.SetLanguage(0, nullptr);
    // 300 characters go in and 259 come out; the rest is dropped without an error.
    EXPECT_EQ(text.GetLangString(QStringLiteral("S"), QStringLiteral("Long")).size(), 259);
}

TEST_F(LanguageTextTest, SetControlTextKeepsTheOwnTextWhenTheKeyIsMissingOrEmpty)
{
    // The controls are children of this stack object, which deletes them at the end of the test.
    QObject owner;
    auto* user = new TextControl(1154, &owner, QStringLiteral("resource user"));
    auto* password = new TextControl(1155, &owner, QStringLiteral("resource password"));
    auto* other = new TextControl(1, &owner, QStringLiteral("resource ok"));
    LanguageText text;
    text.SetLanguage(0, &owner);
    // The four ids cover a filled key, an empty key, a key missing from the section, and an id for
    // which no control exists. The last one must simply do nothing.
    for (int id : {1154, 1155, 1, 4242}) {
        text.SetControlText(id, QStringLiteral("IDD228"));
    }
    EXPECT_EQ(user->m_text, QStringLiteral("User:"));
    EXPECT_EQ(password->m_text, QStringLiteral("resource password"));
    EXPECT_EQ(other->m_text, QStringLiteral("resource ok"));
}

TEST_F(LanguageTextTest, MessageBoxCaptionTextAndOwner)
{
    QObject owner;
    LanguageText text;
    text.SetLanguage(0, &owner);
    RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
    // The box's answer is passed back to the caller unchanged.
    EXPECT_EQ(text.LangMessageBox(64, QStringLiteral("Plain")), MessageBoxSeam::IDCANCEL);
    // There is no "Caption65" and no "Unknown" in the file: the caption falls back to
    // "Information", and the box is still shown, with an empty text.
    EXPECT_EQ(text.LangMessageBox(65, QStringLiteral("Unknown")), MessageBoxSeam::IDCANCEL);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].caption, QStringLiteral("Notice"));
    // Without inserts the place shows as nothing, never as "%s".
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("Done  here"));
    EXPECT_EQ(boxes.Requests()[0].type, 64u);
    EXPECT_EQ(boxes.Requests()[0].owner, &owner);
    EXPECT_EQ(boxes.Requests()[0].textKey, QStringLiteral("Plain"));
    EXPECT_EQ(boxes.Requests()[1].caption, QStringLiteral("Information"));
    EXPECT_TRUE(boxes.Requests()[1].text.isEmpty());

    // An assigned object shows its boxes over the source's owner, in the source's language.
    QObject otherOwner;
    LanguageText copy;
    // The copy first gets a language and an owner of its own, so the checks below fail if the
    // assignment leaves either of them in place.
    copy.SetLanguage(2, &otherOwner);
    copy = text;
    copy.LangMessageBox(64, QStringLiteral("Plain"));
    EXPECT_EQ(boxes.Requests().back().owner, &owner);
    EXPECT_EQ(boxes.Requests().back().langId, 1033);
}

TEST_F(LanguageTextTest, InsertsFillOnlyPercentSPlacesAndEmptyOnesShowAsNothing)
{
    struct Case
    {
        const char* message;
        const char* insert1;
        const char* insert2;
        const char* insert3;
        const char* shown;
    };
    // Inserts go to the %s places from left to right. An empty insert before a filled one shows as
    // nothing, as in "A, , C", and so does the first place when no insert is given. With "A" and
    // "B" only, a third %s stays in the text. Other percent codes are kept, "%%" becomes "%", and
    // inserted text is not scanned again, so an insert "%s%n" appears as it is.
    const Case cases[] = {
        {"Done %s here", "", "x", "y", "Done  here"},
        {"Mode %s has no data", "", "", "", "Mode  has no data"},
        {"%s and %s", "", "B", "", " and B"},
        {"Done %s here", "A", "", "", "Done A here"},
        {"Done %s here", "A", "", "C", "Done A here"},
        {"%s and %s", "A", "B", "", "A and B"},
        {"%s, %s, %s", "A", "B", "C", "A, B, C"},
        {"%s, %s, %s", "A", "", "C", "A, , C"},
        {"%s %n %d %x %s %s %%", "A", "B", "", "A %n %d %x B %s %"},
        {"100%", "A", "", "", "100%"},
        {"%s", "%s%n", "", "", "%s%n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            LanguageText::FormatMessage(QString::fromUtf8(c.message), QString::fromUtf8(c.insert1),
                                        QString::fromUtf8(c.insert2), QString::fromUtf8(c.insert3)),
            QString::fromUtf8(c.shown))
            << c.message << " / " << c.insert1;
    }
}

#include "LanguageTextTest.moc"
