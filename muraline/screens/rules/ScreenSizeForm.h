#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ScreenMembers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A message a screen dialog shows: its key (section "MessageText") and its one argument, if any.
struct ScreenMessage
{
    QString key;
    QString argument;

    bool operator==(const ScreenMessage&) const = default;
};

// What a screen resolution dialog shows and how it reacts, apart from its widgets: the list, the
// output size that limits every size, the two screens (ports) with their links, the custom label
// and the OK checks. Sizes are decimal texts as the edits hold them.
class ScreenSizeForm
{
public:
    enum Field
    {
        Width1,
        Height1,
        Width2,
        Height2,
        FieldCount
    };

    // Opens over the opener's values; languageEntries are the entries the language file adds
    // (the first is the custom entry). Sizes beyond the output size are clipped, negative ones
    // set to 0.
    ScreenSizeForm(const ScreenMember& member, const ScreenDialogValues& values,
                   const QStringList& languageEntries);

    const ScreenMember& Member() const { return m_member; }
    const QStringList& Entries() const { return m_entries; }
    // The selected entry; an index outside Entries() selects none.
    int Format() const { return m_format; }
    int OutputWidth() const { return m_outputWidth; }
    int OutputHeight() const { return m_outputHeight; }
    int Limit(Field field) const;
    const QString& Text(Field field) const { return m_texts[field]; }
    bool Enabled(Field field) const;
    // Two-port kind only: the totals, always shown disabled.
    const QString& TotalWidth() const { return m_totalWidth; }
    const QString& TotalHeight() const { return m_totalHeight; }
    // Label 1209: a custom size, " " or empty.
    const QString& CustomLabel() const { return m_label; }
    // Whether the second screen or port is shown at all.
    bool HasSecond() const { return m_member.kind != ScreenSizeKind::OneScreen; }

    // Whether choosing index opens the custom output format dialog first.
    bool IsCustomEntry(int index) const;
    // Chooses an entry other than the custom one: its size (when it has one) becomes the output
    // size, and the sizes start again from it.
    void Choose(int index);
    // Chooses the custom entry, confirmed in the custom format dialog with width x height.
    void ChooseCustom(int index, int width, int height);

    // The operator typed text into a size. A number above the limit is clipped to it, with its
    // message; a negative one becomes 0. The linked sizes follow.
    std::optional<ScreenMessage> Edit(Field field, const QString& text);

    // The message that keeps the dialog open at OK, or nothing.
    std::optional<ScreenMessage> CheckOk() const;

    // The dialog's result in the opener's fields.
    void Store(ScreenDialogValues& values) const;

private:
    bool InBuiltIns(int index) const;
    void ApplyEntry();
    void ResetSizes();
    void UpdateTotals();
    int Number(Field field) const;
    void SetNumber(Field field, int value);

    const ScreenMember& m_member;
    ModelCode m_modelCode;
    int m_totalPointLimit;
    bool m_linked;
    int m_builtIns;
    QStringList m_entries;
    int m_format;
    int m_outputWidth;
    int m_outputHeight;
    std::array<QString, FieldCount> m_texts;
    QString m_totalWidth;
    QString m_totalHeight;
    QString m_label;
    bool m_portLinks = true; // two-port kind: the totals and port 2 follow port 1
};
