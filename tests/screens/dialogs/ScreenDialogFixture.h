#pragma once

#include "RecordingMessageBox.h"
#include "TestDataFolder.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// A data folder whose English language file gives each screen dialog one custom entry and each
// message its key followed by its inserts, so that a test reads what a box said.
inline void WriteScreenLanguage(const TestDataFolder& folder)
{
    QByteArray text = "[MessageText]\n";
    for (const char* key :
         {"HSizeLimitText", "VSizeLimitText", "SSHPointLimitText", "ScreenPointsLimitText",
          "DOutputFormatHText", "DOutputFormatVText", "DOutputFormatText",
          "ExceedTotalOutputPortText", "OutputPortMapFailedText", "OutputPortMapEmptyText",
          "OutputResolutionSameText", "OutputCardScreenGroupText", "OutputPortMapInCardText",
          "ScreenHPointsLimitText", "ScreenVPointsLimitText", "ScreenParamNotSentText"}) {
        text += QByteArray(key) + "=" + key + " %s %s %s\n";
    }
    for (const char* section : {"IDD241", "IDD242", "IDD243", "IDD293", "IDD339"}) {
        text += QByteArray("[") + section + "]\nTitle=T" + section + "\nNumber1=2\n" +
                "Param1_1=Custom\nParam1_2=Other\n";
    }
    text += "[IDD364]\nTitle=Screens\nFormat=#%d %d*%d\nNumber1=2\nParam1_1=Custom\n"
            "Param1_2=Other\nNumber2=4\nParam2_1=60\nParam2_2=50\nParam2_3=30\nParam2_4=60 again\n";
    text += "[IDD381]\nTitle=Groups\nParam1=Group\n";
    text += "[IDD367]\nTitle=Port lists\n1154=Pick a port\n[IDD378]\nTitle=Port "
            "pictures\n1063=Apply now\n";
    folder.Write(QStringLiteral("Languages/English.ini"), text);
}

// Runs act on the next modal dialog once the event loop shows it (a bounded number of tries).
inline void OnNextModal(std::function<void(QWidget*)> act, int tries = 50)
{
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (tries > 0) {
            OnNextModal(std::move(act), tries - 1);
        }
    });
}
