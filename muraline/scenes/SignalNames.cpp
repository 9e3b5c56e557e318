/*
 * Moves the names of signals, user modes, loops and source groups, the input types and two
 * switches between the ini files and the view's memory. LoadSignalNames and SaveSignalNames are
 * the main paths and pass the user modes and tours on to helpers. UserModes picks the count, the
 * sections and the tables for the device, and both directions must use the same choice. Keys count
 * from 1 and tables from 0. Spellings such as "Infomation" and "CommubicateState" are part of the
 * file format: corrected, they would no longer find the stored values.
 */
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "scenes/NameSections.h"
#include "scenes/ScenePersistence.h"
#include "scenes/api/UserModeTables.h"
#include "shell/language/AppConfig.h"
#include "wall/model/ViewNames.h"

#include <algorithm>

using namespace NameSections;

namespace {

constexpr int kSignalCaption = 0;
constexpr int kUserModeCaption = 1;
constexpr int kLoopCaption = 3;
constexpr int kSourceGroupCaption = 4;

QString Numbered(const QString& prefix, int n)
{
    return prefix + QString::number(n);
}

QString ReadText(const QString& path, const QString& section, const QString& key,
                 const QString& fallback)
{
    return ProfileIni::GetString(path, section, key, fallback, ProfileIni::kMaxPathBuffer);
}

// Has a const twin below for saving; both must choose by the same condition, or flags would be
// saved from another table than the one they were loaded into.
std::array<std::uint8_t, kUserModeTableSize>& SavedTable(UserModeSavedTables& saved,
                                                         const UserModeCase& modes)
{
    return modes.manyModes ? saved.newGeneration : saved.other;
}

const std::array<std::uint8_t, kUserModeTableSize>& SavedTable(const UserModeSavedTables& saved,
                                                               const UserModeCase& modes)
{
    return modes.manyModes ? saved.newGeneration : saved.other;
}

// A mode beyond the table's is neither read into the memory after it nor written from there.
template <typename Table>
auto* SavedFlag(Table& table, int n)
{
    // Null stands for a mode without a slot in this table, and callers skip its flag. The pointer
    // takes its constness from the table, so saving gets a read-only one.
    const std::optional<std::size_t> slot = UserModeSlot(n);
    return slot && *slot < table.size() ? &table[*slot] : nullptr;
}

QString& UserModeName(ViewNames& names, const UserModeCase& modes, int n)
{
    // There is no range check here, unlike in SavedFlag: n must be at least 1, as 0 would wrap to
    // a huge index, and at most the size of the chosen table.
    const auto index = static_cast<std::size_t>(n - 1);
    return modes.manyModes ? names.m_userModeNames[index] : names.m_sceneNames[index];
}

const QString& UserModeName(const ViewNames& names, const UserModeCase& modes, int n)
{
    const auto index = static_cast<std::size_t>(n - 1);
    return modes.manyModes ? names.m_userModeNames[index] : names.m_sceneNames[index];
}

// The loop and the source-group names: which table, key and default each has.
struct TourNames
{
    const char* section;
    const char* key;
    int caption;
    // Gives the first element of the table in the ViewNames passed in, so that the static rows
    // hold no pointer to a particular object.
    QString* (*table)(ViewNames&);
    // Must be the length of the table in the same row, as the loops index up to it unchecked.
    int count;
};

const std::array<TourNames, 2>& TourTables()
{
    static const std::array<TourNames, 2> tables = {{
        {"LoopInfo", "LoopName", kLoopCaption,
         [](ViewNames& names) { return names.m_layoutLoopNames.data(); },
         ViewNames::kLayoutLoopCount},
        {"SGroupInfo", "SGroupName", kSourceGroupCaption,
         [](ViewNames& names) { return names.m_sourceGroupNames.data(); },
         ViewNames::kSourceGroupCount},
    }};
    return tables;
}

void LoadUseModeNames(const ViewFileContext& context, ViewNames& names, UserModeSavedTables& saved)
{
    const QString path = SettingIni(context);
    const QString suffix = Suffix(context);
    const UserModeCase modes = UserModes(context);
    auto& flags = SavedTable(saved, modes);
    for (int n = 1; n <= modes.count; ++n) {
        // A missing flag reads as 0, and any other number than 0 is stored as 1. A mode without a
        // slot loses only its flag; its name is still read below.
        if (std::uint8_t* flag = SavedFlag(flags, n)) {
            *flag = ProfileIni::GetInt(path, modes.flagsSection,
                                       Numbered(QStringLiteral("UseMode_Save"), n), 0) != 0
                        ? 1
                        : 0;
        }
        // The suffix goes between the word and the number in the name key, while the flag key
        // above has no suffix. A missing name gives the numbered default.
        UserModeName(names, modes, n) =
            ReadText(path, modes.namesSection, Numbered(QStringLiteral("UseMode") + suffix, n),
                     DefaultName(context, kUserModeCaption, n));
    }
}

void LoadTourNames(const ViewFileContext& context, ViewNames& names)
{
    // Without tour names the tables stay as they are; not even the defaults are filled in.
    if (!HasTourNames(context)) {
        return;
    }
    const QString path = SettingIni(context);
    const QString suffix = Suffix(context);
    for (const TourNames& tour : TourTables()) {
        QString* table = tour.table(names);
        for (int n = 1; n <= tour.count; ++n) {
            table[n - 1] = ReadText(path, QLatin1String(tour.section) + suffix,
                                    Numbered(QLatin1String(tour.key) + suffix, n),
                                    DefaultName(context, tour.caption, n));
        }
    }
}

// The names are not changed here; the parameter is not const only because the table functions of
// TourNames take a mutable ViewNames.
void SaveTourNames(const ViewFileContext& context, ViewNames& names)
{
    if (!HasTourNames(context)) {
        return;
    }
    const QString path = SettingIni(context);
    const QString suffix = Suffix(context);
    for (const TourNames& tour : TourTables()) {
        const QString* table = tour.table(names);
        for (int n = 1; n <= tour.count; ++n) {
            // Default names are written too, unlike the user modes of the separation kind. The
            // suffix is in both the section and the key, matching LoadTourNames.
            ProfileIni::WriteString(path, QLatin1String(tour.section) + suffix,
                                    Numbered(QLatin1String(tour.key) + suffix, n), table[n - 1]);
        }
    }
}

} // namespace

