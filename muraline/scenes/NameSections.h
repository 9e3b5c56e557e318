#pragma once

#include "wall/model/ViewPersistence.h"

#include <QString>

// Where the names of the current language, device kind and model live in "Setting.ini", and
// their defaults.
namespace NameSections {

QString SettingIni(const ViewFileContext& context);
QString ModelConfigIni(const ViewFileContext& context);
QString Suffix(const ViewFileContext& context);

// The section of the signal names: the model's signal-name section in the processor kind,
// "SignalName" otherwise; with the language suffix when withSuffix is set.
QString SignalSection(const ViewFileContext& context, bool withSuffix);

// Caption k of the tree captions followed by n: the default name of source (0), user mode (1),
// layout loop (3) and source group (4) number n.
QString DefaultName(const ViewFileContext& context, int caption, int n);

// The user modes of the current case: how many, and the sections of their names and flags.
struct UserModeCase
{
    int count = 0;
    bool separation = false;
    bool manyModes = false; // the 200-entry name table (separation kind, new-generation models)
    QString namesSection;
    QString flagsSection;
};
UserModeCase UserModes(const ViewFileContext& context);

// The section of the schedule communicate switch: the model's schedule section in the processor
// kind, the section with the empty name ("[]") in every other kind.
QString CommunicateSection(const ViewFileContext& context);

// Loop and source-group names exist only in the separation kind with codes 104 to 109.
bool HasTourNames(const ViewFileContext& context);

} // namespace NameSections
