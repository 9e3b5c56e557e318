#pragma once

#include "ZR_CommonCore.h"

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace zr {

// The text of one record, built on the stack and moved to the heap only for long messages.
class RecordBuffer
{
public:
    RecordBuffer() = default;
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;

    void Append(std::string_view text)
    {
        if (m_capacity - m_size < text.size()) {
            Grow(text.size());
        }
        std::memcpy(m_data + m_size, text.data(), text.size());
        m_size += text.size();
    }
    void AppendFormatted(const char* format, va_list args) ZR_PRINTF_LIKE(2, 0);

    const char* Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    void Grow(size_t extra);

    char m_stack[1024];
    std::string m_heap;
    char* m_data = m_stack;
    size_t m_size = 0;
    size_t m_capacity = sizeof m_stack;
};

// "Error", "Critical", "Warning", "Notice", "Information", "Debug", else "Unknown".
const char* LevelName(int level);

// "\033[1;NNm" with the level's colour code, and the sequence that ends it.
void AppendColour(RecordBuffer& record, int level);
inline constexpr std::string_view kColourReset = "\033[0m";

// "module.Level: " or "Level: " in plain format, "module: " in colour (the level shows by colour).
void AppendHeader(RecordBuffer& record, bool colour, const char* module, int level);

// The time prefixes of the time formats 1 to 5. The calendar forms are made once per second.
class TimePrefix
{
public:
    TimePrefix();

    void Append(RecordBuffer& record, int timeFormat);

private:
    struct Cached
    {
        time_t second = -1;
        char text[40] = {};
        size_t length = 0;
    };

    void AppendElapsed(RecordBuffer& record) const;
    void AppendCalendar(RecordBuffer& record, int timeFormat);

    timespec m_base{};
    Cached m_cached[4];
};

} // namespace zr
