/*
 * Keeps the width and height fields of four screens, their links and their totals in step.
 * Construction and Edit store texts, limit them, copy the linked fields and then refresh the
 * totals; that order matters because each step reads what the one before wrote. Choose gives all
 * screens one size instead. CheckOk judges the result without changing it, and Store writes it
 * back to the dialog values.
 */
#include "screens/rules/FourScreenForm.h"

#include "screens/rules/ResolutionNames.h"

namespace {

QString SizeLabel(int width, int height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

constexpr int kWidth1 = FourScreenForm::Width(0);
constexpr int kHeight1 = FourScreenForm::Height(0);

} // namespace

FourScreenForm::FourScreenForm(const ScreenDialogValues& values, const QStringList& languageEntries)
    : m_modelCode(values.modelCode), m_mode(values.modeId),
      m_builtIns(ResolutionNames::NamesFor(ResolutionUser::ScreenConfig, values.modelCode)),
      m_format(values.resolutionIndex), m_outputWidth(values.outputWidth),
      m_outputHeight(values.outputHeight), m_totalWidth(values.totalWidthText),
      m_totalHeight(values.totalHeightText)
{
    for (const char* entry : m_builtIns) {
        m_entries.append(QLatin1String(entry));
    }
    if (m_modelCode == 9) {
        m_entries.append(languageEntries);
    }
    // A built-in index sets the output size from its entry and overrides the size handed in.
    if (InBuiltIns(m_format)) {
        ApplyEntry();
    } else if (m_outputWidth <= 0 || m_outputHeight <= 0) {
        // An index outside the list with no size handed in: the first entry's size limits.
        const QSize first = ScreenMembers::EntrySize(m_builtIns.front());
        m_outputWidth = first.width();
        m_outputHeight = first.height();
    }
    for (int screen = 0; screen < kScreens; ++screen) {
        SetText(Width(screen), values.cellWidthTexts[static_cast<std::size_t>(screen)]);
        SetText(Height(screen), values.cellHeightTexts[static_cast<std::size_t>(screen)]);
    }
    // Stored texts are brought into range without a message, unlike in Edit. Text that is no
    // number counts as 0 here and is left for CheckOk to report.
    for (int field = 0; field < kFields; ++field) {
        if (Number(field) > Limit(field)) {
            SetNumber(field, Limit(field));
        } else if (Number(field) < 0) {
            SetNumber(field, 0);
        }
    }
    if (m_format == kCustomIndex && IsCustomEntry(m_format)) {
        m_label = SizeLabel(m_outputWidth, m_outputHeight);
    }
    // Links come before totals, since the sums read fields that the links may have just replaced.
    ApplyLinks();
    UpdateTotals();
}

bool FourScreenForm::Enabled(int field) const
{
    // The first screen's fields stay open in every mode, so this test precedes the 404 case, which
    // closes all others.
    if (field == kWidth1 || field == kHeight1) {
        return true;
    }
    const bool width = IsWidth(field);
    if (Is404()) {
        return false;
    }
    // The closed fields are those ApplyLinks fills: heights in mode 1, widths in mode 2, and
    // screens 1 and 2 in mode 3, where screens 0 and 3 lead.
    switch (m_mode) {
    case 1:
        return width;
    case 2:
        return !width;
    case 3:
        return field == Width(3) || field == Height(3);
    default:
        return true;
    }
}

bool FourScreenForm::IsCustomEntry(int index) const
{
    return m_modelCode == 9 && index == kCustomIndex && index < m_entries.size();
}

void FourScreenForm::Choose(int index)
{
    m_format = index;
    m_label = QStringLiteral(" ");
    // For an index outside the built-in list this keeps the current output size, which
    // ChooseCustom relies on.
    ApplyEntry();
    // All screens get the same size, so the linked fields already agree and ApplyLinks is not
    // needed.
    for (int screen = 0; screen < kScreens; ++screen) {
        SetNumber(Width(screen), m_outputWidth);
        SetNumber(Height(screen), m_outputHeight);
    }
    UpdateTotals();
}

void FourScreenForm::ChooseCustom(int index, int width, int height)
{
    // The size must be set before Choose, which copies it into the fields, and the label after it,
    // because Choose blanks the label.
    m_outputWidth = width;
    m_outputHeight = height;
    Choose(index);
    m_label = SizeLabel(width, height);
}

std::optional<ScreenMessage> FourScreenForm::Edit(int field, const QString& text)
{
    if (field < 0 || field >= kFields || !Enabled(field)) {
        return std::nullopt;
    }
    // The text is kept as typed, so a non-number stays in the field until CheckOk refuses it.
    SetText(field, text);
    std::optional<ScreenMessage> message;
    if (Number(field) > Limit(field)) {
        message = ScreenMessage{IsWidth(field) ? QStringLiteral("HSizeLimitText")
                                               : QStringLiteral("VSizeLimitText"),
                                {}};
        SetNumber(field, Limit(field));
    } else if (Number(field) < 0) {
        SetNumber(field, 0);
    }
    // Runs after the limiting, so followers copy the corrected value and not the typed one.
    ApplyLinks();
    UpdateTotals();
    return message;
}

std::optional<ScreenMessage> FourScreenForm::CheckOk() const
{
    for (int field = 0; field < kFields; ++field) {
        bool number = false;
        Text(field).trimmed().toInt(&number);
        // Closed fields are not judged, as the operator could not correct them.
        if (Enabled(field) && !number) {
            return ScreenMessage{QStringLiteral("ScreenSizeNumberText"), {}};
        }
    }
    // Modes without sums skip the totals check.
    if (const std::optional<QSize> sums = Sums()) {
        return TotalsRefusal(m_mode, *sums, QSize(m_totalWidth.toInt(), m_totalHeight.toInt()));
    }
    return std::nullopt;
}

std::optional<ScreenMessage> FourScreenForm::TotalsRefusal(int mode, QSize sums, QSize totals)
{
    // Mode 1 checks the width only, mode 2 the height only and mode 3 both, width first. Equal
    // values pass: in mode 3, sums of 3840 by 2160 against totals of 3840 by 2000 are refused for
    // the height.
    const bool checksWidth = mode == 1 || mode == 3;
    const bool checksHeight = mode == 2 || mode == 3;
    if (checksWidth && totals.width() < sums.width()) {
        return ScreenMessage{QStringLiteral("SSHSizeLimitText"), {}};
    }
    if (checksHeight && totals.height() < sums.height()) {
        return ScreenMessage{QStringLiteral("SSVSizeLimitText"), {}};
    }
    return std::nullopt;
}

void FourScreenForm::Store(ScreenDialogValues& values) const
{
    values.resolutionIndex = m_format;
    values.outputWidth = m_outputWidth;
    values.outputHeight = m_outputHeight;
    for (int screen = 0; screen < kScreens; ++screen) {
        values.cellWidthTexts[static_cast<std::size_t>(screen)] = Text(Width(screen));
        values.cellHeightTexts[static_cast<std::size_t>(screen)] = Text(Height(screen));
    }
    values.totalWidthText = m_totalWidth;
    values.totalHeightText = m_totalHeight;
}

bool FourScreenForm::InBuiltIns(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_builtIns.size();
}

void FourScreenForm::ApplyEntry()
{
    if (InBuiltIns(m_format)) {
        const QSize size = ScreenMembers::EntrySize(m_builtIns[static_cast<std::size_t>(m_format)]);
        m_outputWidth = size.width();
        m_outputHeight = size.height();
    }
}

void FourScreenForm::ApplyLinks()
{
    // Copies the text itself, so a leader's non-number reaches its followers too.
    const auto follow = [this](int follower, int leader) {
        SetText(follower, Text(leader));
    };
    // Tested before the mode: here only the heights follow, and the other screens' widths keep
    // their texts.
    if (Is404()) {
        for (int screen = 1; screen < kScreens; ++screen) {
            follow(Height(screen), kHeight1);
        }
        return;
    }
    switch (m_mode) {
    case 1:
        for (int screen = 1; screen < kScreens; ++screen) {
            follow(Height(screen), kHeight1);
        }
        break;
    case 2:
        for (int screen = 1; screen < kScreens; ++screen) {
            follow(Width(screen), kWidth1);
        }
        break;
    case 3:
        // Screens form a two-by-two grid with 0 and 1 above 2 and 3. With screen 0 at 1920*1080
        // and screen 3 at 1280*720, screen 1 becomes 1280*1080 and screen 2 becomes 1920*720.
        // Neither leader is itself a follower, so the order of these copies is free.
        follow(Width(1), Width(3));
        follow(Width(2), kWidth1);
        follow(Height(1), kHeight1);
        follow(Height(2), Height(3));
        break;
    default:
        break;
    }
}

void FourScreenForm::UpdateTotals()
{
    // Other modes (the 727N's one screen) keep the totals the layout had.
    if (const std::optional<QSize> sums = Sums()) {
        m_totalWidth = QString::number(sums->width());
        m_totalHeight = QString::number(sums->height());
    }
}

std::optional<QSize> FourScreenForm::Sums() const
{
    int width = 0;
    int height = 0;
    if (Is404()) {
        width = Number(kWidth1);
        height = Number(kHeight1);
    } else if (m_mode == 1) {
        for (int screen = 0; screen < kScreens; ++screen) {
            width += Number(Width(screen));
        }
        height = Number(kHeight1);
    } else if (m_mode == 2) {
        width = Number(kWidth1);
        for (int screen = 0; screen < kScreens; ++screen) {
            height += Number(Height(screen));
        }
    } else if (m_mode == 3) {
        // One row's widths and one column's heights suffice because the links make the other row
        // and column equal; the mode 3 example in ApplyLinks gives 3200*1800.
        width = Number(kWidth1) + Number(Width(1));
        height = Number(kHeight1) + Number(Height(2));
    } else {
        return std::nullopt;
    }
    return QSize(width, height);
}

int FourScreenForm::Number(int field) const
{
    // Text that does not parse gives 0, so it adds nothing to the sums.
    return Text(field).toInt();
}

void FourScreenForm::SetNumber(int field, int value)
{
    SetText(field, QString::number(value));
}
