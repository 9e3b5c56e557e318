#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

class CRectangle;
class DeviceType_State;
class LanguageText;
class WallSourceTexts;

// The labels of a window's detail lines: the language texts of section "ViewName".
struct WindowLabels
{
    QString name;
    QString position;
    QString size;
    QString sourceType;
    QString signalNormal;
    QString signalLost;
    QString resolution;
    QString part;
    QString full;

    static WindowLabels FromLanguage(const LanguageText& texts);
};

// What the caption and detail lines of a window read besides the window.
struct WindowTextContext
{
    DeviceKind kind = DeviceKind::Processor;
    ModelCode modelCode = 0;
    const DeviceType_State* model = nullptr;   // the processor kind's input-to-port map
    QStringList inputTypes;                    // type name of input n at n - 1
    std::span<const std::int32_t> inputWidths; // signal size of input n at n - 1
    std::span<const std::int32_t> inputHeights;
    std::span<const std::uint8_t> signalFlags; // input n has signal while entry n - 1 is set
    const WindowLabels* labels = nullptr;
    const WallSourceTexts* sources = nullptr;
};

// One detail line; a lost signal is shown in red.
struct DetailLine
{
    QString text;
    bool alert = false;

    friend bool operator==(const DetailLine&, const DetailLine&) = default;
};

// "Win-<n>:" with the source's name (and, on the new-generation models, its port's type in
// brackets).
QString WindowCaption(const CRectangle& window, const WindowTextContext& context);

// The detail lines of a window, top to bottom: its name (when it has one), position, size,
// source type, signal (state or resolution), crop, and in the separation kind the quarter of a
// split CVBS input it shows. A source whose type is not known ends the lines after the size.
std::vector<DetailLine> WindowDetailLines(const CRectangle& window,
                                          const WindowTextContext& context);

// Whether a signal of this size counts as lost: either side 300 or less, or the 1924 x 1084 that
// an input without signal reports.
bool IsLostSignalSize(int width, int height);
