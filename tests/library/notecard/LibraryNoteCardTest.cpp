/*
 * Drives one note card with synthetic mouse, key, hover, wheel and accessibility input and checks
 * what it reports, stores and draws. A test hands the card its state through show(), acts on it,
 * then reads two logs: `events`, filled by the card's callbacks, and `library->calls`, filled by
 * the recording services. Delays run on the manual scheduler, so they pass only when a test calls
 * wait() or runDue(); focus changes and the menu need the real event loop as well. Clicks close
 * together in manual time may pair into a double-click, so tests put a wait between clicks that
 * must count separately.
 */
#include "LibraryCardTestBed.h"
#include "LibraryTestNote.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/cardbody/CardBodyPlanNodes.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/notecard/LibraryCardActionsButton.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/notecard/LibraryNoteCardColors.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/values/Identifier.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

// One card in a host named as the library window (so the press record sees its presses), over
// a real store, the recording window manager and a manual scheduler.
class LibraryNoteCardTest : public ::testing::Test
{
protected:
    // The item dates are offsets from this value, which also goes to the test bed, so an age such
    // as "modified 100 s ago" is the same on each run.
    static constexpr double nowSeconds = 700000000.0;

    void SetUp() override
    {
        // The default locale and the double-click interval belong to the whole process, so both
        // are pinned here and reset in TearDown. The timing tests rest on 500 ms: clicks 0.2 s
        // apart pair, clicks 0.6 s apart do not.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(500);
        ASSERT_TRUE(bed.dir.isValid());
        pointerEvents.installMonitor();

        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.setGeometry(100, 100, 400, 300);
        // Parks the pointer left of and above the host, which starts at (100, 100), so that the
        // real cursor doesn't hover the card while a test sends its own enter and leave events.
        QCursor::setPos(20, 20);
        card = new LibraryNoteCard(bed.services, &host);
        card->setGeometry(20, 20, 300, LibraryNoteCard::cardHeight);
        // The note has to exist before show({}), because item() takes its ID from noteID.
        noteID = addNote(QStringLiteral("Groceries"));
        show({});
        card->setActions(recordingActions());
        host.show();
        host.activateWindow();
        // A widget reports focus only in the active window, so the rename tests depend on this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    void TearDown() override
    {
        // Deletes the card while the host, scheduler and store are still alive. A test that
        // deleted the card itself leaves null here, which delete accepts.
        delete card;
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
        QLocale::setDefault(QLocale::system());
    }

    // Puts the note in the real store, so a rename has something to change and a deletion
    // something to remove. The text is the same as the preview that item() gives the card.
    QUuid addNote(const QString &title)
    {
        NoteRecord record = libraryTestNote(title, nowSeconds);
        record.text = QStringLiteral("Milk, eggs and bread");
        store->insertNote(record);
        return record.id;
    }

    // Builds the item by hand instead of reading the store: a stored rename doesn't change what
    // the next show() displays. The ID is read at each call, so after noteID changes the card
    // stands for the new note, still titled "Groceries".
    LibraryItem item() const
    {
        LibraryItem item;
        item.id = noteID;
        item.title = QStringLiteral("Groceries");
        item.preview = QStringLiteral("Milk, eggs and bread");
        item.topHex = QStringLiteral("FFF5B0");
        item.bottomHex = QStringLiteral("FFE98A");
        item.textHex = QStringLiteral("3A3000");
        item.accentHex = QStringLiteral("E0B000");
        item.properBorderHex = QStringLiteral("C09000");
        item.modified = Date(nowSeconds - 100);
        item.contentEdited = item.modified;
        return item;
    }

    // A null item ID means "use the default item", so a test that only cares about flags can leave
    // the item out. A test that changes the item must start from item(), or its changes are
    // replaced here.
    void show(LibraryNoteCardInputs inputs)
    {
        if (inputs.item.id.isNull())
            inputs.item = item();
        card->setInputs(inputs);
    }

    // Writes each callback into one list, so a comparison checks order and count together. A
    // selection is logged as its modifiers and then select mode: "select 1 0" is a Ctrl-click
    // outside select mode, "select 2 0" a Shift-click, "select 0 1" a plain click in select mode.
    LibraryNoteCard::Actions recordingActions()
    {
        LibraryNoteCard::Actions actions;
        actions.onSelect = [this](LibraryClickModifiers modifiers, bool inSelectMode) {
            events << QStringLiteral("select %1 %2").arg(modifiers.toInt()).arg(inSelectMode);
        };
        actions.onOpen = [this] {
            events << QStringLiteral("open");
        };
        actions.onTitleCommitted = [this] {
            events << QStringLiteral("committed");
        };
        actions.onForcedHoverResolved = [this] {
            events << QStringLiteral("hover resolved");
        };
        actions.fillActionsMenu = [this](QMenu &menu) {
            events << QStringLiteral("menu");
            menu.addAction(QStringLiteral("Open"));
        };
        return actions;
    }

    // The default point lies halfway across the 300-point card and well below the title, so
    // repeated clicks there open the note instead of renaming it.
    void click(Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint at = QPoint(150, 120))
    {
        QTest::mouseClick(card, Qt::LeftButton, modifiers, at);
    }
    void wait(double seconds) { scheduler.advanceSeconds(seconds); }

    // A patch inside the drawn title, in card coordinates. Its centre is (45, 24), and the whole
    // double-click lands on that one point.
    QRect titleArea() const { return QRect(16, 16, 60, 18); }

    void doubleClickTitle()
    {
        // A click, then the press Qt reports as the double-click, and its release.
        const QPoint at = titleArea().center();
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(card, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The open field; an ended one waits for the event loop to delete it.
    InlineTitleEditor *titleField() const
    {
        for (InlineTitleEditor *field : card->findChildren<InlineTitleEditor *>()) {
            if (!field->hasEnded())
                return field;
        }
        // Null once no edit is open, so callers use the result only after they know a rename has
        // begun.
        return nullptr;
    }

    // Two lines of text with a contact card's mini between them.
    LibraryNoteCardInputs withContactInBody() const
    {
        StructuredCardPreview contact;
        contact.kind = StructuredCardPreview::Kind::contact;
        contact.objectID = QUuid::createUuid();
        contact.measuredInsertionIndex = 1;
        LibraryNoteCardInputs inputs;
        // item() alone gives a plain preview; the structured text and the object added here are
        // what make the card show a structured body.
        inputs.item = item();
        inputs.item.structuredBodyPreview = QStringLiteral("Call the plumber\nabout the sink");
        inputs.item.topStructureds = {contact};
        return inputs;
    }

    // Leaves the edit open with the new text in it; the caller ends it with Return, Escape, Tab or
    // a loss of focus. The ASSERT leaves only this helper, not the calling test.
    void renameTo(const QString &text)
    {
        doubleClickTitle();
        ASSERT_TRUE(card->isRenamingTitle());
        scheduler.runDue(); // the field takes the caret on the next turn
        titleField()->setText(text);
    }

    // Has to stay first: the references below bind to its members, and members are destroyed in
    // reverse order, so the host and anything still inside it go before the services they use.
    LibraryCardTestBed bed{Date(nowSeconds)};
    ManualScheduler &scheduler = bed.scheduler;
    std::unique_ptr<NoteStore> &store = bed.store;
    std::unique_ptr<RecordingLibraryServices> &library = bed.library;
    LibraryCardTestBed::Buttons &buttons = bed.buttons;
    LibraryPointerEventState &pointerEvents = bed.pointerEvents;
    LibraryScrollGuard &scrollGuard = bed.scrollGuard;
    QWidget host;
    // A child of the host, yet deleted by TearDown; set it to null when a test deletes it earlier.
    LibraryNoteCard *card = nullptr;
    QUuid noteID;
    QStringList events;
    int m_interval = 0;
};

// The second click comes 0.2 s after the first and opens without selecting again. The third
// follows by only 0.1 s but starts a new pair, and the fourth, 0.6 s later, misses the 0.5 s
// interval and selects.
TEST_F(LibraryNoteCardTest, PlainClicksSelectThenOpenWithinTheInterval)
{
    click();
    wait(0.2);
    click();
    EXPECT_EQ(events, QStringList({"select 0 0", "open"}));
    wait(0.1);
    click(); // the pair is used up
    wait(0.6);
    click(); // too late to pair
    EXPECT_EQ(events, QStringList({"select 0 0", "open", "select 0 0", "select 0 0"}));
}

TEST_F(LibraryNoteCardTest, ModifiedAndSelectModeClicksOnlySelect)
{
    // A Ctrl-click can't be the first half of a pair: the plain click 0.1 s later selects instead
    // of opening.
    click(Qt::ControlModifier);
    wait(0.1);
    click();
    EXPECT_EQ(events, QStringList({"select 1 0", "select 0 0"}));

    events.clear();
    LibraryNoteCardInputs selecting;
    selecting.selectMode = true;
    show(selecting);
    // The first of these follows the plain click above with no wait at all, and the rest are 0.05
    // s apart, so only select mode keeps them from opening the note.
    for (int i = 0; i < 3; ++i) {
        click();
        wait(0.05);
    }
    EXPECT_EQ(events, QStringList({"select 0 1", "select 0 1", "select 0 1"}));
}

TEST_F(LibraryNoteCardTest, KeysRecordedAtThePressCountUntilTheyAreStale)
{
    // Shift let go before the release: the press's Shift still counts.
    QTest::mousePress(card, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 120));
    QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    // Keeps the next press from pairing with this click.
    wait(1);
    // A press older than the interval plus 0.25 s: the keys held now (none) are read.
    QTest::mousePress(card, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 120));
    // The limit is 0.5 + 0.25 = 0.75 s, so after 0.8 s the recorded Shift no longer counts and the
    // click is logged as "select 0 0".
    wait(0.8);
    QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    EXPECT_EQ(events, QStringList({"select 2 0", "select 0 0"}));
}

TEST_F(LibraryNoteCardTest, APressThatTravelsSixPointsIsNoClick)
{
    struct Case
    {
        QPoint to;
        bool clicks;
    };
    // Five points along one axis is still a click and six is not. The last case moves 4 and 5
    // points, each below six, but about 6.4 in a straight line, so a check of each axis alone
    // would wrongly let it through.
    for (const Case c : {Case{QPoint(155, 120), true}, Case{QPoint(156, 120), false},
                         Case{QPoint(154, 125), false}}) {
        events.clear();
        // Without this pause a click could pair with the one from an earlier case.
        wait(1);
        QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
        QTest::mouseMove(card, c.to);
        QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, c.to);
        EXPECT_EQ(events.size(), c.clicks ? 1 : 0) << c.to.x() << "," << c.to.y();
    }
}

