/*
 * Checks ProfileIni against real files in a temporary folder: a test lays down exact bytes, reads
 * or writes through ProfileIni, then compares the returned values or the raw bytes on disk. Raw
 * access goes around ProfileIni, so the tests can tell what is cached or held in a batch from what
 * has reached the file. ProfileIni keeps its cache between calls, so the fixture clears it around
 * each test, and a test clears it again where the answer has to come from disk. Parameterised
 * fixtures repeat one body over integer spellings and file encodings, and the last tests cover
 * batches, threads and failing writes.
 */
#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Splits each 16-bit unit of the text into two bytes in the wanted order, so a character outside
// the basic plane comes out as its two surrogates. No byte order mark is added; callers put one in
// front where the file needs it.
QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

class ProfileIniTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test writes to a folder that
    // could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProfileIni::ClearCache();
    }

    void TearDown() override { ProfileIni::ClearCache(); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Writes the bytes without ProfileIni knowing, which is what lets a test change a file behind
    // its cache. The checks are EXPECT because gtest's ASSERT can't be used in a function that
    // returns a value. The file is closed on return, so the bytes are on disk before the caller
    // goes on.
    QString Put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return PathOf(name);
    }

    // A file that can't be opened gives the same empty result as an empty one, so tests that care
    // whether a file exists ask QFileInfo instead.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

TEST_F(ProfileIniTest, NamesCompareWithoutCaseAndTheFirstMatchCounts)
{
    const QString path = Put("a.ini", "[Main]\n"
                                      "Key=1\n"
                                      "KEY=2\n"
                                      "[MAIN]\n"
                                      "Key=3\n"
                                      "Other=4\n");
    EXPECT_EQ(ProfileIni::GetString(path, "main", "kEy"), "1");
    // Blanks and tabs around the section and key asked for are dropped before the comparison.
    EXPECT_EQ(ProfileIni::GetString(path, "  MaIn\t", " key "), "1");
    // Lookups stop at the first section of a name; its later namesake is shadowed.
    EXPECT_EQ(ProfileIni::GetString(path, "Main", "Other", "none"), "none");
}

// The value starts after the first equals sign, so "equals=a=b" gives "a=b". Blanks go first, then
// a single pair of equal quotes: ""q"" keeps its inner pair, ' sp ' keeps the blanks inside the
// quotes, and a lone or unmatched quote stays as text. A key with nothing after the sign is
// present and gives an empty string, not the default.
TEST_F(ProfileIniTest, ValuesLoseSurroundingBlanksAndOnePairOfMatchingQuotes)
{
    const QString path = Put("v.ini", "[S]\n"
                                      "plain =  a b \t\n"
                                      "\tdouble=\"x y\"\n"
                                      "single = ' sp ' \n"
                                      "mismatched=\"z'\n"
                                      "nested=\"\"q\"\"\n"
                                      "lone=\"\n"
                                      "equals=a=b\n"
                                      "empty=\n");
    const std::vector<std::pair<QString, QString>> cases = {
        {"plain", "a b"},    {"double", "x y"}, {"single", " sp "}, {"mismatched", "\"z'"},
        {"nested", "\"q\""}, {"lone", "\""},    {"equals", "a=b"},  {"empty", ""},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(ProfileIni::GetString(path, "S", key, "default"), expected) << key.toStdString();
    }
}

TEST_F(ProfileIniTest, MissingFileSectionOrKeyGivesTheDefaultWithoutTrailingBlanks)
{
    const QString missing = PathOf("missing.ini");
    // The default loses its blanks at the end but keeps those in front.
    EXPECT_EQ(ProfileIni::GetString(missing, "S", "k", "  def \t "), "  def");
    EXPECT_EQ(ProfileIni::GetInt(missing, "S", "k", 42), 42);
    EXPECT_TRUE(ProfileIni::SectionNames(missing).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));

    // "loose" stands before the first header and so belongs to no section. The comment line and
    // the line without an equals sign are not keys either, even when asked for by their full text.
    const QString path = Put("d.ini", "loose=1\n"
                                      "[S]\n"
                                      ";commented=2\n"
                                      "no equals sign\n"
                                      "present=3\n");
    EXPECT_EQ(ProfileIni::GetString(path, "Nope", "present", "d"), "d");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "absent", "d"), "d");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "loose", "d"), "d");
    EXPECT_EQ(ProfileIni::GetString(path, "S", ";commented", "d"), "d");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "no equals sign", "d"), "d");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "present", "d"), "3");
}

