/*
 * Builds real main frames and checks what a user would see on them: ribbon categories, names,
 * status and caption bars, language, look and closing. Each test starts with a new data folder, in
 * which init puts the message texts and no Config.ini, so a frame runs on its defaults unless the
 * test writes settings first. Ribbon elements are found by command number and then clicked or read
 * as plain Qt widgets. Some tests rewrite Config.ini while a frame is alive, because menus and
 * message boxes go by the language configured at that moment.
 */
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/ApplicationLook.h"
#include "shell/frame/CChildFrame.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CaptionBar.h"
#include "shell/frame/FrameStatusBar.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/language/LanguageText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <set>

class MainFrameTest : public QObject
{
    Q_OBJECT

private:
    // Replaced before and released after each test, so no settings pass from one test to the next.
    std::unique_ptr<TestDataFolder> m_folder;

    // Callers pass the complete text of the file, section headers included.
    void WriteConfig(const QByteArray& text) const
    {
        m_folder->Write(QStringLiteral("Config/Config.ini"), text);
    }

    // Index 0 is asked as well, so a category showing there would make the comparison fail. The
    // set makes the result independent of order.
    static std::set<int> VisibleCategories(const CMainFrame& frame)
    {
        std::set<int> visible;
        for (int index = 0; index < frame.RibbonBar()->CategoryCount(); ++index) {
            if (frame.RibbonBar()->IsCategoryVisible(index)) {
                visible.insert(index);
            }
        }
        return visible;
    }

    template <class T>
    static T* Element(const CMainFrame& frame, int command)
    {
        // T has to be the class of the command's element: the cast gives null for another one, and
        // the callers use the result directly.
        return qobject_cast<T*>(frame.RibbonBar()->FindByCommand(command, false));
    }

    // The button whose menu holds the looks. Each item's data is the number of its look command.
    static RibbonButton* StyleButton(const CMainFrame& frame)
    {
        return Element<RibbonButton>(frame, RibbonLayout::ID_UI_STYLE);
    }

    // Works for elements that are labels. The link picture is one too, but holds a pixmap and no
    // text.
    static QString StatusText(const CMainFrame& frame, int id)
    {
        return qobject_cast<QLabel*>(frame.StatusBar()->FindElement(id))->text();
    }

private slots:
    void init()
    {
        // The number in Caption65 is the type of the message box: closingAsksFirst expects a box
        // of type 65 with this caption.
        m_folder = std::make_unique<TestDataFolder>();
        m_folder->Write(QStringLiteral("Languages/English.ini"),
                        "[MessageBox]\nCaption65=Information\n"
                        "[MessageText]\nQuitProgramText=Quit now?\n");
        // This is the file behind language 1, which closingAsksFirst switches to while its frame
        // is open.
        m_folder->Write(QStringLiteral("Languages/Chinese.ini"),
                        "[MessageBox]\nCaption65=提示\n[MessageText]\nQuitProgramText=退出？\n");
    }
    void cleanup() { m_folder.reset(); }

