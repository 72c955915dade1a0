/*
 * Checks what a click on an object inside a library card does: select the card, run a control on
 * the stored note, reveal the object, or show a contact's details. Clicks enter through the card's
 * body view or its callbacks, and the outcome is read from the fake library's calls, the notices,
 * the opened links and the card's own events. Delayed work runs on a scheduler driven by hand, so
 * a check made before runDue() sees the state before that work. The last test uses a whole window
 * to show that a notice rebuilds the card.
 */
#include "LibraryCardTestBed.h"
#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "library/cards/LibraryCardsView.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryCardNotices.h"
#include "library/notecard/LibraryContactInfoPopover.h"
#include "library/notecard/LibraryContactInfoView.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/view/LibraryView.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/previews/fan/FanObjectControl.h"
#include "model/previews/FloaterThumb.h"
#include "model/previews/NotePreview.h"
#include "model/previews/StructuredCardPreview.h"
#include "window/LibraryWindowFixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

using ControlKind = FanObjectControl::Kind;

// One card in a host named as the library window (so presses record their keys) over a stored
// note holding a contact card, with a clicker and that contact as minis in its preview.
class CardObjectTapsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The interval is a setting of the whole application, so the old value is kept and put
        // back in TearDown(). At 500 ms, the one second of pause() is well past it.
        m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(500);
        ASSERT_TRUE(bed.dir.isValid());
        bed.pointerEvents.installMonitor();
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        host.setGeometry(100, 100, 400, 320);
        card = new LibraryNoteCard(bed.services, &host);
        card->setGeometry(20, 20, 300, LibraryNoteCard::cardHeight);

        contact.id = QUuid::createUuid();
        contact.kind = FloatingContactCardKind::phone;
        contact.value = QStringLiteral("555 123 4567");
        contact.name = QStringLiteral("Ada Lovelace");
        noteID = bed.store->createNote(Rect(100, 100, 300, 300)).id;
        // The contact has to be in the stored note: the mini in the preview carries only its id,
        // and the name and number shown later come from here.
        bed.store->updateNote(noteID, true,
                              [this](NoteRecord &note) { note.floatingContactCards = {contact}; });
        clickerID = QUuid::createUuid();

        LibraryNoteCard::Actions actions;
        actions.onSelect = [this](LibraryClickModifiers modifiers, bool inSelectMode) {
            // Both flags end up as numbers in the text: select 1 0 is a click with modifier value
            // 1 outside select mode.
            events << QStringLiteral("select %1 %2").arg(modifiers.toInt()).arg(inSelectMode);
        };
        actions.onOpen = [this] {
            events << QStringLiteral("open");
        };
        card->setActions(std::move(actions));
        // The notices object is shared by the whole process. With the host as context the
        // connection ends with the host and does not call into a finished test.
        QObject::connect(&LibraryCardNotices::shared(),
                         &LibraryCardNotices::libraryCardObjectControlDidRun, &host,
                         [this] { ++notices; });
        showCard(false);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    void TearDown() override
    {
        // The card goes first, while the bed and the host it uses still exist. Deleting a child
        // widget also takes it off its parent, so the host does not delete it again.
        delete card;
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
    }

    void showCard(bool selectMode)
    {
        StructuredCardPreview clicker;
        clicker.kind = StructuredCardPreview::Kind::clicker;
        clicker.objectID = clickerID;
        clicker.clickerTitle = QStringLiteral("Laps");
        clicker.clickerCount = 3;
        StructuredCardPreview contactMini;
        contactMini.kind = StructuredCardPreview::Kind::contact;
        contactMini.objectID = contact.id;
        LibraryNoteCardInputs inputs;
        inputs.item.id = noteID;
        inputs.item.title = QStringLiteral("Training");
        inputs.item.accentHex = QStringLiteral("3366CC");
        inputs.item.structuredBodyPreview = QStringLiteral("Warm up");
        inputs.item.topStructureds = {clicker, contactMini};
        inputs.selectMode = selectMode;
        card->setInputs(inputs);
        // The helpers below look for nodes in the structured body, so a card that fell back to
        // another body is caught here.
        ASSERT_EQ(card->shownBody(), LibraryNoteCard::Body::structured);
    }

    CardBodyView &body() const { return *card->findChild<CardBodyView *>(); }

    // The centre of the body's interactive node named so.
    QPoint nodeNamed(const QString &name) const
    {
        for (CardNode *node : body().accessibleNodes()) {
            if (node->accessibleName() == name)
                return node->rootFrame().center().toPoint();
        }
        // ASSERT macros need a function that returns nothing, so the failure is only recorded. The
        // test goes on with the point (0, 0), and checks after it may fail as well.
        ADD_FAILURE() << "no node " << name.toStdString();
        return {};
    }
    // The one mini that opens from the body: the contact's.
    QPoint contactMini() const
    {
        for (CardNode *node : body().accessibleNodes()) {
            // In this preview only the contact's node has a hint, which tells it apart from the
            // clicker's buttons without relying on its name.
            if (!node->accessibleHint().isEmpty())
                return node->rootFrame().center().toPoint();
        }
        ADD_FAILURE() << "no contact mini";
        return {};
    }

    LibraryContactInfoPopover *inlinePopover() const
    {
        // Searches below the body only, so a popover that belongs to the chip row is not found.
        // The result is null until a contact has been opened from the body.
        return body().findChild<LibraryContactInfoPopover *>();
    }

    QStringList controlCalls() const
    {
        QStringList calls;
        for (const QString &call : std::as_const(bed.library->calls)) {
            // Leaves out other calls such as revealObject, so a test can check controls alone.
            if (call.startsWith(QStringLiteral("objectControl")))
                calls << call;
        }
        return calls;
    }

    void click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(&body(), Qt::LeftButton, modifiers, at);
    }
    // Past the double-click interval, so the next click is a fresh one.
    void pause() { bed.scheduler.advanceSeconds(1); }

    LibraryCardTestBed bed{Date(700000000.0)};
    QWidget host;
    LibraryNoteCard *card = nullptr;
    FloatingContactCard contact;
    QUuid noteID;
    QUuid clickerID;
    QStringList events;
    int notices = 0;
    int m_interval = 0;
};