// A buffer size counts the closing zero of a C string, so a size of n leaves n - 1 UTF-16 units:
// kMaxPathBuffer gives 259 and a size of 1 gives nothing. The default is cut in the same way, and
// without a size the value comes back whole.
TEST_F(ProfileIniTest, ResultsAreCutToTheCallersBuffer)
{
    const QString longValue(300, u'v');
    const QString path = PathOf("cut.ini");
    ASSERT_TRUE(ProfileIni::WriteString(path, "S", "long", longValue));
    ASSERT_TRUE(
        ProfileIni::WriteString(path, "S", "emoji", QString::fromUtf8("a\xF0\x9F\x98\x80")));

    EXPECT_EQ(ProfileIni::GetString(path, "S", "long", {}, ProfileIni::kMaxPathBuffer),
              QString(259, u'v'));
    EXPECT_EQ(ProfileIni::GetString(path, "S", "long"), longValue);
    EXPECT_EQ(ProfileIni::GetString(path, "S", "long", {}, 1), "");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "none", longValue, ProfileIni::kMaxPathBuffer),
              QString(259, u'v'));
    // Room for two units would hold "a" and the first half of the emoji's surrogate pair; the half
    // is dropped rather than returned as a broken character.
    EXPECT_EQ(ProfileIni::GetString(path, "S", "emoji", {}, 3), "a");
}

// The value is the raw text put after "v=", so quotes and blanks in it go through the same
// stripping as in a file.
struct IntCase
{
    const char* value;
    int expected;
};

class ProfileIntTest : public ProfileIniTest, public ::testing::WithParamInterface<IntCase>
{};

// The default of 99 tells two outcomes apart: text without a usable number gives 0, while an empty
// value, quoted or not, counts as missing and gives 99. The key-by-key read and the section read
// have to agree, also when the names differ in case and blanks.
TEST_P(ProfileIntTest, ParsesLikeTheWindowsCall)
{
    const QString path = Put("int.ini", QByteArray("[S]\nv=") + GetParam().value + "\n");
    EXPECT_EQ(ProfileIni::GetInt(path, "S", "v", 99), GetParam().expected);
    EXPECT_EQ(ProfileIni::ReadSection(path, "s").GetInt(" V", 99), GetParam().expected);
}

// Digits are read up to the first one that doesn't fit the base, so "12abc" is 12 and "0b2" is 0.
// Too large a number keeps its low 32 bits, read as signed: 4294967295 is -1, 4294967296 is 0, and
// 0xFFFFFFFF1 leaves 0xFFFFFFF1, which is -15.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntTest,
    ::testing::Values(IntCase{"12abc", 12}, IntCase{"abc", 0}, IntCase{"-5", -5}, IntCase{"+7", 7},
                      IntCase{" 7 ", 7}, IntCase{"'42'", 42}, IntCase{"0x1F", 31},
                      IntCase{"0Xff", 255}, IntCase{"-0x10", -16}, IntCase{"0o17", 15},
                      IntCase{"0b101", 5}, IntCase{"0b2", 0}, IntCase{"0x", 0}, IntCase{"-", 0},
                      IntCase{"4294967295", -1}, IntCase{"4294967296", 0},
                      IntCase{"2147483648", std::numeric_limits<int>::min()},
                      IntCase{"0xFFFFFFFF1", -15}, IntCase{"", 99}, IntCase{"\"\"", 99},
                      // Only the first 29 characters are read: the trailing "12" is never seen.
                      IntCase{"0000000000000000000000000000012", 0}));

