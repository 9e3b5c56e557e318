#include "ProfileIni.h"
#include "Utf8Repair.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SequenceCase
{
    const char* name;
    QByteArray bytes;
    qsizetype multiByte;
    qsizetype damaged;
    const char16_t* text;
};

class Utf8RepairTest : public testing::TestWithParam<SequenceCase>
{};

// Each maximal part of a sequence that cannot be completed is one damaged sequence and one
// U+FFFD; the byte that ends it starts the next sequence.
TEST_P(Utf8RepairTest, CountsAndDecodesEachDamagedSequenceAsOneReplacement)
{
    const SequenceCase& row = GetParam();
    const Utf8Repair::Census census = Utf8Repair::Count(row.bytes);
    EXPECT_EQ(census.multiByte, row.multiByte);
    EXPECT_EQ(census.damaged, row.damaged);
    EXPECT_EQ(Utf8Repair::Decode(row.bytes), QString::fromUtf16(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8RepairTest,
    testing::Values(SequenceCase{"Valid", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", 3, 0,
                                 u"a\u00E9\u4E2D\U0001F600"},
                    SequenceCase{"CutThreeByteBeforeAscii",
                                 "\xE6\x8F"
                                 "A",
                                 0, 1, u"\uFFFDA"},
                    SequenceCase{"CutFourByteAtEnd", "x\xF0\x9F\x98", 0, 1, u"x\uFFFD"},
                    SequenceCase{"LeadBeforeLead", "\xE7\xA4\xE6\x96\x87", 1, 1, u"\uFFFD\u6587"},
                    SequenceCase{"StrayContinuations", "\x80\xBF", 0, 2, u"\uFFFD\uFFFD"},
                    SequenceCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", 0, 5,
                                 u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    SequenceCase{"Surrogate", "\xED\xA0\x80", 0, 3, u"\uFFFD\uFFFD\uFFFD"},
                    SequenceCase{"BeyondUnicode", "\xF4\x90\x80\x80\xF5", 0, 5,
                                 u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    SequenceCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", 1, 0, u"\U0010FFFF"}),
    [](const testing::TestParamInfo<SequenceCase>& row) { return std::string(row.param.name); });

struct DecodingCase
{
    const char* name;
    QByteArray file;
    // One key read, by its UTF-8 names, and the text it must give.
    const char* section;
    const char* key;
    const char16_t* value;
    // One key written, and the whole file afterwards.
    const char* writeSection;
    const char* writeKey;
    const char* writeValue;
    QByteArray written;
};

class IniDecodingTest : public testing::TestWithParam<DecodingCase>
{
protected:
    void SetUp() override { ProfileIni::ClearCache(); }
    void TearDown() override { ProfileIni::ClearCache(); }

    QTemporaryDir m_dir;
};

// A damaged sequence garbles only itself, a file of another encoding still reads as Latin-1, and
// a write gives back every line it did not change byte for byte.
TEST_P(IniDecodingTest, ReadsTheTextAndWritesBackTheBytes)
{
    const DecodingCase& row = GetParam();
    const QString path = m_dir.filePath("lang.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(row.file), row.file.size());
    }
    EXPECT_EQ(ProfileIni::GetString(path, QString::fromUtf8(row.section),
                                    QString::fromUtf8(row.key), "<missing>"),
              QString::fromUtf16(row.value));
    ASSERT_TRUE(ProfileIni::WriteString(path, QString::fromUtf8(row.writeSection),
                                        QString::fromUtf8(row.writeKey),
                                        QString::fromUtf8(row.writeValue)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), row.written);
    ProfileIni::ClearCache();
    EXPECT_EQ(ProfileIni::GetString(path, QString::fromUtf8(row.writeSection),
                                    QString::fromUtf8(row.writeKey)),
              QString::fromUtf8(row.writeValue));
}

// The language file of the login and the quit box: "Usér:" and "提示" ("prompt").
const QByteArray kLanguage = "[IDD228]\r\n1154=Us\xC3\xA9r:\r\n[MessageBox]\r\n"
                             "QuitTitle=\xE6\x8F\x90\xE7\xA4\xBA\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, IniDecodingTest,
    testing::Values(
        DecodingCase{"ValidUtf8", kLanguage, "MessageBox", "QuitTitle", u"\u63D0\u793A", "IDD228",
                     "Title", "登录",
                     "[IDD228]\r\n1154=Us\xC3\xA9r:\r\nTitle=\xE7\x99\xBB\xE5\xBD\x95\r\n"
                     "[MessageBox]\r\nQuitTitle=\xE6\x8F\x90\xE7\xA4\xBA\r\n"},
        // The quit box's title lost its last byte: only that character is garbled.
        DecodingCase{"Utf8CutInTheMiddle",
                     "[IDD228]\r\n1154=Us\xC3\xA9r:\r\n[MessageBox]\r\n"
                     "QuitTitle=\xE6\x8F\x90\xE7\xA4\r\nQuitText=\xE9\x80\x80\xE5\x87\xBA?\r\n",
                     "IDD228", "1154", u"Us\u00E9r:", "MessageBox", "QuitText", "退出",
                     "[IDD228]\r\n1154=Us\xC3\xA9r:\r\n[MessageBox]\r\n"
                     "QuitTitle=\xE6\x8F\x90\xE7\xA4\r\nQuitText=\xE9\x80\x80\xE5\x87\xBA\r\n"},
        DecodingCase{"Utf8CutInTheMiddleReadsTheDamage",
                     "[MessageBox]\r\nQuitTitle=\xE6\x8F\x90\xE7\xA4\r\nQuitText=\xE9\x80\x80\r\n",
                     "MessageBox", "QuitTitle", u"\u63D0\uFFFD", "MessageBox", "QuitTitle", "提示",
                     "[MessageBox]\r\nQuitTitle=\xE6\x8F\x90\xE7\xA4\xBA\r\n"
                     "QuitText=\xE9\x80\x80\r\n"},
        // Cut at the end, in the last character: the cut line keeps its bytes and gets a break.
        DecodingCase{"Utf8CutAtTheEnd",
                     "[S]\nName=\xE4\xB8\xAD\xE6\x96\x87\nLast=\xE4\xB8\xAD\xE6\x96", "S", "Last",
                     u"\u4E2D\uFFFD", "T", "k", "é",
                     "[S]\nName=\xE4\xB8\xAD\xE6\x96\x87\nLast=\xE4\xB8\xAD\xE6\x96\n"
                     "[T]\nk=\xC3\xA9\n"},
        DecodingCase{"MarkedUtf8WithADamagedByte", "\xEF\xBB\xBF[S]\nk=\xC3\xA9\xC3\n", "S", "k",
                     u"\u00E9\uFFFD", "S", "j", "ü",
                     "\xEF\xBB\xBF[S]\nk=\xC3\xA9\xC3\nj=\xC3\xBC\n"},
        // A French Windows file: "É»" happens to be valid UTF-8, the other high bytes are not.
        DecodingCase{"Latin1", "[Caf\xE9]\r\nTitre=\xAB\xC9T\xC9\xBB\r\n;\xA9 \x80\xFF\r\n", "Café",
                     "Titre", u"\u00AB\u00C9T\u00C9\u00BB", "Café", "Autre", "ü",
                     "[Caf\xE9]\r\nTitre=\xAB\xC9T\xC9\xBB\r\nAutre=\xFC\r\n;\xA9 \x80\xFF\r\n"},
        // Chinese in the Windows code page of the region ("中文"): no valid UTF-8 at all; its
        // bytes read one character each and stay.
        DecodingCase{"LegacyDoubleByte", "[S]\nName=\xD6\xD0\xCE\xC4\n", "S", "Name",
                     u"\u00D6\u00D0\u00CE\u00C4", "S", "k", "v",
                     "[S]\nName=\xD6\xD0\xCE\xC4\nk=v\n"}),
    [](const testing::TestParamInfo<DecodingCase>& row) { return std::string(row.param.name); });

} // namespace
