/*
 * Checks the basic calls of the library: starting and ending it, its version, memory and string
 * copies, and formatted output. The print tests swap the process's standard output for a file
 * while they run, then compare the bytes in that file and the returned count. The last test calls
 * a function compiled as C, to show that both languages see the same size for a header structure.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

extern "C" int CommonHeaderBlockSizeInC(void);

namespace {

using common_test::ReadWholeFile;

// Output of body on standard output, caught through a file under dir.
template <class Body>
std::string CaptureStdout(const QTemporaryDir& dir, Body&& body)
{
    const std::string path = dir.filePath("stdout.txt").toStdString();
    // Text already buffered goes to the real output before the swap, and the flush after body
    // sends its text to the file before descriptor 1 is put back. Mode "w" empties the file, so
    // one folder can serve several captures.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    FILE* target = std::fopen(path.c_str(), "w");
    dup2(fileno(target), STDOUT_FILENO);
    body();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(target);
    return ReadWholeFile(path);
}

TEST(CommonCore, InitIsNotCountedAndFiniEndsIt)
{
    libZR_Common_Fini();
    EXPECT_EQ(libZR_Common_Init(), 0);
    EXPECT_EQ(libZR_Common_Init(), 1);
    // One Fini undoes both Init calls above, so the next Init returns 0 again. The two calls at
    // the end show that a repeated Fini does no harm.
    libZR_Common_Fini();
    EXPECT_EQ(libZR_Common_Init(), 0);
    libZR_Common_Fini();
    libZR_Common_Fini();
}

TEST(CommonCore, VersionTextAndNumber)
{
    // 50397202 is 3 * 16777216 + 1 * 65536 + 18, the same 3, 1 and 18 as in the version text.
    EXPECT_EQ(libZR_Common_VersionNumber(), 50397202u);
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"(3\.1\.18 \((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3]\d \d{4} \d{2}:\d{2}:\d{2}\))"));
    EXPECT_TRUE(form.match(QString::fromUtf8(libZR_Common_Version())).hasMatch())
        << libZR_Common_Version();
}

TEST(CommonCore, ReleaseFunctionsIgnoreNullAndClearThePointer)
{
    ZR_Free(nullptr);
    ZR_Freep(nullptr);
    ZR_Freev(nullptr);

    char* text = ZR_StrDup("abc");
    ZR_Freep(&text);
    EXPECT_EQ(text, nullptr);
    char* empty = nullptr;
    ZR_Freep(&empty);

    // ZR_Freev gets no count, so the null entry marks the end of a list; here it is also the first
    // entry.
    auto** onlyTerminator = static_cast<char**>(ZR_Alloc(sizeof(char*)));
    onlyTerminator[0] = nullptr;
    ZR_Freev(onlyTerminator);

    auto** list = static_cast<char**>(ZR_Alloc(3 * sizeof(char*)));
    list[0] = ZR_StrDup("one");
    list[1] = ZR_StrDup("two");
    list[2] = nullptr;
    ZR_Freev(list);
}

TEST(CommonCore, AllocRefusesNegativeSizes)
{
    EXPECT_EQ(ZR_Alloc(-1), nullptr);
    // A size of zero still gives a pointer that has to be freed, unlike the null for a negative
    // size.
    void* none = ZR_Alloc(0);
    EXPECT_NE(none, nullptr);
    ZR_Free(none);
}

TEST(CommonCore, StringCopies)
{
    EXPECT_EQ(ZR_StrDup(nullptr), nullptr);
    EXPECT_EQ(ZR_StrDupW(nullptr), nullptr);

    const char* narrow = "Wandbild \xE5\xA2\x99";
    char* narrowCopy = ZR_StrDup(narrow);
    ASSERT_NE(narrowCopy, nullptr);
    // Compares the addresses, to show that the copy has its own memory; the next check compares
    // the text.
    EXPECT_NE(narrowCopy, narrow);
    EXPECT_STREQ(narrowCopy, narrow);
    ZR_Free(narrowCopy);

    const char16_t* wide = u"Wand \U0001F600";
    char16_t* wideCopy = ZR_StrDupW(wide);
    ASSERT_NE(wideCopy, nullptr);
    EXPECT_EQ(std::u16string(wideCopy), std::u16string(wide));
    ZR_Free(wideCopy);
}

TEST(CommonCore, PrintfWritesToStandardOutput)
{
    QTemporaryDir dir;
    int narrowCount = 0;
    const std::string narrow =
        CaptureStdout(dir, [&] { narrowCount = ZR_PrintfA("%s=%05.1f|%-3d|", "x", 2.5, 7); });
    EXPECT_EQ(narrow, "x=002.5|7  |");
    EXPECT_EQ(narrowCount, static_cast<int>(narrow.size()));
}

TEST(CommonCore, WidePrintfTakesUtf16TextAndCountsUnits)
{
    QTemporaryDir dir;
    int count = 0;
    const std::string text = CaptureStdout(dir, [&] {
        count = ZR_PrintfW(u"\u00C4 %s|%5s|%-4.2s|%c|%hs|%S|%lld|%x|%%|%n|%.3f", u"w\U0001F600",
                           u"ab", u"xyz", static_cast<int>(u'\u00DF'), "narrow", "N", -5000000000LL,
                           255u, static_cast<void*>(nullptr), 1.0);
    });
    // The expected count adds up field by field, separators included: 6 + 6 + 5 + 2 + 7 + 2 + 12 +
    // 3 + 2 + 1 + 5 = 51. The %n field prints nothing, which leaves two bars side by side.
    EXPECT_EQ(text,
              "\xC3\x84 w\xF0\x9F\x98\x80|   ab|xy  |\xC3\x9F|narrow|N|-5000000000|ff|%||1.000");
    // Units: the emoji takes two.
    EXPECT_EQ(count, 51);

    EXPECT_EQ(ZR_PrintfW(nullptr), -1);
    const char16_t lone[] = {u'%', u's', 0};
    // A high surrogate without its partner has no UTF-8 form, so the whole call fails and prints
    // nothing.
    const char16_t badArgument[] = {0xD800, 0};
    EXPECT_EQ(CaptureStdout(dir, [&] { count = ZR_PrintfW(lone, badArgument); }), "");
    EXPECT_EQ(count, -1);
}

TEST(CommonCore, HeaderCompilesAsCWithTheSameLayout)
{
    EXPECT_EQ(CommonHeaderBlockSizeInC(), 96);
}

} // namespace
