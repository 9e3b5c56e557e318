#pragma once

#include "settings/InputSourceDialogs.h"
#include "wall/commands/WallEnvironment.h"

#include <cstdint>
#include <optional>
#include <vector>

class CSerialPort;
class QWidget;
struct CommunicationChoice;

// The dialogs the program hands the view (ViewEnvironment), so that the view opens them without
// depending on them.
namespace ProgramDialogs {

// The communication dialog over the view's serial port; true on OK with the choice edited.
bool Communication(int language, CSerialPort& serialPort, CommunicationChoice& choice,
                   QWidget* parent);

// The account dialog on "Config/UserConfig.ini" of the data folder, worked by a user of the
// rights level given.
void Accounts(int language, int rightsLevel, QWidget* parent);

// The dialog of the further screen modes with the current mode; the mode chosen on OK.
std::optional<int> OtherScreenMode(int language, int currentMode, QWidget* parent);

// The screen-group dialog over the layout and the groups with the group count as it is; the
// answer on OK.
std::optional<ScreenGroupAnswer> ScreenGroups(int language, ModelCode modelCode, int groupCount,
                                              ScreenLayout& layout, ::ScreenGroups& groups,
                                              QWidget* parent);

// The count dialog of the screen groups on the current count; the count on OK.
std::optional<int> ScreenGroupCount(int language, int groupCount, int most, QWidget* parent);

// The seam-gap dialog over the screen groups, sending on link as the gaps change.
void ScreenGaps(int language, ::ScreenGroups& groups, int currentGroup, int groupCount,
                const DeviceLinkRef& link, QWidget* parent);

// The window-name dialog of the window number with its name; the name on OK.
std::optional<QString> WindowName(int language, int windowNumber, const QString& name,
                                  QWidget* parent);

// The source-name dialog of the input at card (negative: none shown) and zero-based port, with
// its sub-channel (0 for none) and name; the name on OK.
std::optional<QString> SourceName(int language, int card, int port, int subIndex,
                                  const QString& name, QWidget* parent);

// The character-overlay dialog of an input; the settings it sent, none when it sent nothing.
std::optional<CharOverlayInfo> CharOverlay(const CharOverlayDialogInput& input, QWidget* parent);

// The numbered rename dialog over the user-mode names on the selected one; on OK the names with
// the chosen one renamed.
std::optional<std::vector<QString>> RenameModes(int language, int selected,
                                                const std::vector<QString>& names, QWidget* parent);

// The value dialog of the window effect with resource number resourceId over the values; the
// values on OK.
std::optional<EffectDialogValues> WindowEffect(int resourceId, int language,
                                               const EffectDialogValues& values, QWidget* parent);

// The property dialog of a window over its values; the operator's choice on OK.
std::optional<PropertyDialogAnswer> WindowProperty(const PropertyDialogInputs& inputs,
                                                   QWidget* parent);

// The output-timing dialog over a timing reply's bytes; on OK the frame that carries the edited
// timing back. None on Cancel, and for bytes that hold no timing frame.
std::optional<QString> TimingReply(int language, const std::vector<std::uint8_t>& reply,
                                   QWidget* parent);

// The information lines of the wall's windows.
void WindowInfo(int language, const QStringList& lines, QWidget* parent);

} // namespace ProgramDialogs