TEST_F(LibraryNoteCardTest, ASuppressedClickIsDroppedUntilTheNextTurn)
{
    card->suppressNextTap();
    click();
    EXPECT_TRUE(events.isEmpty());
    // Runs the turn that lifts the suppression; the click after it counts again.
    scheduler.runDue();
    click();
    EXPECT_EQ(events, QStringList({"select 0 0"}));
}

TEST_F(LibraryNoteCardTest, ChipsSitWholeInTheFootersCornerOnePointPastItsPadding)
{
    LibraryNoteCardInputs inputs;
    inputs.item = item();
    FloaterThumb contact;
    contact.id = QUuid::createUuid();
    contact.kind = FloaterThumb::Kind::contact;
    inputs.item.floaters = {contact};
    show(inputs);
    auto *row = card->findChild<LibraryCardChipRow *>();
    ASSERT_TRUE(row && row->isVisibleTo(card));
    // The cluster sits inside the row, so its corner is mapped to card coordinates before it is
    // compared with the card's edges.
    const QRect chips(row->cluster().mapTo(card, QPoint()), row->cluster().size());
    EXPECT_TRUE(row->geometry().contains(chips)) << "the row clips its chips";
    // For a card 300 wide the right edge should be at 300 - 14 + 1 = 287, give or take one. Left
    // plus width is used because QRect::right() is one less than the true edge.
    EXPECT_NEAR(chips.left() + chips.width(), card->width() - 14 + 1, 1);
    EXPECT_NEAR(chips.top() + chips.height(), card->height() - 14 + 1, 1);
}

