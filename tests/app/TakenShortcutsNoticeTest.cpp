/*
 * Checks the notice about shortcuts held by another program: an empty list gives none, otherwise
 * the body names the keys in list order.
 */
#include "app/TakenShortcutsNotice.h"
#include "windows/services/GlobalShortcutRegistry.h"

#include <gtest/gtest.h>

TEST(TakenShortcutsNoticeTest, NamesEachShortcutAnotherProgramHoldsAndNoneWithout)
{
    EXPECT_EQ(TakenShortcutsNotice::make({}), std::nullopt);

    const CapturedShortcut ctrlAltK{40, CapturedShortcut::commandBit | CapturedShortcut::optionBit,
                                    QStringLiteral("k")};
    const CapturedShortcut altF{3, CapturedShortcut::optionBit, QStringLiteral("f")};
    const std::optional<DesktopNotification> one =
        TakenShortcutsNotice::make({{QStringLiteral("New Note (Global)"), ctrlAltK}});
    // Reading an empty optional below would be undefined, so the test stops here.
    ASSERT_TRUE(one);
    EXPECT_EQ(one->key, "mirvo.shortcuts-taken");
    EXPECT_EQ(one->title, "Shortcuts taken by another program");
    EXPECT_EQ(one->body, "Another program holds Ctrl+Alt+K (New Note (Global)), so Mirvo cannot "
                         "use it. Choose other keys in Settings, Shortcuts.");

    // A shortcut without a name is told by its keys alone.
    const std::optional<DesktopNotification> two =
        TakenShortcutsNotice::make({{QStringLiteral("Fan"), altF}, {QString(), ctrlAltK}});
    ASSERT_TRUE(two);
    // Two entries are joined by a comma and turn "it" into "them"; the unnamed one gets no
    // brackets, where the first shows (Fan).
    EXPECT_EQ(two->body, "Another program holds Alt+F (Fan), Ctrl+Alt+K, so Mirvo cannot use "
                         "them. Choose other keys in Settings, Shortcuts.");
}