void ScenePersistence::LoadSignalNames(const ViewFileContext& context, ViewNames& names,
                                       UserModeSavedTables& saved) const
{
    // The switch comes from the model's configuration, not from the settings file of the names,
    // and is on when the key is missing.
    names.m_groupSourcePrompt =
        ProfileIni::GetInt(ModelConfigIni(context), QStringLiteral("Infomation"),
                           QStringLiteral("GroupSourceSwitch"), 1) != 0;
    const QString path = SettingIni(context);
    const QString section = SignalSection(context, true);
    const QString key = QStringLiteral("signal") + Suffix(context);
    // The whole table is filled, each missing key with its own default, so no name of a formerly
    // loaded device remains.
    for (int n = 1; n <= ViewNames::kSignalCount; ++n) {
        names.m_signalNames[static_cast<std::size_t>(n - 1)] =
            ReadText(path, section, Numbered(key, n), DefaultName(context, kSignalCaption, n));
    }
    LoadUseModeNames(context, names, saved);
    LoadTourNames(context, names);
}

void ScenePersistence::SaveSignalNames(const ViewFileContext& context, bool writeSeparationModes,
                                       const QStringList& sourceTreeTexts, ViewNames& names,
                                       const UserModeSavedTables& saved) const
{
    // Lives until the method returns, so it also spans the writes of SaveUseModeNames and
    // SaveTourNames called at the end.
    ProfileIni::Batch batch;
    ProgramFolder::MakeFolderFor(SettingIni(context));
    // Other device kinds skip only the signal names; their user modes and tours are still saved
    // below.
    if (context.deviceKind == DeviceKind::Processor ||
        context.deviceKind == DeviceKind::VideoWall) {
        const QString path = SettingIni(context);
        const QString section = SignalSection(context, true);
        const QString key = QStringLiteral("signal") + Suffix(context);
        // The shorter of the tree and the table decides. A tree with two texts writes numbers 1
        // and 2; later names keep their values in memory and in the file.
        const int count =
            std::min(static_cast<int>(sourceTreeTexts.size()), ViewNames::kSignalCount);
        for (int n = 1; n <= count; ++n) {
            const QString& text = sourceTreeTexts[n - 1];
            // The tree's text is the newer one, so memory takes it along with the file; this is
            // why names is not const here.
            names.m_signalNames[static_cast<std::size_t>(n - 1)] = text;
            ProfileIni::WriteString(path, section, Numbered(key, n), text);
        }
    }
    SaveUseModeNames(context, writeSeparationModes, names, saved);
    SaveTourNames(context, names);
}