// Both clicks fall within the interval, which elsewhere on the card would open the note. On the
// title the first still selects, and the second starts the edit.
TEST_F(LibraryNoteCardTest, DoubleClickOnTheTitleRenamesWithoutOpening)
{
    doubleClickTitle();
    ASSERT_TRUE(card->isRenamingTitle());
    EXPECT_EQ(events, QStringList({"select 0 0"}));
    InlineTitleEditor *field = titleField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Groceries"));
    // The field takes focus in a scheduled turn, so it has none yet; runDue() makes the request
    // and the event loop then delivers it.
    EXPECT_FALSE(field->hasFocus());
    scheduler.runDue();
    EXPECT_TRUE(processEventsUntil([field] { return field->hasFocus(); }));
}

TEST_F(LibraryNoteCardTest, ReturnStoresAChangedTitleAndTellsTheOwner)
{
    // The spaces at both ends and the line break are trimmed before the title is stored.
    renameTo(QStringLiteral("  Weekly groceries \n"));
    QTest::keyClick(titleField(), Qt::Key_Return);
    EXPECT_FALSE(card->isRenamingTitle());
    EXPECT_EQ(library->calls, QStringList({"rename " + noteID.toString(QUuid::WithoutBraces) +
                                           " Weekly groceries"}));
    EXPECT_EQ(store->noteByID(noteID)->title, QStringLiteral("Weekly groceries"));
    EXPECT_EQ(events.count(QStringLiteral("committed")), 1);
}

