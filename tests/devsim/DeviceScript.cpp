/*
 * Keeps rules in the order they were added, each with a count of its matches, which skipped frames
 * raise too.
 */
#include "DeviceScript.h"

void DeviceScript::Add(DeviceRule rule)
{
    m_entries.push_back(Entry{std::move(rule), 0});
}

std::vector<DeviceReply> DeviceScript::Answer(const QByteArray& frame)
{
    for (Entry& entry : m_entries) {
        const DeviceRule& rule = entry.rule;
        // With skip 1 and times 1 a rule is exhausted once matched reaches 2.
        const bool exhausted = rule.times >= 0 && entry.matched >= rule.skip + rule.times;
        if (exhausted || !rule.pattern.Matches(frame)) {
            continue;
        }
        ++entry.matched;
        if (entry.matched <= rule.skip) {
            return {};
        }
        return rule.replies;
    }
    return {};
}
