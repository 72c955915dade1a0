/*
 * Checks what a fan card tells assistive technology and what it does when asked to act. The first
 * tests compare the texts for title, position and state and the list of named actions; the last
 * puts a card in a graphics view and asks the same through its accessible element. RecordedFanCard
 * supplies a card whose callbacks note their names in a list, so a test performs actions and then
 * compares that list, order included.
 */
#include "RecordedFanCard.h"
#include "widgets/fan/cards/FanCardAccessible.h"

#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

NotePreview noteTitled(const QString &title)
{
    NotePreview note;
    note.id = QUuid::createUuid();
    note.title = title;
    return note;
}

// The distance is counted from the selected card: 0 is that card, negative values lie before it
// and positive ones after it.
FanCardSlot::Inputs cardInputs(NotePreview note, qint64 distance = 0)
{
    FanCardSlot::Inputs inputs;
    inputs.note = std::move(note);
    inputs.distance = distance;
    inputs.hasAppeared = true;
    return inputs;
}

QStringList actionNamesOf(const FanCardSlot &card)
{
    QStringList names;
    for (const FanCardSlot::NamedAction &action : card.accessibilityActions())
        names.append(action.name);
    return names;
}

} // namespace

TEST(FanCardAccessibilityTest, TitleAndPositionTexts)
{
    // The blank title includes U+2028, a Unicode line separator, so trimming has to know more than
    // ASCII spaces before it falls back to "Untitled".
    const std::pair<QString, QString> titles[] = {
        {QString(), u"Untitled"_s},
        {u" \n\t\u2028 "_s, u"Untitled"_s},
        {u"\n  Groceries for Sunday \n"_s, u"Groceries for Sunday"_s},
    };
    for (const auto &[title, spoken] : titles) {
        EXPECT_EQ(FanCardSlot::accessibilityTitle(noteTitled(title)), spoken);
        RecordedFanCard recorded(cardInputs(noteTitled(title)));
        EXPECT_EQ(recorded.card->accessibilityLabel(), u"Note: "_s + spoken);
    }

    // The smallest qint64 is there because its magnitude, 9223372036854775808, is one more than
    // the type can hold: plain negation would overflow.
    const std::pair<qint64, QString> positions[] = {
        {0, u"Selected card"_s},
        {-3, u"3 cards before selected"_s},
        {2, u"2 cards after selected"_s},
        {std::numeric_limits<qint64>::min(), u"9223372036854775808 cards before selected"_s},
    };
    for (const auto &[distance, spoken] : positions)
        EXPECT_EQ(FanCardSlot::positionDescription(distance), spoken);
}

TEST(FanCardAccessibilityTest, ValueTextListsTheNotesStateInOrder)
{
    NotePreview full = noteTitled(u"Plan"_s);
    full.isPinned = true;
    full.isLocked = true;
    full.stackName = u"Ideas"_s;
    full.hasReminders = true;
    full.floaters = QList<FloaterThumb>(3);
    // Not part of the spoken count: the text expected below says 3 attachments, the length of
    // floaters, and not 8.
    full.extraFloaterCount = 5;
    NotePreview silenced = noteTitled(u"Plan"_s);
    silenced.hasReminders = true;
    silenced.remindersSilenced = true;
    silenced.isLocked = true;
    // Being unlocked for the session does not take "Locked" out of the text, while silenced
    // reminders replace "Reminder set" with "Reminder silenced".
    silenced.isSessionUnlocked = true;

    EXPECT_EQ(FanCardSlot::accessibilityValueText(noteTitled(u"Plan"_s), 0), u"Selected card"_s);
    EXPECT_EQ(FanCardSlot::accessibilityValueText(full, 2),
              u"2 cards after selected, Favorite, Locked, In stack Ideas, Reminder set, "
              u"3 attachments"_s);
    EXPECT_EQ(FanCardSlot::accessibilityValueText(silenced, -1),
              u"1 cards before selected, Locked, Reminder silenced"_s);
}

TEST(FanCardAccessibilityTest, NamedActionsFollowTheNoteAndCallTheCard)
{
    // The lock action's name depends on two flags: "Unlock Note" belongs to a locked note, but one
    // that is unlocked for the session gets "Lock Note", as a plain note does.
    struct Case
    {
        const char *what;
        bool pinned;
        bool locked;
        bool sessionUnlocked;
        QString pinName;
        QString lockName;
    } cases[] = {
        {"plain", false, false, false, u"Favorite Note"_s, u"Lock Note"_s},
        {"favourite and locked", true, true, false, u"Remove Favorite"_s, u"Unlock Note"_s},
        {"locked, unlocked for now", false, true, true, u"Favorite Note"_s, u"Lock Note"_s},
    };
    for (const Case &c : cases) {
        NotePreview note = noteTitled(u"Plan"_s);
        note.isPinned = c.pinned;
        note.isLocked = c.locked;
        note.isSessionUnlocked = c.sessionUnlocked;
        RecordedFanCard recorded(cardInputs(note));
        EXPECT_EQ(actionNamesOf(*recorded.card), (QStringList{u"Open Note"_s, c.pinName, c.lockName,
                                                              u"Set Reminder"_s, u"Delete Note"_s}))
            << c.what;
        // Performs the actions in the order listed. They call back at once, so the list can be
        // compared without running posted events, which the menu's rows need.
        for (const FanCardSlot::NamedAction &action : recorded.card->accessibilityActions())
            action.perform();
        EXPECT_EQ(recorded.calls,
                  (QStringList{u"tap"_s, u"pin"_s, u"lock"_s, u"reminder"_s, u"delete"_s}))
            << c.what;
    }

    ManualScheduler scheduler;
    // Built without RecordedFanCard because that one fills in the callbacks; here they are left
    // empty.
    FanCardSlot bare(new RecordingFanCardFace(scheduler), cardInputs(noteTitled(u"Plan"_s)), {},
                     scheduler);
    for (const FanCardSlot::NamedAction &action : bare.accessibilityActions())
        action.perform(); // no callbacks: nothing happens
}

