/*
 * Drives two panes of a real main frame through their widgets and a CommandRegistry. Control
 * changes go out as commands, which the registered callbacks append to m_commands; states come
 * back the other way, when the registry's state callbacks are asked and the controls take on the
 * answers. m_syncOn is the one input of those callbacks that a test changes, followed by
 * NotifyStateChanged to bring it to the controls. init builds folder, frame and registry anew for
 * each test function or data row, and cleanup takes them down.
 */
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "outlook/OutlookBar.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/EdgeBlendingPane.h"
#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>
#include <vector>

// The grid and colour panes of the edge-blending kind: their controls where they belong, their
// changes as commands, and the states and captions the registry gives them.
class EdgeBlendingPanesTest : public QObject
{
    Q_OBJECT

private:
    // Controls carry their number in decimal as object name; the result is null if there is none
    // or it is of another class.
    template <typename Control>
    Control* Find(int id) const
    {
        return m_frame->OutlookBarWidget()->findChild<Control*>(QString::number(id));
    }

    std::unique_ptr<TestDataFolder> m_folder;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CommandRegistry> m_registry;
    std::vector<int> m_commands;
    bool m_syncOn = false;

private slots:
    void init()
    {
        m_folder = std::make_unique<TestDataFolder>();
        m_frame = std::make_unique<CMainFrame>(0, nullptr);
        m_registry = std::make_unique<CommandRegistry>();
        m_commands.clear();
        m_syncOn = false;
        const auto record = [this](int command) {
            m_commands.push_back(command);
        };
        for (const int id : {12081, 12082, 12122, 12131, 12142, 12008}) {
            m_registry->Register(id, record);
        }
        // The state is worked out when asked, not at registration. Its three values are enabled,
        // checked and caption; no caption is given for an edit, whose text is its value.
        m_registry->Register(12143, record, [this](int) {
            return CommandState{!m_syncOn, false, std::nullopt};
        });
        m_registry->Register(12010, record, [this](int) {
            return CommandState{true, m_syncOn, QStringLiteral("Sync")};
        });
        m_registry->Register(12071, record, [](int) {
            return CommandState{false, false, QStringLiteral("Gamut Correction")};
        });
        m_frame->AttachCommands(*m_registry);
    }
    void cleanup()
    {
        // The frame goes before the registry it is attached to. Left to the destructor, the
        // members would go in reverse order of declaration, the registry first.
        m_frame.reset();
        m_registry.reset();
        m_folder.reset();
    }

    // Each pane holds its controls at the pane pixels they are given, the up-downs with the
    // ranges they step through.
    void controlsSitWhereTheyBelong_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("accuracy list") << 12082 << QRect(95, 20, 100, 25);
        QTest::newRow("shift edit") << 12122 << QRect(95, 86, 80, 25);
        QTest::newRow("crop height edit") << 12134 << QRect(95, 284, 50, 25);
        QTest::newRow("crop OK") << 12013 << QRect(170, 185, 25, 124);
        QTest::newRow("blue contrast edit") << 12147 << QRect(135, 119, 40, 25);
        QTest::newRow("gamut button") << 12071 << QRect(25, 284, 170, 25);
    }
    void controlsSitWhereTheyBelong()
    {
        QFETCH(int, id);
        QFETCH(QRect, rect);
        const QWidget* control = Find<QWidget>(id);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), rect);
        // The checks from here on do not use the row, so they repeat with each one.
        QCOMPARE(Find<QSpinBox>(12226)->maximum(), 5000);
        QCOMPARE(Find<QSpinBox>(12242)->minimum(), -127);
        QCOMPARE(Find<QSpinBox>(12247)->maximum(), 255);
        QCOMPARE(Find<QLineEdit>(12145)->text(), QStringLiteral("128"));
        QCOMPARE(Find<QComboBox>(12082)->currentText(), QStringLiteral("0.6"));
    }

    // Typing, an up-down's step and a list's choice run the control's command; the grid colour
    // list holds the seven colour names.
    void changesRunTheirCommands()
    {
        Find<QLineEdit>(12122)->setText(QStringLiteral("12"));
        // The up-down 12242 steps the edit 12142, and the change then runs the command under the
        // edit's number.
        Find<QSpinBox>(12242)->stepUp();
        QCOMPARE(Find<QLineEdit>(12142)->text(), QStringLiteral("1"));
        QComboBox* colours = Find<QComboBox>(12081);
        QCOMPARE(colours->count(), 7);
        QCOMPARE(colours->itemText(0), QStringLiteral("red"));
        QCOMPARE(colours->itemText(6), QStringLiteral("white"));
        colours->setCurrentIndex(3);
        Find<QPushButton>(12008)->click();
        // Compared whole: a command run while the frame was being attached, or a second one for
        // the same change, would fail this too.
        QCOMPARE(m_commands, (std::vector<int>{12122, 12142, 12081, 12008}));
    }

    // The registry's states: green brightness and its up-down greyed while the sync is on, the
    // sync box checked, a button greyed with its caption.
    void statesFollowTheRegistry()
    {
        QVERIFY(Find<QLineEdit>(12143)->isEnabled());
        m_syncOn = true;
        m_registry->NotifyStateChanged();
        QVERIFY(!Find<QLineEdit>(12143)->isEnabled());
        // 12243 has no registration of its own; it goes grey along with its edit 12143.
        QVERIFY(!Find<QSpinBox>(12243)->isEnabled());
        QVERIFY(Find<QCheckBox>(12010)->isChecked());
        QVERIFY(!Find<QPushButton>(12071)->isEnabled());
        QCOMPARE(Find<QPushButton>(12071)->text(), QStringLiteral("Gamut Correction"));
        // Ticking the box from the registry's state must not count as a click, or a refresh would
        // run command 12010.
        QVERIFY(m_commands.empty());
    }

    // No label of the two panes is cut, in any of the three languages.
    void everyLabelShowsItsWholeText_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("simplified Chinese") << 1;
        QTest::newRow("traditional Chinese") << 2;
    }
    void everyLabelShowsItsWholeText()
    {
        QFETCH(int, language);
        LanguageText texts;
        texts.ApplyLanguage(language, *m_frame);
        const QList<EdgeBlendingPane*> panes = m_frame->findChildren<EdgeBlendingPane*>();
        QCOMPARE(panes.size(), 2);
        int labels = 0;
        // Collected instead of failing at once, so a run names each cut label with its widths.
        QStringList cut;
        for (const EdgeBlendingPane* pane : panes) {
            for (const QLabel* label : pane->findChildren<QLabel*>()) {
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                if (needed > label->contentsRect().width()) {
                    cut << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                               .arg(label->text())
                               .arg(needed)
                               .arg(label->contentsRect().width());
                }
                ++labels;
            }
        }
        // Without labels the loop would find nothing cut and pass.
        QVERIFY(labels > 10);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(EdgeBlendingPanesTest)
#include "EdgeBlendingPanesTest.moc"