TEST_F(CardObjectTapsTest, SelectionClicksOnAClickerSelectTheCardAndLeaveTheClickerAlone)
{
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool selectMode;
        const char *selected;
    };
    // The three ways to select by click: Ctrl, Shift, or a plain click in select mode. Each hits
    // the Increase button, which would step the clicker if the card did not take the click for
    // itself.
    const Case cases[] = {
        {Qt::ControlModifier, false, "select 1 0"},
        {Qt::ShiftModifier, false, "select 2 0"},
        {Qt::NoModifier, true, "select 0 1"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.selected);
        // Each case compares the whole list, so events of the case before must be gone.
        events.clear();
        showCard(test.selectMode);
        click(nodeNamed(QStringLiteral("Increase")), test.modifiers);
        EXPECT_EQ(events, QStringList{QString::fromLatin1(test.selected)});
        EXPECT_TRUE(controlCalls().isEmpty());
        EXPECT_EQ(notices, 0);
        // Without the pause the next click would count as the second half of a double click.
        pause();
    }

    // A plain click steps the clicker in its note and selects nothing; the windows are told once.
    events.clear();
    showCard(false);
    click(nodeNamed(QStringLiteral("Increase")));
    EXPECT_EQ(controlCalls(), QStringList{QStringLiteral("objectControl %1,%2")
                                              .arg(noteID.toString(QUuid::WithoutBraces),
                                                   clickerID.toString(QUuid::WithoutBraces))});
    // value(0) gives a default control if the list is empty, so a missing call fails the check
    // instead of crashing the test.
    EXPECT_EQ(bed.library->objectControls.value(0).kind, ControlKind::clickerIncrease);
    EXPECT_EQ(notices, 1);
    // A selection by the card could still be waiting on the scheduler. It gets its chance to run
    // before the list is checked for being empty.
    bed.scheduler.runDue();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(CardObjectTapsTest, TypedChecklistTextAppliesInSelectModeAndAHeldStepperWithCtrlDoesNot)
{
    showCard(true);
    const StructuredCardBody &inputs = body().inputs();
    const QUuid checklist = QUuid::createUuid();
    const QUuid item = QUuid::createUuid();
    // Calls the body's callback directly, as no typing is simulated. In select mode clicks are
    // taken for the selection, but text already typed must still reach the note.
    inputs.onObjectControlTap(checklist, FanObjectControl::withItem(ControlKind::checklistSetText,
                                                                    item, QStringLiteral("Eggs")));
    inputs.onObjectControlTap(
        checklist, FanObjectControl::withItem(ControlKind::checklistAppendText, {}, "Milk"));
    ASSERT_EQ(bed.library->objectControls.size(), 2);
    EXPECT_EQ(bed.library->objectControls.at(0).text, QStringLiteral("Eggs"));
    EXPECT_EQ(bed.library->objectControls.at(1).kind, ControlKind::checklistAppendText);
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(events.isEmpty());

    // Held with Ctrl past its first repeat, the clicker's stepper steps nothing and selects
    // nothing; in select mode a repeat is dropped the same way.
    showCard(false);
    const QPoint plus = nodeNamed(QStringLiteral("Increase"));
    const auto hold = [&](Qt::KeyboardModifiers modifiers) {
        // Both counts start from zero for each hold, so the second result does not include the
        // steps of the first.
        bed.library->objectControls.clear();
        notices = 0;
        // The bed keeps its own button state beside the mouse events. It has to say pressed while
        // time moves on, and released before the release event, to match a real hold.
        bed.buttons.pressed = true;
        QTest::mousePress(&body(), Qt::LeftButton, modifiers, plus);
        // 0.6 seconds is enough for at least one repeat, as the plain hold shows; the Ctrl hold
        // lasts as long, so its empty list is not due to a shorter time.
        bed.scheduler.advanceSeconds(0.6);
        bed.buttons.pressed = false;
        QTest::mouseRelease(&body(), Qt::LeftButton, modifiers, plus);
        bed.scheduler.runDue();
        pause();
    };
    hold(Qt::NoModifier);
    ASSERT_FALSE(bed.library->objectControls.isEmpty()) << "a plain hold repeats";
    EXPECT_EQ(bed.library->objectControls.first().kind, ControlKind::clickerRepeat);
    // One notice for each step, however many repeats fit into the hold.
    EXPECT_EQ(notices, bed.library->objectControls.size());
    hold(Qt::ControlModifier);
    EXPECT_TRUE(bed.library->objectControls.isEmpty());
    showCard(true);
    // The same callback as for the typed text, again in select mode, but with a repeat control.
    // The kind of control therefore decides whether it is dropped.
    body().inputs().onObjectControlTap(clickerID,
                                       FanObjectControl::repeat(ControlKind::progressRepeat, true));
    EXPECT_TRUE(bed.library->objectControls.isEmpty());
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(CardObjectTapsTest, ATapOnAnotherObjectRevealsItInItsNote)
{
    StructuredCardPreview table;
    table.kind = StructuredCardPreview::Kind::table;
    table.objectID = QUuid::createUuid();
    // The table is not in the stored note or in the preview. The tap passes on just the two ids,
    // so that does not matter here.
    body().inputs().onObjectTap(table);
    EXPECT_EQ(bed.library->calls,
              QStringList{QStringLiteral("revealObject %1,%2")
                              .arg(noteID.toString(QUuid::WithoutBraces),
                                   table.objectID.toString(QUuid::WithoutBraces))});
    EXPECT_EQ(inlinePopover(), nullptr);
    EXPECT_EQ(notices, 0);
    // Lets a delayed click of the card run first, so the empty list shows that none was pending.
    bed.scheduler.runDue();
    EXPECT_TRUE(events.isEmpty()) << "the card's own click skips the object's";
}

TEST_F(CardObjectTapsTest, AContactMiniOpensItsDetailsAndAnActionClosesThemThenOpensTheLink)
{
    click(contactMini());
    bed.scheduler.runDue();
    LibraryContactInfoPopover *popover = inlinePopover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->isPresented());
    LibraryContactInfoView *view = popover->content();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Contact information for Ada Lovelace"));
    // Hung from the body, below its top.
    EXPECT_GE(popover->panel()->geometry().top(), body().mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(bed.library->calls.isEmpty());
    EXPECT_TRUE(events.isEmpty());

    ASSERT_FALSE(view->actionButtons().isEmpty());
    view->actionButtons().first()->click(); // "Call"
    // The order matters: the popover closes at once, and the link follows only when the scheduler
    // runs. Both halves are checked, before and after runDue().
    EXPECT_FALSE(popover->isPresented());
    EXPECT_TRUE(bed.openedLinks.isEmpty()) << "the link waits until the popover is gone";
    bed.scheduler.runDue();
    // The number was stored as 555 123 4567; the spaces are removed for the link.
    EXPECT_EQ(bed.openedLinks, QList<QUrl>{QUrl(QStringLiteral("tel:5551234567"))});
    // The popover object stays with the body and only its panel is gone, so the pointer can still
    // be used here.
    EXPECT_EQ(popover->panel(), nullptr);
}

TEST_F(CardObjectTapsTest, TheBodysContactPopoverTakesThePlaceOfTheChipRowsAndOpensItsLink)
{
    // The contact is also a chip, whose popover is up when the body's opens.
    FloaterThumb chip;
    chip.id = QUuid::createUuid();
    // The chip has an id of its own. attachmentID is what ties it to the contact, so chip and mini
    // lead to the same card.
    chip.attachmentID = contact.id;
    chip.kind = FloaterThumb::Kind::contact;
    // Starts from the card's present inputs and adds the chip, so that the minis in the body stay
    // as they were.
    LibraryNoteCardInputs inputs = card->inputs();
    inputs.item.floaters = {chip};
    card->setInputs(inputs);
    auto *row = card->findChild<LibraryCardChipRow *>();
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->cluster().chips().isEmpty());
    GridAttachmentChipButton *button = row->cluster().chips().first();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    bed.scheduler.runDue();
    auto *chipPopover = row->findChild<LibraryContactInfoPopover *>();
    ASSERT_NE(chipPopover, nullptr);
    ASSERT_TRUE(chipPopover->isPresented());
    // Keeps the click on the chip apart from the tap that follows.
    pause();

    StructuredCardPreview mini;
    mini.kind = StructuredCardPreview::Kind::contact;
    mini.objectID = contact.id;
    body().inputs().onObjectTap(mini);
    // The chip row's popover closes as soon as the body's tap is handled, but its panel is taken
    // down only when the scheduler runs.
    EXPECT_FALSE(chipPopover->isPresented());
    bed.scheduler.runDue();
    EXPECT_EQ(chipPopover->panel(), nullptr);
    ASSERT_NE(inlinePopover(), nullptr);
    ASSERT_NE(inlinePopover()->content(), nullptr);
    inlinePopover()->content()->actionButtons().first()->click();
    EXPECT_FALSE(inlinePopover()->isPresented());
    EXPECT_TRUE(bed.openedLinks.isEmpty());
    bed.scheduler.runDue();
    EXPECT_EQ(bed.openedLinks, QList<QUrl>{QUrl(QStringLiteral("tel:5551234567"))});
}

