/*
 * Copies texts and lists of texts into memory from ZR_Alloc, narrow or as UTF-16. The single-text
 * functions end in CopyToLibraryMemory, and NewTextArray builds its elements through them by way
 * of the NewElement overloads. A list is returned complete or not at all.
 */
#include "ReturnedText.h"

#include "Utf.h"
#include "ZR_CommonCore.h"

#include <cstring>
#include <limits>

namespace zr {
namespace {

template <class Char>
Char* CopyToLibraryMemory(const Char* text, size_t length)
{
    // ZR_Alloc takes an int, so the byte count with its terminator must fit one. For char16_t the
    // length must stay below 1073741823, which makes at most 2147483646 bytes.
    if (length >= std::numeric_limits<int>::max() / sizeof(Char)) {
        return nullptr;
    }
    auto* copy = static_cast<Char*>(ZR_Alloc(static_cast<int>((length + 1) * sizeof(Char))));
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, text, length * sizeof(Char));
    copy[length] = Char(0);
    return copy;
}

// The unnamed pointer carries no value; its type alone picks the overload for NewTextArray.
char* NewElement(const std::string& utf8, char*)
{
    return NewText(utf8);
}

char16_t* NewElement(const std::string& utf8, char16_t*)
{
    // Sanitizing first keeps one malformed text from failing the conversion and with it the whole
    // list.
    return NewUtf16Text(SanitizedUtf8(utf8));
}

} // namespace

char* NewText(std::string_view text)
{
    return CopyToLibraryMemory(text.data(), text.size());
}

char16_t* NewText(std::u16string_view text)
{
    return CopyToLibraryMemory(text.data(), text.size());
}

char16_t* NewUtf16Text(std::string_view utf8)
{
    std::u16string wide;
    if (!Utf8ToUtf16(utf8, wide)) {
        return nullptr;
    }
    return NewText(std::u16string_view(wide));
}

template <class Char>
Char** NewTextArray(const std::vector<std::string>& utf8Texts)
{
    const size_t slots = utf8Texts.size() + 1;
    if (slots >= std::numeric_limits<int>::max() / sizeof(Char*)) {
        return nullptr;
    }
    auto** array = static_cast<Char**>(ZR_Alloc(static_cast<int>(slots * sizeof(Char*))));
    if (array == nullptr) {
        return nullptr;
    }
    // Filling with null first ends the array at the first missing element, so ZR_Freev can release
    // a partly built one.
    for (size_t i = 0; i < slots; ++i) {
        array[i] = nullptr;
    }
    for (size_t i = 0; i < utf8Texts.size(); ++i) {
        array[i] = NewElement(utf8Texts[i], static_cast<Char*>(nullptr));
        if (array[i] == nullptr) {
            ZR_Freev(array);
            return nullptr;
        }
    }
    return array;
}

// The template's body is visible in this source alone, so the two forms that other sources link to
// are instantiated here.
template char** NewTextArray<char>(const std::vector<std::string>&);
template char16_t** NewTextArray<char16_t>(const std::vector<std::string>&);

} // namespace zr
