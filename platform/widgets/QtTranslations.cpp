/*
 * Switches Qt's own texts by keeping one named QTranslator under the application object and
 * reloading it on each call, so the application must exist before the first call.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslations {
namespace {

constexpr const char* kTranslatorName = "qtTranslations";

} // namespace

bool Apply(int language)
{
    // One translator, a child of the application, emptied or refilled on each switch.
    QCoreApplication* application = QCoreApplication::instance();
    auto* translator = application->findChild<QTranslator*>(QLatin1String(kTranslatorName));
    if (translator == nullptr) {
        translator = new QTranslator(application);
        translator->setObjectName(QLatin1String(kTranslatorName));
    }
    // Taken out before anything else, so that neither English nor a failed load leaves the
    // previous language in force.
    QCoreApplication::removeTranslator(translator);
    const char* name = language == 1 ? "qtbase_zh_CN" : language == 2 ? "qtbase_zh_TW" : nullptr;
    if (name == nullptr) {
        return true;
    }
    if (!translator->load(QLatin1String(name),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace QtTranslations