// "Groceries " trims to the title the card already has, so Return stores nothing but still tells
// the owner. Escape does neither, which is why the count stays at one to the end.
TEST_F(LibraryNoteCardTest, UnchangedReturnAndEscapeStoreNothing)
{
    renameTo(QStringLiteral("Groceries "));
    QTest::keyClick(titleField(), Qt::Key_Return);
    EXPECT_EQ(events.count(QStringLiteral("committed")), 1);

    renameTo(QStringLiteral("Something else"));
    // The ended field is deleted by the event loop, so it is held by a pointer that turns null
    // when that happens.
    QPointer<InlineTitleEditor> field = titleField();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(card->isRenamingTitle());
    if (field)
        field->clearFocus(); // the focus loss that follows Escape
    EXPECT_TRUE(library->calls.isEmpty());
    EXPECT_EQ(events.count(QStringLiteral("committed")), 1);
}

// Leaving the field keeps the edit, unlike Escape, but only Return reports "committed". The call
// counts add up over both halves: one rename after the click, two after Tab.
TEST_F(LibraryNoteCardTest, FocusLeavingTheFieldCommitsWithoutTellingTheOwner)
{
    renameTo(QStringLiteral("Market"));
    // A press elsewhere in the window takes the edit away.
    QTest::mouseClick(&host, Qt::LeftButton, Qt::NoModifier, QPoint(380, 280));
    EXPECT_FALSE(card->isRenamingTitle());
    EXPECT_EQ(library->calls.size(), 1);
    EXPECT_EQ(events.count(QStringLiteral("committed")), 0);

    // Tab only moves the focus on, so it too stores without telling the owner.
    renameTo(QStringLiteral("Bazaar"));
    QTest::keyClick(titleField(), Qt::Key_Tab);
    EXPECT_FALSE(card->isRenamingTitle());
    EXPECT_EQ(library->calls.size(), 2);
    EXPECT_EQ(events.count(QStringLiteral("committed")), 0);
}

