/*
 * Checks that the key monitor sees key presses before the window's own shortcuts do, and passes on
 * those it has no use for. The fixture gives a text field its own Ctrl+N action and counts
 * separately how often the monitor's command and that action run. A press therefore shows up in
 * one counter, in the field's text, or nowhere if it was swallowed. The monitor asks for its
 * shortcut through a callback, so a test changes the fixture's value and the next press follows
 * it.
 */
#include "TestValues.h"
#include "app/LocalKeyMonitor.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

class LocalKeyMonitorTest : public ::testing::Test
{
protected:
    LocalKeyMonitorTest()
    {
        monitor.setNewNoteShortcut([this] { return shortcut; });
        monitor.setNewNoteCommand([this] { ++newNotes; });
        // A window with its own Ctrl+N, which the monitor must get to first.
        QAction *own = new QAction(&field);
        own->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        QObject::connect(own, &QAction::triggered, [this] { ++windowShortcuts; });
        field.addAction(own);
        field.show();
        field.activateWindow();
        field.setFocus();
        // Shortcuts of the field are matched once its window is active. Without this wait a count
        // of 0 for the window's action would prove nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&field));
    }

    // Builds the event by hand because the last argument marks it as an auto-repeat, which
    // QTest::keyClick does not offer.
    void sendRepeat(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(&field, &press);
    }

    // The command bit stands for Ctrl here: the tests press Ctrl+N to match this value, and
    // Ctrl+Alt+N once the option bit is added.
    std::optional<CapturedShortcut> shortcut =
        CapturedShortcut{keyN, CapturedShortcut::commandBit, "n"};
    LocalKeyMonitor monitor;
    QLineEdit field;
    int newNotes = 0;
    int windowShortcuts = 0;
};

} // namespace

TEST_F(LocalKeyMonitorTest, NewNoteKeysRunTheCommandOnceBeforeAnyWindowAndRepeatsAreSwallowed)
{
    QTest::keyClick(&field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newNotes, 1);
    // The field's own action has the same keys, so 0 shows that the press was taken before
    // shortcut matching.
    EXPECT_EQ(windowShortcuts, 0);

    sendRepeat(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newNotes, 1);

    // Other modifiers, or another key, go on to the window.
    QTest::keyClick(&field, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&field, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_N);
    EXPECT_EQ(newNotes, 1);
    // Just the plain N typed a letter. The swallowed presses and the ones with modifiers left no
    // text behind.
    EXPECT_EQ(field.text(), "n");
}

TEST_F(LocalKeyMonitorTest, AChangedShortcutTakesEffectAtTheNextPress)
{
    shortcut =
        CapturedShortcut{keyN, CapturedShortcut::optionBit | CapturedShortcut::commandBit, "n"};
    // Ctrl+N no longer matches the changed shortcut, so it falls through to the field's action and
    // that counter goes from 0 to 1.
    QTest::keyClick(&field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newNotes, 0);
    EXPECT_EQ(windowShortcuts, 1);
    QTest::keyClick(&field, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(newNotes, 1);

    // With no shortcut set, the keys that worked a moment ago must not run the command.
    shortcut.reset();
    QTest::keyClick(&field, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(newNotes, 1);
}

TEST_F(LocalKeyMonitorTest, DictationKeysToggleWhenAServiceExistsAndOtherwiseReachTheWindow)
{
    int toggles = 0;
    QAction *own = new QAction(&field);
    own->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    int windowDictation = 0;
    QObject::connect(own, &QAction::triggered, [&] { ++windowDictation; });
    field.addAction(own);

    // No toggle is set yet, so the monitor lets the keys through and the window's action runs.
    QTest::keyClick(&field, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(windowDictation, 1);

    monitor.setDictationToggle([&] { ++toggles; });
    QTest::keyClick(&field, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(toggles, 1);
    // Still 1 from the press before the toggle was set: the second press reached the toggle and
    // not the window.
    EXPECT_EQ(windowDictation, 1);
}
