/*
 * Stores scenes and presets as keys of one ini section and reads them back. The key families are
 * function templates run with either SceneWriter or SceneReader, so one call such as io.Int stores
 * a field in one direction and fills it in the other, and differences between the directions sit
 * behind Io::kReading. On reading, the layout comes first and its source count is clamped, because
 * that count bounds the window slots and the inputs read after it. Writing gathers its changes in
 * a batch that a single Commit puts into the file.
 */
#include "scenes/SceneSection.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "device/IntRect.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

Q_LOGGING_CATEGORY(lcScenes, "muraline.scenes")

// One pass over the keys of a scene section in their written order; the reader and the writer
// below walk the same pass, so order, names and defaults have one definition.
//   Int        a signed decimal integer
//   Flag       0 or 1 on writing, any non-zero value reads as set
//   Text       a text; a missing one reads as the section name
//   NumberText a text stored as written, read back as the integer it holds
class SceneWriter
{
public:
    // Only references to the three strings are kept, so they must outlive the writer; a temporary
    // passed here would dangle after the constructor returns.
    SceneWriter(const QString& file, const QString& section, const QString& prefix)
        : m_file(file), m_section(section), m_prefix(prefix)
    {}
    // The templates test this with if constexpr, which discards the branch of the other direction,
    // so a reading branch may assign to fields that are const when a scene is written.
    static constexpr bool kReading = false;

