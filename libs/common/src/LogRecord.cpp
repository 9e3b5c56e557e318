/*
 * Builds the text of a log record from a colour sequence, a time prefix, a header and the
 * printf-style message, all appended to a RecordBuffer. The buffer starts on its inline 1024 bytes
 * and moves to the heap when these run out. TimePrefix keeps a base time and one cached text per
 * calendar format. AppendCalendar changes that cache, so calls on one object must not overlap.
 */
#include "LogRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace zr {
namespace {

struct LevelStyle
{
    const char* name;
    const char* colour;
};

constexpr LevelStyle kLevels[] = {
    {"Unknown", "37"}, {"Error", "31"},       {"Critical", "31"}, {"Warning", "33"},
    {"Notice", "32"},  {"Information", "34"}, {"Debug", "35"},
};

const LevelStyle& StyleOf(int level)
{
    // The level is the index into kLevels: 1 to 6 are known, while 0, 7 or -1 fall back to entry
    // 0, "Unknown".
    const bool known = level >= 1 && level < static_cast<int>(std::size(kLevels));
    return kLevels[known ? level : 0];
}

// Writes value in decimal, right-aligned in at least width characters padded with pad.
size_t FormatDecimal(char* out, long long value, int width, char pad)
{
    char digits[24];
    size_t count = 0;
    // Subtracting from 0 in unsigned arithmetic also gives the right magnitude for the smallest
    // long long, whose plain negation would overflow.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        digits[count++] = '-';
    }
    size_t length = 0;
    // The digits were collected backwards, so padding goes out first: 1234 with width 6 and pad
    // '0' gives "00" and then "1234".
    for (size_t i = count; i < static_cast<size_t>(width); ++i) {
        out[length++] = pad;
    }
    while (count > 0) {
        out[length++] = digits[--count];
    }
    return length;
}

} // namespace

void RecordBuffer::Grow(size_t extra)
{
    // With 1000 of 1024 bytes used and 2000 more needed, the larger of 2048 and 3000 is taken.
    const size_t capacity = std::max(m_capacity * 2, m_size + extra);
    // The first move copies the stack bytes; later ones rely on resize keeping the text. m_data is
    // set again below because resize can reallocate.
    if (m_data == m_stack) {
        m_heap.assign(m_stack, m_size);
    }
    m_heap.resize(capacity);
    m_data = m_heap.data();
    m_capacity = capacity;
}

void RecordBuffer::AppendFormatted(const char* format, va_list args)
{
    va_list first;
    va_copy(first, args);
    // An argument list can be walked only once, so each vsnprintf call gets its own copy. This
    // first call also measures the text.
    const int needed = std::vsnprintf(m_data + m_size, m_capacity - m_size, format, first);
    va_end(first);
    if (needed < 0) {
        return;
    }
    const auto length = static_cast<size_t>(needed);
    // vsnprintf needs a byte for the terminating zero: with 24 bytes free, a text of 24 does not
    // fit and is written again after growing. The zero is not counted in m_size.
    if (length >= m_capacity - m_size) {
        Grow(length + 1);
        va_list second;
        va_copy(second, args);
        std::vsnprintf(m_data + m_size, m_capacity - m_size, format, second);
        va_end(second);
    }
    m_size += length;
}

const char* LevelName(int level)
{
    return StyleOf(level).name;
}

void AppendColour(RecordBuffer& record, int level)
{
    record.Append("\033[1;");
    record.Append(StyleOf(level).colour);
    record.Append("m");
}

void AppendHeader(RecordBuffer& record, bool colour, const char* module, int level)
{
    if (module != nullptr) {
        record.Append(module);
        if (!colour) {
            record.Append(".");
            record.Append(LevelName(level));
        }
    } else {
        record.Append(LevelName(level));
    }
    record.Append(": ");
}

TimePrefix::TimePrefix()
{
    clock_gettime(CLOCK_MONOTONIC, &m_base);
}

void TimePrefix::Append(RecordBuffer& record, int timeFormat)
{
    if (timeFormat == 1) {
        AppendElapsed(record);
    } else if (timeFormat >= 2 && timeFormat <= 5) {
        AppendCalendar(record, timeFormat);
    }
}

void TimePrefix::AppendElapsed(RecordBuffer& record) const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long seconds = now.tv_sec - m_base.tv_sec;
    long long nanoseconds = now.tv_nsec - m_base.tv_nsec;
    // Borrows a second: from 5.9 s to 7.2 s the differences are 2 s and -700000000 ns, which
    // become 1 s and 300000000 ns, printed as 1.300000.
    if (nanoseconds < 0) {
        --seconds;
        nanoseconds += 1000000000;
    }
    char text[48];
    size_t length = 0;
    text[length++] = '[';
    length += FormatDecimal(text + length, seconds, 6, ' ');
    text[length++] = '.';
    length += FormatDecimal(text + length, nanoseconds / 1000, 6, '0');
    text[length++] = ']';
    text[length++] = ' ';
    record.Append(std::string_view(text, length));
}

void TimePrefix::AppendCalendar(RecordBuffer& record, int timeFormat)
{
    const time_t now = time(nullptr);
    Cached& cached = m_cached[timeFormat - 2];
    // second starts at -1, so the first call formats; later calls within the same second reuse the
    // text.
    if (cached.second != now) {
        const bool utc = timeFormat == 2 || timeFormat == 4;
        tm parts{};
        if (utc) {
            gmtime_r(&now, &parts);
        } else {
            localtime_r(&now, &parts);
        }
        int length = 0;
        if (timeFormat <= 3) {
            length = std::snprintf(cached.text, sizeof cached.text, "[%02d:%02d:%02d%s] ",
                                   parts.tm_hour, parts.tm_min, parts.tm_sec, utc ? " UTC" : "");
        } else {
            length =
                std::snprintf(cached.text, sizeof cached.text, "[%04d-%02d-%02d %02d:%02d:%02d%s] ",
                              parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                              parts.tm_min, parts.tm_sec, utc ? " UTC" : "");
        }
        cached.length =
            length > 0 ? std::min(static_cast<size_t>(length), sizeof cached.text - 1) : 0;
        cached.second = now;
    }
    record.Append(std::string_view(cached.text, cached.length));
}

} // namespace zr
