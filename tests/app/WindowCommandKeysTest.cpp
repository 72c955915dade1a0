/*
 * Checks that the library and settings keys run their commands from a focused window once the menu
 * source stops reporting them as missing. The window has its own action on Ctrl+Shift+L, which
 * must get the press before that and stay silent afterwards.
 */
#include "FakeStatusMenuSource.h"
#include "app/WindowCommandKeys.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

TEST(WindowCommandKeys, LibraryAndSettingsKeysWorkInAnyWindowOnceTheirCommandExists)
{
    FakeStatusMenuSource commands;
    commands.missing = {StatusMenuCommand::Library, StatusMenuCommand::Settings};
    WindowCommandKeys keys(commands);
    QLineEdit window;
    int windowsOwn = 0;
    auto *own = new QAction(&window);
    own->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    QObject::connect(own, &QAction::triggered, [&] { ++windowsOwn; });
    window.addAction(own);
    window.show();
    window.activateWindow();
    // Shortcuts fire only in the active window, so the key clicks must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Without a library window the key is the window's.
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(windowsOwn, 1);
    EXPECT_TRUE(commands.commands.isEmpty());

    // Nothing tells the keys object of this change; the next press must already follow it.
    commands.missing.clear();
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier); // not the library's
    EXPECT_EQ(commands.commands, (QStringList{"openLibrary", "openSettings"}));
    EXPECT_EQ(windowsOwn, 1);
}
