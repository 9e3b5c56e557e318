/*
 * Maps one OSD item to its section of the settings file and back. Both load functions go through
 * Read and differ in how they find the model folder and in the default font they pass. Save writes
 * the keys that Read asks for, so a key must be changed in both places or its stored value is lost
 * to the default.
 */
#include "scenes/OsdItemSettings.h"

#include "models/DeviceConfigInfo.h"
#include "scenes/SettingSection.h"

namespace {

LogFont ViewFont()
{
    LogFont font;
    font.height = -72;
    font.weight = 700;
    font.quality = 1;
    font.pitchAndFamily = 34;
    font.faceName = QStringLiteral("System");
    return font;
}

LogFont PreeditFont()
{
    // Starting from the view font keeps face, height and weight the same in both panes; a change
    // there reaches this font too.
    LogFont font = ViewFont();
    font.charSet = 134;
    font.outPrecision = 1;
    font.clipPrecision = 2;
    return font;
}

QString SettingFile(const QString& modelFolder)
{
    return modelFolder + QStringLiteral("/Config/Setting.ini");
}

QString Section(int n)
{
    return QStringLiteral("OSD_Tree_Info %1").arg(n);
}

OsdItem Read(const QString& modelFolder, int n, const LogFont& defaultFont)
{
    const SettingSectionReader reader(SettingFile(modelFolder), Section(n));
    OsdItem item;
    // The fallback is the value OsdItem starts with, so a missing key leaves the field as it was.
    // Width and height work the same way.
    item.kind = reader.Int("OSD_Mode", item.kind);
    // Stored as a number: anything above 0 counts as on, while 0, a negative value or a missing
    // key is off.
    item.on = reader.Int("OSD_Statu", 0) > 0;
    item.transparent = reader.Int("OSD_Tranparent", 0) > 0;
    item.width = reader.Int("OSD_Width", item.width);
    item.height = reader.Int("OSD_Height", item.height);
    item.text = reader.Text("Character", OsdItemSettings::DefaultText());
    item.pictureFile = reader.Text("OSDFile", modelFolder + QStringLiteral("/OSD_%1.bmp").arg(n));
    item.displayName = reader.Text("OSDName", QStringLiteral("OSD %1").arg(n));
    // The default font has to be in the item before TextStyle is handed it; set afterwards, it
    // would overwrite the font read from the file.
    item.font = defaultFont;
    reader.TextStyle(item.textColour, item.backColour, item.font);
    return item;
}

} // namespace

namespace OsdItemSettings {

QString DefaultText()
{
    return QStringLiteral("Welcome");
}

OsdItem Load(const QString& modelFolder, int n)
{
    return Read(modelFolder, n, ViewFont());
}

bool Save(const QString& modelFolder, const OsdItem& item, int n)
{
    SettingSectionWriter writer(SettingFile(modelFolder), Section(n));
    writer.Int("OSD_Mode", item.kind);
    writer.Flag("OSD_Statu", item.on);
    writer.Flag("OSD_Tranparent", item.transparent);
    writer.Int("OSD_Width", item.width);
    writer.Int("OSD_Height", item.height);
    writer.Text("Character", item.text);
    writer.Text("OSDFile", item.pictureFile);
    writer.Text("OSDName", item.displayName);
    writer.TextStyle(item.textColour, item.backColour, item.font);
    // The writer's result is passed on here, so a caller that ignores it does not learn of a
    // failed save.
    return writer.Commit();
}

OsdItem LoadForPreedit(const DeviceConfigInfo& config, const QString& programFolder, int n)
{
    // The configuration turns the program folder into the model folder first; from there the item
    // is read as in Load.
    return Read(config.AppendModelFolder(programFolder), n, PreeditFont());
}

} // namespace OsdItemSettings