void ScenePersistence::SaveUseModeNames(const ViewFileContext& context, bool writeSeparationModes,
                                        const ViewNames& names,
                                        const UserModeSavedTables& saved) const
{
    const UserModeCase modes = UserModes(context);
    // The separation kind is saved only when the caller asks for it; otherwise its flags stay
    // unwritten as well as its names.
    if (modes.separation && !writeSeparationModes) {
        return;
    }
    ProfileIni::Batch batch;
    const QString path = SettingIni(context);
    ProgramFolder::MakeFolderFor(path);
    const QString suffix = Suffix(context);
    const auto& flags = SavedTable(saved, modes);
    // The separation kind leaves its 200 default names out of the file, but a mode renamed back
    // to its default must overwrite the custom name stored before, or that name would return.
    const ProfileIni::SectionValues stored = modes.separation
                                                 ? ProfileIni::ReadSection(path, modes.namesSection)
                                                 : ProfileIni::SectionValues();
    for (int n = 1; n <= modes.count; ++n) {
        const QString& name = UserModeName(names, modes, n);
        const QString nameKey = Numbered(QStringLiteral("UseMode") + suffix, n);
        // Letter case is ignored, so a name that differs from the default only in case counts as
        // the default.
        const bool isDefault =
            name.compare(DefaultName(context, kUserModeCaption, n), Qt::CaseInsensitive) == 0;
        // For the separation kind, a mode 5 that always had its default has no key and is skipped.
        // Renamed, it is written because it is not the default; renamed back, it is written
        // because its key is now stored. The other kinds write each name.
        if (!modes.separation || !isDefault || stored.Contains(nameKey)) {
            ProfileIni::WriteInt(path, modes.namesSection,
                                 Numbered(QStringLiteral("UseMode_ID"), n), n);
            ProfileIni::WriteString(path, modes.namesSection, nameKey, name);
        }
        // Outside the condition above, so a mode whose default name was left out still has its
        // flag saved.
        if (const std::uint8_t* flag = SavedFlag(flags, n)) {
            ProfileIni::WriteInt(path, modes.flagsSection,
                                 Numbered(QStringLiteral("UseMode_Save"), n), *flag != 0 ? 1 : 0);
        }
    }
}

void ScenePersistence::LoadInputTypes(const ViewFileContext& context, InputTypeNames& types) const
{
    // For another device kind, or without a model to name the section, the types keep their
    // present values.
    if (context.deviceKind != DeviceKind::Processor || context.model == nullptr) {
        return;
    }
    QString section;
    context.model->GetSourceTypeSection(section);
    const QString path = AppConfig::Path();
    for (int n = 1; n <= ViewNames::kSignalCount; ++n) {
        // The key "S1" belongs to position 0. The names come from the application's configuration
        // file, and a missing one reads as "DVI".
        types.Set(n - 1,
                  ReadText(path, section, Numbered(QStringLiteral("S"), n), QStringLiteral("DVI")));
    }
}

void ScenePersistence::LoadCommunicateState(const ViewFileContext& context, ViewNames& names) const
{
    // A missing key reads as 0, so the switch is off until it has been saved once.
    names.m_scheduleCommunicate =
        ProfileIni::GetInt(SettingIni(context), CommunicateSection(context),
                           QStringLiteral("CommubicateState"), 0) != 0;
}

void ScenePersistence::SaveCommunicateState(const ViewFileContext& context,
                                            const ViewNames& names) const
{
    const QString path = SettingIni(context);
    // The folder may not exist before the first save, so it is made ahead of the write, as in the
    // other save methods.
    ProgramFolder::MakeFolderFor(path);
    ProfileIni::WriteInt(path, CommunicateSection(context), QStringLiteral("CommubicateState"),
                         names.m_scheduleCommunicate ? 1 : 0);
}
