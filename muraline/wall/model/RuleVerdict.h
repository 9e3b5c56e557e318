#pragma once

#include <QString>
#include <QStringList>

class LanguageText;

// What a window-opening rule answers: allowed, or refused with the language-file message that
// says why (none for a rule that refuses silently) and its arguments as decimal texts.
struct RuleVerdict
{
    bool allowed = true;
    QString messageKey;
    QStringList arguments;

    static RuleVerdict Allow() { return {}; }
    static RuleVerdict Refuse(const QString& key, const QStringList& arguments = {})
    {
        return {false, key, arguments};
    }
    static RuleVerdict RefuseSilently() { return {false, {}, {}}; }

    bool operator==(const RuleVerdict&) const = default;
};

// Shows a refusal's message in an information box of the language object; an allowed or silent
// verdict shows nothing. Returns whether the verdict allows.
bool ShowRefusal(const LanguageText& texts, const RuleVerdict& verdict);
