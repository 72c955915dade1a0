/*
 * Follows a quick jot from the first typed key to a saved, refused or abandoned text. Typed keys
 * open the jot and wait in a queue; jot() empties that queue and sets the draft directly.
 * Submitting reads the draft and may ask the reminder detector, and a date it finds is held as an
 * offer until a button, Escape or a flush settles it. Save attempts land in jots, and jotSaves
 * decides whether they succeed. A success starts a fade that runs on the scheduler's time, so
 * tests advance it by hand; a refusal keeps the text.
 */
#include "FullPictureKeyFixture.h"
#include "capture/CaptureService.h"
#include "library/fullpicture/quickjot/FanQuickJotBox.h"
#include "model/fan/FanCardScrollModel.h"
#include "widgets/input/CompositionProbe.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtTest/QTest>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class FullPictureQuickJotTest : public FullPictureKeyFixture
{
protected:
    void SetUp() override
    {
        FullPictureKeyFixture::SetUp();
        notes = fanTestNotes(3);
    }
    // A reminder `seconds` from now for every text.
    void detectIn(double seconds)
    {
        // The date is fixed when this is called, from the scheduler's clock. The answer then stays
        // in place for later texts until a test changes or resets it.
        reminders.answer =
            ParsedReminder{now().addingSeconds(seconds), std::nullopt, u"tomorrow 9am"_s};
    }
};

TEST_F(FullPictureQuickJotTest, TypingOpensAJotOnTheCentredNoteAndQueuesTheKeysInOrder)
{
    inFront(1);
    // The monitor may meet the first key at its shortcut override.
    EXPECT_TRUE(press(key(Qt::Key_H, u"h"_s, Qt::NoModifier, 0, QEvent::ShortcutOverride)));
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(2));
    EXPECT_TRUE(press(Qt::Key_I, u"i"_s));
    EXPECT_TRUE(press(Qt::Key_Exclam, u"!"_s, Qt::ShiftModifier));
    EXPECT_EQ(pendingTexts(), (QStringList{u"h"_s, u"i"_s, u"!"_s}));
    // The first key came as a ShortcutOverride, from which a text field types nothing, so it has
    // to be queued as a KeyPress like the others.
    for (const auto &event : state->fanQuickJotPendingKeyEvents())
        EXPECT_EQ(event->type(), QEvent::KeyPress);

    // The centred card's box, and none for any other card or place.
    QWidget *box = view->quickJotBoxFor(notes.at(1), 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, view->quickJotBox());
    // Asking again gives the same box, so a caller may ask repeatedly without losing what has been
    // typed.
    EXPECT_EQ(view->quickJotBoxFor(notes.at(1), 0), box);
    EXPECT_EQ(view->quickJotBoxFor(notes.at(1), 1), nullptr);
    EXPECT_EQ(view->quickJotBoxFor(notes.at(0), 0), nullptr);

    // Escape closes it without a word written, and the box goes.
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(state->fanQuickJotPendingKeyEvents().empty());
    EXPECT_EQ(view->quickJotBox(), nullptr);
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_FALSE(events.contains(u"dismiss"_s));
}

TEST_F(FullPictureQuickJotTest, NoJotOpensOnALockedOrUnknownNoteOrWithNothingCentred)
{
    notes[0].isLocked = true;
    inFront(0);
    // The key is refused, not swallowed: false lets it go on to whatever else may want it.
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());

    // The old view goes before the notes change, and the lock is lifted, so that the missing note
    // is the only reason left for refusing.
    view.reset();
    notes[0].isLocked = false;
    callbacks.noteExists = [](const QUuid &id) {
        return id != fanTestID(1);
    };
    inFront(0);
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());

    view.reset();
    notes.clear();
    inFront();
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
}

TEST_F(FullPictureQuickJotTest, AltTypesIntoTheJotToo)
{
    inFront();
    EXPECT_TRUE(press(Qt::Key_E, u"é"_s, Qt::AltModifier));
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));
    // With a jot open, even an arrow without text is queued for the box and does not step the fan.
    // The queue then holds two events, the é and this one.
    EXPECT_TRUE(press(Qt::Key_Left, {}, Qt::AltModifier));
    EXPECT_EQ(state->fanQuickJotPendingKeyEvents().size(), 2u);
}