TEST_F(CardObjectTapsTest, ThePopoverGoesWithItsContactCardWhichIsThenRevealedInstead)
{
    click(contactMini());
    bed.scheduler.runDue();
    ASSERT_NE(inlinePopover(), nullptr);
    ASSERT_TRUE(inlinePopover()->isPresented());

    // The note loses the card while the popover is up; the window hands over its new preview.
    bed.store->updateNote(noteID, true, [](NoteRecord &note) { note.floatingContactCards = {}; });
    LibraryNoteCardInputs inputs = card->inputs();
    inputs.item.structuredBodyPreview = QStringLiteral("Warm up twice");
    card->setInputs(inputs);
    EXPECT_FALSE(inlinePopover()->isPresented());
    bed.scheduler.runDue();
    EXPECT_EQ(inlinePopover()->panel(), nullptr);

    pause();
    // The mini is still drawn and clickable. With no contact left to show details for, the click
    // falls back to revealing the object, as for a table.
    click(contactMini());
    EXPECT_EQ(bed.library->calls, QStringList{QStringLiteral("revealObject %1,%2")
                                                  .arg(noteID.toString(QUuid::WithoutBraces),
                                                       contact.id.toString(QUuid::WithoutBraces))});
    EXPECT_TRUE(bed.openedLinks.isEmpty());
}

