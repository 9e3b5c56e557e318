/*
 * Checks how the three ZR string classes convert between UTF-16, UTF-8 and the encoding of the
 * current locale, and how they own their buffers. Text that cannot be converted is expected to
 * give a null pointer and size 0, which is distinct from an empty string. The locale tests hold a
 * LocaleScope while they convert, because the same bytes give different results under different
 * locales.
 */
#include "JsonTestSupport.h"
#include "ZR_AnsiString.h"
#include "ZR_Utf16String.h"
#include "ZR_Utf8String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using json_test::LocaleScope;

std::u16string Units(const ZR::Utf16String& text)
{
    // Building a std::u16string from a null pointer is undefined, so a refused text becomes a
    // marker that fails the comparison instead.
    return text.c_str() != nullptr ? std::u16string(text.c_str(), text.size()) : u"(null)";
}

TEST(JsonStrings, Utf8FromUtf16)
{
    const ZR::Utf8String acute(u"\u00E9");
    EXPECT_EQ(acute.size(), 2u);
    EXPECT_STREQ(acute.c_str(), "\xC3\xA9");
    EXPECT_STREQ(ZR::Utf8String(u"a\U0001F600").c_str(), "a\xF0\x9F\x98\x80");

    // A high surrogate with no low surrogate after it has no UTF-8 form. The valid 'a' before it
    // shows that the whole text is refused, not cut short.
    const char16_t loneSurrogate[] = {u'a', 0xD800, 0};
    const ZR::Utf8String refused(loneSurrogate);
    EXPECT_EQ(refused.c_str(), nullptr);
    EXPECT_EQ(refused.size(), 0u);
    EXPECT_EQ(ZR::Utf8String(static_cast<const char16_t*>(nullptr)).c_str(), nullptr);
    EXPECT_STREQ(ZR::Utf8String(u"").c_str(), "");
}

TEST(JsonStrings, Utf16FromUtf8)
{
    const ZR::Utf16String text("\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Units(text), u"\u00E9\U0001F600");
    // U+00E9 takes one unit and U+1F600 a surrogate pair, so 1 + 2 = 3.
    EXPECT_EQ(text.size(), 3u);
    EXPECT_EQ(Units(ZR::Utf16String(ZR::Utf8String(u"abc"))), u"abc");
    // In order: a byte UTF-8 never uses, an overlong zero, an encoded surrogate, a truncated
    // sequence, and 0x110000, just above the last code point 0x10FFFF.
    for (const char* invalid :
         {"\xFF", "\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80"}) {
        const ZR::Utf16String refused(invalid);
        EXPECT_EQ(refused.c_str(), nullptr);
        EXPECT_EQ(refused.size(), 0u);
    }
}

TEST(JsonStrings, SystemTextFollowsTheLocalesEncoding)
{
    {
        const LocaleScope utf8("C.UTF-8");
        ASSERT_TRUE(utf8.Valid());
        EXPECT_STREQ(ZR::AnsiString("caf\xC3\xA9").c_str(), "caf\xC3\xA9");
        EXPECT_STREQ(ZR::Utf8String("caf\xC3\xA9").c_str(), "caf\xC3\xA9");
        EXPECT_EQ(ZR::Utf8String("\xC3").c_str(), nullptr);
        EXPECT_EQ(ZR::AnsiString("\xED\xA0\x80").c_str(), nullptr);
    }
    {
        const LocaleScope ascii("C");
        ASSERT_TRUE(ascii.Valid());
        const ZR::AnsiString plain(ZR::Utf8String(u"plain"));
        EXPECT_STREQ(plain.c_str(), "plain");
        EXPECT_EQ(plain.size(), 5u);
        EXPECT_EQ(ZR::AnsiString("caf\xC3\xA9").c_str(), nullptr);
        EXPECT_EQ(ZR::Utf8String("caf\xE9").c_str(), nullptr);
    }
}

TEST(JsonStrings, SingleByteLocale)
{
    const LocaleScope latin1("en_US.ISO-8859-1");
    if (!latin1.Valid()) {
        GTEST_SKIP() << "the locale en_US.ISO-8859-1 is not installed";
    }
    // AnsiString reads its char input as UTF-8 and stores locale text, while Utf8String reads char
    // input as locale text: C3 A9 becomes the single byte E9 here and back again below.
    const ZR::AnsiString text("caf\xC3\xA9");
    EXPECT_STREQ(text.c_str(), "caf\xE9");
    EXPECT_EQ(text.size(), 4u);
    EXPECT_STREQ(ZR::Utf8String("caf\xE9").c_str(), "caf\xC3\xA9");
    // The euro sign has no place in ISO-8859-1.
    EXPECT_EQ(ZR::AnsiString("\xE2\x82\xAC").c_str(), nullptr);
}

int g_released = 0;

void CountRelease(void* text)
{
    ++g_released;
    ZR_JSON_Free(text);
}

TEST(JsonStrings, AdoptedTextAndCopiesAreReleasedOnce)
{
    g_released = 0;
    auto* buffer = static_cast<char*>(ZR_JSON_Alloc(4));
    std::memcpy(buffer, "abc", 4);
    {
        const ZR::Utf8String adopted(buffer, CountRelease);
        EXPECT_EQ(adopted.size(), 3u);
        ZR::Utf8String copy(adopted);
        EXPECT_NE(copy.c_str(), adopted.c_str());
        EXPECT_STREQ(copy.c_str(), "abc");
        copy = ZR::Utf8String(u"other");
        // Going through a reference makes this a self-assignment, which must not release the text
        // before copying it.
        const ZR::Utf8String& itself = copy;
        copy = itself;
        EXPECT_STREQ(copy.c_str(), "other");
    }
    // Only the adopted buffer may reach CountRelease. A copy that shared the pointer or took over
    // the callback would raise the count to 2.
    EXPECT_EQ(g_released, 1);
    EXPECT_EQ(ZR::Utf8String(nullptr, CountRelease).size(), 0u);

    ZR::Utf16String wide("wide");
    ZR::Utf16String wideCopy(wide);
    wideCopy = ZR::Utf16String("\xFF");
    EXPECT_EQ(wideCopy.c_str(), nullptr);
    EXPECT_EQ(Units(wide), u"wide");
    ZR::AnsiString narrow("narrow");
    ZR::AnsiString narrowCopy(narrow);
    narrow = narrowCopy;
    EXPECT_STREQ(narrow.c_str(), "narrow");
}

} // namespace