    void categoriesShownByRightsLevel_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<QList<int>>("visible");
        QTest::newRow("administrator") << 0 << QList<int>{1, 3, 6, 9};
        QTest::newRow("advanced user") << 1 << QList<int>{1, 3, 6, 9};
        QTest::newRow("user") << 2 << QList<int>{1, 10};
        // A level outside 0 to 2 gets the same categories as levels 0 and 1, not the short list of
        // level 2.
        QTest::newRow("unknown level") << 7 << QList<int>{1, 3, 6, 9};
    }

    void categoriesShownByRightsLevel()
    {
        QFETCH(int, userType);
        QFETCH(QList<int>, visible);
        // The stored level is anyone's to edit; the frame goes by the login's.
        m_folder->Write(QStringLiteral("Config/UserConfig.ini"), "[UserType]\nType=2\n");
        CMainFrame frame(userType, nullptr);
        QCOMPARE(frame.UserType(), userType);
        // One more than kCategoryCount, because the ribbon's categories are numbered from 1 and
        // index 0 is counted too.
        QCOMPARE(frame.RibbonBar()->CategoryCount(), RibbonLayout::kCategoryCount + 1);
        const std::set<int> shown = VisibleCategories(frame);
        QCOMPARE(shown, std::set<int>(visible.begin(), visible.end()));
        QCOMPARE(frame.RibbonBar()->ActiveCategory(), 1);
    }

    void modelCheckBoxesTakeTheirNamesFromConfig()
    {
        {
            // No Config.ini exists yet, so the check boxes carry their built-in names. This frame
            // is gone before the file is written, and the next one reads the names afresh.
            CMainFrame frame(0, nullptr);
            QCOMPARE(Element<QCheckBox>(frame, 33025)->text(), QStringLiteral("VQ727"));
            QCOMPARE(Element<QCheckBox>(frame, 33033)->text(), QStringLiteral("VQ3100E"));
            QCOMPARE(Element<QCheckBox>(frame, 33012)->text(), QStringLiteral("VQ703"));
            QCOMPARE(Element<QCheckBox>(frame, 33032)->text(), QStringLiteral("VQ3100"));
        }
        // Longer than the 259 characters that are kept of a name, so the cut shows below.
        const QByteArray longName(300, 'x');
        // Covers three rules at once: the key's case does not matter, blanks around a value are
        // dropped, and a long value is cut. The keys are not always the default names: the third
        // one sets check box 33033, which shows another name by default.
        WriteConfig("[DeviceName]\nVQ727N=Wall Master\nvq703=  Small  \nVQ3150=" + longName + "\n");
        CMainFrame frame(0, nullptr);
        QCOMPARE(Element<QCheckBox>(frame, 33025)->text(), QStringLiteral("Wall Master"));
        QCOMPARE(Element<QCheckBox>(frame, 33012)->text(), QStringLiteral("Small"));
        QCOMPARE(Element<QCheckBox>(frame, 33033)->text(), QString(259, QLatin1Char('x')));
    }

    void languageCombosListTheLanguagesAndSelectTheCurrent_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("selected");
        QTest::newRow("simplified Chinese") << 1 << 1;
        // No item fits language 7, so the combo boxes stand at -1, which is Qt's index for no
        // selection.
        QTest::newRow("no such language") << 7 << -1;
    }

    void languageCombosListTheLanguagesAndSelectTheCurrent()
    {
        QFETCH(int, language);
        QFETCH(int, selected);
        WriteConfig(QStringLiteral("[Language]\nLanguage=%1\n").arg(language).toUtf8());
        CMainFrame frame(0, nullptr);
        // The number is reported as configured, even when no such language exists.
        QCOMPARE(frame.Language(), language);
        int combos = 0;
        for (QComboBox* box : frame.RibbonBar()->findChildren<QComboBox*>()) {
            // The ribbon has other combo boxes as well, such as the grid colours with six entries.
            // Three entries mark a language box.
            if (box->count() != 3) {
                continue;
            }
            ++combos;
            QCOMPARE(box->itemText(0), QString::fromUtf8("English - 英语（美国）"));
            QCOMPARE(box->itemText(2), QString::fromUtf8("繁體中文 - 中文（繁体，中国台湾）"));
            QCOMPARE(box->currentIndex(), selected);
        }
        // Without this count the test would also pass if the loop had found no language box at
        // all.
        QCOMPARE(combos, 6);
        // Language 7 falls back to the English names, while language 1 gives the Chinese one.
        const QString expected =
            language == 1 ? QString::fromUtf8("设备") : QStringLiteral("Devices");
        QCOMPARE(frame.RibbonBar()->Category(1)->Name(), expected);
    }

    void barsAtStart()
    {
        CMainFrame frame(0, nullptr);
        QCOMPARE(frame.ModelCode(), 9);
        QCOMPARE(StatusText(frame, CMainFrame::ID_STATUS_LINK_LABEL),
                 QStringLiteral("Communicate State:"));
        auto* picture = qobject_cast<QLabel*>(
            frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_LINK_PICTURE));
        // The link state is shown as a picture, so this label must have a pixmap and an empty
        // text.
        QVERIFY(picture->text().isEmpty());
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(StatusText(frame, CMainFrame::ID_STATUS_LINK_STATE),
                 QStringLiteral("DisConnect!"));
        QLabel* userMode =
            qobject_cast<QLabel*>(frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_USER_MODE));
        QCOMPARE(userMode->text(), QStringLiteral("User-Mode"));
        // The pane reserves room for a text much longer than the one it starts with. The width is
        // measured in the label's own font, so the check holds for whatever font is in use.
        QVERIFY(userMode->minimumWidth() >= userMode->fontMetrics().horizontalAdvance(
                                                QStringLiteral("ddgdfgdgfdgdfsgfdshfshgfdhsfg")));

        // The positions compared below mean something only after the frame has been laid out,
        // hence the wait for the window.
        frame.resize(900, 500);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(userMode->x() > picture->x());
        QVERIFY(frame.CaptionBarWidget()->Text().isEmpty());
        QCOMPARE(frame.CaptionBarWidget()->TextAlignment(), Qt::AlignHCenter);
        QVERIFY(frame.CaptionBarWidget()->mapTo(&frame, QPoint(0, 0)).y() >
                frame.RibbonBar()->geometry().bottom());

        // The link code replaces the link elements as the connection comes and goes.
        frame.StatusBar()->RemoveElement(CMainFrame::ID_STATUS_LINK_STATE);
        QVERIFY(frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_LINK_STATE) == nullptr);
        frame.StatusBar()->AddElement(CMainFrame::ID_STATUS_LINK_STATE,
                                      new QLabel(QStringLiteral("Connect Success!")),
                                      FrameStatusBar::Area::Main, QString());
        QCOMPARE(StatusText(frame, CMainFrame::ID_STATUS_LINK_STATE),
                 QStringLiteral("Connect Success!"));
        // No element has this number. Removing it must simply do nothing.
        frame.StatusBar()->RemoveElement(99999);
    }

    void languageSwitchRenamesWhatTheFrameLabels()
    {
        CMainFrame frame(0, nullptr);
        Ribbon* ribbon = frame.RibbonBar();
        // Category 8 is not among those that user type 0 sees at start. It is shown before the
        // switch, and the name of its panel 4 is checked afterwards.
        ribbon->ShowCategory(8, true);
        auto* grid = Element<QComboBox>(frame, RibbonLayout::ID_GRID_COLOUR_COMBO);
        // A selection other than the first, so that a list which falls back to its start when
        // renamed is noticed below.
        grid->setCurrentIndex(3);

        // Plays the part of the view, which switches the language and then has the frame renamed
        // from its own texts.
        LanguageText view;
        view.SetLanguage(2, &frame);
        view.ApplyLanguage(2, frame);

        QCOMPARE(frame.windowTitle(), view.Caption(199));
        QCOMPARE(frame.CaptionBarWidget()->Text(), QString::fromUtf8("模擬操作區"));
        QCOMPARE(frame.CaptionBarWidget()->TextAlignment(), Qt::AlignHCenter);
        QCOMPARE(Element<QComboBox>(frame, RibbonLayout::ID_LANGUAGE_COMBO)->currentIndex(), 2);
        QCOMPARE(ribbon->Category(1)->Name(), QString::fromUtf8("設備"));
        // Category 21 is hidden at this point, yet its panels are renamed too.
        QCOMPARE(ribbon->Category(21)->Panel(4)->Name(), QString::fromUtf8("預編輯"));
        QCOMPARE(ribbon->Category(8)->Panel(4)->Name(), QString::fromUtf8("測試圖"));
        // The colours are renamed in place: still index 3 of six entries, now with the Chinese
        // word for red. Six also shows that the new names were not added behind the old ones.
        QCOMPARE(grid->currentIndex(), 3);
        QCOMPARE(grid->count(), 6);
        QCOMPARE(grid->currentText(), QString::fromUtf8("紅色"));

        // The buttons and their menus' items follow, Exit too, which no part's state names, and
        // so do the bars' titles.
        QCOMPARE(Element<RibbonButton>(frame, 32770)->text(), QString::fromUtf8("連接設備"));
        QCOMPARE(Element<RibbonButton>(frame, RibbonLayout::ID_APP_EXIT)->text(),
                 QString::fromUtf8("退出"));
        QCOMPARE(Element<RibbonButton>(frame, 33210)->MenuAction(33212)->text(),
                 QString::fromUtf8("黑屏"));
        QCOMPARE(frame.findChild<QDockWidget*>(QStringLiteral("ShortcutsBar"))->windowTitle(),
                 QString::fromUtf8("快捷列"));

        // Category 19 keeps its English.
        QCOMPARE(ribbon->Category(19)->Name(), QStringLiteral("MainFunctions"));
        QCOMPARE(ribbon->Category(19)->Panel(1)->Name(), QStringLiteral("Fusion Control"));
        QCOMPARE(StatusText(frame, CMainFrame::ID_STATUS_LINK_LABEL),
                 QStringLiteral("Communicate State:"));
    }

    void languageSwitchWithoutAVisibleLanguageComboRenamesNothing()
    {
        CMainFrame frame(0, nullptr);
        // Of the categories shown for user type 0, this one has the language box. With it hidden,
        // no visible box is left and the frame keeps its names.
        frame.RibbonBar()->ShowCategory(9, false);
        LanguageText view;
        view.ApplyLanguage(1, frame);
        // The view's own texts change all the same; only the renaming of the frame is left out.
        QCOMPARE(view.Caption(3), QString::fromUtf8("设备选择"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("MURALINE"));
        QCOMPARE(frame.RibbonBar()->Category(1)->Name(), QStringLiteral("Devices"));
        QVERIFY(frame.CaptionBarWidget()->Text().isEmpty());
    }

    void lookSurvivesARestart()
    {
        const QString path = m_folder->Path(QStringLiteral("Workspace.ini"));
        {
            // Declared before the frame and therefore destroyed after it. The end of this block
            // writes the settings to the file, from which the second QSettings then reads them as
            // a new program run would.
            QSettings workspace(path, QSettings::IniFormat);
            CMainFrame frame(0, &workspace);
            QCOMPARE(frame.AppLook(), ApplicationLook::kDefault);
            StyleButton(frame)->MenuAction(ApplicationLook::ID_VIEW_APPLOOK_2007_AQUA)->trigger();
            QCOMPARE(frame.AppLook(), ApplicationLook::ID_VIEW_APPLOOK_2007_AQUA);
            // Looks for one colour of the chosen look in the style sheet, which shows that the
            // look was applied and not just remembered.
            QVERIFY(frame.styleSheet().contains(
                QLatin1String(ApplicationLook::Find(ApplicationLook::ID_VIEW_APPLOOK_2007_AQUA)
                                  ->colours.ribbonTop)));
        }
        QSettings workspace(path, QSettings::IniFormat);
        CMainFrame frame(0, &workspace);
        QCOMPARE(frame.AppLook(), ApplicationLook::ID_VIEW_APPLOOK_2007_AQUA);
        QMenu* menu = StyleButton(frame)->Menu();
        // The check marks are set when the menu is about to open. Emitting the signal does that
        // without a popup on the screen.
        emit menu->aboutToShow();
        int checked = 0;
        for (QAction* action : menu->actions()) {
            if (action->isChecked()) {
                ++checked;
                QCOMPARE(action->data().toInt(), ApplicationLook::ID_VIEW_APPLOOK_2007_AQUA);
            }
        }
        QCOMPARE(checked, 1);

        // A new look keeps the view's child frame maximised over the whole working area.
        CChildFrame* child = frame.AttachView(new QWidget);
        frame.resize(900, 600);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.OnApplicationLook(ApplicationLook::ID_VIEW_APPLOOK_2007_BLACK);
        QCoreApplication::processEvents();
        QVERIFY(child->isMaximized());
        // Maximised alone is not enough: the size must also match the working area after the new
        // style sheet has changed the bars around it.
        QCOMPARE(child->size(), child->mdiArea()->viewport()->size());

        // A stored number that belongs to no look must lead to the default look.
        workspace.setValue(QLatin1String(ApplicationLook::kWorkspaceKey), 4711);
        CMainFrame damaged(0, &workspace);
        QCOMPARE(damaged.AppLook(), ApplicationLook::kDefault);
    }

    void lookCommandsFollowTheConfiguredLanguage()
    {
        CMainFrame frame(0, nullptr);
        RibbonButton* style = StyleButton(frame);
        QCOMPARE(style->text(), QStringLiteral("UI Style"));
        QCOMPARE(style->MenuAction(33254)->text(), QStringLiteral("Custom (aqua)"));
        QCOMPARE(style->MenuAction(33255)->text(), QStringLiteral("Custom (silver)"));
        const QList<QAction*> order = style->Menu()->actions();
        QCOMPARE(order.size(), 5);
        // The last two items are not in the order of their numbers: 33255 comes before 33254.
        QCOMPARE(order[3]->data().toInt(), 33255);
        QCOMPARE(order[4]->data().toInt(), 33254);

        // The frame is already running. Opening the menu reads the configured language again and
        // renames the button along with the items.
        WriteConfig("[Language]\nLanguage=2\n");
        emit style->Menu()->aboutToShow();
        QCOMPARE(style->text(), QString::fromUtf8("介面風格"));
        QCOMPARE(style->MenuAction(33254)->text(), QString::fromUtf8("自訂（水綠色）"));
        QCOMPARE(frame.Language(), 2);
    }

    void closingAsksFirst()
    {
        CMainFrame frame(0, nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        {
            // While it exists, this object answers each message box with Cancel and records what
            // was asked, so no real box holds up the test.
            RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
            // close() returns false when the close event was refused, which is what Cancel has to
            // cause.
            QVERIFY(!frame.close());
            QVERIFY(frame.isVisible());
            QCOMPARE(boxes.Requests().size(), std::size_t{1});
            QCOMPARE(boxes.Requests()[0].type, 65u);
            QCOMPARE(boxes.Requests()[0].textKey, QStringLiteral("QuitProgramText"));
            QCOMPARE(boxes.Requests()[0].text, QStringLiteral("Quit now?"));
            QCOMPARE(boxes.Requests()[0].owner, &frame);

            // The Exit button asks the same question, in the language configured now.
            WriteConfig("[Language]\nLanguage=1\n");
            Element<RibbonButton>(frame, RibbonLayout::ID_APP_EXIT)->click();
            QVERIFY(frame.isVisible());
            QCOMPARE(boxes.Requests().size(), std::size_t{2});
            QCOMPARE(boxes.Requests()[1].text, QString::fromUtf8("退出？"));
            QCOMPARE(boxes.Requests()[1].caption, QString::fromUtf8("提示"));
            QCOMPARE(boxes.Requests()[1].langId, MessageBoxSeam::kLangSimplifiedChinese);
        }
        // The cancelling recorder ended with its block, so this one alone gives the answer, and OK
        // lets the frame close.
        RecordingMessageBox boxes(MessageBoxSeam::IDOK);
        QVERIFY(frame.close());
        QVERIFY(!frame.isVisible());
    }

    // Each device kind shows its own categories and so its own language box: whichever one is
    // shown after a change of kind names the language in use, the second switch too.
    void everyLanguageBoxShowsTheLanguageInUse()
    {
        CMainFrame frame(0, nullptr);
        Ribbon* ribbon = frame.RibbonBar();
        LanguageText view;
        for (const int language :
             {LanguageText::kSimplifiedChinese, LanguageText::kTraditionalChinese}) {
            view.SetLanguage(language, &frame);
            view.ApplyLanguage(language, frame);
            int boxes = 0;
            for (int category = 0; category < ribbon->CategoryCount(); ++category) {
                // A category index may have no category behind it, so the pointer is checked
                // before use. Hidden categories are searched as well, since a later change of
                // device kind may bring them up.
                RibbonCategory* shown = ribbon->Category(category);
                if (auto* box = qobject_cast<QComboBox*>(
                        shown ? shown->FindByCommand(RibbonLayout::ID_LANGUAGE_COMBO, false)
                              : nullptr)) {
                    // The entries stand in the order of the language numbers, so index and
                    // language are equal.
                    QCOMPARE(box->currentIndex(), language);
                    ++boxes;
                }
            }
            // Makes sure that several boxes were compared; a single one would not show that they
            // agree.
            QVERIFY(boxes > 1);
        }
    }

    void commandsWithoutAHandlerLeaveThroughOnePlace()
    {
        CMainFrame frame(0, nullptr);
        QSignalSpy spy(&frame, &CMainFrame::RibbonCommand);
        Element<RibbonButton>(frame, 32770)->click();
        Element<QCheckBox>(frame, 33025)->click();
        // Emitted by hand because Qt sends activated only for a user's choice, not when the
        // program sets the index.
        emit Element<QComboBox>(frame, RibbonLayout::ID_LANGUAGE_COMBO)->activated(1);
        StyleButton(frame)->MenuAction(ApplicationLook::ID_VIEW_APPLOOK_2003)->trigger();
        // Four commands were given but only three arrive here: the frame handles the look itself,
        // as its new look at the end shows.
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy[0].at(0).toInt(), 32770);
        QCOMPARE(spy[1].at(0).toInt(), 33025);
        QCOMPARE(spy[2].at(0).toInt(), RibbonLayout::ID_LANGUAGE_COMBO);
        QCOMPARE(frame.AppLook(), ApplicationLook::ID_VIEW_APPLOOK_2003);
    }

    void aboutButtonOpensTheAboutBox()
    {
        CMainFrame frame(0, nullptr);
        QString shown;
        // The click below does not return while the modal box is open. The timer is therefore set
        // first and fires inside the box's own event loop, where it notes the class name and
        // closes the box. Set after the click, it would come too late and the test would hang.
        QTimer::singleShot(0, this, [&shown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(box->metaObject()->className());
                box->close();
            }
        });
        Element<RibbonButton>(frame, CMainFrame::ID_APP_ABOUT)->click();
        QCOMPARE(shown, QStringLiteral("CAboutDlg"));
    }

    void shippedLanguagesHoldTheCloseQuestion()
    {
        for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
            // Reads the files delivered with the program, not the short ones that init writes.
            const QString path =
                ShippedResource(QStringLiteral("Languages/") + QLatin1String(file));
            // An empty result means that the key is absent or has no text. The file name is given
            // as the message, so a failure tells which language lacks the question.
            QVERIFY2(!ProfileIni::GetString(path, QStringLiteral("MessageText"),
                                            QStringLiteral("QuitProgramText"))
                          .isEmpty(),
                     file);
        }
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
