#pragma once

#include "maintenance/SelfTestTable.h"
#include "maintenance/replies/MonitoringReplies.h"
#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <map>

// The device self-test dialog (resource 403, no controls): per card its kind, three signal types
// and a status icon for memory and video, and, when the device reports them, for the control state
// and flash safety, for whichever model answered. Without those two columns the window is
// kNarrowing pixels narrower. Read-only: it sends and stores nothing.
class CTestSoftwareDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 403;
    // The client size with all four status columns.
    static constexpr int kClientWidth = 880;
    static constexpr int kClientHeight = 620;
    static constexpr int kNarrowing = 130;

    CTestSoftwareDlg(int language, const DeviceTestRecord& record, QWidget* parent = nullptr);

    // Runs the dialog modally over parent, centred on the screen; closing it discards it.
    static void Run(int language, const DeviceTestRecord& record, QWidget* parent);

    const SelfTestTable::Table& Table() const { return m_table; }
    // The text shown for a language key of the dialog's section.
    QString Text(const QString& key) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<QString, QString> m_texts;
    SelfTestTable::Table m_table;
};