TEST_F(FullPictureQuickJotTest, ReturnCommitsTheTextThenTheBoxFadesOut)
{
    // With detection off, Return commits straight away and makes no offer.
    detectsReminders = false;
    callbacks.onFanQuickJotSubmitted = [this] {
        events.append(u"submitted"_s);
    };
    inFront();
    FanFullPreview body;
    body.noteID = fanTestID(1);
    state->setFanFullPreview(body);
    jot(u"buy milk"_s);
    // The box is made on request, so it is asked for before submitting; the fade can then be
    // followed on it.
    QWidget *box = view->quickJotBoxFor(notes.at(0), 0);
    ASSERT_NE(box, nullptr);

    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    ASSERT_EQ(jots.size(), 1);
    EXPECT_EQ(jots[0].noteID, fanTestID(1));
    EXPECT_EQ(jots[0].text, u"buy milk"_s);
    // Return writes to this note or not at all; a flush, tested further down, does allow a new
    // note.
    EXPECT_FALSE(jots[0].allowsNewNote);
    EXPECT_FALSE(jots[0].date);
    EXPECT_TRUE(events.contains(u"submitted"_s));
    EXPECT_TRUE(view->fanJotIsFadingOut());
    EXPECT_TRUE(state->fanQuickJotSubmitting);
    EXPECT_TRUE(view->fanCardScroll().followsBottom());
    EXPECT_TRUE(view->fanCardEngaged());
    EXPECT_TRUE(box->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Keys during the fade are taken and dropped, a second Return included.
    EXPECT_TRUE(press(Qt::Key_Y, u"y"_s));
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_TRUE(state->fanQuickJotPendingKeyEvents().empty());
    EXPECT_EQ(jots.size(), 1);
    // A flush now lets the overview go on without saving the text twice.
    EXPECT_TRUE(view->flushPendingQuickJot());
    EXPECT_EQ(jots.size(), 1);

    // The fade is over by 0.2 seconds: at 0.1 the box is partly transparent, at 0.2 the jot has
    // closed and the view has no box. The card follows its bottom a little longer and has stopped
    // by 0.45.
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(WidgetOpacity::of(*box), 0);
    EXPECT_LT(WidgetOpacity::of(*box), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_FALSE(state->fanQuickJotSubmitting);
    EXPECT_FALSE(view->fanJotIsFadingOut());
    EXPECT_EQ(view->quickJotBox(), nullptr);
    EXPECT_TRUE(view->fanCardScroll().followsBottom());
    scheduler.advanceSeconds(0.25);
    EXPECT_FALSE(view->fanCardScroll().followsBottom());
}

TEST_F(FullPictureQuickJotTest, UnderReduceMotionTheBoxIsGoneAtOnce)
{
    // Set before the view is made, so that it holds from the start.
    AccessibilitySettings::setReduceMotion(true);
    detectsReminders = false;
    inFront();
    jot(u"done"_s);
    QWidget *box = view->quickJotBoxFor(notes.at(0), 0);
    ASSERT_NE(box, nullptr);
    view->submitQuickJot();
    // The scheduler has not been advanced, so the box reached zero opacity within the submit call
    // itself.
    EXPECT_EQ(WidgetOpacity::of(*box), 0);
}

TEST_F(FullPictureQuickJotTest, ReturnOnBlankTextClosesTheJotAndWritesNothing)
{
    inFront();
    // Spaces and line breaks alone count as blank. The text is dropped before the detector is
    // asked, which the empty texts list shows.
    jot(u"  \n "_s);
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_TRUE(reminders.texts.isEmpty());
}

TEST_F(FullPictureQuickJotTest, AReminderIsOfferedFirstAndItsKeysMoveItsDate)
{
    // Ten seconds is too close to offer: the date is raised to one minute from now, hence the 60
    // checked below.
    detectIn(10);
    inFront();
    jot(u"call mom tomorrow 9am"_s);
    const Date start = now();

    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_EQ(reminders.texts, QStringList{u"call mom tomorrow 9am"_s});
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_EQ(state->fanQuickJotConfirmDate(), start.addingSeconds(60));
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::addReminder);

    // Down takes off 15 minutes, but 60 - 900 lies in the past, so the date is held at the 60
    // second minimum. Up adds 900 to that and gives 960.
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(state->fanQuickJotConfirmDate(), start.addingSeconds(60));
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(state->fanQuickJotConfirmDate(), start.addingSeconds(960));

    // Return runs the focused button: the text with its reminder.
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    ASSERT_EQ(jots.size(), 1);
    EXPECT_EQ(jots[0].text, u"call mom tomorrow 9am"_s);
    EXPECT_EQ(jots[0].date, start.addingSeconds(960));
}

TEST_F(FullPictureQuickJotTest, TheOfferIsWalkedWithTabAndArrowsUpToItsEnds)
{
    detectIn(3600);
    inFront();
    jot(u"standup at 10"_s);
    view->submitQuickJot();
    ASSERT_TRUE(state->fanQuickJotConfirmDate());

    // The offer opens on its last button, so Tab is taken but has nowhere to go.
    EXPECT_TRUE(press(Qt::Key_Tab, u"\t"_s));
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::addReminder);
    // Six steps back from the last button end on the first. Left then shows that focus stops there
    // and does not wrap round.
    for (int step = 0; step < 6; ++step)
        EXPECT_TRUE(press(key(Qt::Key_Backtab, {}, Qt::ShiftModifier, 23)));
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::minus15);
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::minus15);
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(state->fanQuickJotConfirmFocus(), JotBarConfirmAction::plus15);

    // Keypad Enter runs it: a quarter of an hour later.
    const Date offered = *state->fanQuickJotConfirmDate();
    EXPECT_TRUE(press(key(Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier, enterScanCode)));
    EXPECT_EQ(state->fanQuickJotConfirmDate(), offered.addingSeconds(900));
    EXPECT_TRUE(jots.isEmpty());
}