// A section read at once answers every key as the key-by-key reads do.
TEST_F(ProfileIniTest, ASectionReadGivesWhatTheKeyByKeyReadsGive)
{
    // The file gathers the awkward cases in one place: a repeated key, a comment, a line without
    // an equals sign, quotes with blanks inside, a value longer than the path buffer, an empty
    // value and a second section of the same name.
    const QString path = Put("sect.ini", "[Main]\n"
                                         "Key=1\n"
                                         "KEY=2\n"
                                         ";hidden=3\n"
                                         "no equals sign\n"
                                         "quoted = \" a b \" \n"
                                         "long=" +
                                             QByteArray(300, 'v') +
                                             "\n"
                                             "empty=\n"
                                             "[Other]\n"
                                             "other=4\n"
                                             "[MAIN]\n"
                                             "shadowed=5\n");
    const ProfileIni::SectionValues values = ProfileIni::ReadSection(path, " main\t");
    for (const char* key : {"key", " KEY ", ";hidden", "no equals sign", "quoted", "long", "empty",
                            "other", "shadowed", "absent"}) {
        // Size 2 leaves one character, so the cut is compared on nearly every value and on the
        // default too.
        for (const int buffer : {0, ProfileIni::kMaxPathBuffer, 2}) {
            EXPECT_EQ(values.GetString(key, "def  ", buffer),
                      ProfileIni::GetString(path, "Main", key, "def  ", buffer))
                << key << " " << buffer;
        }
        EXPECT_EQ(values.GetInt(key, 7), ProfileIni::GetInt(path, "Main", key, 7)) << key;
        // KeyNames gives names as the file spells them, so the key asked for is trimmed and
        // compared without case to match what Contains accepts.
        EXPECT_EQ(values.Contains(key), ProfileIni::KeyNames(path, "Main")
                                            .contains(QString(key).trimmed(), Qt::CaseInsensitive))
            << key;
    }
    EXPECT_EQ(values.KeyNames(), ProfileIni::KeyNames(path, "Main"));
    EXPECT_TRUE(ProfileIni::ReadSection(path, "Nope").KeyNames().isEmpty());
    EXPECT_EQ(ProfileIni::ReadSection(PathOf("missing.ini"), "Main").GetString("k", "d"), "d");
}

TEST_F(ProfileIniTest, ASectionReadInsideABatchSeesItsWrites)
{
    const QString path = Put("batch-read.ini", "[S]\nold=1\n");
    ProfileIni::Batch batch;
    ASSERT_TRUE(ProfileIni::WriteString(path, "S", "old", "2"));
    ASSERT_TRUE(ProfileIni::WriteString(path, "S", "new", "3"));
    const ProfileIni::SectionValues values = ProfileIni::ReadSection(path, "S");
    EXPECT_EQ(values.GetInt("old", 0), 2);
    EXPECT_EQ(values.GetInt("new", 0), 3);
    // The batch is still open here: the reads above saw 2 and 3 while the file on disk keeps its
    // old text.
    EXPECT_EQ(Bytes(path), QByteArray("[S]\nold=1\n"));
}

// The first read finds the section but not the key, the second finds no such section; both give
// the default unchanged, negative ones included.
TEST_F(ProfileIniTest, MissingIntegerKeyGivesTheDefault)
{
    const QString path = Put("i.ini", "[S]\nother=1\n");
    EXPECT_EQ(ProfileIni::GetInt(path, "S", "v", -3), -3);
    EXPECT_EQ(ProfileIni::GetInt(path, "T", "v", 8), 8);
}

