#pragma once

#include "screens/rules/DemoDevice.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <optional>

class QComboBox;
class QLineEdit;
class ScreenGrid;

// The demo device dialog (resource 402): the device type, the output and input card counts
// (clamped to the model as they are typed) and, per input card, the input type of each port.
// Its backup data file can be exported and imported; OK builds the input-card frame that such a
// device reports. Sends nothing: the opener reads Answer() after OK.
class CSeparationDemoConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 402;
    static constexpr int IDC_DEVICE_TYPE = 1071;
    static constexpr int IDC_OUTPUT_CARDS = 1068;
    static constexpr int IDC_INPUT_CARDS = 1069;
    static constexpr int IDC_GRID = 1287;
    static constexpr int IDC_IMPORT = 1063;
    static constexpr int IDC_EXPORT = 1064;

    explicit CSeparationDemoConfigDlg(const DemoDevice::DialogSetup& setup,
                                      QWidget* parent = nullptr);

    // What OK built.
    const DemoDevice::DialogAnswer& Answer() const { return m_answer; }
    ModelCode ModelCodeShown() const { return m_modelCode; }
    ScreenGrid* Grid() const { return m_grid; }

    // The buttons' work once a file is chosen. A file that cannot be read, or is no backup data
    // file of a demo device, is refused with a message and changes nothing; false then.
    bool ImportFile(const QString& path);
    // Writes the frame of what the dialog shows to the path (".ini" appended unless it ends so);
    // false, after a message, when it cannot be written.
    bool ExportFile(const QString& path);

    // Runs the dialog modally; its answer on OK.
    static std::optional<DemoDevice::DialogAnswer> Run(const DemoDevice::DialogSetup& setup,
                                                       QWidget* parent);

    void accept() override;

private:
    void OnDeviceType(int index);
    void OnOutputCards();
    void OnInputCards();
    // The grid's cells read into the entries, so that a refill keeps what the operator chose.
    DemoDevice::GridRead ReadGrid();
    void FillGrid();
    int InputCards() const;
    int OutputCards() const;
    QByteArray BuildFrame();
    void ShowFileMessage(const QString& key, const QString& path) const;

    QString m_programFolder;
    ModelCode m_modelCode;
    DemoDevice::Entries m_entries;
    std::uint8_t m_reserved = 0;
    DemoDevice::DialogAnswer m_answer;
    LanguageText m_texts;
    QComboBox* m_deviceType = nullptr;
    QLineEdit* m_outputCards = nullptr;
    QLineEdit* m_inputCards = nullptr;
    ScreenGrid* m_grid = nullptr;
};
