/*
 * Checks the rows of three short stack menus, the ids those rows carry and, for the Spring's row,
 * what triggering it does. The tests set the fixture's stack directly into the state a menu reads,
 * such as peeked out, in a folder or collapsed, without playing out the change itself. Menus that
 * show themselves are caught through popMenu(), while the bubble's menu is returned to the caller
 * and is inspected, and triggered, without being shown.
 */
#include "FormedSpring.h"
#include "StackMenuPresentationFixture.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtGui/QAction>

using namespace Qt::StringLiterals;

// The three short stack menus: a peeked-out member's, the close control's and a collapsed
// stack's bubble's, their rows and what those rows name.
class ShortStackMenusTest : public StackMenuPresentationFixture
{
protected:
    QString stackData() const { return StackMenuItemData::forID(stack->id); }

    static QStringList titles(const QMenu &menu)
    {
        QStringList titles;
        // A separator becomes an empty string, so comparing the lists checks where the groups
        // divide as well as the rows.
        for (const QAction *action : menu.actions())
            titles << (action->isSeparator() ? QString() : action->text());
        return titles;
    }
};

TEST_F(ShortStackMenusTest, APeekedMemberOffersToLeaveOrCloseAtThePointer)
{
    stack->peekedOutIDs = {back.id};
    const Point pointer{420, 300};
    pointTo(pointer);
    // Forgets earlier restacks, so that a non-empty list afterwards comes from showing the menu.
    stacking.restacks.clear();
    const std::optional<PoppedStackMenu> shown =
        popMenu([&] { controller().stackMenus().showPeekedMemberMenu(back.id); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, u"peekedMemberMenu"_s);
    EXPECT_EQ(shown->titles, (QStringList{u"Remove from Stack"_s, u"Close Note"_s}));
    const QString noteData = StackMenuItemData::forID(back.id);
    // Both rows carry the member's id and not the stack's, as they act on that one note.
    EXPECT_EQ(shown->data, (QStringList{noteData, noteData}));
    // The pointer is given in the program's own screen coordinates and must be converted to Qt's
    // before it can match a menu's corner.
    EXPECT_EQ(shown->topLeft, ScreenSpace::toQt(pointer).toPoint());
    EXPECT_FALSE(stacking.restacks.isEmpty()) << "the member's stack orders its windows again";
}

TEST_F(ShortStackMenusTest, TheCloseMenuAsksOnlyWhetherTheStackNamesAFolder)
{
    struct Case
    {
        const char *what;
        std::optional<QUuid> folderID;
        QString unstackTitle;
    };
    // No folder of that id exists: the close menu does not look.
    const QList<Case> cases{
        {"no folder", std::nullopt, u"Unstack Notes"_s},
        {"a deleted folder", QUuid::createUuid(), u"Remove Stack from Desktop"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh random id is enough to change the first row from "Unstack Notes" to "Remove
        // Stack from Desktop": having an id decides it, not finding the folder.
        stack->folderID = c.folderID;
        QWidget anchor;
        const std::optional<PoppedStackMenu> shown =
            popMenu([&] { controller().stackMenus().showStackCloseMenu(*stack, anchor); });
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, u"stackCloseMenu"_s);
        EXPECT_EQ(shown->titles, (QStringList{c.unstackTitle, u"Close Stack"_s}));
        EXPECT_EQ(shown->data, (QStringList{stackData(), stackData()}));
    }
}

TEST_F(ShortStackMenusTest, TheBubbleMenuTogglesAndRenamesAndItsSpringRowsAct)
{
    for (const bool collapsed : {false, true}) {
        // Only the flag changes and no window collapses; the menu takes its first title from it.
        stack->isCollapsed = collapsed;
        const std::unique_ptr<QMenu> menu = controller().stackMenus().stackBubbleMenu(*stack);
        EXPECT_EQ(titles(*menu), (QStringList{collapsed ? u"Expand Stack"_s : u"Collapse Stack"_s,
                                              u"Rename Stack…"_s}));
        for (const QAction *row : menu->actions()) {
            EXPECT_EQ(row->data(), QVariant(stackData()));
            EXPECT_FALSE(row->isChecked());
            EXPECT_TRUE(row->icon().isNull());
        }
    }
    // The loop ends with the flag set, and the list expected below begins with "Collapse Stack".
    stack->isCollapsed = false;

    // With the Spring on and the stack one of its members, the Spring's rows follow and act.
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = true;
    store->setPreferences(preferences);
    const SpringMemberRef member = SpringMemberRef::stack(*stack);
    // Formed after the preference is on and with this stack as its one member, the two conditions
    // for the Spring's rows.
    const FormedSpring formed(controller(), scheduler, {member});
    const std::unique_ptr<QMenu> menu = controller().stackMenus().stackBubbleMenu(*stack);
    // The empty strings are separators: the stack's own two rows, then the library row, then the
    // removal.
    EXPECT_EQ(titles(*menu), (QStringList{u"Collapse Stack"_s, u"Rename Stack…"_s, QString(),
                                          u"Show in Library"_s, QString(), u"Remove Bubble"_s}));
    // The last row is "Remove Bubble", as just checked; triggering it must take the stack out of
    // the Spring.
    menu->actions().last()->trigger();
    EXPECT_FALSE(controller().springDock().isSpringMember(member));
}