// "pre" stands before any header and adds no unnamed section. "B" repeats "b" and is left out, and
// "late" is missing because the keys come from the first [Zeta] alone.
TEST_F(ProfileIniTest, NamesComeInFileOrderOnceEachInTheirFirstSpelling)
{
    const QString path = Put("n.ini", "pre=0\n"
                                      "[Zeta]\n"
                                      "b=1\n"
                                      "A=2\n"
                                      "; c=3\n"
                                      "B=4\n"
                                      "[alpha]\n"
                                      "x=5\n"
                                      "[ZETA]\n"
                                      "late=6\n");
    EXPECT_EQ(ProfileIni::SectionNames(path), QStringList({"Zeta", "alpha"}));
    EXPECT_EQ(ProfileIni::KeyNames(path, "zeta"), QStringList({"b", "A"}));
    EXPECT_TRUE(ProfileIni::KeyNames(path, "none").isEmpty());
}

// A replaced line is written anew as name=value in the file's own spelling: the indent, the blanks
// and the "; wide" tail go, but "Width" stays although the caller wrote "WIDTH". A new key goes
// right after the last key line of its section, so "; about Audio" stays next to the header below
// it. A new section goes to the end of the file.
TEST_F(ProfileIniTest, WritesReplaceInPlaceAndAppendNewKeysAndSectionsKeepingOtherLines)
{
    const QString path = Put("w.ini", "; written by hand\n"
                                      "[Screen]\n"
                                      "  Width = 10 ; wide\n"
                                      "garbage line\n"
                                      "Depth=3\n"
                                      "; about Audio\n"
                                      "\n"
                                      "[Audio]\n"
                                      "Volume=5\n");
    ASSERT_TRUE(ProfileIni::WriteString(path, "screen", "WIDTH", "20"));
    ASSERT_TRUE(ProfileIni::WriteInt(path, "SCREEN", "Height", -7));
    ASSERT_TRUE(ProfileIni::WriteString(path, "Network", "Port", "5000"));
    ASSERT_TRUE(ProfileIni::WriteString(path, "Audio", "Mute", "0"));

    EXPECT_EQ(Bytes(path), QByteArray("; written by hand\n"
                                      "[Screen]\n"
                                      "Width=20\n"
                                      "garbage line\n"
                                      "Depth=3\n"
                                      "Height=-7\n"
                                      "; about Audio\n"
                                      "\n"
                                      "[Audio]\n"
                                      "Volume=5\n"
                                      "Mute=0\n"
                                      "[Network]\n"
                                      "Port=5000\n"));
    EXPECT_EQ(ProfileIni::GetInt(path, "screen", "height", 0), -7);
}

// New lines take the CRLF that the file already uses. Its last line has no line ending, so "b=2"
// must get one before "d=4" is added, or the two would run together. "c=3" goes in front of the
// blank line that separates the sections.
TEST_F(ProfileIniTest, KeepsTheFilesLineEndings)
{
    const QString path = Put("crlf.ini", "[S]\r\na=1\r\n\r\n[T]\r\nb=2");
    ASSERT_TRUE(ProfileIni::WriteString(path, "S", "c", "3"));
    ASSERT_TRUE(ProfileIni::WriteString(path, "T", "d", "4"));
    ASSERT_TRUE(ProfileIni::WriteString(path, "U", "e", "5"));
    EXPECT_EQ(Bytes(path),
              QByteArray("[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\nd=4\r\n[U]\r\ne=5\r\n"));
    EXPECT_EQ(ProfileIni::GetString(path, "S", "a"), "1");
}

TEST_F(ProfileIniTest, CreatesANewFileAsUtf8WithoutMark)
{
    const QString path = PathOf("new.ini");
    const QString value = QString::fromUtf8("Grün 简体");
    ASSERT_TRUE(ProfileIni::WriteString(path, "Lang", "Name", value));
    ASSERT_TRUE(ProfileIni::WriteInt(path, "Lang", "Id", 7));
    EXPECT_EQ(Bytes(path), QByteArray("[Lang]\nName=") + value.toUtf8() + "\nId=7\n");
    // Without this the value could come from the cache, and the test would not show that the bytes
    // on disk read back correctly.
    ProfileIni::ClearCache();
    EXPECT_EQ(ProfileIni::GetString(path, "lang", "name"), value);
}

