/*
 * Keeps the sizes of one or two screens in step with the chosen resolution, with the table row in
 * m_member deciding which rules apply. An entry sets the output size, the output size limits the
 * size texts, and linked sizes and totals follow from those texts, so changes have to run in that
 * order. m_linked is fixed at opening and has two meanings: screen 2 mirrors screen 1 in the
 * two-screen kind, and the ports lie side by side instead of stacked in the two-port kind. Store
 * copies the state out without checking it, so CheckOk comes first.
 */
#include "screens/rules/ScreenSizeForm.h"

#include <cstdint>

namespace {

QString SizeLabel(int width, int height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

} // namespace

// Keeps a reference to member, not a copy, so the row must outlive the form; the rows that
// ScreenMembers::Find returns do.
ScreenSizeForm::ScreenSizeForm(const ScreenMember& member, const ScreenDialogValues& values,
                               const QStringList& languageEntries)
    : m_member(member), m_modelCode(values.modelCode), m_totalPointLimit(values.widthLimit),
      m_linked(values.modeFlag), m_format(values.resolutionIndex),
      m_outputWidth(values.outputWidth), m_outputHeight(values.outputHeight)
{
    const std::span<const char* const> builtIns = ScreenMembers::Entries(member, m_modelCode);
    m_builtIns = static_cast<int>(builtIns.size());
    for (const char* entry : builtIns) {
        m_entries.append(QLatin1String(entry));
    }
    if (ScreenMembers::HasLanguageEntries(member, m_modelCode)) {
        m_entries.append(languageEntries);
    }
    // The 301 list gives the output size itself; an index outside it takes its first entry.
    if (member.dialog == ScreenDialogKind::CBCGPScreenVQ301Dlg && !InBuiltIns(m_format)) {
        m_format = 0;
    }
    // Has to come before the clipping below, because Limit reads the output size that this sets.
    ApplyEntry();

    m_texts[Width1] = values.cellWidthTexts[0];
    m_texts[Height1] = values.cellHeightTexts[0];
    if (HasSecond()) {
        m_texts[Width2] = values.cellWidthTexts[1];
        m_texts[Height2] = values.cellHeightTexts[1];
    }
    // Relies on the enum order: Width1 and Height1 come before Width2, so a one-screen dialog
    // stops after its two fields.
    for (int field = 0; field < (HasSecond() ? FieldCount : Width2); ++field) {
        const int number = Number(Field(field));
        // Every member clips, the 301 too, so that no size beyond the output or below 0 reaches
        // the layout and the device.
        if (number > Limit(Field(field))) {
            SetNumber(Field(field), Limit(Field(field)));
        } else if (number < 0) {
            SetNumber(Field(field), 0);
        }
    }

    // For two ports every index outside the built-in list counts as custom, even -1. The other
    // kinds need the exact custom index of their row.
    const bool customAtOpening = member.kind == ScreenSizeKind::TwoPort
                                     ? !InBuiltIns(m_format)
                                     : member.customIndex >= 0 && m_format == member.customIndex;
    if (customAtOpening) {
        m_label = SizeLabel(m_outputWidth, m_outputHeight);
    }
    if (member.kind == ScreenSizeKind::TwoPort) {
        m_totalWidth = values.totalWidthText;
        m_totalHeight = values.totalHeightText;
        // A custom format opens with the links off, so both ports and the totals stay as the
        // opener gave them. ResetSizes turns the links on at the next choice.
        m_portLinks = InBuiltIns(m_format);
        if (m_portLinks) {
            // Port 2 takes over the shared side, as the opener's texts may differ: the height when
            // side by side, the width when stacked.
            m_texts[m_linked ? Height2 : Width2] = m_texts[m_linked ? Height1 : Width1];
            UpdateTotals();
        }
    }
}

int ScreenSizeForm::Limit(Field field) const
{
    return field == Width1 || field == Width2 ? m_outputWidth : m_outputHeight;
}

// The first screen can always be edited. Screen 2 is locked as a whole while it mirrors screen 1,
// but a linked port 2 loses only the side it shares with port 1 and keeps the other one editable.
bool ScreenSizeForm::Enabled(Field field) const
{
    if (field == Width1 || field == Height1) {
        return true;
    }
    switch (m_member.kind) {
    case ScreenSizeKind::TwoScreen:
        return !m_linked;
    case ScreenSizeKind::TwoPort:
        return !m_portLinks || field != (m_linked ? Height2 : Width2);
    case ScreenSizeKind::OneScreen:
        break;
    }
    return false;
}

// The custom index can lie past the end of the list when the language file adds too few entries;
// the size test then keeps it from counting as custom.
bool ScreenSizeForm::IsCustomEntry(int index) const
{
    return m_member.customIndex >= 0 && index == m_member.customIndex &&
           index < static_cast<int>(m_entries.size());
}

void ScreenSizeForm::Choose(int index)
{
    m_format = index;
    if (!m_member.keepsLabel) {
        m_label = QStringLiteral(" ");
    }
    // Sets the output size from a built-in name before ResetSizes copies it into the texts. For an
    // entry outside the built-in list it changes nothing, and the sizes restart from the present
    // output size.
    ApplyEntry();
    ResetSizes();
}

void ScreenSizeForm::ChooseCustom(int index, int width, int height)
{
    m_format = index;
    m_outputWidth = width;
    m_outputHeight = height;
    m_label = SizeLabel(width, height);
    ResetSizes();
}

// Stores the text first, then corrects it. Text that is no number reads as 0, so it passes both
// range tests and stays as typed.
std::optional<ScreenMessage> ScreenSizeForm::Edit(Field field, const QString& text)
{
    m_texts[field] = text;
    std::optional<ScreenMessage> message;
    const int number = Number(field);
    if (number > Limit(field)) {
        const bool width = field == Width1 || field == Width2;
        message = ScreenMessage{
            width ? QStringLiteral("HSizeLimitText") : QStringLiteral("VSizeLimitText"), {}};
        SetNumber(field, Limit(field));
    } else if (number < 0) {
        SetNumber(field, 0);
    }
    if (m_member.kind == ScreenSizeKind::TwoScreen && m_linked && field == Width1) {
        m_texts[Width2] = m_texts[Width1];
    } else if (m_member.kind == ScreenSizeKind::TwoScreen && m_linked && field == Height1) {
        m_texts[Height2] = m_texts[Height1];
    } else if (m_member.kind == ScreenSizeKind::TwoPort && m_portLinks) {
        // Side by side the ports share their height, stacked their width.
        const Field shared = m_linked ? Height1 : Width1;
        if (field == shared) {
            m_texts[m_linked ? Height2 : Width2] = m_texts[shared];
        }
        UpdateTotals();
    }
    return message;
}

std::optional<ScreenMessage> ScreenSizeForm::CheckOk() const
{
    // Only a total above the limit is refused; one equal to it passes. The total is read from its
    // text, which UpdateTotals or the opener has set.
    if (m_member.okCheck == ScreenOkCheck::TotalPointLimit &&
        m_totalWidth.toInt() > m_totalPointLimit) {
        return ScreenMessage{QStringLiteral("SSHPointLimitText"),
                             QString::number(m_totalPointLimit)};
    }
    if (m_member.okCheck == ScreenOkCheck::PixelLimit && m_format == m_member.customIndex) {
        const auto pixels = [this](Field width, Field height) {
            // The first factor is widened before multiplying, since 50000 * 50000 = 2500000000
            // would overflow a 32-bit int.
            return std::int64_t{Number(width)} * Number(height);
        };
        if (pixels(Width1, Height1) > ScreenMembers::kPixelLimit ||
            (HasSecond() && pixels(Width2, Height2) > ScreenMembers::kPixelLimit)) {
            return ScreenMessage{QStringLiteral("ScreenPointsLimitText"),
                                 QString::number(ScreenMembers::kPixelLimit)};
        }
    }
    return std::nullopt;
}

void ScreenSizeForm::Store(ScreenDialogValues& values) const
{
    values.resolutionIndex = m_format;
    values.outputWidth = m_outputWidth;
    values.outputHeight = m_outputHeight;
    values.cellWidthTexts[0] = m_texts[Width1];
    values.cellHeightTexts[0] = m_texts[Height1];
    // For a one-screen dialog the opener's second cell is left untouched.
    if (HasSecond()) {
        values.cellWidthTexts[1] = m_texts[Width2];
        values.cellHeightTexts[1] = m_texts[Height2];
    }
    if (m_member.kind == ScreenSizeKind::TwoPort) {
        values.totalWidthText = m_totalWidth;
        values.totalHeightText = m_totalHeight;
    }
}

bool ScreenSizeForm::InBuiltIns(int index) const
{
    return index >= 0 && index < m_builtIns;
}

void ScreenSizeForm::ApplyEntry()
{
    if (!InBuiltIns(m_format)) {
        return;
    }
    const std::span<const char* const> builtIns = ScreenMembers::Entries(m_member, m_modelCode);
    const QSize size = ScreenMembers::EntrySize(builtIns[static_cast<std::size_t>(m_format)]);
    m_outputWidth = size.width();
    m_outputHeight = size.height();
}

// Restarts the size texts from the output size. Callers must have set that size already.
void ScreenSizeForm::ResetSizes()
{
    switch (m_member.kind) {
    case ScreenSizeKind::TwoScreen:
        SetNumber(Width1, m_outputWidth);
        SetNumber(Height1, m_outputHeight);
        if (m_linked) {
            SetNumber(Width2, m_outputWidth);
            SetNumber(Height2, m_outputHeight);
        }
        break;
    case ScreenSizeKind::TwoPort: {
        int width = m_outputWidth;
        // Only ports side by side add up their widths, so only they are narrowed. With a limit of
        // 4000 and an output width of 2560, 5120 is too much and each port gets 2000. An odd limit
        // rounds down, which keeps the sum within it.
        if (m_member.okCheck == ScreenOkCheck::TotalPointLimit && m_linked &&
            2 * std::int64_t{width} > m_totalPointLimit) {
            width = m_totalPointLimit / 2;
        }
        SetNumber(Width1, width);
        SetNumber(Width2, width);
        SetNumber(Height1, m_outputHeight);
        SetNumber(Height2, m_outputHeight);
        // Links the ports again after a custom opening, now that both have equal sizes.
        m_portLinks = true;
        UpdateTotals();
        break;
    }
    case ScreenSizeKind::OneScreen:
        SetNumber(Width1, m_outputWidth);
        SetNumber(Height1, m_outputHeight);
        break;
    }
}

// Adds the sizes along the direction of splicing and takes the shared side from port 1. Widths
// 1920 and 1280 with height 1080 give 3200 and 1080 side by side. It must run after each change to
// a linked port, because the totals are stored texts.
void ScreenSizeForm::UpdateTotals()
{
    if (m_linked) {
        m_totalWidth = QString::number(Number(Width1) + Number(Width2));
        m_totalHeight = QString::number(Number(Height1));
    } else {
        m_totalWidth = QString::number(Number(Width1));
        m_totalHeight = QString::number(Number(Height1) + Number(Height2));
    }
}

// Empty text, text that is no number and a value too large for int all read as 0.
int ScreenSizeForm::Number(Field field) const
{
    return m_texts[field].toInt();
}

void ScreenSizeForm::SetNumber(Field field, int value)
{
    m_texts[field] = QString::number(value);
}
