/*
 * Checks an accessible interface that takes its label and actions from a callback and runs an
 * action by its name. Because the callback is asked again, a change made by an action shows up in
 * the next list of names.
 */
#include "widgets/accessibility/NamedActionsAccessible.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(NamedActionsAccessibleTest, OffersOnlyTheWidgetsOwnActionsWithoutAPrimaryOne)
{
    QWidget widget;
    int performed = 0;
    // The description sets no primary action, so the widget's own action is the only one offered.
    NamedActionsAccessible accessible(&widget, [&performed] {
        NamedActionsAccessible::Description description;
        description.label = QStringLiteral("Work stack");
        description.actions = {{QUuid::createUuid(), QStringLiteral("Rename"), [&performed] {
                                    ++performed;
                                }}};
        return description;
    });
    EXPECT_EQ(accessible.role(), QAccessible::Button);
    EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Work stack"));
    EXPECT_FALSE(accessible.state().selected);
    EXPECT_EQ(accessible.actionNames(), QStringList{QStringLiteral("Rename")});
    // An empty name never matches the missing primary action.
    accessible.doAction(QString());
    accessible.doAction(QStringLiteral("Rename"));
    // One run in total: the empty name started nothing and "Rename" ran once.
    EXPECT_EQ(performed, 1);
}

TEST(NamedActionsAccessibleTest, AnActionMayReplaceTheActionsItCameFrom)
{
    QWidget widget;
    QStringList names{QStringLiteral("Move Down")};
    bool moved = false;
    NamedActionsAccessible accessible(&widget, [&] {
        NamedActionsAccessible::Description description;
        // Each build gives the actions new ids, so only the name links an action to the one built
        // before it. as_const keeps the loop from detaching the list.
        for (const QString &name : std::as_const(names)) {
            // Moving the row rebuilds its actions, as a list does after a reorder.
            description.actions.append({QUuid::createUuid(), name, [&] {
                                            names = {QStringLiteral("Move Up")};
                                            moved = true;
                                        }});
        }
        return description;
    });
    accessible.doAction(QStringLiteral("Move Down"));
    EXPECT_TRUE(moved);
    // The names are read again after the action has replaced them, so no earlier description may
    // be reused.
    EXPECT_EQ(accessible.actionNames(), QStringList{QStringLiteral("Move Up")});
}
