/*
 * Formats in one pass over a UTF-16 format. FormatWide converts the plain runs to UTF-8 and hands
 * each '%' to AppendConversion, which has ParseConversion split the specification into a
 * Conversion and then picks an appender by the conversion character. Numbers go to snprintf with a
 * narrow format rebuilt by NarrowSpec; texts and characters are converted and padded here, because
 * their width counts UTF-16 units and not bytes. The argument list is passed by pointer
 * throughout, so that what one helper consumes stays consumed for the next; arguments must
 * therefore be read strictly in format order.
 */
#include "WideFormat.h"

#include "Utf.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zr {
namespace {

// Chooses the type that va_arg reads for a number. For 's' and 'c' only Short matters: it selects
// narrow text.
enum class Length
{
    None,
    Char,
    Short,
    Long,
    LongLong,
    IntMax,
    Size,
    PtrDiff,
    LongDouble
};

// One parsed specification. A width or precision of -1 means that none was given, and a negative
// precision taken from a '*' argument counts the same, because users test for >= 0. leftAlign
// repeats the '-' flag for AppendPadded, which does not go through printf.
struct Conversion
{
    std::string flags;
    int width = -1;
    int precision = -1;
    bool leftAlign = false;
    Length length = Length::None;
    char conversion = 0;
};

// The range test comes before the cast, which would otherwise cut U+012D down to 0x2D and take it
// for '-'. The terminating zero is in no set, so scanning loops stop at the end of the format.
bool IsAsciiIn(char16_t c, std::string_view set)
{
    return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// Consumes the whole run of digits but caps the value at 1000000 after each step, so that value *
// 10 cannot overflow however many digits follow. Without any digit the result is 0.
int ParseNumber(const char16_t*& p)
{
    long value = 0;
    while (*p >= u'0' && *p <= u'9') {
        value = value * 10 + (*p - u'0');
        if (value > 1000000) {
            value = 1000000;
        }
        ++p;
    }
    return static_cast<int>(value);
}

// Reads flags, width, precision and length after the '%'; p is left on the conversion character.
Conversion ParseConversion(const char16_t*& p, va_list* args)
{
    Conversion spec;
    while (IsAsciiIn(*p, "-+ #0'")) {
        if (*p == u'-') {
            spec.leftAlign = true;
        }
        spec.flags.push_back(static_cast<char>(*p));
        ++p;
    }
    if (*p == u'*') {
        spec.width = va_arg(*args, int);
        // As in printf, a negative width argument means left alignment with the absolute width: -5
        // becomes the flag '-' and width 5. INT32_MIN has no positive counterpart in an int, so it
        // becomes 0.
        if (spec.width < 0) {
            spec.leftAlign = true;
            spec.flags.push_back('-');
            spec.width = spec.width == INT32_MIN ? 0 : -spec.width;
        }
        ++p;
    } else if (*p >= u'0' && *p <= u'9') {
        spec.width = ParseNumber(p);
    }
    if (*p == u'.') {
        ++p;
        if (*p == u'*') {
            spec.precision = va_arg(*args, int);
            ++p;
        } else {
            // A lone '.' has no digits after it and so gives precision 0, as in printf.
            spec.precision = ParseNumber(p);
        }
    }
    struct LengthText
    {
        std::u16string_view text;
        Length length;
    };
    // The first match wins, so "hh" and "ll" must stand before "h" and "l"; otherwise "lld" would
    // be read as 'l' with the conversion character 'l'. "w" counts as Long, which makes %ws take
    // UTF-16 text like %ls.
    static constexpr LengthText kLengths[] = {{u"hh", Length::Char},      {u"ll", Length::LongLong},
                                              {u"h", Length::Short},      {u"l", Length::Long},
                                              {u"w", Length::Long},       {u"j", Length::IntMax},
                                              {u"z", Length::Size},       {u"t", Length::PtrDiff},
                                              {u"L", Length::LongDouble}, {u"q", Length::LongLong}};
    const std::u16string_view rest(p);
    for (const LengthText& entry : kLengths) {
        if (rest.substr(0, entry.text.size()) == entry.text) {
            spec.length = entry.length;
            p += entry.text.size();
            break;
        }
    }
    // A character outside ASCII becomes '\0', like the end of the format, and so reaches the
    // default case of AppendConversion.
    spec.conversion = *p < 0x80 ? static_cast<char>(*p) : '\0';
    return spec;
}

// Rebuilds the specification with '*' already replaced by its value: "%*d" with the argument -5
// becomes "%-5d". The caller gives the length text, which must match the type it reads with
// va_arg.
std::string NarrowSpec(const Conversion& spec, std::string_view lengthText, char conversion)
{
    std::string text(1, '%');
    text += spec.flags;
    if (spec.width >= 0) {
        text += std::to_string(spec.width);
    }
    if (spec.precision >= 0) {
        text.push_back('.');
        text += std::to_string(spec.precision);
    }
    text += lengthText;
    text.push_back(conversion);
    return text;
}

// The narrow format is built here from parsed, validated parts, so it is not a caller's text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class Value>
void AppendPrintf(std::string& out, const std::string& format, Value value)
{
    // Most numbers fit here and need a single call. The result of snprintf leaves out the
    // terminator, so 127 characters still fit and 128 take the longer path.
    char small[128];
    const int needed = std::snprintf(small, sizeof small, format.c_str(), value);
    if (needed < 0) {
        return;
    }
    if (static_cast<size_t>(needed) < sizeof small) {
        out.append(small, static_cast<size_t>(needed));
        return;
    }
    const size_t start = out.size();
    // Makes room for the terminator that snprintf writes; the last resize drops it again, so that
    // no NUL stays in the text.
    out.resize(start + static_cast<size_t>(needed) + 1);
    std::snprintf(out.data() + start, static_cast<size_t>(needed) + 1, format.c_str(), value);
    out.resize(start + static_cast<size_t>(needed));
}
#pragma GCC diagnostic pop

// Pads with spaces only, on the side that leftAlign selects. The caller gives the length in UTF-16
// units: U+00E9 has two UTF-8 bytes but one unit, so width 5 adds four spaces.
void AppendPadded(std::string& out, const Conversion& spec, const std::string& text, size_t units)
{
    const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    const std::string padding(width > units ? width - units : 0, ' ');
    out += spec.leftAlign ? text + padding : padding + text;
}

// Each case pairs a va_arg type with the matching length text. Char and Short read an int, because
// variadic arguments narrower than int are promoted; the "hh" or "h" in the format then narrows
// the value, so 300 with %hhd prints 44.
void AppendSigned(std::string& out, const Conversion& spec, va_list* args)
{
    switch (spec.length) {
    case Length::Long:
        AppendPrintf(out, NarrowSpec(spec, "l", spec.conversion), va_arg(*args, long));
        break;
    case Length::LongLong:
        AppendPrintf(out, NarrowSpec(spec, "ll", spec.conversion), va_arg(*args, long long));
        break;
    case Length::IntMax:
        AppendPrintf(out, NarrowSpec(spec, "j", spec.conversion), va_arg(*args, intmax_t));
        break;
    case Length::Size:
        AppendPrintf(out, NarrowSpec(spec, "z", spec.conversion), va_arg(*args, ssize_t));
        break;
    case Length::PtrDiff:
        AppendPrintf(out, NarrowSpec(spec, "t", spec.conversion), va_arg(*args, ptrdiff_t));
        break;
    case Length::Char:
        AppendPrintf(out, NarrowSpec(spec, "hh", spec.conversion), va_arg(*args, int));
        break;
    case Length::Short:
        AppendPrintf(out, NarrowSpec(spec, "h", spec.conversion), va_arg(*args, int));
        break;
    default:
        AppendPrintf(out, NarrowSpec(spec, "", spec.conversion), va_arg(*args, int));
        break;
    }
}

// The unsigned counterpart of AppendSigned, with the same pairing of type and length text; it also
// serves octal and hexadecimal.
void AppendUnsigned(std::string& out, const Conversion& spec, va_list* args)
{
    switch (spec.length) {
    case Length::Long:
        AppendPrintf(out, NarrowSpec(spec, "l", spec.conversion), va_arg(*args, unsigned long));
        break;
    case Length::LongLong:
        AppendPrintf(out, NarrowSpec(spec, "ll", spec.conversion),
                     va_arg(*args, unsigned long long));
        break;
    case Length::IntMax:
        AppendPrintf(out, NarrowSpec(spec, "j", spec.conversion), va_arg(*args, uintmax_t));
        break;
    case Length::Size:
        AppendPrintf(out, NarrowSpec(spec, "z", spec.conversion), va_arg(*args, size_t));
        break;
    case Length::PtrDiff:
        AppendPrintf(out, NarrowSpec(spec, "t", spec.conversion), va_arg(*args, ptrdiff_t));
        break;
    case Length::Char:
        AppendPrintf(out, NarrowSpec(spec, "hh", spec.conversion), va_arg(*args, unsigned int));
        break;
    case Length::Short:
        AppendPrintf(out, NarrowSpec(spec, "h", spec.conversion), va_arg(*args, unsigned int));
        break;
    default:
        AppendPrintf(out, NarrowSpec(spec, "", spec.conversion), va_arg(*args, unsigned int));
        break;
    }
}

bool AppendWideText(std::string& out, const Conversion& spec, const char16_t* text)
{
    std::u16string_view view = text != nullptr ? std::u16string_view(text) : u"(null)";
    // Precision counts UTF-16 units. A cut just after a high surrogate moves back by one, since
    // half a pair would make the conversion fail: precision 1 on D83D DE00 leaves an empty text.
    if (spec.precision >= 0 && view.size() > static_cast<size_t>(spec.precision)) {
        size_t cut = static_cast<size_t>(spec.precision);
        if (cut > 0 && view[cut - 1] >= 0xD800 && view[cut - 1] <= 0xDBFF) {
            --cut;
        }
        view = view.substr(0, cut);
    }
    std::string utf8;
    if (!Utf16ToUtf8(view, utf8)) {
        return false;
    }
    AppendPadded(out, spec, utf8, view.size());
    return true;
}

void AppendNarrowText(std::string& out, const Conversion& spec, const char* text)
{
    if (text == nullptr) {
        text = "(null)";
    }
    // With a precision, strnlen reads at most that many bytes, so the text then needs no
    // terminator within them. The bytes are copied unchanged.
    const size_t length = spec.precision >= 0 ? strnlen(text, static_cast<size_t>(spec.precision))
                                              : std::strlen(text);
    const std::string bytes(text, length);
    AppendPadded(out, spec, bytes, Utf16Units(bytes));
}

// One unit cannot hold a pair, so any surrogate fails here. The explicit length 1 keeps a zero
// unit as a NUL byte in the output instead of ending the text.
bool AppendWideChar(std::string& out, const Conversion& spec, int unit)
{
    const char16_t text[2] = {static_cast<char16_t>(unit), 0};
    std::string utf8;
    if (!Utf16ToUtf8(std::u16string_view(text, 1), utf8)) {
        return false;
    }
    AppendPadded(out, spec, utf8, 1);
    return true;
}

// One conversion at p (on the character after '%'); false when its text argument is not UTF-16.
bool AppendConversion(std::string& out, const char16_t*& p, va_list* args)
{
    // Kept for the default case, which needs the whole specification after ParseConversion has
    // moved p.
    const char16_t* const start = p;
    const Conversion spec = ParseConversion(p, args);
    const bool narrowText = spec.length == Length::Short;
    switch (spec.conversion) {
    case '%':
        out.push_back('%');
        break;
    case 'd':
    case 'i':
        AppendSigned(out, spec, args);
        break;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        AppendUnsigned(out, spec, args);
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        if (spec.length == Length::LongDouble) {
            AppendPrintf(out, NarrowSpec(spec, "L", spec.conversion), va_arg(*args, long double));
        } else {
            // Other length modifiers are dropped: %lf and %f both read a double.
            AppendPrintf(out, NarrowSpec(spec, "", spec.conversion), va_arg(*args, double));
        }
        break;
    case 'p':
        AppendPrintf(out, NarrowSpec(spec, "", 'p'), va_arg(*args, void*));
        break;
    case 'n':
        // The pointer is consumed though nothing is stored through it; otherwise the conversions
        // that follow would read the wrong arguments.
        static_cast<void>(va_arg(*args, void*));
        break;
    case 's':
        if (narrowText) {
            AppendNarrowText(out, spec, va_arg(*args, const char*));
        } else if (!AppendWideText(out, spec, va_arg(*args, const char16_t*))) {
            return false;
        }
        break;
    case 'S':
        AppendNarrowText(out, spec, va_arg(*args, const char*));
        break;
    case 'c':
        if (narrowText) {
            AppendPadded(out, spec, std::string(1, static_cast<char>(va_arg(*args, int))), 1);
        } else if (!AppendWideChar(out, spec, va_arg(*args, int))) {
            return false;
        }
        break;
    case 'C':
        AppendPadded(out, spec, std::string(1, static_cast<char>(va_arg(*args, int))), 1);
        break;
    default: {
        // Not a conversion: shown as written, consuming no argument (as glibc's printf does).
        std::string literal;
        // The literal runs from the '%' before start up to the unknown character, if there is one.
        // In "%5y" p - start is 1, which gives 1 + 1 + 1 = 3 units; a format that ends after "%5"
        // gives 2.
        const size_t end = *p != 0 ? 1 : 0;
        if (!Utf16ToUtf8(std::u16string_view(start - 1, static_cast<size_t>(p - start) + 1 + end),
                         literal)) {
            return false;
        }
        out += literal;
        break;
    }
    }
    // Steps over the conversion character but not over the terminator, on which the loop in
    // FormatWide has to stop.
    if (*p != 0) {
        ++p;
    }
    return true;
}

} // namespace

// On failure the output keeps what was appended before the faulty part; only a NULL format is
// certain to leave it empty.
bool FormatWide(const char16_t* format, va_list* args, std::string& out)
{
    out.clear();
    if (format == nullptr) {
        return false;
    }
    const char16_t* p = format;
    while (*p != 0) {
        const char16_t* runStart = p;
        while (*p != 0 && *p != u'%') {
            ++p;
        }
        if (p > runStart) {
            // Needs a string of its own because Utf16ToUtf8 clears its output, which would erase
            // the text formatted so far. Splitting at '%' cannot cut a surrogate pair.
            std::string run;
            if (!Utf16ToUtf8(std::u16string_view(runStart, static_cast<size_t>(p - runStart)),
                             run)) {
                return false;
            }
            out += run;
        }
        if (*p == u'%') {
            ++p;
            if (!AppendConversion(out, p, args)) {
                return false;
            }
        }
    }
    return true;
}

// Counts lead bytes and skips continuation bytes; a lead from F0 up starts a code point beyond
// U+FFFF, which takes a pair. The letter a, U+20AC and U+1F600 are 8 bytes and give 1 + 1 + 2 = 4
// units.
size_t Utf16Units(const std::string& utf8)
{
    size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

} // namespace zr
