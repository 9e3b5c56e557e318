#pragma once

#include "shell/dialogs/IdDialog.h"

// The About box: the program's name and the date and time this build was made.
class CAboutDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 100;
    static constexpr int IDC_PRODUCT = 1288;
    static constexpr int IDC_BUILD_TIME = 1289;
    static constexpr int IDC_LINK = 1041;

    CAboutDlg(int languageNumber, QWidget* parent = nullptr);

    // "Jul 17 2020 09:07:11": the compiler's build date and time joined by one blank.
    static QString BuildTime();
};