TEST_F(FullPictureQuickJotTest, TheOffersButtonsShiftOrAdd)
{
    // Two hours leaves room to take off 15 minutes without meeting the one minute minimum.
    detectIn(7200);
    inFront();
    jot(u"dentist friday"_s);
    view->submitQuickJot();
    const Date offered = *state->fanQuickJotConfirmDate();

    view->confirmQuickJotAction(JotBarConfirmAction::plus1d);
    EXPECT_EQ(state->fanQuickJotConfirmDate(), offered.addingSeconds(86400));
    view->confirmQuickJotAction(JotBarConfirmAction::minus15);
    view->confirmQuickJotAction(JotBarConfirmAction::plus1h);
    // The shifts add up on the offer: a day, less 900 seconds, plus 3600, makes 89100 seconds
    // after the first date.
    EXPECT_EQ(state->fanQuickJotConfirmDate(), offered.addingSeconds(86400 - 900 + 3600));
    view->confirmQuickJotAction(JotBarConfirmAction::justAdd);
    ASSERT_EQ(jots.size(), 1);
    EXPECT_FALSE(jots[0].date);
}

TEST_F(FullPictureQuickJotTest, ReturnOnAnOfferAddsTheTextAloneWhenItsButtonIsNotFocused)
{
    // Return in the box while a reminder is offered, the offer's keys aside.
    detectIn(600);
    inFront();
    jot(u"pay rent tomorrow"_s);
    view->submitQuickJot();
    ASSERT_TRUE(state->fanQuickJotConfirmDate());
    // A second submit does not run the focused button as the Return key does: it saves the text
    // without the date and does not ask the detector again.
    view->submitQuickJot();
    ASSERT_EQ(jots.size(), 1);
    EXPECT_FALSE(jots[0].date);
    EXPECT_EQ(reminders.texts.size(), 1);
}

