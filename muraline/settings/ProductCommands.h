#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "scenes/UserModeChoice.h"
#include "settings/GuardedSend.h"
#include "wall/commands/FramePacer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CurrentDevice;
class LanguageText;
class QObject;
class UserModeFacts;
class ViewFrameServices;
class WallTrees;
struct ControllerContext;
struct SettingsParts;

// The hot-backup dialog a model uses.
enum class BackupDialogKind
{
    Backup713,  // rows S1 to S3 for the inputs A, B, C; the dialog gives each row's device code
    Backup729,  // six rows
    Backup3100, // four rows
    Backup727,  // six rows, listing the source tree's top-level items
};

struct InputBackupOpening
{
    BackupDialogKind kind = BackupDialogKind::Backup727;
    int language = 0;
    // The list index each row opens on.
    std::vector<int> rows;
    // Backup727 only: the texts of the current source tree's top-level items, in order.
    QStringList sourceNames;
};

struct InputBackupAnswer
{
    std::vector<int> rows;
    // Backup713 only: the device code each row's chosen letter stands for.
    std::vector<int> codes;
};

struct ProductTypeChoice
{
    bool firstType = true;
    QString name;
};

struct ProductDialogs
{
    std::function<std::optional<InputBackupAnswer>(const InputBackupOpening&)> hotBackup;
    std::function<std::optional<ProductTypeChoice>(int language, const ProductTypeChoice&)>
        productType;
    // The mode-effect dialog on the stored effect code and time (sixtieths); none on Cancel.
    std::function<std::optional<UserModeChoice::ModeEffect>(const LanguageText& texts, int language,
                                                            int code, int sixtieths)>
        modeEffect;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"hotBackup", bool(hotBackup)},
                           {"productType", bool(productType)},
                           {"modeEffect", bool(modeEffect)}});
    }
};

// Command 32784, the input hot backup of most models and the product type and model name of the
// models whose ribbon shows "Product Type" there, and command 33119, the effect and time of a
// user-mode switch; 32784 is captioned "Product Type" on those models, "Hot Backup" on the others,
// in the current language. Values are stored on OK only (the backup rows only where they changed)
// and their frames go through the quiet settings send, paced 200 ms apart. The commands are
// registered in the session's command registry for their lifetime. UI thread only.
class ProductCommands
{
public:
    static constexpr int ID_HOT_BACKUP = 32784;
    static constexpr int ID_MODE_EFFECT = 33119;
    static constexpr int kBackupRows = 6;

    // What the context and the parts point to (the frame's trees, the sends, the user-mode facts
    // with the mode effect's switch) must outlive the commands; the pauses run on the parent's
    // timers.
    ProductCommands(const ControllerContext& context, const SettingsParts& parts, QObject* parent,
                    ProductDialogs dialogs);

    ProductCommands(const ProductCommands&) = delete;
    ProductCommands& operator=(const ProductCommands&) = delete;

    // The dialog of the model: product type for 1, 11, 13 to 15, 28 and 29, else the backup
    // dialog; none for the product-type models.
    static std::optional<BackupDialogKind> BackupDialogOf(int modelCode);

    void OnHotBackup();
    void OnModeEffect();

    // The stored values; the factory default resets the product type and name.
    std::array<int, kBackupRows>& InputBackup() { return m_inputBackup; }
    ProductTypeChoice& ProductType() { return m_productType; }

private:
    void EditBackup(BackupDialogKind kind);
    void EditProductType();
    void Send(const QString& frame, int pauseAfterMs);

    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const WallTrees& m_trees;
    const ViewFrameServices* m_frame;
    SettingsSend m_send;
    UserModeFacts& m_userModes;
    ProductDialogs m_dialogs;
    FramePacer m_pacer;
    std::array<int, kBackupRows> m_inputBackup = {};
    ProductTypeChoice m_productType{true, QStringLiteral("XXXXX")};
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