TEST_F(LibraryNoteCardTest, ARenameEndsWithItsCardOrItsNote)
{
    // The note went while the field was open: nothing is stored for it.
    renameTo(QStringLiteral("Market"));
    store->deleteNote(noteID, false);
    QTest::keyClick(titleField(), Qt::Key_Return);
    EXPECT_TRUE(library->calls.isEmpty());

    // The card goes with the field open and focused: the late focus loss stores nothing.
    noteID = addNote(QStringLiteral("Errands"));
    // The first note is gone, so the card is moved to the new one before it can be renamed again.
    show({});
    renameTo(QStringLiteral("Market"));
    // Deleting the card causes a focus loss only if the field really has the focus, so the test
    // waits for it first.
    ASSERT_TRUE(processEventsUntil([this] { return titleField()->hasFocus(); }));
    // Clears the member as it deletes, so TearDown doesn't delete the card a second time.
    delete std::exchange(card, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(library->calls.isEmpty());
}

TEST_F(LibraryNoteCardTest, LockedNoteShowsNoTextUntilUnlockedForTheSession)
{
    LibraryNoteCardInputs inputs;
    inputs.item = item();
    inputs.item.isLocked = true;
    show(inputs);
    EXPECT_EQ(card->shownBody(), LibraryNoteCard::Body::locked);
    // isLocked stays true here: unlocking for the session is enough to bring the preview back.
    inputs.item.isSessionUnlocked = true;
    show(inputs);
    EXPECT_EQ(card->shownBody(), LibraryNoteCard::Body::preview);
}

// The footer follows `modified`. Moving contentEdited back ten days leaves its text alone, while
// moving `modified` from 100 s to 5 s ago changes it.
TEST_F(LibraryNoteCardTest, AnEditDateChangeAloneDoesNotRedrawTheCard)
{
    const QString footer = card->footerText();
    LibraryNoteCardInputs inputs;
    inputs.item = item();
    inputs.item.contentEdited = Date(nowSeconds - 10 * 86400);
    show(inputs);
    EXPECT_EQ(card->footerText(), footer);
    inputs.item.modified = Date(nowSeconds - 5);
    show(inputs);
    EXPECT_NE(card->footerText(), footer);
}

// Lift is read twice, before any time passes and 0.2 s later. Animated goes from 0 to 1 with a
// scale of 1.012; with reduced motion the lift is 1 at once and the scale stays 1; with effects
// suppressed neither moves.
TEST_F(LibraryNoteCardTest, SelectionLiftsAndScalesUnlessMotionIsReducedOrEffectsSuppressed)
{
    struct Case
    {
        const char *name;
        bool reduceMotion;
        bool suppress;
        double liftAtOnce;
        double finalLift;
        double finalScale;
    };
    const Case cases[] = {
        {"animated", false, false, 0, 1, 1.012},
        {"reduce motion", true, false, 1, 1, 1},
        {"suppressed", false, true, 0, 0, 1},
    };
    for (const Case &c : cases) {
        LibraryNoteCardInputs rest;
        rest.reduceMotion = c.reduceMotion;
        rest.suppressInteractionEffects = c.suppress;
        show(rest);
        // Lets the lift left by the previous case's selection settle, so each case starts from
        // rest.
        wait(1);
        LibraryNoteCardInputs selected = rest;
        selected.isSelected = true;
        show(selected);
        EXPECT_DOUBLE_EQ(card->liftAmount(), c.liftAtOnce) << c.name;
        wait(0.2);
        EXPECT_DOUBLE_EQ(card->liftAmount(), c.finalLift) << c.name;
        EXPECT_NEAR(card->scale(), c.finalScale, 1e-9) << c.name;
    }
}

// A forced hover eases in like a real one, from 0 to 1 within 0.2 s. The inputs aren't changed
// between the enter and the leave, so the hover is still forced at the second event and is
// reported again.
TEST_F(LibraryNoteCardTest, AForcedHoverIsResolvedByEveryRealHoverEvent)
{
    LibraryNoteCardInputs forced;
    forced.forceHovered = true;
    show(forced);
    EXPECT_DOUBLE_EQ(card->liftAmount(), 0);
    wait(0.2);
    EXPECT_DOUBLE_EQ(card->liftAmount(), 1);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), card->mapToGlobal(QPointF(10, 10)));
    QCoreApplication::sendEvent(card, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(card, &leave);
    EXPECT_EQ(events, QStringList({"hover resolved", "hover resolved"}));
}

TEST_F(LibraryNoteCardTest, ActionsButtonDimsWhilePressedAndIsNoCardClick)
{
    auto *button = card->findChild<LibraryCardActionsButton *>();
    ASSERT_NE(button, nullptr);
    // No hover: no menu, and the press is the card's.
    const QPoint onButton = button->geometry().center();
    // Sent to the card itself at the button's place, so it shows that this spot selects like any
    // other while the card isn't hovered.
    click(Qt::NoModifier, onButton);
    EXPECT_EQ(events, QStringList({"select 0 0"}));
    wait(1);

    events.clear();
    const QPointF inside(onButton);
    QEnterEvent enter(inside, inside, card->mapToGlobal(inside));
    QCoreApplication::sendEvent(card, &enter);
    // The button's pressed look follows this simulated mouse state. No release event is sent
    // below, so clearing the flag is what ends the press, noticed within 0.07 s of manual time.
    buttons.pressed = true;
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(13, 13));
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(processEventsUntil([button] { return button->menu().isVisible(); }));
    wait(0.1);
    EXPECT_NEAR(button->iconOpacity(), 0.65, 1e-9);
    EXPECT_NEAR(button->iconScale(), 0.9, 1e-9);
    wait(0.3); // the button is still held: the pressed look stays
    EXPECT_TRUE(button->isPressed());
    buttons.pressed = false;
    wait(0.07);
    EXPECT_FALSE(button->isPressed());
    button->menu().hide();
    // One "menu" and no "select": the press filled the menu once and never became a click on the
    // card.
    EXPECT_EQ(events, QStringList({"menu"}));
}