// Brings up a whole library window instead of a single card, since the rebuilding of previews
// happens there.
class CardObjectTapsWindowTest : public LibraryWindowFixture
{};

TEST_F(CardObjectTapsWindowTest, AControlNoticeRebuildsTheCardPreviews)
{
    const QUuid note = store->createNote(Rect(100, 100, 300, 300)).id;
    store->updateNote(note, true, [](NoteRecord &record) { record.title = record.text = "Laps"; });
    // Stands in for the preview maker. insert() replaces the entry for the same note, so calling
    // it again changes what the next rebuild will find.
    const auto previewSaying = [&](const QString &text) {
        NotePreview preview;
        preview.id = note;
        preview.bodyPreview = text;
        services->previews.insert(note, preview);
    };
    previewSaying(QStringLiteral("3 laps"));
    LibraryWindow &library = makeWindow(1100, 720);
    settle();
    // The offscreen platform exposes no window: it is reported seen as a desktop would.
    library.view().windowVisibilityChanged(true);
    settle();
    const auto shownPreview = [&library] {
        // The list may be empty before the first build. An empty optional then fails the
        // comparison, where first() on an empty list must not be called.
        const QList<LibraryItem> &items = library.cardsView().inputs().items;
        return items.isEmpty() ? std::nullopt : items.first().structuredBodyPreview;
    };
    ASSERT_EQ(shownPreview(), QStringLiteral("3 laps"));

    // The control changed the note: its card is rebuilt on the next turn, not after the 0.15 s
    // an edit waits for.
    previewSaying(QStringLiteral("4 laps"));
    // A new preview by itself changes nothing on screen. This check makes sure that the later
    // update comes from the change to the note and its notice.
    settle();
    EXPECT_EQ(shownPreview(), QStringLiteral("3 laps"));
    // Only 0.05 of the 0.15 seconds pass, and they pass before the edit, so an ordinary edit's
    // wait cannot have ended when the card is checked.
    scheduler.advanceSeconds(0.05); // the change stamps a later time
    store->updateNote(note, true, [](NoteRecord &record) { record.text = "4 laps"; });
    // No control is clicked here, so the notice is posted by hand, after the store has changed;
    // the rebuild it sets off must find the new text.
    LibraryCardNotices::shared().postObjectControlDidRun();
    settle();
    EXPECT_EQ(shownPreview(), QStringLiteral("4 laps"));
}

} // namespace