    // The unused default keeps the signature in step with SceneReader::Int; both classes must
    // accept the same calls for the shared templates to compile.
    void Int(const QString& key, const int& value, int /*readDefault*/)
    {
        Text(key, QString::number(value));
    }
    template <typename FlagType>
    void Flag(const QString& key, const FlagType& value, int /*readDefault*/)
    {
        // A flag that holds 5 in memory is stored as 1, so the file carries whether it was set and
        // not its number.
        Text(key, value != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void Text(const QString& key, const QString& value)
    {
        // A line break would end the value and start a line of its own; with the breaks gone a
        // write inside the batch fails only when the file can never be written, and then all do.
        QString line = value;
        line.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // After the first failure the short circuit skips the remaining writes and m_ok stays
        // false, so callers need to ask Ok only once at the end.
        m_ok = m_ok && ProfileIni::WriteString(m_file, m_section, m_prefix + key, line);
    }
    void NumberText(const QString& key, const QString& value) { Text(key, value); }
    bool Ok() const { return m_ok; }

private:
    const QString& m_file;
    const QString& m_section;
    const QString& m_prefix;
    bool m_ok = true;
};

// Looks keys up in a copy of the section taken by the constructor, so the order of the calls does
// not matter for finding a key, and later changes to the file are not seen. As in the writer, the
// strings are held by reference and must outlive the object.
class SceneReader
{
public:
    // The section is read once: a scene holds tens of thousands of keys.
    SceneReader(const QString& file, const QString& section, const QString& prefix)
        : m_values(ProfileIni::ReadSection(file, section)), m_file(file), m_section(section),
          m_prefix(prefix)
    {}
    static constexpr bool kReading = true;

    // A count clamped to its table, logged when the file holds more (or less than none).
    int Count(const QString& key, int count, int limit) const
    {
        // With a limit of 2048, a stored 5000 becomes 2048 and -3 becomes 0, so the result can
        // size a vector or bound a loop directly.
        const int clamped = std::clamp(count, 0, limit);
        if (clamped != count) {
            qCWarning(lcScenes).noquote().nospace()
                << m_file << " [" << m_section << "]: " << m_prefix + key << " is " << count
                << ", read as " << clamped;
        }
        return clamped;
    }

    void Int(const QString& key, int& value, int readDefault)
    {
        value = m_values.GetInt(m_prefix + key, readDefault);
    }
    // Tells a stored key from a missing one, which Int cannot do: a stored 0 and a missing key
    // with default 0 look the same there.
    bool Has(const QString& key) const { return m_values.Contains(m_prefix + key); }
    // Logs a count that names entries the section does not hold.
    void Found(const QString& key, int count, int found) const
    {
        if (found != count) {
            qCWarning(lcScenes).noquote().nospace()
                << m_file << " [" << m_section << "]: " << m_prefix + key << " is " << count << ", "
                << found << " entries found";
        }
    }
    template <typename FlagType>
    void Flag(const QString& key, FlagType& value, int readDefault)
    {
        // Reading goes through an int so that FlagType may be bool or an integer type; a stored 7
        // arrives as 1.
        int stored = 0;
        Int(key, stored, readDefault);
        value = stored != 0;
    }
    void Text(const QString& key, QString& value)
    {
        // The section name is the default, so a caller that finds it as the value may be looking
        // at a key that was never written.
        value = m_values.GetString(m_prefix + key, m_section, ProfileIni::kMaxPathBuffer);
    }
    void NumberText(const QString& key, QString& value)
    {
        // The value passes through an integer to normalise it: a missing key gives "0", never an
        // empty text.
        int stored = 0;
        Int(key, stored, 0);
        value = QString::number(stored);
    }

private:
    const ProfileIni::SectionValues m_values;
    const QString& m_file;
    const QString& m_section;
    const QString& m_prefix;
};

QString Indexed(const char* stem, int index)
{
    return QLatin1String(stem) + QString::number(index);
}

// A rectangle stored as left, top, width, height under four keys.
template <typename Io, typename Rect>
void RectKeys(Io& io, const std::array<QString, 4>& keys, Rect& rect)
{
    // The locals give the reader something to fill while the writer's rectangle stays const. Sizes
    // are computed in 64 bits because right minus left can exceed an int in extreme rectangles.
    // For left 100 and right 740 the stored width is 640, and reading adds it back to 100 to get
    // 740. Missing keys read as 0, whatever the rectangle held before.
    int left = rect.left;
    int top = rect.top;
    int width = SaturatedInt32(std::int64_t{rect.right} - rect.left);
    int height = SaturatedInt32(std::int64_t{rect.bottom} - rect.top);
    io.Int(keys[0], left, 0);
    io.Int(keys[1], top, 0);
    io.Int(keys[2], width, 0);
    io.Int(keys[3], height, 0);
    if constexpr (Io::kReading) {
        rect = {left, top, SaturatedInt32(std::int64_t{left} + width),
                SaturatedInt32(std::int64_t{top} + height)};
    }
}

// The source kind is kept only for source groups, so that a scene of plain sources is the same
// file the older program writes; without the keys a window reads back as plain source n.
template <typename Io, typename Window>
void SourceKindKeys(Io& io, int i, Window& window)
{
    auto& source = window.source;
    if constexpr (Io::kReading) {
        io.Int(Indexed("sourceKind_", i), source.kind, 0);
        // The source number must already be read, as WindowKeys does, since it is the fallback for
        // the card. With sourceId_3 = 5 and no kind key, window 3 gets kind 0, card 5 and
        // sub-index 0; with a kind but no group key the card is 5 as well.
        source.card = source.sourceNumber;
        if (source.kind != 0) {
            io.Int(Indexed("sourceGroup_", i), source.card, source.sourceNumber);
        } else {
            source.subIndex = 0;
        }
    } else if (source.kind != 0) {
        io.Int(Indexed("sourceKind_", i), source.kind, 0);
        io.Int(Indexed("sourceGroup_", i), source.card, 0);
    }
}

// The window block of window i; without allotype (the pre-edit variant) the three shaped-window
// keys are left out.
template <typename Io, typename Window>
void WindowKeys(Io& io, int i, int inputCount, const SceneAllotype* allotype, Window& window)
{
    // Key order in the file follows the order of these calls. The index in the key names starts at
    // 1, and on reading the source number has to come before SourceKindKeys at the end.
    auto& a = window.attributes;
    const QString n = QString::number(i);
    io.Int(QStringLiteral("pannel_") + n, window.wallNumber, 0);
    io.Int(QStringLiteral("sourceId_") + n, window.source.sourceNumber, 0);
    io.Int(QStringLiteral("flag_") + n, window.windowNumber, 0);
    io.Flag(QStringLiteral("freeze_") + n, a.freeze, 0);
    io.Flag(QStringLiteral("part_") + n, a.part, 0);
    RectKeys(io,
             {QStringLiteral("Crop_hpos_") + n, QStringLiteral("Crop_vpos_") + n,
              QStringLiteral("Crop_hsize_") + n, QStringLiteral("Crop_vsize_") + n},
             a.crop);
    // The per-input tables have a fixed number of slots, so a scene of 40 inputs stores the first
    // 24 only. A negative or zero count skips the loop. Reader and writer need the same count
    // here, which is why the source count is settled before any window is read.
    const int slotCount = std::min(inputCount, kWindowInputSlots);
    for (int k = 1; k <= slotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        // The slot number stands before the underscore and the window after it: slot 3 of window 7
        // gives "Crop_hpos3_7", distinct from "Crop_hpos_7", the window's own crop.
        const QString kn = QString::number(k) + QLatin1Char('_') + n;
        RectKeys(io,
                 {QStringLiteral("Crop_hpos") + kn, QStringLiteral("Crop_vpos") + kn,
                  QStringLiteral("Crop_hsize") + kn, QStringLiteral("Crop_vsize") + kn},
                 a.inputCrops[slot]);
        io.Flag(QStringLiteral("part") + kn, a.inputPart[slot], 0);
        io.Flag(QStringLiteral("defineCrop") + kn, a.inputCropDefined[slot], 0);
    }
    io.Int(QStringLiteral("Combination") + n, a.combination, 0);
    io.Int(QStringLiteral("Transparency") + n, a.transparency, 0);
    // The flag is stored in the negative sense, so a missing key reads as 1 and leaves
    // transparency off.
    io.Flag(QStringLiteral("BTransparency") + n, a.transparencyOff, 1);
    io.Int(QStringLiteral("EdgeFeather") + n, a.edgeFeather, 1);
    // Missing feather and matting flags read as 0, as scene files have always been read, even
    // though a fresh window starts with both at 1.
    io.Flag(QStringLiteral("BEdgeFeather") + n, a.edgeFeatherOff, 0);
    io.Int(QStringLiteral("MinMatting") + n, a.minMatting, 0);
    io.Int(QStringLiteral("MaxMatting") + n, a.maxMatting, 0);
    io.Flag(QStringLiteral("BMatting") + n, a.mattingOff, 0);
    // A reader skips these copies; Read takes the shaped-window settings from the scene-wide keys
    // in GlobalSettingKeys instead.
    if constexpr (!Io::kReading) {
        // The shaped-window settings are the scene's; every window carries a copy of them.
        if (allotype != nullptr) {
            io.Int(QStringLiteral("ExtSourceID") + n, allotype->allotypeInput, 0);
            io.Int(QStringLiteral("ShapeType") + n, allotype->allotypeTemplate, 0);
            io.Flag(QStringLiteral("BShapeType") + n, allotype->allotype, 0);
        }
    }
    io.Int(QStringLiteral("3DConfig") + n, a.config3D, 0);
    RectKeys(io,
             {QStringLiteral("hpos_") + n, QStringLiteral("vpos_") + n,
              QStringLiteral("hsize_") + n, QStringLiteral("vsize_") + n},
             window.wallRect);
    SourceKindKeys(io, i, window);
    if constexpr (Io::kReading) {
        // The saved rectangle has no keys of its own, so a window read from a file starts with it
        // equal to the wall rectangle just read.
        a.savedWallRect = window.wallRect;
    }
}

// One picture block under 1-based keys. The spelling of the stems, "OSDSroll_" included, is part
// of the file format: changed on its own, it would make stored values read as missing and fall
// back to 0.
template <typename Io, typename Picture>
void PictureKeys(Io& io, int j, Picture& picture)
{
    const QString n = QString::number(j);
    io.Int(QStringLiteral("OSDPannel_") + n, picture.panel, 0);
    io.Int(QStringLiteral("OSDFlag_") + n, picture.osdIndex, 0);
    io.Int(QStringLiteral("OSDSourceID_") + n, picture.sourceId, 0);
    io.Int(QStringLiteral("OSDStart_H_") + n, picture.startH, 0);
    io.Int(QStringLiteral("OSDStart_V_") + n, picture.startV, 0);
    io.Int(QStringLiteral("OSDSize_H_") + n, picture.sizeH, 0);
    io.Int(QStringLiteral("OSDSize_V_") + n, picture.sizeV, 0);
    io.Flag(QStringLiteral("OSDTran_") + n, picture.transparent, 0);
    io.Int(QStringLiteral("OSDSroll_") + n, picture.scrollMode, 0);
    io.Int(QStringLiteral("OSDSpeed_") + n, picture.scrollSpeed, 0);
    io.Text(QStringLiteral("OSDFileName_") + n, picture.fileName);
}

// Reads the source count exactly as stored; the caller must clamp it before using it as a bound or
// a size.
template <typename Io, typename Scene>
void GlobalLayoutKeys(Io& io, Scene& scene)
{
    io.Int(QStringLiteral("Mode"), scene.mode, 0);
    io.Int(QStringLiteral("nSourceNum"), scene.sourceCount, 0);
    io.NumberText(QStringLiteral("row_1"), scene.rows1);
    io.NumberText(QStringLiteral("column_1"), scene.columns1);
    io.Int(QStringLiteral("Format_1"), scene.format1, 0);
    io.Int(QStringLiteral("Format_HSize1"), scene.cellWidth, 0);
    io.Int(QStringLiteral("Format_VSize1"), scene.cellHeight, 0);
    io.NumberText(QStringLiteral("row_2"), scene.rows2);
    io.NumberText(QStringLiteral("column_2"), scene.columns2);
    io.Int(QStringLiteral("Format_2"), scene.format2, 0);
    // The cell table has a fixed length, so no count key is needed and the loop is bounded
    // whatever the file says. Cell 1 in the file is entry 0 in memory.
    for (int cell = 1; cell <= SceneData::kCellTextCount; ++cell) {
        const auto entry = static_cast<std::size_t>(cell - 1);
        const QString n = QString::number(cell);
        io.NumberText(QStringLiteral("pannel") + n + QStringLiteral("_hsize"),
                      scene.cellWidthTexts[entry]);
        io.NumberText(QStringLiteral("pannel") + n + QStringLiteral("_vsize"),
                      scene.cellHeightTexts[entry]);
    }
    io.NumberText(QStringLiteral("Param_Hsize"), scene.totalWidthText);
    io.NumberText(QStringLiteral("Param_Vsize"), scene.totalHeightText);
}

template <typename Io, typename Scene>
void GlobalSettingKeys(Io& io, Scene& scene)
{
    // The last argument of each call matters on reading only. A section without these keys reads
    // with the shaped-window flag set, mode effect 1, mode time 36 and frame rate 60, and with 0
    // for the rest.
    io.Flag(QStringLiteral("Allotype"), scene.allotype.allotype, 1);
    io.Int(QStringLiteral("AllotypeTemplate"), scene.allotype.allotypeTemplate, 0);
    io.Int(QStringLiteral("AllotypeInput"), scene.allotype.allotypeInput, 0);
    io.Int(QStringLiteral("effect"), scene.windowEffect, 0);
    io.Int(QStringLiteral("time"), scene.effectTime, 0);
    io.Int(QStringLiteral("black"), scene.black, 0);
    io.Int(QStringLiteral("Modeeffect"), scene.modeEffect, 1);
    io.Int(QStringLiteral("Modetime"), scene.modeTime, 36);
    io.Int(QStringLiteral("Monitormode"), scene.monitorMode, 0);
    io.Int(QStringLiteral("Framerate"), scene.frameRate, 60);
    // The position of a stem is the index into the output's colour array, so the order here must
    // match that array: index 3 of output 2 is stored as "contrast_R_2".
    static constexpr std::array<const char*, 6> kColourStems = {
        "bright_R", "bright_G", "bright_B", "contrast_R", "contrast_G", "contrast_B"};
    for (int output = 1; output <= SceneData::kOutputCount; ++output) {
        auto& colour = scene.outputColours[static_cast<std::size_t>(output - 1)];
        for (std::size_t c = 0; c < kColourStems.size(); ++c) {
            io.Int(QLatin1String(kColourStems[c]) + QLatin1Char('_') + QString::number(output),
                   colour[c], 0);
        }
    }
}

// Takes a mutable input for both directions because only the reader fills it; Write therefore
// passes a local copy of its const scene's entry.
template <typename Io>
void InputKeys(Io& io, int n, SceneInput& input)
{
    const QString stem = QStringLiteral("source") + QString::number(n);
    io.Int(stem + QStringLiteral("_Backup"), input.backup, 0);
    io.Text(stem + QStringLiteral("_Type"), input.typeName);
    io.Int(stem + QStringLiteral("_HFormat"), input.hFormat, 0);
    io.Int(stem + QStringLiteral("_VFormat"), input.vFormat, 0);
}

// "rectnum" written 0, the blocks of the windows, "rectnum" rewritten with their count.
void WriteWindows(SceneWriter& io, const std::vector<SceneWindow>& windows, int inputCount,
                  const SceneAllotype* allotype)
{
    // Writing the count early fixes its place ahead of the window blocks; the second write then
    // changes the value to the number of blocks.
    io.Int(QStringLiteral("rectnum"), 0, 0);
    int written = 0;
    for (const SceneWindow& window : windows) {
        // Blocks are numbered without gaps from 1, whatever numbers the windows themselves carry
        // in windowNumber.
        WindowKeys(io, ++written, inputCount, allotype, window);
    }
    io.Int(QStringLiteral("rectnum"), written, 0);
}

// A window block is there when any of the keys that place it is: a damaged count must not
// conjure windows out of defaults.
bool HasWindow(const SceneReader& io, int i)
{
    const QString n = QString::number(i);
    static constexpr std::array<const char*, 7> kPlacingStems = {
        "pannel_", "sourceId_", "flag_", "hpos_", "vpos_", "hsize_", "vsize_"};
    // One key is enough: a block holding just "hpos_4" counts as window 4, and its other fields
    // take their defaults.
    return std::any_of(kPlacingStems.begin(), kPlacingStems.end(),
                       [&](const char* stem) { return io.Has(QLatin1String(stem) + n); });
}

// The blocks 1 to "rectnum" (clamped) that the section holds, in their order.
std::vector<SceneWindow> ReadWindows(SceneReader& io, int inputCount)
{
    int count = 0;
    io.Int(QStringLiteral("rectnum"), count, 0);
    // Clamped before the loop, so a huge stored count costs at most kMaxWindows lookups and a
    // negative one gives no windows.
    const int limit = io.Count(QStringLiteral("rectnum"), count, SceneSection::kMaxWindows);
    std::vector<SceneWindow> windows;
    for (int i = 1; i <= limit; ++i) {
        // Absent blocks are skipped and later ones move up: with "rectnum" 3 and only blocks 1 and
        // 3 stored, the result has two windows and Found logs 3 against 2.
        if (HasWindow(io, i)) {
            // The window is appended only after the presence test, and the null allotype is fine
            // here because the reading direction never looks at it.
            WindowKeys(io, i, inputCount, nullptr, windows.emplace_back());
        }
    }
    io.Found(QStringLiteral("rectnum"), limit, static_cast<int>(windows.size()));
    return windows;
}

void WritePictures(SceneWriter& io, const std::vector<ScenePicture>& pictures)
{
    io.Int(QStringLiteral("OSDnum"), 0, 0);
    int written = 0;
    for (const ScenePicture& picture : pictures) {
        PictureKeys(io, ++written, picture);
    }
    io.Int(QStringLiteral("OSDnum"), written, 0);
}

std::vector<ScenePicture> ReadPictures(SceneReader& io)
{
    int count = 0;
    io.Int(QStringLiteral("OSDnum"), count, 0);
    // The clamped count alone sets the number of pictures; there is no presence test as for
    // windows, so a block without keys yields zeros and the section name as its file name.
    std::vector<ScenePicture> pictures(static_cast<std::size_t>(
        io.Count(QStringLiteral("OSDnum"), count, SceneSection::kMaxPictures)));
    int j = 0;
    for (ScenePicture& picture : pictures) {
        PictureKeys(io, ++j, picture);
    }
    return pictures;
}

// The pre-edit variant's layout: mode, grid, format, cell size, then every cell's texts.
template <typename Io, typename Preset>
void PresetLayoutKeys(Io& io, Preset& preset)
{
    io.Int(QStringLiteral("nSourceNum"), preset.sourceCount, 0);
    io.Int(QStringLiteral("Mode"), preset.mode, 0);
    io.Int(QStringLiteral("row"), preset.rows, 0);
    io.Int(QStringLiteral("column"), preset.columns, 0);
    io.Int(QStringLiteral("Format"), preset.format, 0);
    io.Int(QStringLiteral("Format_HSize"), preset.cellWidth, 0);
    io.Int(QStringLiteral("Format_VSize"), preset.cellHeight, 0);
    // On writing, the length of the width list decides how many cells are stored, and the height
    // list is indexed with the same numbers, so it must be at least as long. On reading, the list
    // of a fresh preset is empty and the stored count replaces this value.
    int cells = int(preset.cellWidthTexts.size());
    io.Int(QStringLiteral("OutputPortNum"), cells, 0);
    if constexpr (Io::kReading) {
        // Both lists are sized from the clamped count before the loop indexes them: a stored 300
        // gives 256 cells, a missing key none.
        cells = io.Count(QStringLiteral("OutputPortNum"), cells, SceneSection::kMaxPresetCells);
        preset.cellWidthTexts.resize(static_cast<std::size_t>(cells));
        preset.cellHeightTexts.resize(static_cast<std::size_t>(cells));
    }
    for (int cell = 1; cell <= cells; ++cell) {
        const auto entry = static_cast<std::size_t>(cell - 1);
        const QString n = QString::number(cell);
        io.NumberText(QStringLiteral("pannel") + n + QStringLiteral("_hsize"),
                      preset.cellWidthTexts[entry]);
        io.NumberText(QStringLiteral("pannel") + n + QStringLiteral("_vsize"),
                      preset.cellHeightTexts[entry]);
    }
    io.NumberText(QStringLiteral("Param_Hsize"), preset.totalWidthText);
    io.NumberText(QStringLiteral("Param_Vsize"), preset.totalHeightText);
}

} // namespace

namespace SceneSection {

QString Tag(const QString& section)
{
    return QStringLiteral("Quenza") + section;
}

bool HasValidTag(const QString& file, const QString& section)
{
    // The section name as the default makes a missing tag fail: the tag is always the longer of
    // the two, so the default can never equal it.
    const QString stored = ProfileIni::GetString(file, section, QStringLiteral("configFlag"),
                                                 section, ProfileIni::kMaxPathBuffer);
    return stored.compare(Tag(section), Qt::CaseInsensitive) == 0;
}

bool Write(const QString& file, const QString& section, const QString& prefix,
           const SceneData& scene, bool replaceSection)
{
    // A model's folder may not exist yet (a fresh data folder) or may have been removed since;
    // the profile writes make no folders.
    ProgramFolder::MakeFolderFor(file);
    // The batch has to exist before the section is deleted and the writer starts, so that removal
    // and new keys reach the file together in one replacement.
    ProfileIni::Batch batch;
    if (replaceSection) {
        ProfileIni::DeleteSection(file, section);
    }
    SceneWriter io(file, section, prefix);
    io.Text(QStringLiteral("configFlag"), Tag(section));
    GlobalLayoutKeys(io, scene);
    WriteWindows(io, scene.windows, scene.sourceCount, &scene.allotype);
    GlobalSettingKeys(io, scene);
    for (int n = 1; n <= scene.sourceCount; ++n) {
        const auto entry = static_cast<std::size_t>(n - 1);
        // When the inputs list is shorter than the source count, the gap is filled with default
        // inputs: a count of 8 with 5 entries still writes eight blocks, matching "nSourceNum".
        SceneInput input = entry < scene.inputs.size() ? scene.inputs[entry] : SceneInput();
        InputKeys(io, n, input);
    }
    WritePictures(io, scene.pictures);
    // Commit runs before Ok is asked, so a failed write cannot keep it from being called; success
    // needs both.
    const bool committed = batch.Commit();
    return io.Ok() && committed;
}

SceneData Read(const QString& file, const QString& section, const QString& prefix)
{
    SceneReader io(file, section, prefix);
    SceneData scene;
    GlobalLayoutKeys(io, scene);
    // Must come before the windows and inputs: it bounds the input slots in each window block and
    // the resize below, so 5000 stored sources become 1024 and a negative count becomes 0.
    scene.sourceCount = io.Count(QStringLiteral("nSourceNum"), scene.sourceCount, kMaxInputs);
    scene.windows = ReadWindows(io, scene.sourceCount);
    GlobalSettingKeys(io, scene);
    scene.inputs.resize(static_cast<std::size_t>(scene.sourceCount));
    for (int n = 1; n <= scene.sourceCount; ++n) {
        InputKeys(io, n, scene.inputs[static_cast<std::size_t>(n - 1)]);
    }
    scene.pictures = ReadPictures(io);
    return scene;
}

bool WritePreset(const QString& file, const QString& section, const QString& prefix,
                 const PresetScene& preset)
{
    ProgramFolder::MakeFolderFor(file);
    ProfileIni::Batch batch;
    SceneWriter io(file, section, prefix);
    io.Text(QStringLiteral("configFlag"), Tag(section));
    PresetLayoutKeys(io, preset);
    // Blocks of an earlier, larger preset stay in the section, since nothing is deleted. The new
    // "rectnum" keeps them from being read: after five windows and then three, blocks 4 and 5 are
    // still stored but ReadWindows stops at 3.
    WriteWindows(io, preset.windows, preset.sourceCount, nullptr);
    WritePictures(io, preset.pictures);
    const bool committed = batch.Commit();
    return io.Ok() && committed;
}

PresetScene ReadPreset(const QString& file, const QString& section, const QString& prefix)
{
    SceneReader io(file, section, prefix);
    PresetScene preset;
    PresetLayoutKeys(io, preset);
    // PresetLayoutKeys leaves the source count as stored, and ReadWindows needs it clamped to pick
    // the input slots.
    preset.sourceCount = io.Count(QStringLiteral("nSourceNum"), preset.sourceCount, kMaxInputs);
    preset.windows = ReadWindows(io, preset.sourceCount);
    preset.pictures = ReadPictures(io);
    return preset;
}

} // namespace SceneSection