TEST_F(FullPictureQuickJotTest, LongOrUndetectedTextsAreCommittedAtOnce)
{
    detectIn(600);
    inFront();
    // One character over the limit, so the text is saved without being read for a reminder, even
    // though the detector has an answer ready.
    jot(QString(4001, u'a'));
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    ASSERT_EQ(jots.size(), 1);
    EXPECT_FALSE(jots[0].date);
    EXPECT_TRUE(reminders.texts.isEmpty());
    // Lets the fade finish. Keys are dropped while it runs, so the key with which jot() opens the
    // next one would be lost.
    scheduler.advanceSeconds(0.3);

    // 4,000 characters are still read.
    jot(QString(4000, u'a'));
    view->submitQuickJot();
    EXPECT_EQ(reminders.texts.size(), 1);
    EXPECT_TRUE(state->fanQuickJotConfirmDate());
    // Closes the offered jot without saving, so the count of jots is still 1 for the steps below.
    state->closeFanQuickJot();

    // Detection off, or a wish without a time.
    detectsReminders = false;
    jot(u"lunch tomorrow"_s);
    view->submitQuickJot();
    EXPECT_EQ(jots.size(), 2);
    scheduler.advanceSeconds(0.3);
    detectsReminders = true;
    // The answer still has its date; the flag alone makes it count as no reminder to offer.
    reminders.answer->isIntentOnly = true;
    jot(u"remind me"_s);
    view->submitQuickJot();
    EXPECT_EQ(jots.size(), 3);
    EXPECT_FALSE(state->fanQuickJotConfirmDate());
}

TEST_F(FullPictureQuickJotTest, ARefusedCommitKeepsTheTextAndShakes)
{
    detectIn(600);
    jotSaves = false;
    inFront();
    jot(u"call bob at 5"_s);
    view->submitQuickJot();
    ASSERT_TRUE(state->fanQuickJotConfirmDate());
    // The pulse is a counter, so a refusal shows as one more than before.
    const int pulse = state->fanQuickJotErrorPulse();

    view->confirmQuickJotAction(JotBarConfirmAction::addReminder);
    EXPECT_EQ(jots.size(), 1);
    EXPECT_EQ(state->fanQuickJotErrorPulse(), pulse + 1);
    // The refusal withdraws the offer but keeps the jot and its text, so the next submit starts
    // over with detection.
    EXPECT_FALSE(state->fanQuickJotConfirmDate());
    EXPECT_FALSE(state->fanQuickJotSubmitting);
    EXPECT_FALSE(view->fanJotIsFadingOut());
    EXPECT_FALSE(view->fanCardScroll().followsBottom());
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));
    EXPECT_EQ(state->fanQuickJotDraft().text(), u"call bob at 5"_s);

    // Saved on the next try.
    jotSaves = true;
    // With no answer left, the retry saves on the first submit and without a date.
    reminders.answer.reset();
    view->submitQuickJot();
    EXPECT_EQ(jots.size(), 2);
    EXPECT_FALSE(jots.last().date);
}

TEST_F(FullPictureQuickJotTest, AFlushSavesWithTheOfferedReminderOrRefuses)
{
    detectIn(600);
    inFront();
    // With no jot open there is nothing to save, and the flush reports success. A blank jot is
    // closed and gives the same result.
    EXPECT_TRUE(view->flushPendingQuickJot());

    jot(u" "_s);
    EXPECT_TRUE(view->flushPendingQuickJot());
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(jots.isEmpty());

    jot(u"water plants tonight"_s);
    view->submitQuickJot();
    // Copied, because the flush closes the jot and the offer with it.
    const std::optional<Date> offered = state->fanQuickJotConfirmDate();
    ASSERT_TRUE(offered);
    EXPECT_TRUE(view->flushPendingQuickJot());
    ASSERT_EQ(jots.size(), 1);
    EXPECT_TRUE(jots[0].allowsNewNote);
    EXPECT_EQ(jots[0].date, offered);
    EXPECT_FALSE(state->fanQuickJotNoteID());

    jotSaves = false;
    // A jot can be opened again at once, without advancing the scheduler: a flush closes the jot
    // directly, with no fade to wait for.
    jot(u"water plants tonight"_s);
    view->submitQuickJot();
    const int pulse = state->fanQuickJotErrorPulse();
    // False tells the caller that the text is still unsaved. The offer is gone, but the draft
    // stays for another try.
    EXPECT_FALSE(view->flushPendingQuickJot());
    EXPECT_EQ(state->fanQuickJotErrorPulse(), pulse + 1);
    EXPECT_FALSE(state->fanQuickJotConfirmDate());
    EXPECT_EQ(state->fanQuickJotDraft().text(), u"water plants tonight"_s);
}

