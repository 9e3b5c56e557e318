/*
 * Derives from a ViewFileContext the paths, section names and default names under which names are
 * stored. The functions keep no state; they work from the context passed in, so a changed
 * language, kind or model takes effect at the next call. In the processor kind the model itself
 * supplies the signal and schedule sections, while the other kinds use fixed ones.
 */
#include "scenes/NameSections.h"

#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"

namespace {

// Caption k is text 379 + k, so the user-mode caption 1 is text 380.
constexpr int kTreeCaptionBase = 379;
constexpr int kManyUserModes = 200;
constexpr int kNewGenerationUserModes = 32;
constexpr int kSceneUserModes = 12;
constexpr ModelCode kFirstTourModel = 104;
constexpr ModelCode kLastTourModel = 109;

bool IsProcessorWithModel(const ViewFileContext& context)
{
    // The null test belongs to the answer: callers dereference context.model on the strength of
    // it.
    return context.deviceKind == DeviceKind::Processor && context.model != nullptr;
}

} // namespace

namespace NameSections {

QString SettingIni(const ViewFileContext& context)
{
    return context.modelConfigFolder + QStringLiteral("/Config/Setting.ini");
}

QString ModelConfigIni(const ViewFileContext& context)
{
    return context.modelConfigFolder + QStringLiteral("/Config/Config.ini");
}

QString Suffix(const ViewFileContext& context)
{
    return LanguageText::GetLanguageSuffix(context.language);
}

QString SignalSection(const ViewFileContext& context, bool withSuffix)
{
    const QString suffix = Suffix(context);
    if (IsProcessorWithModel(context)) {
        QString section;
        return context.model->GetSignalNameSection(section, suffix, withSuffix);
    }
    return withSuffix ? QStringLiteral("SignalName") + suffix : QStringLiteral("SignalName");
}

QString DefaultName(const ViewFileContext& context, int caption, int n)
{
    // Without texts the prefix is empty and the name is the bare number, such as "3".
    const QString prefix =
        context.texts != nullptr ? context.texts->Caption(kTreeCaptionBase + caption) : QString();
    return prefix + QString::number(n);
}

UserModeCase UserModes(const ViewFileContext& context)
{
    const QString suffix = Suffix(context);
    UserModeCase modes;
    // Both cases share the "SignalName_S" sections and differ in the count, 200 or 32. Only the
    // names section carries the language suffix, so the flags are common to all languages.
    if (context.deviceKind == DeviceKind::Separation ||
        (context.deviceKind == DeviceKind::Processor &&
         IsNewGenerationModelCode(context.modelCode))) {
        modes.separation = context.deviceKind == DeviceKind::Separation;
        modes.count = modes.separation ? kManyUserModes : kNewGenerationUserModes;
        modes.manyModes = true;
        modes.namesSection = QStringLiteral("SignalName_S") + suffix;
        modes.flagsSection = QStringLiteral("SignalName_S");
        return modes;
    }
    modes.count = kSceneUserModes;
    modes.namesSection = SignalSection(context, true);
    // The same section without the suffix: here too the flags do not depend on the language.
    modes.flagsSection = SignalSection(context, false);
    return modes;
}

QString CommunicateSection(const ViewFileContext& context)
{
    QString section;
    if (IsProcessorWithModel(context)) {
        QString defaultEntry;
        QString suffix;
        // The call fills three strings, of which only the section is needed here.
        context.model->GetScheduleNames(section, defaultEntry, suffix);
    }
    return section;
}

bool HasTourNames(const ViewFileContext& context)
{
    return context.deviceKind == DeviceKind::Separation && context.modelCode >= kFirstTourModel &&
           context.modelCode <= kLastTourModel;
}

} // namespace NameSections
