/*
 * Turns the visible windows of the current wall into text lines. WindowInfoLines walks the window
 * list and hands the matching windows to one InfoLines object, which appends to the caller's list
 * through a reference. Each window's facts come from its own attributes, from the per-input tables
 * for type and signal, and from the language file for the labels. One zero-based input index,
 * worked out once per window, serves those tables; an index outside a table reads as empty or
 * zero, so a window with an unknown input still gets its full set of lines.
 */
#include "wall/commands/WindowInfo.h"

#include "core/CurrentDevice.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/WallParts.h"
#include "wall/model/WallState.h"
#include "wall/sources/SourceTreeQuery.h"
#include "wall/sources/SourceTreeRecords.h"

#include <algorithm>

namespace {

// The processor models that report a signal flag per input instead of its size.
constexpr ModelCode kSignalFlagModels[] = {1, 11, 12, 13, 14, 15, 28, 29};

// The first caption of the 3D modes 0 to 6.
constexpr int k3DModeCaption = 333;
// The captions are consecutive, so mode 6 reads caption 339; a mode outside 0 to 6 gets an empty
// text.
constexpr int k3DModeCount = 7;

// Sizes at or below this, and the size a lost input reports, mean no signal.
constexpr int kNoSignalSide = 300;
constexpr int kLostWidth = 1924;
constexpr int kLostHeight = 1084;

// The sub-sources a CVBS input of the separation kind is split into.
constexpr int kSubSources = 4;

bool ReportsSignalFlag(const CurrentDevice& device)
{
    // The kind is tested as well as the code: a listed code on another kind of device still
    // reports by signal size.
    return device.Kind() == DeviceKind::Processor &&
           std::find(std::begin(kSignalFlagModels), std::end(kSignalFlagModels), device.Model()) !=
               std::end(kSignalFlagModels);
}

// Returns by value, so that an index outside the table can yield a fresh zero entry instead of a
// reference to nothing.
template <class Table>
auto EntryOf(const Table& table, int index) -> typename Table::value_type
{
    return index >= 0 && index < int(table.size()) ? table[std::size_t(index)]
                                                   : typename Table::value_type{};
}

// Builds the lines of one window.
class InfoLines
{
public:
    // Keeps references into the parts and to the line list, so the object must not outlive either;
    // only the source query is held by value.
    InfoLines(const WallParts& parts, QStringList& lines)
        : m_profile(parts.profile), m_wall(parts.wall), m_inputTypes(parts.inputTypes),
          m_records(parts.sourceRecords), m_inputSignals(parts.inputSignals),
          m_texts(parts.context.texts), m_sources(parts.trees.SourceTrees()), m_lines(lines)
    {}

    // Each branch below yields exactly one line, which keeps the count at eleven per window
    // whatever its state.
    void Add(const CRectangle& window)
    {
        const WindowAttributes attributes = window.GetAttributes();
        const SourceRef source = window.GetSource();
        const IntRect rect = window.GetWallRect();
        // Where the window's input sits in the per-input tables.
        const DeviceType_State* model = m_profile.ModelObject();
        // Source numbers count from 1 and the tables from 0: source 5 gives index 4. On a
        // processor the model object first maps the number to its port; without a model object the
        // number itself is used.
        const int input = (m_profile.Kind() == DeviceKind::Processor && model != nullptr
                               ? model->InputToPort(source.sourceNumber)
                               : source.sourceNumber) -
                          1;
        const QStringList& types = m_inputTypes.Names();
        const QString type = input >= 0 && input < types.size() ? types[input] : QString();

        m_lines << QStringLiteral("Win-%1:").arg(window.GetWindowNumber()) +
                       m_sources.GetSourceRefName(source);
        m_lines << Label("WindowName") + ':' + attributes.name;
        m_lines << Pair("WindowPosName", rect.left, rect.top);
        m_lines << Pair("WindowSizeName", rect.Width(), rect.Height());
        m_lines << Label("WindowSTypeName") + QStringLiteral(":[") + type + ']';
        m_lines << SignalLine(input);
        m_lines << PartLine(window, source, type);
        const int mode = attributes.config3D;
        m_lines << Label("Window3DTypeName") + ':' +
                       (mode >= 0 && mode < k3DModeCount ? m_texts.Caption(k3DModeCaption + mode)
                                                         : QString());
        m_lines << Label("WindowTransparencyName") + ':' + QString::number(attributes.transparency);
        // The flag says "off", so 0 means the effect is on and its value is shown.
        m_lines << (attributes.edgeFeatherOff == 0
                        ? Label("WindowEdgeFeather") + ':' + QString::number(attributes.edgeFeather)
                        : Label("WindowEdgeFeatherOff"));
        m_lines << (attributes.mattingOff == 0
                        ? Pair("WindowMatting", attributes.minMatting, attributes.maxMatting)
                        : Label("WindowMattingOff"));
    }

private:
    QString Label(const char* key) const
    {
        return m_texts.GetLangString(QStringLiteral("ViewName"), QLatin1String(key));
    }
    QString Pair(const char* key, int first, int second) const
    {
        return QStringLiteral("%1:[%2, %3]").arg(Label(key)).arg(first).arg(second);
    }