// Each text would change the structure of the file: a line break starts a new line, an equals sign
// ends the key early, a closing bracket ends the section name, and a key that starts with "["
// looks like a header. The write returns false and the file keeps its bytes.
TEST_F(ProfileIniTest, RefusesTextThatWouldReadBackAsOtherLines)
{
    const QByteArray original = "[S]\nk=1\n";
    const QString path = Put("r.ini", original);
    EXPECT_FALSE(ProfileIni::WriteString(path, "S", "k", "2\n[Evil]\nx=1"));
    EXPECT_FALSE(ProfileIni::WriteString(path, "S", "a=b", "1"));
    EXPECT_FALSE(ProfileIni::WriteString(path, "S]x", "a", "1"));
    EXPECT_FALSE(ProfileIni::WriteString(path, "S", "[T", "1"));
    EXPECT_EQ(Bytes(path), original);
}

TEST_F(ProfileIniTest, DeletesKeysAndWholeSections)
{
    const QString path = Put("del.ini", "[A]\n"
                                        "x=1\n"
                                        "y=2\n"
                                        "X=3\n"
                                        "; note\n"
                                        "[B]\n"
                                        "z=4\n"
                                        "\n"
                                        "[C]\n"
                                        "w=5\n"
                                        "[b]\n"
                                        "v=6\n");
    // Both "x=1" and "X=3" have to go. If only the first went, the later duplicate would become
    // the first match and the key would seem to come back with the value 3.
    ASSERT_TRUE(ProfileIni::DeleteKey(path, "a", "x"));
    EXPECT_EQ(ProfileIni::GetString(path, "A", "x", "gone"), "gone");
    // The same holds for sections: [B] and its later namesake [b] both go, along with the blank
    // line inside the first one.
    ASSERT_TRUE(ProfileIni::DeleteSection(path, "b"));
    EXPECT_EQ(Bytes(path), QByteArray("[A]\ny=2\n; note\n[C]\nw=5\n"));
    EXPECT_EQ(ProfileIni::SectionNames(path), QStringList({"A", "C"}));

    // Deleting what isn't there counts as success. It leaves the bytes as they are and doesn't
    // create a missing file.
    const QByteArray before = Bytes(path);
    EXPECT_TRUE(ProfileIni::DeleteKey(path, "A", "absent"));
    EXPECT_TRUE(ProfileIni::DeleteKey(path, "Absent", "y"));
    EXPECT_TRUE(ProfileIni::DeleteSection(path, "Absent"));
    EXPECT_EQ(Bytes(path), before);

    const QString missing = PathOf("missing.ini");
    EXPECT_TRUE(ProfileIni::DeleteKey(missing, "A", "x"));
    EXPECT_TRUE(ProfileIni::DeleteSection(missing, "A"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// One file encoding: the mark that starts the file, empty for none, and the function that turns
// text into the bytes after it. The name becomes part of the test's name.
struct EncodingCase
{
    const char* name;
    QByteArray bom;
    QByteArray (*encode)(const QString&);
};

class ProfileEncodingTest : public ProfileIniTest,
                            public ::testing::WithParamInterface<EncodingCase>
{};

// Builds the expected file by encoding the whole new text once, so a line added in another
// encoding or a lost or doubled mark shows as a byte difference. The section and key names are
// outside ASCII too, so finding them depends on decoding the file correctly.
TEST_P(ProfileEncodingTest, ReadsAndWritesBackInTheFilesEncoding)
{
    const EncodingCase& encoding = GetParam();
    const QString before = QString::fromUtf8("; 注释\r\n[语言]\r\nName = 简体中文\r\n\r\n");
    const QString after =
        QString::fromUtf8("; 注释\r\n[语言]\r\nName=繁體中文\r\nLocale=zh\r\n\r\n[Ünï]\r\nk=é\r\n");
    const QString path = Put("enc.ini", encoding.bom + encoding.encode(before));

    EXPECT_EQ(ProfileIni::GetString(path, QString::fromUtf8("语言"), "name"),
              QString::fromUtf8("简体中文"));
    ASSERT_TRUE(ProfileIni::WriteString(path, QString::fromUtf8("语言"), "Name",
                                        QString::fromUtf8("繁體中文")));
    ASSERT_TRUE(ProfileIni::WriteString(path, QString::fromUtf8("语言"), "Locale", "zh"));
    ASSERT_TRUE(
        ProfileIni::WriteString(path, QString::fromUtf8("Ünï"), "k", QString::fromUtf8("é")));
    EXPECT_EQ(Bytes(path), encoding.bom + encoding.encode(after));
}

// A plain function, because the encode field can't point to a member of QString.
QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

QByteArray Utf16Le(const QString& text)
{
    return Utf16(text, true);
}

QByteArray Utf16Be(const QString& text)
{
    return Utf16(text, false);
}

// gtest accepts only letters, digits and underscores in these names, and they must differ from
// each other.
std::string EncodingName(const ::testing::TestParamInfo<EncodingCase>& param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Encodings, ProfileEncodingTest,
                         ::testing::Values(EncodingCase{"Utf8", {}, Utf8},
                                           EncodingCase{"Utf8Bom", "\xEF\xBB\xBF", Utf8},
                                           EncodingCase{"Utf16LE", "\xFF\xFE", Utf16Le},
                                           EncodingCase{"Utf16BE", "\xFE\xFF", Utf16Be}),
                         EncodingName);

// The mark alone decides the encoding, even with no text after it. There is no line ending to copy
// either, so the new lines end in a plain LF.
TEST_F(ProfileIniTest, MarkOnlyUtf16FileStaysUtf16)
{
    const QString path = Put("bom.ini", "\xFF\xFE");
    EXPECT_TRUE(ProfileIni::SectionNames(path).isEmpty());
    ASSERT_TRUE(ProfileIni::WriteString(path, "S", "k", QString::fromUtf8("中")));
    EXPECT_EQ(Bytes(path), "\xFF\xFE" + Utf16(QString::fromUtf8("[S]\nk=中\n"), true));
}

// The byte E9 followed by "]" is not valid UTF-8, so the file is read one byte per character as
// Latin-1. Names still match without case beyond ASCII, "CAFÉ" finding "Café", and the new "ü" is
// written as the single byte FC. The bytes in the comment come back as they were.
TEST_F(ProfileIniTest, UnmarkedNonUtf8FileKeepsItsBytes)
{
    const QString path = Put("latin.ini", "[Caf\xE9]\r\n"
                                          "Name=Ni\xF1o\r\n"
                                          ";\xA9 \x80\x81\xFF\r\n");
    EXPECT_EQ(ProfileIni::GetString(path, QString::fromUtf8("CAFÉ"), "name"),
              QString::fromUtf8("Niño"));
    ASSERT_TRUE(
        ProfileIni::WriteString(path, QString::fromUtf8("café"), "Other", QString::fromUtf8("ü")));
    EXPECT_EQ(Bytes(path), QByteArray("[Caf\xE9]\r\n"
                                      "Name=Ni\xF1o\r\n"
                                      "Other=\xFC\r\n"
                                      ";\xA9 \x80\x81\xFF\r\n"));
}

TEST_F(ProfileIniTest, OddBytesSurviveARewrite)
{
    QByteArray noise;
    // A fixed start gives the same noise on every run, so a failure can be repeated. The top byte
    // is taken because the low bits of such a generator repeat after a few steps.
    std::uint32_t state = 12345;
    for (int i = 0; i < 65536; ++i) {
        state = state * 1664525U + 1013904223U;
        noise.append(static_cast<char>(state >> 24));
    }
    // The second blob needs its length given, since a C string would end at the first zero byte;
    // 11 counts the ten bytes of text and the closing zero. The third has a UTF-8 mark but a lead
    // byte with nothing following it, and the fourth encodes a lone surrogate, which UTF-8
    // forbids.
    const std::vector<QByteArray> blobs = {
        noise,
        QByteArray("[S]\nk=\0v\0\n", 11) + QByteArray(1 << 20, 'x'),
        "\xEF\xBB\xBF[S]\nk=\xC3\n",
        QByteArray("[S]\nk=\xED\xA0\x80\n"),
    };
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = Put(QString("odd%1.ini").arg(i), blobs[i]);
        ProfileIni::GetString(path, "S", "k");
        ProfileIni::SectionNames(path);
        ASSERT_TRUE(ProfileIni::WriteString(path, "ZzAdded", "key", "value"));
        // The added section goes to the end, so the old content must still stand in front of it
        // byte for byte, whatever it was decoded as.
        EXPECT_TRUE(Bytes(path).startsWith(blobs[i]));
        EXPECT_EQ(ProfileIni::GetString(path, "zzadded", "KEY"), "value");
    }

    // The odd last byte of a cut-off UTF-16 file has no character to live in; it stays last.
    const QString cut = Put("cut16.ini", "\xFF\xFE" + Utf16("[S]\nk=1\n", true) + "A");
    EXPECT_EQ(ProfileIni::GetString(cut, "S", "k"), "1");
    ASSERT_TRUE(ProfileIni::WriteString(cut, "S", "j", "2"));
    EXPECT_EQ(Bytes(cut), "\xFF\xFE" + Utf16("[S]\nk=1\nj=2\n", true) + "A");
}

TEST_F(ProfileIniTest, SeesChangesMadeBehindItsBack)
{
    const QString path = Put("c.ini", "[S]\nk=1\n");
    ASSERT_EQ(ProfileIni::GetString(path, "S", "k"), "1");
    // The new content is one byte longer, so the change can be noticed even if the time stamp
    // stays the same.
    Put("c.ini", "[S]\nk=22\n");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k"), "22");

    // Same size and possibly the same time stamp: only forgetting the cache is sure to see it.
    Put("c.ini", "[S]\nk=33\n");
    ProfileIni::ClearCache();
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k"), "33");

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k", "gone"), "gone");
}

// Writes in a batch are visible to reads at once but reach the disk when the outermost batch
// commits or ends; the end of the inner one saves nothing.
TEST_F(ProfileIniTest, BatchReplacesFilesOnlyWhenTheOutermostBatchEnds)
{
    const QByteArray original = "[Scene]\nName=old\n";
    const QString scene = Put("scene.ini", original);
    const QString fresh = PathOf("fresh.ini");
    {
        ProfileIni::Batch outer;
        {
            ProfileIni::Batch inner;
            ASSERT_TRUE(ProfileIni::WriteString(scene, "Scene", "Name", "new"));
            for (int i = 0; i < 5000; ++i) {
                ASSERT_TRUE(ProfileIni::WriteInt(scene, "Layers", QString("Layer%1").arg(i), i));
            }
            ASSERT_TRUE(ProfileIni::WriteString(fresh, "S", "k", "v"));
            ASSERT_TRUE(ProfileIni::DeleteKey(scene, "Layers", "Layer0"));
        }
        EXPECT_EQ(Bytes(scene), original);
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(ProfileIni::GetString(scene, "scene", "name"), "new");
        EXPECT_EQ(ProfileIni::GetInt(scene, "Layers", "Layer4999", -1), 4999);
        EXPECT_EQ(ProfileIni::GetString(fresh, "S", "k"), "v");

        // Commit writes the files but doesn't close the batch, so the write of "w" after it is
        // held back again until the outer batch goes out of scope.
        EXPECT_TRUE(outer.Commit());
        EXPECT_EQ(ProfileIni::GetString(fresh, "S", "k"), "v");
        EXPECT_EQ(Bytes(fresh), "[S]\nk=v\n");

        ASSERT_TRUE(ProfileIni::WriteString(fresh, "S", "k", "w"));
        EXPECT_EQ(Bytes(fresh), "[S]\nk=v\n");
    }
    EXPECT_EQ(Bytes(fresh), "[S]\nk=w\n");
    ProfileIni::ClearCache();
    // 5000 layers were written and Layer0 was deleted in the same batch, which leaves 4999.
    EXPECT_EQ(ProfileIni::KeyNames(scene, "Layers").size(), 4999);
    EXPECT_EQ(ProfileIni::GetString(scene, "Layers", "Layer0", "deleted"), "deleted");
    EXPECT_EQ(ProfileIni::GetInt(scene, "Layers", "Layer1234", -1), 1234);
}

// For each t one thread writes inside a batch and another writes directly, eight threads on one
// file. A save that started from an outdated copy would drop another thread's keys. Key names
// differ between threads, so each section must end with 4 * 40 = 160 keys.
TEST_F(ProfileIniTest, ConcurrentWritersLoseNoUpdate)
{
    const QString path = PathOf("threads.ini");
    constexpr int kThreads = 4;
    constexpr int kKeys = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&path, t] {
            const ProfileIni::Batch batch;
            for (int k = 0; k < kKeys; ++k) {
                const QString key = QString("t%1k%2").arg(t).arg(k);
                ProfileIni::WriteInt(path, "S", key, k);
                ProfileIni::GetInt(path, "S", key, -1);
            }
        });
        threads.emplace_back([&path, t] {
            for (int k = 0; k < kKeys; ++k) {
                ProfileIni::WriteInt(path, "Direct", QString("t%1k%2").arg(t).arg(k), k);
                ProfileIni::SectionNames(path);
            }
        });
    }
    // The threads hold a reference to path, so they have to finish before it goes away; after that
    // the counts are read from disk.
    for (std::thread& thread : threads) {
        thread.join();
    }
    ProfileIni::ClearCache();
    EXPECT_EQ(ProfileIni::KeyNames(path, "S").size(), kThreads * kKeys);
    EXPECT_EQ(ProfileIni::KeyNames(path, "Direct").size(), kThreads * kKeys);
}

