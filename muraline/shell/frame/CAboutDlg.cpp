/*
 * Shows the program name, the build time and a link that opens the data folder. The constructor
 * makes the controls before it applies the language texts to the product label and the OK button.
 */
#include "shell/frame/CAboutDlg.h"

#include "ProgramFolder.h"
#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(int languageNumber, QWidget* parent) : IdDialog(IDD, parent)
{
    auto* product = MakeControl<QLabel>(IDC_PRODUCT, QStringLiteral("MURALINE"));
    auto* buildTime = MakeControl<QLabel>(IDC_BUILD_TIME, BuildTime());
    // The link leads to the data folder, where the console keeps every file it writes.
    const QString folder = ProgramFolder::DataRoot();
    // Both texts go into one arg() call, so a "%2" inside the folder's path is not taken for a
    // place marker. Escaping keeps characters such as "&" from being read as markup.
    auto* link = MakeControl<QLabel>(
        IDC_LINK,
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(folder).toString().toHtmlEscaped(), folder.toHtmlEscaped()));
    link->setOpenExternalLinks(true);
    QDialogButtonBox* buttons = MakeStandardButtons(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(buildTime);
    layout->addWidget(link);
    layout->addWidget(buttons);

    LanguageText language;
    language.SetLanguage(languageNumber, this);
    ApplyLanguageTexts(language, {IDC_PRODUCT, IDOK});
}

QString CAboutDlg::BuildTime()
{
    // The compiler sets both values when it compiles this source, so a build that does not
    // recompile it keeps the earlier time.
    return QStringLiteral("%1 %2").arg(QLatin1String(__DATE__), QLatin1String(__TIME__));
}
