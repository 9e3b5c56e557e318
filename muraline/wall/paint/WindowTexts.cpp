/*
 * Builds the texts painted on a window: a caption and a list of detail lines, put together from
 * the window and a context of device kind, model, input tables and labels. Both start from the
 * window's source; in the processor kind its number is turned into a port before a table is read.
 * Numbers count from 1 while the tables count from 0, so look-ups subtract one and check the
 * range, and an input without an entry gives a lost signal or a shorter list. The detail lines
 * need the context's labels, whereas model and sources may be null. Nothing is kept between calls.
 */
#include "wall/paint/WindowTexts.h"

#include "models/DeviceType_State.h"
#include "models/ModelCodes.h"
#include "shell/language/LanguageText.h"
#include "wall/model/CRectangle.h"
#include "wall/paint/WallSourceTexts.h"

#include <optional>

namespace {

// The older processor models that report a signal state instead of a signal size.
bool ReportsSignalState(ModelCode code)
{
    return code == 1 || (code >= 11 && code <= 15) || code == 28 || code == 29;
}

QString Number(int value)
{
    return QString::number(value);
}

// "<label>:[<value>]"
QString Bracketed(const QString& label, const QString& value)
{
    return label + QStringLiteral(":[") + value + QLatin1Char(']');
}

// Reads a table by a number counted from 1. With three entries, 3 reads index 2, while 0 and 4
// give nullopt, as does any number on an empty table.
template <class T>
std::optional<T> Entry(std::span<const T> table, int oneBased)
{
    if (oneBased < 1 || oneBased > int(table.size())) {
        return std::nullopt;
    }
    return table[std::size_t(oneBased - 1)];
}

// The input whose settings and signal a source number stands for.
int PortOf(int input, const WindowTextContext& context)
{
    // Without a model, or outside the processor kind, the number passes through unchanged.
    if (context.kind == DeviceKind::Processor && context.model != nullptr) {
        return context.model->InputToPort(input);
    }
    return input;
}

// The input whose type a window shows: a group's member in the source tree, in the processor
// kind through the model's port map.
int TypeIndexOf(const SourceRef& source, const WindowTextContext& context)
{
    int index = source.sourceNumber;
    // A group has no type of its own, so its member's position takes the place of the source
    // number. The signal line and the caption's type go by the source number itself.
    if (source.kind == 1 && context.sources != nullptr) {
        index = context.sources->SourceTreePosition(source.card, source.subIndex);
    }
    return context.kind == DeviceKind::Processor ? PortOf(index, context) : index;
}

DetailLine SignalLine(const SourceRef& source, const WindowTextContext& context)
{
    const WindowLabels& labels = *context.labels;
    const int port = PortOf(source.sourceNumber, context);
    if (context.kind == DeviceKind::Processor && ReportsSignalState(context.modelCode)) {
        // A port past the end of the flags counts as having no signal.
        const bool signal = Entry(context.signalFlags, port).value_or(0) != 0;
        return signal ? DetailLine{labels.signalNormal, false}
                      : DetailLine{labels.signalLost, true};
    }
    const std::optional<std::int32_t> width = Entry(context.inputWidths, port);
    const std::optional<std::int32_t> height = Entry(context.inputHeights, port);
    // Widths and heights are separate tables, so either may lack the port. The two presence tests
    // come first because the size is dereferenced after them.
    if (!width || !height || IsLostSignalSize(*width, *height)) {
        return {Bracketed(labels.resolution, labels.signalLost), true};
    }
    return {Bracketed(labels.resolution, Number(*width) + QLatin1Char('*') + Number(*height)),
            false};
}

// "[<name>]" of the quarter of a split CVBS input that the window's crop shows.
std::optional<QString> QuarterLine(const CRectangle& window, const WindowTextContext& context)
{
    if (context.sources == nullptr) {
        return std::nullopt;
    }
    const SourceRef source = window.GetSource();
    const auto quarters = context.sources->QuarterRects(source.sourceNumber);
    if (!quarters) {
        return std::nullopt;
    }
    // The crop must equal a quarter exactly; one that is a pixel off gives no line. Quarter names
    // count from 1, hence q + 1.
    const IntRect crop = window.GetCropRect();
    for (int q = 0; q < int(quarters->size()); ++q) {
        if ((*quarters)[std::size_t(q)] == crop) {
            return QLatin1Char('[') + context.sources->QuarterName(source, q + 1) +
                   QLatin1Char(']');
        }
    }
    return std::nullopt;
}

} // namespace

