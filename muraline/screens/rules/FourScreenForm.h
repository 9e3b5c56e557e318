#pragma once

#include "models/ScreenDialogFactory.h"
#include "screens/rules/ScreenSizeForm.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the four-screen configuration dialog shows and how it reacts, apart from its widgets:
// the output resolution list of the model (727, 404, 412L, 727N), the output size that limits
// every size, the four screens' sizes with the links of the layout mode (1 side by side,
// 2 stacked, 3 two by two), the totals and the custom label. Sizes are decimal texts as the
// edits hold them.
class FourScreenForm
{
public:
    static constexpr int kScreens = 4;
    static constexpr int kFields = 2 * kScreens;
    // The 727N's custom entry and the largest custom size.
    static constexpr int kCustomIndex = 19;
    static constexpr int kCustomMostWidth = 4095;
    static constexpr int kCustomMostHeight = 4000;

    // Field 2s is the width of screen s (from 0), 2s + 1 its height.
    static constexpr int Width(int screen) { return 2 * screen; }
    static constexpr int Height(int screen) { return 2 * screen + 1; }
    static constexpr bool IsWidth(int field) { return field % 2 == 0; }

    // Opens over the opener's values (model code, mode, format, the four screens, the output
    // size and the totals); languageEntries are the 727N's further entries, the first of them
    // the custom entry. Sizes beyond the output size are clipped, negative ones set to 0, and
    // the mode's following sizes and totals computed.
    FourScreenForm(const ScreenDialogValues& values, const QStringList& languageEntries);

    const QStringList& Entries() const { return m_entries; }
    // The selected entry; an index outside Entries() selects none.
    int Format() const { return m_format; }
    int OutputWidth() const { return m_outputWidth; }
    int OutputHeight() const { return m_outputHeight; }
    int Limit(int field) const { return IsWidth(field) ? m_outputWidth : m_outputHeight; }
    const QString& Text(int field) const { return m_texts[static_cast<std::size_t>(field)]; }
    // False for a size that follows another in the mode.
    bool Enabled(int field) const;
    const QString& TotalWidth() const { return m_totalWidth; }
    const QString& TotalHeight() const { return m_totalHeight; }
    // Label 1209: the custom size, " " or empty.
    const QString& CustomLabel() const { return m_label; }

    // Whether choosing index opens the custom output format dialog first.
    bool IsCustomEntry(int index) const;
    // Chooses an entry other than the custom one: its size (when it has one) becomes the output
    // size, and every screen takes the output size.
    void Choose(int index);
    // Chooses the custom entry, confirmed in the custom format dialog with width x height.
    void ChooseCustom(int index, int width, int height);

    // The operator typed text into an enabled size. A number above the limit is clipped to it,
    // with its message; a negative one becomes 0. The sizes that follow it and the totals too.
    std::optional<ScreenMessage> Edit(int field, const QString& text);

    // The message that keeps the dialog open at OK: an enabled size that is no whole number, or
    // a total below the sum of its mode's screens.
    std::optional<ScreenMessage> CheckOk() const;

    // The OK check of the totals against the sums of the mode's screens: mode 1 (the 404's too)
    // the width, "SSHSizeLimitText" when the total is smaller; mode 2 the height,
    // "SSVSizeLimitText"; mode 3 both, the width first; other modes none.
    static std::optional<ScreenMessage> TotalsRefusal(int mode, QSize sums, QSize totals);

    // The dialog's result in the opener's fields.
    void Store(ScreenDialogValues& values) const;

private:
    bool InBuiltIns(int index) const;
    void ApplyEntry();
    void ApplyLinks();
    void UpdateTotals();
    // The mode's width and height sums (the 404: screen 1); none in other modes.
    std::optional<QSize> Sums() const;
    int Number(int field) const;
    void SetNumber(int field, int value);
    void SetText(int field, const QString& text)
    {
        m_texts[static_cast<std::size_t>(field)] = text;
    }
    bool Is404() const { return m_modelCode == 2 && m_mode == 1; }

    ModelCode m_modelCode;
    int m_mode;
    std::span<const char* const> m_builtIns;
    QStringList m_entries;
    int m_format;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    std::array<QString, kFields> m_texts;
    QString m_totalWidth;
    QString m_totalHeight;
    QString m_label;
};