TEST_F(LibraryNoteCardTest, AssistiveToolsReadOneSelectedButton)
{
    LibraryNoteCardInputs selected;
    selected.isSelected = true;
    show(selected);
    bool moved = false;
    bool opened = false;
    // The card takes a function that builds the actions, not a fixed list. It captures the two
    // flags by reference, which holds because the card is used only within this test.
    card->setAccessibilityActions([&] {
        LibraryNoteCard::AccessibleActions actions;
        actions.primaryName = QStringLiteral("Open");
        actions.primary = [&opened] {
            opened = true;
        };
        actions.actions = {{noteID, QStringLiteral("Move Up"), [&moved] {
                                moved = true;
                            }}};
        return actions;
    });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(card);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), item().accessibilitySummary());
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral(
                  "Selects the note. Double-click or press Return to open it on the desktop."));
    EXPECT_TRUE(accessible->state().selected);
    // The card hides its inner widgets from assistive tools, so everything it offers has to be
    // reachable through its own actions, found by name.
    EXPECT_EQ(accessible->childCount(), 0);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QStringLiteral("Move Up"));
    EXPECT_TRUE(moved);
    accessible->actionInterface()->doAction(QStringLiteral("Open"));
    EXPECT_TRUE(opened);
}

TEST_F(LibraryNoteCardTest, BodyTextIsTheCardsAndAnObjectTakesItsOwnClicks)
{
    LibraryNoteCardInputs inputs = withContactInBody();
    inputs.item.checklistItemCount = 2;
    show(inputs);
    ASSERT_EQ(card->shownBody(), LibraryNoteCard::Body::structured);
    auto *body = card->findChild<CardBodyView *>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->inputs().lineLimit, 4); // the checklist count fills the footer
    ASSERT_FALSE(body->accessibleNodes().empty());
    // The frame is in the body's coordinates, as are the clicks below, so it needs no mapping.
    const QRectF object = body->accessibleNodes().front()->rootFrame();

    // The text is no object: the click and its press reach the card.
    QTest::mouseClick(body, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    EXPECT_EQ(events, QStringList({"select 0 0"}));
    wait(1);
    // A plain click on the object is the object's; a Ctrl-click on it selects instead.
    QTest::mouseClick(body, Qt::LeftButton, Qt::NoModifier, object.center().toPoint());
    EXPECT_EQ(library->calls.size(), 1);
    EXPECT_TRUE(library->calls.value(0).startsWith(QStringLiteral("revealObject")));
    wait(1);
    QTest::mouseClick(body, Qt::LeftButton, Qt::ControlModifier, object.center().toPoint());
    // Still one call: with Ctrl held the object gives the click up, and the card logs it as a
    // selection.
    EXPECT_EQ(library->calls.size(), 1);
    EXPECT_EQ(events, QStringList({"select 0 0", "select 1 0"}));
}