    // Models with a signal flag get a bare normal or lost label, since they report no size; the
    // others get the resolution or the lost label in brackets. An input outside the tables reads
    // as 0 and so as lost either way.
    QString SignalLine(int input) const
    {
        if (ReportsSignalFlag(m_profile)) {
            return Label(EntryOf(m_wall.m_signalFlags, input) != 0 ? "WindowSNormalName"
                                                                   : "WindowSLoseName");
        }
        const int width = EntryOf(m_inputSignals.Widths(), input);
        const int height = EntryOf(m_inputSignals.Heights(), input);
        // One small side is enough, so 1920*300 is lost, while the special size counts only when
        // both sides match: 1924*1080 is shown as a resolution.
        const bool lost = width <= kNoSignalSide || height <= kNoSignalSide ||
                          (width == kLostWidth && height == kLostHeight);
        const QString size =
            lost ? Label("WindowSLoseName") : QStringLiteral("%1*%2").arg(width).arg(height);
        return Label("WindowResolutionName") + QStringLiteral(":[") + size + ']';
    }

    // The sub-source test comes before the part test, because otherwise a window showing one
    // sub-source could be listed by its crop numbers instead.
    QString PartLine(const CRectangle& window, const SourceRef& source, const QString& type) const
    {
        const IntRect crop = window.GetCropRect();
        if (m_profile.Kind() == DeviceKind::Separation &&
            type.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0) {
            if (const InputRecord* item = m_records.ItemAt(source.sourceNumber)) {
                for (int n = 0; n < kSubSources; ++n) {
                    // The crop must equal a stored rectangle exactly; a match with the second one
                    // gives "[CV2]". With equal rectangles the first wins, and with no match the
                    // general part or full line follows.
                    if (item->subSourceRects[std::size_t(n)] == crop) {
                        return QStringLiteral("[CV%1]").arg(n + 1);
                    }
                }
            }
        }
        if (!window.IsPart()) {
            return Label("WindowFullName");
        }
        return QStringLiteral("%1:[%2,%3,%4,%5]")
            .arg(Label("WindowPartName"))
            .arg(crop.left)
            .arg(crop.top)
            .arg(crop.right)
            .arg(crop.bottom);
    }

    const CurrentDevice& m_profile;
    const WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    SourceTreeRecords& m_records;
    const InputSignals& m_inputSignals;
    const LanguageText& m_texts;
    SourceTreeQuery m_sources;
    QStringList& m_lines;
};

} // namespace

QStringList WindowInfoLines(const WallParts& parts)
{
    QStringList lines;
    InfoLines info(parts, lines);
    const WallState& wall = parts.wall;
    for (const auto& window : *wall.m_pWindowList) {
        // Hidden windows and those of other walls are skipped, so the result may be empty.
        if (!window->IsHidden() && window->GetWallNumber() == wall.m_screenLayout.currentWall) {
            info.Add(*window);
        }
    }
    return lines;
}
