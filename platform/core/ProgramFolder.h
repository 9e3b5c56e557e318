#pragma once

#include <QString>
#include <QStringList>

// The data folder of the console: where "Config/", "Languages/" and the per-model folders live.
// Resolved once at start; every "\Config\..." path of the system is relative to it.
namespace ProgramFolder {

// Inputs of the resolution, kept apart so that a test can state them.
struct Candidates
{
    QStringList arguments;   // the program's command line, program name first
    QString environmentHome; // value of MURALINE_HOME, empty when unset
    QString executableFolder;
    QString userHome; // the user's home folder
};

// The first that applies: "--home DIR" (or "--home=DIR"), MURALINE_HOME, the executable's folder
// when it holds "Config/" and is writable, "~/.local/share/muraline".
QString ResolveDataRoot(const Candidates& candidates);

// The folder of the shipped defaults: the installed data folder ("<executable>/../share/muraline")
// when it holds "Languages/", otherwise the source tree's resources/ that this build was configured
// from.
QString ShippedResourcesFolder(const QString& executableFolder);

// The folder of the receiver programs (streamtap, wallfeed), which only the console starts:
// "<executable>/../libexec/muraline" when installed, otherwise the executable's own folder, where
// the build puts them.
QString ReceiversFolder(const QString& executableFolder);

// Copies every shipped file below "Languages/" and "Config/" that dataRoot lacks; never overwrites.
// The files that hold secrets ("Config/Credentials.ini", "Config/UserConfig.ini" and
// "Config/Config.ini") are owner-only (0600) from their creation, wider rights of ones already
// there are narrowed, and every later write through ProfileIni keeps them so. Creates dataRoot
// when needed. Returns false when a folder or a file could not be made.
bool InstallMissingDefaults(const QString& resourcesFolder, const QString& dataRoot);

// Resolves the data root from the running program, installs the missing defaults and remembers
// the root; logs both folders (category "muraline.folders"). Returns false (with the reason in
// *error) when the root cannot be prepared.
bool Initialise(const QStringList& arguments, QString* error);

// Sets the data root directly (tests, tools).
void SetDataRoot(const QString& dataRoot);

// The data root, without a trailing separator.
QString DataRoot();

// A path below the data root; the system's backslash-separated names ("\Config\Config.ini")
// are accepted as they stand.
QString FilePath(const QString& relative);

// Makes the folder that a file is to be written into, with its parents. The model folders of a
// new data root do not exist until something of the model is first saved, and the profile writes
// do not make folders.
bool MakeFolderFor(const QString& filePath);

} // namespace ProgramFolder