WindowLabels WindowLabels::FromLanguage(const LanguageText& texts)
{
    const QString section = QStringLiteral("ViewName");
    const auto text = [&](const char* key) {
        return texts.GetLangString(section, QLatin1String(key));
    };
    // The texts fill the struct by position and share one type, so their order must follow the
    // declaration of WindowLabels; a swap would still compile and show the wrong label.
    return {text("WindowName"),           text("WindowPosName"),     text("WindowSizeName"),
            text("WindowSTypeName"),      text("WindowSNormalName"), text("WindowSLoseName"),
            text("WindowResolutionName"), text("WindowPartName"),    text("WindowFullName")};
}

bool IsLostSignalSize(int width, int height)
{
    constexpr int kSmallest = 300;
    // The bound is inclusive: 300 x 1080 is lost, 301 x 301 is not, and a size of 0 x 0 is lost
    // too.
    return width <= kSmallest || height <= kSmallest || (width == 1924 && height == 1084);
}

QString WindowCaption(const CRectangle& window, const WindowTextContext& context)
{
    const SourceRef source = window.GetSource();
    QString caption = QStringLiteral("Win-") + Number(window.GetWindowNumber()) + QLatin1Char(':');
    if (context.sources != nullptr) {
        caption += context.sources->SourceRefName(source);
    }
    if (context.kind == DeviceKind::Processor && IsNewGenerationModelCode(context.modelCode)) {
        // QStringList::value gives an empty string for an index out of range, so an input without
        // a known type shows as "()".
        const QString type = context.inputTypes.value(PortOf(source.sourceNumber, context) - 1);
        caption += QLatin1Char('(') + type + QLatin1Char(')');
    }
    return caption;
}

std::vector<DetailLine> WindowDetailLines(const CRectangle& window,
                                          const WindowTextContext& context)
{
    const WindowLabels& labels = *context.labels;
    const IntRect wall = window.GetWallRect();
    const WindowAttributes& attributes = window.GetRecord().attributes;
    std::vector<DetailLine> lines;
    // Seven is the longest list: name, position, size, type, signal, crop and quarter.
    lines.reserve(7);
    if (!attributes.name.isEmpty()) {
        lines.push_back({labels.name + QLatin1Char(':') + attributes.name, false});
    }
    lines.push_back(
        {Bracketed(labels.position, Number(wall.left) + QStringLiteral(", ") + Number(wall.top)),
         false});
    lines.push_back({Bracketed(labels.size,
                               Number(wall.Width()) + QStringLiteral(", ") + Number(wall.Height())),
                     false});

    const SourceRef source = window.GetSource();
    const int typeIndex = TypeIndexOf(source, context);
    // The check must come before the indexing below, which requires an index within the list; an
    // empty list ends here for every source.
    if (typeIndex < 1 || typeIndex > context.inputTypes.size()) {
        return lines;
    }
    const QString type = context.inputTypes[typeIndex - 1];
    lines.push_back({Bracketed(labels.sourceType, type), false});
    lines.push_back(SignalLine(source, context));
    // The part flag decides between the crop's four edges and the label for a full picture,
    // whatever the crop holds.
    if (attributes.part != 0) {
        const IntRect& crop = attributes.crop;
        lines.push_back(
            {Bracketed(labels.part, Number(crop.left) + QLatin1Char(',') + Number(crop.top) +
                                        QLatin1Char(',') + Number(crop.right) + QLatin1Char(',') +
                                        Number(crop.bottom)),
             false});
    } else {
        lines.push_back({labels.full, false});
    }
    // The quarter is looked up by the type just shown, in upper or lower case; a crop that matches
    // no quarter adds no line.
    if (context.kind == DeviceKind::Separation &&
        type.compare(QLatin1String("CVBS"), Qt::CaseInsensitive) == 0) {
        if (const std::optional<QString> quarter = QuarterLine(window, context)) {
            lines.push_back({*quarter, false});
        }
    }
    return lines;
}
