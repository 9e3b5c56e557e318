/*
 * Keeps the edit texts of one dialog's groups and converts between them and the position table.
 * The table holds edges while the texts hold sizes, so Load subtracts and Apply adds. Callers pass
 * group positions, which are turned into VGA indexes through the member's row.
 */
#include "sources/VgaAutoForm.h"

#include "DecimalText.h"
#include "sources/VgaFrames.h"

namespace {

// Sums and differences wrap in 32 bits rather than overflow: the edits take any number the
// keyboard types.
std::int32_t Wrapped(std::int64_t value)
{
    // Going through the unsigned type keeps the low 32 bits: 2147483647 + 1 comes out as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

// The text table gets its size here and keeps it, so its positions always match those of
// Info().groups.
VgaAutoForm::VgaAutoForm(VgaAutoMember member)
    : m_member(member), m_texts(VgaAutoMemberInfoOf(member).groups.size())
{}

void VgaAutoForm::Load(const VgaPositions& positions)
{
    for (std::size_t group = 0; group < m_texts.size(); ++group) {
        const IntRect& entry =
            positions.at(static_cast<std::size_t>(Info().groups[group].vgaIndex));
        // Widened to 64 bits before subtracting; left 10 and right 1930 show a width of 1920.
        m_texts[group] = {QString::number(entry.left), QString::number(entry.top),
                          QString::number(Wrapped(std::int64_t{entry.right} - entry.left)),
                          QString::number(Wrapped(std::int64_t{entry.bottom} - entry.top))};
    }
}

void VgaAutoForm::SetTexts(int group, const GroupTexts& texts)
{
    m_texts.at(static_cast<std::size_t>(group)) = texts;
}

QString VgaAutoForm::ActionFrame(int code, int group) const
{
    return BuildVgaActionFrame(code, Info().groups[static_cast<std::size_t>(group)].vgaIndex);
}

VgaValues VgaAutoForm::Values(int group) const
{
    const GroupTexts& texts = Texts(group);
    return {DecimalText::Leading(texts[0]), DecimalText::Leading(texts[1]),
            DecimalText::Leading(texts[2]), DecimalText::Leading(texts[3])};
}

QString VgaAutoForm::Apply(int group, VgaPositions& positions) const
{
    const VgaValues v = Values(group);
    const int index = Info().groups[static_cast<std::size_t>(group)].vgaIndex;
    IntRect& entry = positions.at(static_cast<std::size_t>(index));
    // Undoes Load's subtraction: x 10 and width 1920 store a right edge of 1930.
    entry = {v.x, v.y, Wrapped(std::int64_t{v.x} + v.width), Wrapped(std::int64_t{v.y} + v.height)};
    return BuildVgaPositionFrame(index, entry);
}

std::optional<int> VgaAutoForm::ShowReport(int channel, const VgaValues& values)
{
    for (std::size_t group = 0; group < m_texts.size(); ++group) {
        // Channel and position can differ: on the 713, channel 1 is found at group 2.
        if (Info().groups[group].vgaIndex == channel) {
            m_texts[group] = {QString::number(values.x), QString::number(values.y),
                              QString::number(values.width), QString::number(values.height)};
            return static_cast<int>(group);
        }
    }
    return std::nullopt;
}
