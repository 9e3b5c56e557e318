#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/ApplicationLook.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <memory>

// Renders the main frame offscreen in every language and look, and every ribbon category (into
// PNG files when MURALINE_SCREENSHOTS asks for them), and checks on the way that no element of a
// category is cut off by its neighbours or its panel.
class MainFrameScreenshotTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataFolder> m_folder;
    ScreenshotFolder m_pictures{QStringLiteral("main-frame")};

    std::unique_ptr<CMainFrame> MakeFrame(int language) const
    {
        m_folder->Write(QStringLiteral("Config/Config.ini"),
                        QStringLiteral("[Language]\nLanguage=%1\n").arg(language).toUtf8());
        auto frame = std::make_unique<CMainFrame>(0, nullptr);
        frame->AttachView(new QWidget);
        // The view renames the frame once it has read its settings.
        LanguageText texts;
        texts.SetLanguage(language, frame.get());
        texts.ApplyLanguage(language, *frame);
        return frame;
    }

    void Save(QWidget& widget, const QString& name) const
    {
        // Light compression: the pictures are for looking at, and the test stays quick.
        QVERIFY(m_pictures.Save(widget.grab(), name, 90));
    }

    // Every element lies inside its panel at least at its preferred size, and no two overlap.
    static void CheckCategoryFits(RibbonCategory& category, const QString& where)
    {
        for (int p = 0; p < category.PanelCount(); ++p) {
            RibbonPanel* panel = category.Panel(p);
            if (!panel->isVisibleTo(&category) || panel->IsCollapsed()) {
                continue;
            }
            QList<QWidget*> elements;
            for (QWidget* child : panel->findChildren<QWidget*>()) {
                if ((qobject_cast<RibbonButton*>(child) != nullptr ||
                     qobject_cast<QCheckBox*>(child) != nullptr ||
                     qobject_cast<QComboBox*>(child) != nullptr ||
                     child->objectName() == QLatin1String("panelCaption")) &&
                    child->isVisibleTo(panel)) {
                    elements << child;
                }
            }
            const QRect panelRect = panel->rect();
            for (qsizetype i = 0; i < elements.size(); ++i) {
                QWidget* element = elements[i];
                const QRect placed(element->mapTo(panel, QPoint(0, 0)), element->size());
                const QString name = where + QStringLiteral(" panel %1 element %2 \"%3\"")
                                                 .arg(p)
                                                 .arg(i)
                                                 .arg(element->property("text").toString());
                QVERIFY2(panelRect.contains(placed), qPrintable(name + " leaves its panel"));
                QVERIFY2(element->width() >= element->sizeHint().width() &&
                             element->height() >= element->minimumSizeHint().height(),
                         qPrintable(name + " is cut off"));
                for (qsizetype j = i + 1; j < elements.size(); ++j) {
                    const QRect other(elements[j]->mapTo(panel, QPoint(0, 0)), elements[j]->size());
                    QVERIFY2(!placed.intersects(other), qPrintable(name + " overlaps another"));
                }
            }
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_pictures.IsUsable()); }
    void init() { m_folder = std::make_unique<TestDataFolder>(); }
    void cleanup() { m_folder.reset(); }

    // One frame per language: the whole frame (in every look for English), then every category
    // of the ribbon at a wide and (for English) a narrow width.
    void screenshots_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << LanguageText::kEnglish;
        QTest::newRow("simplified Chinese") << LanguageText::kSimplifiedChinese;
        QTest::newRow("traditional Chinese") << LanguageText::kTraditionalChinese;
    }

    void screenshots()
    {
        QFETCH(int, language);
        auto frame = MakeFrame(language);
        frame->resize(1280, 720);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Ribbon* ribbon = frame->RibbonBar();
        for (const ApplicationLook::Look& look : ApplicationLook::Looks()) {
            if (language != LanguageText::kEnglish && look.command != ApplicationLook::kDefault) {
                continue;
            }
            frame->OnApplicationLook(look.command);
            QCoreApplication::processEvents();
            CheckCategoryFits(*ribbon->Category(ribbon->ActiveCategory()),
                              QStringLiteral("look %1").arg(look.command));
            Save(*frame, QStringLiteral("frame-language%1-look%2").arg(language).arg(look.command));
        }
        frame->OnApplicationLook(ApplicationLook::kDefault);

        for (int index = 1; index <= RibbonLayout::kCategoryCount; ++index) {
            ribbon->ShowCategory(index, true);
        }
        for (const int width : {1920, 1024}) {
            // English has the longest texts: the narrow width is checked in English only.
            if (width < 1920 && language != LanguageText::kEnglish) {
                break;
            }
            frame->resize(width, 400);
            for (int index = 1; index <= RibbonLayout::kCategoryCount; ++index) {
                ribbon->SetActiveCategory(index);
                QCoreApplication::processEvents();
                const QString where = QStringLiteral("language %1 width %2 category %3")
                                          .arg(language)
                                          .arg(width)
                                          .arg(index);
                CheckCategoryFits(*ribbon->Category(index), where);
                Save(*ribbon, QStringLiteral("category%1-language%2-width%3")
                                  .arg(index, 2, 10, QLatin1Char('0'))
                                  .arg(language)
                                  .arg(width));
            }
        }
    }
};

QTEST_MAIN(MainFrameScreenshotTest)
#include "MainFrameScreenshotTest.moc"
