#include "TextConversion.h"

#include "ZR_JSON.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>

namespace zrjson {

namespace {

const char* IconvName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        break;
    case Encoding::Utf16:
        return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? "UTF-16LE" : "UTF-16BE";
    case Encoding::Locale:
        return nl_langinfo(CODESET);
    }
    return "UTF-8";
}

std::size_t UnitSize(Encoding encoding)
{
    return encoding == Encoding::Utf16 ? 2 : 1;
}

std::size_t ByteLength(const void* text, std::size_t unitSize)
{
    const auto* bytes = static_cast<const unsigned char*>(text);
    std::size_t length = 0;
    while (std::memcmp(bytes + length, "\0\0", unitSize) != 0) {
        length += unitSize;
    }
    return length;
}

// An output block that iconv fills, with room kept for the terminator.
class OutputBlock
{
public:
    OutputBlock(std::size_t capacity, std::size_t unitSize)
        : m_start(static_cast<char*>(ZR_JSON_Alloc(capacity + unitSize))), m_capacity(capacity),
          m_unitSize(unitSize), m_cursor(m_start), m_left(m_start != nullptr ? capacity : 0)
    {}
    OutputBlock(const OutputBlock&) = delete;
    OutputBlock& operator=(const OutputBlock&) = delete;
    ~OutputBlock() { ZR_JSON_Free(m_start); }

    bool Valid() const { return m_start != nullptr; }
    char** Cursor() { return &m_cursor; }
    std::size_t* Left() { return &m_left; }

    bool Grow()
    {
        const std::size_t used = static_cast<std::size_t>(m_cursor - m_start);
        const std::size_t capacity = m_capacity * 2;
        auto* start = static_cast<char*>(ZR_JSON_Alloc(capacity + m_unitSize));
        if (start == nullptr) {
            return false;
        }
        std::memcpy(start, m_start, used);
        ZR_JSON_Free(m_start);
        m_start = start;
        m_capacity = capacity;
        m_cursor = start + used;
        m_left = capacity - used;
        return true;
    }

    ConvertedText Finish()
    {
        std::memset(m_cursor, 0, m_unitSize);
        const ConvertedText text{m_start,
                                 static_cast<std::size_t>(m_cursor - m_start) / m_unitSize};
        m_start = nullptr;
        return text;
    }

private:
    char* m_start;
    std::size_t m_capacity;
    std::size_t m_unitSize;
    char* m_cursor;
    std::size_t m_left;
};

ConvertedText Transcode(Encoding from, Encoding to, const void* text)
{
    iconv_t converter = iconv_open(IconvName(to), IconvName(from));
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {nullptr, 0};
    }
    std::size_t inputLeft = ByteLength(text, UnitSize(from));
    char* input = static_cast<char*>(const_cast<void*>(text));
    OutputBlock output(inputLeft * 2 + 16, UnitSize(to));
    bool converted = output.Valid();
    // The second pass with no input writes what a stateful encoding still owes (a shift back).
    for (int pass = 0; converted && pass < 2;) {
        const std::size_t result =
            pass == 0 ? iconv(converter, &input, &inputLeft, output.Cursor(), output.Left())
                      : iconv(converter, nullptr, nullptr, output.Cursor(), output.Left());
        if (result != static_cast<std::size_t>(-1)) {
            ++pass;
        } else {
            converted = errno == E2BIG && output.Grow();
        }
    }
    iconv_close(converter);
    return converted ? output.Finish() : ConvertedText{nullptr, 0};
}

} // namespace

ConvertedText ConvertText(Encoding from, Encoding to, const void* text)
{
    if (text == nullptr) {
        return {nullptr, 0};
    }
    const bool throughUtf16 = from != Encoding::Utf16 && to != Encoding::Utf16 &&
                              (from == Encoding::Locale || to == Encoding::Locale);
    if (!throughUtf16) {
        return Transcode(from, to, text);
    }
    const ConvertedText utf16 = Transcode(from, Encoding::Utf16, text);
    if (utf16.units == nullptr) {
        return utf16;
    }
    const ConvertedText result = Transcode(Encoding::Utf16, to, utf16.units);
    ZR_JSON_Free(utf16.units);
    return result;
}

void* CopyUnits(const void* units, std::size_t count, std::size_t unitSize)
{
    if (units == nullptr) {
        return nullptr;
    }
    const std::size_t bytes = (count + 1) * unitSize;
    void* copy = ZR_JSON_Alloc(bytes);
    if (copy != nullptr) {
        std::memcpy(copy, units, bytes);
    }
    return copy;
}

} // namespace zrjson
