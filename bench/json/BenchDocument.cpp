/*
 * Builds JSON text of a chosen minimum size by appending numbered records to an array until the
 * text is long enough, then closing it. The numbers in the records come from one generator that
 * starts afresh on each call, so equal sizes give equal documents.
 */
#include "BenchDocument.h"

#include <cstdint>
#include <cstdio>

namespace {

// A fixed sequence, so that every run measures the same document.
class Sequence
{
public:
    std::uint32_t Next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 33);
    }

private:
    std::uint64_t m_state = 0x2545F4914F6CDD1DULL;
};

void AppendRecord(std::string& text, unsigned index, Sequence& sequence)
{
    // All the values are drawn before the snprintf call, because C++ leaves the order in which
    // arguments are evaluated open and the document could otherwise differ between compilers.
    std::uint32_t r[18];
    for (std::uint32_t& value : r) {
        value = sequence.Next();
    }
    // A longer record format may need a larger buffer: snprintf returns the untruncated length,
    // and append relies on it.
    char record[768];
    const int length = std::snprintf(
        record, sizeof record,
        "{\"uuid\": \"%08x-%04x-%04x\", \"name\": \"Wall \\\"%u\\\" caf\xC3\xA9 \\u00e9\\t\", "
        "\"index\": %u, \"gain\": %.6f, \"enabled\": %s, \"offset\": %d, "
        "\"address\": {\"ipv4\": \"127.0.%u.%u\", \"port\": %u, \"mask\": null}, "
        "\"outputs\": [%u, %u, %u, %u, -%u, 1.5e%u], "
        "\"zone\": {\"rows\": %u, \"columns\": %u, \"label\": \"\\u5c4f\\u5e55 %u\"}, "
        "\"total\": %llu}",
        r[0], r[1] & 0xFFFF, r[2] & 0xFFFF, index, index, r[3] / 4294967296.0,
        (r[4] & 1) != 0 ? "true" : "false", static_cast<int>(r[5] % 2000) - 1000, r[6] % 256,
        r[7] % 256, 1000 + r[8] % 60000, r[9] % 4096, r[10] % 4096, r[11] % 4096, r[12] % 4096,
        r[13] % 4096, r[14] % 300, 1 + r[15] % 8, 1 + r[16] % 8, index,
        static_cast<unsigned long long>(r[17]) << 20);
    text.append(record, static_cast<std::size_t>(length));
}

} // namespace

std::string MakeBenchDocument(std::size_t minimumBytes)
{
    std::string text = "{\"version\": 3, \"records\": [";
    // The spare 1024 bytes hold the record that crosses the minimum and the closing text.
    text.reserve(minimumBytes + 1024);
    Sequence sequence;
    for (unsigned index = 0; text.size() < minimumBytes; ++index) {
        if (index > 0) {
            text += ", ";
        }
        AppendRecord(text, index, sequence);
    }
    text += "], \"complete\": true}";
    return text;
}