TEST_F(FullPictureQuickJotTest, ReturnWhileAnInputMethodComposesGoesToIt)
{
    inFront();
    jot(u"ni"_s);
    // Called for its effect alone, so that the probe exists before the first input method event is
    // sent.
    CompositionProbe::shared();
    auto *field = new QLineEdit(view.get());
    field->show();
    field->setFocus();
    ASSERT_TRUE(processEventsUntil([field] { return field->hasFocus(); }));
    // Preedit text with nothing committed: the composition is under way, and Return belongs to the
    // input method.
    QInputMethodEvent composing(u"ka"_s, {});
    QCoreApplication::sendEvent(field, &composing);

    EXPECT_FALSE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));
    EXPECT_TRUE(jots.isEmpty());

    // An empty preedit with a commit string ends the composition. Focus has not moved, so the
    // composition alone decided who got Return.
    QInputMethodEvent committed(QString(), {});
    committed.setCommitString(u"か"_s);
    QCoreApplication::sendEvent(field, &committed);
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_EQ(jots.size(), 1);
}

// The card holds the box in a proxy of its scene: while the jot fades a click on the box goes
// to the card beneath.
TEST_F(FullPictureQuickJotTest, TheFadingBoxLetsClicksThroughToTheCard)
{
    detectsReminders = false;
    inFront();
    jot(u"note"_s);
    QWidget *box = view->quickJotBoxFor(notes.at(0), 0);
    ASSERT_NE(box, nullptr);

    // Counts the presses that reach it. Accepting the event keeps it there, where a plain item
    // would ignore it and let it pass further down.
    struct Card : QGraphicsRectItem
    {
        using QGraphicsRectItem::QGraphicsRectItem;
        void mousePressEvent(QGraphicsSceneMouseEvent *event) override
        {
            ++presses;
            event->accept();
        }
        int presses = 0;
    };
    QGraphicsScene scene;
    auto *card = new Card(0, 0, 400, 300);
    scene.addItem(card);
    auto *proxy = new QGraphicsProxyWidget(card);
    // A widget can sit in one proxy at a time, so a proxy that already holds the box must release
    // it first. Setting null gives the box up without deleting it.
    if (QGraphicsProxyWidget *holder = box->graphicsProxyWidget())
        holder->setWidget(nullptr);
    proxy->setWidget(box);
    proxy->resize(360, box->sizeHint().height());
    proxy->setPos(20, 100);
    // Declared after the scene, so it is destroyed before the scene it shows.
    QGraphicsView stage(&scene, view.get());
    stage.setGeometry(0, 0, 420, 320);
    stage.show();
    ASSERT_TRUE(processEventsUntil([&stage] { return stage.isVisible(); }));
    // The click needs viewport coordinates, so the box's centre is mapped from the proxy to the
    // scene and from there to the stage.
    const QPoint onBox = stage.mapFromScene(proxy->mapToScene(proxy->boundingRect().center()));

    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, onBox);
    // Shows that the point really lies on the box, which keeps the click while the jot is open.
    // Without this, the press counted below would prove nothing.
    EXPECT_EQ(card->presses, 0);

    view->submitQuickJot();
    ASSERT_TRUE(view->fanJotIsFadingOut());
    // The scheduler has not moved, so the box is still in place and fading. The same click now
    // passes through it to the card, the proxy's parent.
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, onBox);
    EXPECT_EQ(card->presses, 1);
    // The proxy gives the box back before the card goes.
    proxy->setWidget(nullptr);
}

} // namespace