// Makes writes past a few bytes fail, as a full disk would.
class FileSizeLimit
{
public:
    // SIGXFSZ would by default end the process at the first write past the limit; with it ignored,
    // the write fails with an error that the code under test can handle. Just the soft limit is
    // lowered, so that the destructor may raise it again without special rights. The limit holds
    // for the whole process, so keep its scope small.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set; a test should then stop, since its writes would
    // succeed.
    bool Active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// The value of 8192 characters can't fit into 1024 bytes. Outside a batch the write itself reports
// that; inside one the writes return true and Commit reports the failure. Afterwards neither the
// file nor later reads may show the new values, and no partly written file may be left in the
// folder.
TEST_F(ProfileIniTest, FailedWriteLeavesTheOldFileAndValue)
{
    const QByteArray original = "[S]\nk=old\n";
    const QString path = Put("full.ini", original);
    ASSERT_EQ(ProfileIni::GetString(path, "S", "k"), "old");
    const QString huge(8192, u'h');
    {
        // Declared outside the batch so that the limit is still in force when the batch ends.
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(ProfileIni::WriteString(path, "S", "k", huge));
        {
            ProfileIni::Batch batch;
            EXPECT_TRUE(ProfileIni::WriteString(path, "S", "k", huge));
            EXPECT_TRUE(ProfileIni::WriteString(path, "S", "k2", "x"));
            EXPECT_FALSE(batch.Commit());
        }
    }
    EXPECT_EQ(Bytes(path), original);
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k"), "old");
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k2", "none"), "none");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"full.ini"}));
}

// Unlike a full disk, a missing folder is reported by the write itself even inside a batch, so the
// caller doesn't have to wait for the commit to learn of it.
TEST_F(ProfileIniTest, MissingFolderIsNotCreated)
{
    const QString path = PathOf("no/such/folder/x.ini");
    EXPECT_FALSE(ProfileIni::WriteString(path, "S", "k", "v"));
    {
        const ProfileIni::Batch batch;
        EXPECT_FALSE(ProfileIni::WriteString(path, "S", "k", "v"));
    }
    EXPECT_FALSE(QFileInfo::exists(PathOf("no")));
    EXPECT_EQ(ProfileIni::GetString(path, "S", "k", "d"), "d");
}

} // namespace