TEST_F(LibraryNoteCardTest, SelectingKeepsTheBodyAsPlannedAndShowsTheRing)
{
    LibraryNoteCardInputs inputs = withContactInBody();
    inputs.reduceMotion = true; // the ring is there at once, the card unscaled
    show(inputs);
    auto *body = card->findChild<CardBodyView *>();
    ASSERT_NE(body, nullptr);
    // The address of the planned tree shows whether the body was planned again: the same address
    // means the old plan was kept. It is only compared, never followed.
    const CardNode *planned = body->planned().root.get();
    // Two points in from the left edge and halfway down, where the ring is painted but no text is.
    const QPoint onRing(2, LibraryNoteCard::cardHeight / 2);
    const QColor ring = LibraryNoteCardColors::of(inputs.item, false).ring.toQColor();
    const auto ringShows = [&] {
        const QColor painted = card->grab().toImage().pixelColor(onRing);
        // Sums the differences of the three channels to allow for blending: 3 + 4 + 4 = 11 still
        // matches, 4 + 4 + 4 = 12 does not.
        return std::abs(painted.red() - ring.red()) + std::abs(painted.green() - ring.green()) +
                   std::abs(painted.blue() - ring.blue()) <
               12;
    };
    // Without this check the later match could come from a card that has that colour there all the
    // time.
    ASSERT_FALSE(ringShows());

    // Selection, select mode, a forced hover and live resize change the look alone.
    LibraryNoteCardInputs selected = inputs;
    selected.isSelected = true;
    selected.selectMode = true;
    selected.forceHovered = true;
    selected.forceActionsVisible = true;
    show(selected);
    selected.suppressInteractionEffects = true;
    show(selected);
    EXPECT_EQ(body->planned().root.get(), planned);
    EXPECT_TRUE(ringShows());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(card)->state().selected);

    // The query is passed on to the body, so unlike the flags above it does need a new plan.
    selected.searchQuery = QStringLiteral("plumber");
    show(selected);
    EXPECT_NE(body->planned().root.get(), planned);
    EXPECT_EQ(body->inputs().searchQuery, QStringLiteral("plumber"));
}

TEST_F(LibraryNoteCardTest, ScrollingPausesHoverAndTheMenuButNotAForcedHover)
{
    // The guard learns of scrolling from wheel events it watches, so it has to be installed before
    // the first one is sent.
    scrollGuard.installMonitor();
    auto *button = card->findChild<LibraryCardActionsButton *>();
    ASSERT_NE(button, nullptr);
    QEnterEvent enter(QPointF(150, 120), QPointF(150, 120), card->mapToGlobal(QPointF(150, 120)));
    QCoreApplication::sendEvent(card, &enter);
    wait(0.2);
    ASSERT_DOUBLE_EQ(card->liftAmount(), 1);
    // The button takes the mouse only while the hover counts; when it is transparent to the mouse,
    // a press there goes to the card instead of opening the menu.
    EXPECT_FALSE(button->testAttribute(Qt::WA_TransparentForMouseEvents));

    const auto scroll = [this] {
        QWheelEvent wheel(QPointF(150, 120), card->mapToGlobal(QPointF(150, 120)), QPoint(0, -12),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(card, &wheel);
        ASSERT_TRUE(scrollGuard.isScrolling());
    };
    scroll();
    // The check comes 0.15 s after the first wheel event, when the guard would already rest, but
    // only 0.05 s after the second, so it passes only if each event restarts the 0.12 s.
    wait(0.1);
    scroll(); // still scrolling: the guard rests 0.12 s after the last wheel event
    wait(0.05);
    EXPECT_DOUBLE_EQ(card->liftAmount(), 0);
    EXPECT_TRUE(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    wait(0.4); // the wheel rests, and the hover eases back
    EXPECT_DOUBLE_EQ(card->liftAmount(), 1);

    LibraryNoteCardInputs forced;
    forced.forceHovered = true;
    show(forced);
    scroll();
    // Shorter than the guard's 0.12 s, so the card is still being scrolled when the lift is read.
    wait(0.1);
    EXPECT_DOUBLE_EQ(card->liftAmount(), 1);
}

TEST_F(LibraryNoteCardTest, AConcealedCardShowsNothingYetKeepsItsLift)
{
    LibraryNoteCardInputs selected;
    selected.isSelected = true;
    // Reduced motion settles the lift at once, so the pictures can be compared without waiting.
    selected.reduceMotion = true;
    show(selected);
    // In host coordinates, because the picture is taken of the host: a concealed card has to let
    // the host's background through.
    const QPoint centre = card->geometry().center();
    const QColor paper = host.grab().toImage().pixelColor(centre);
    const QColor background = host.palette().color(host.backgroundRole());
    ASSERT_NE(paper, background);

    card->setConcealed(true);
    EXPECT_EQ(host.grab().toImage().pixelColor(centre), background);
    // Selection changes both ways while concealed, to prove that updating the look doesn't uncover
    // the card.
    selected.isSelected = false; // the lift goes while concealed
    show(selected);
    selected.isSelected = true;
    show(selected);
    EXPECT_EQ(host.grab().toImage().pixelColor(centre), background);

    card->setConcealed(false);
    EXPECT_EQ(host.grab().toImage().pixelColor(centre), paper);
    EXPECT_GT(card->liftAmount(), 0);
}