TEST(FanCardAccessibilityTest, ANoteUnlockedForNowOffersLockingEverywhere)
{
    NotePreview note = noteTitled(u"Plan"_s);
    note.isLocked = true;
    note.isSessionUnlocked = true;
    RecordedFanCard recorded(cardInputs(note));
    QMenu menu;
    recorded.card->fillActionsMenu(menu);
    // Index 3 counts the separator: Open, separator, Favorite, then the lock row. value() gives
    // null for a shorter menu, which the ASSERT catches.
    QAction *menuItem = menu.actions().value(3);
    ASSERT_TRUE(menuItem);
    EXPECT_EQ(menuItem->text(), u"Lock Now"_s);
    EXPECT_TRUE(FanCardSlot::accessibilityValueText(note, 0).contains(u"Locked"_s));

    // Index 2 here, since the spoken actions have no separators: open, favourite, lock.
    const FanCardSlot::NamedAction spoken = recorded.card->accessibilityActions().value(2);
    EXPECT_EQ(spoken.name, u"Lock Note"_s);
    spoken.perform();
    menuItem->trigger();
    // The menu row only queues its call, so without this the list would hold just the spoken
    // action's "lock".
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(recorded.calls, (QStringList{u"lock"_s, u"lock"_s}));
}

TEST(FanCardAccessibilityTest, TheElementSpeaksActsAndSitsWhereTheCardIsShown)
{
    NotePreview note = noteTitled(u"  "_s);
    note.isPinned = true;
    // The card goes before the scene, which would delete it too.
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    RecordedFanCard recorded(cardInputs(note, -2));
    auto *element =
        new FanCardAccessible(*recorded.card, QAccessible::queryAccessibleInterface(&view));
    EXPECT_EQ(element->rect(), QRect()); // no view shows it yet
    scene.addItem(recorded.card.get());
    recorded.card->setPos(40, 30);
    QAccessible::registerAccessibleInterface(element);

    EXPECT_EQ(element->parent(), QAccessible::queryAccessibleInterface(&view));
    EXPECT_EQ(element->role(), QAccessible::Button);
    EXPECT_EQ(element->text(QAccessible::Name), u"Note: Untitled"_s);
    EXPECT_EQ(element->text(QAccessible::Value), u"2 cards before selected, Favorite"_s);
    EXPECT_EQ(element->text(QAccessible::Description),
              u"Opens the note. Additional note actions are available from the actions menu."_s);
    ASSERT_EQ(element->childCount(), 1);
    // The card's one child stands for its face, so what the face itself exposes stays reachable
    // below the card.
    EXPECT_EQ(element->child(0)->object(), &recorded.card->face());
    EXPECT_EQ(element->indexOfChild(element->child(0)), 0);

    QAccessibleActionInterface *actions = element->actionInterface();
    ASSERT_TRUE(actions);
    const QStringList names = actions->actionNames();
    // The standard press action comes before the named ones. Both it and "Open Note" tap, which is
    // why "tap" is recorded twice below.
    EXPECT_EQ(names, (QStringList{QAccessibleActionInterface::pressAction(), u"Open Note"_s,
                                  u"Remove Favorite"_s, u"Lock Note"_s, u"Set Reminder"_s,
                                  u"Delete Note"_s}));
    for (const QString &name : names)
        actions->doAction(name);
    // An unknown name must be ignored: the list below has six calls for the six names.
    actions->doAction(u"Nothing by this name"_s);
    EXPECT_EQ(recorded.calls,
              (QStringList{u"tap"_s, u"tap"_s, u"pin"_s, u"lock"_s, u"reminder"_s, u"delete"_s}));

    // The expected place goes from scene to viewport to screen. It starts from the viewport and
    // not the view, whose frame would shift the result.
    const QRect inView = view.mapFromScene(recorded.card->sceneBoundingRect()).boundingRect();
    EXPECT_EQ(element->rect(),
              QRect(view.viewport()->mapToGlobal(inView.topLeft()), inView.size()));
    EXPECT_FALSE(element->state().invisible);
    // A fully transparent card is still in the scene, but has to be reported as invisible.
    recorded.card->setOpacity(0);
    EXPECT_TRUE(element->state().invisible);

    // Registered, the element goes with its card.
    const QAccessible::Id id = QAccessible::uniqueId(element);
    recorded.card.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}
