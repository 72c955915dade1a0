/*
 * Drives a clicker card with mouse, key and menu input and checks what ends up in the note's
 * record, the undo names, the sounds and the haptics. The fixture's card() loads one record and
 * returns its view; tests aim at it in card coordinates through at() and read the result through
 * record(). Time passes only when a test advances the scheduler. endUndoStep() separates one
 * change from the next, and work put off by a closing menu has also run once it returns.
 */
#include "CardTestSupport.h"
#include "model/note/NoteCrypto.h"
#include "objects/cards/CardNumberPrompt.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/input/CursorStack.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using Pattern = HapticFeedback::Pattern;

// Besides the card it sets state shared by the whole process, the default locale and the feedback
// switches, so each test starts from the same values whatever ran before.
struct ClickerCardFixture : CardFixture<ClickerHosting>
{
    ClickerCardFixture()
    {
        // QLocale objects made without arguments follow this default, so number texts do not
        // depend on the machine's own settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The switches are static and outlive a fixture: the menu test below leaves the sound off,
        // which would silence the tests after it.
        ClickerFeedback::setSoundEnabled(true);
        ClickerFeedback::setHapticsEnabled(true);
    }
    ~ClickerCardFixture() { QLocale::setDefault(QLocale::c()); }

    // A clicker at (40, 40), its card on the note.
    FloatingClickerView &card(FloatingClicker clicker = {})
    {
        // The id and position given by the caller are overwritten; the count, step, goal, title
        // and colours are kept.
        clicker.id = QUuid::createUuid();
        clicker.x = 40;
        clicker.y = 40;
        slot.reload({clicker});
        // Closes the step after loading, so that the undo names a test reads come from its own
        // actions.
        endUndoStep();
        return *slot.view(clicker.id);
    }
    // Needs at least one record. Tests that delete the card look at slot.records() instead.
    const FloatingClicker &record() const { return slot.records().first(); }
    QPoint at(const FloatingClickerView &view, QPointF cardPoint) const
    {
        return viewportPointOf(view, cardPoint);
    }
    QStringList clicks() const
    {
        // Keeps the first two words of the file name, so a path ending in "Clicker Up 2.wav"
        // becomes "Clicker Up". The sample number is dropped because it is chosen at random.
        QStringList names;
        for (const QString &path : sounds.played)
            names.append(path.section(u'/', -1).section(u' ', 0, 1));
        return names;
    }
};

} // namespace

TEST(FloatingClickerViewTest, TheButtonsSitBesideTheCountAndMoveOutForLongCounts)
{
    // For a count 34 units wide the buttons are centred at x 45 and 151, each 53 units from the
    // middle at 98.
    const auto parts = FloatingClickerView::layoutFor(34, 60);
    EXPECT_EQ(parts.minus, QRectF(29, 51, 32, 32));
    EXPECT_EQ(parts.plus, QRectF(135, 51, 32, 32));
    EXPECT_EQ(parts.gear, QRectF(158, 10, 20, 20));
    EXPECT_EQ(parts.titleEditor, QRectF(18, 10, 132, 20));
    EXPECT_EQ(parts.counterHit, QRectF(69, 50, 58, 34));
    EXPECT_EQ(parts.reset, QRectF(68, 86, 60, 18));
    const auto wide = FloatingClickerView::layoutFor(80, 60);
    // At 80 units wide the centres lie 64 units from the middle: 98 - 64 = 34 and 98 + 64 = 162.
    EXPECT_EQ(wide.minus.center().x(), 34);
    EXPECT_EQ(wide.plus.center().x(), 162);

    // A seven-digit count takes the largest number size in which it fits 80 units.
    const QFont fitted = FloatingClickerView::fittedCounterFont(u"1,234,567"_s);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(u"1,234,567"_s), 80);
    // Fitting alone would also hold for a font that fits at full size; this shows that the size
    // went below 28.
    EXPECT_LT(fitted.pixelSize(), 28);

    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    // Most points are the centres of the rectangles checked above. Both (24, 20) and (140, 20) lie
    // inside the title editor's rectangle, yet only the first is the title zone: the rest of that
    // strip belongs to the body. A point off the card has no zone.
    const struct
    {
        QPointF point;
        std::optional<CardZone> zone;
    } cases[] = {
        {{168, 20}, CardZone::gear},   {{45, 67}, CardZone::minus}, {{151, 67}, CardZone::plus},
        {{98, 67}, CardZone::counter}, {{98, 95}, CardZone::reset}, {{24, 20}, CardZone::title},
        {{140, 20}, CardZone::body},   {{10, 100}, CardZone::body}, {{3, 3}, CardZone::body},
        {{-20, 50}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view.zoneAt(c.point), c.zone) << c.point.x() << "," << c.point.y();
}

TEST(FloatingClickerViewTest, ClicksStepTheCountWithSoundAndTapsGiveHaptics)
{
    ClickerCardFixture f;
    FloatingClicker clicker;
    clicker.count = 9;
    clicker.goal = 10;
    FloatingClickerView &view = f.card(clicker);

    // The centre of the plus button.
    f.click(f.at(view, {151, 67}));
    EXPECT_EQ(f.record().count, 10);
    EXPECT_EQ(f.clicks(), QStringList{u"Clicker Up"_s});
    EXPECT_TRUE(f.haptics.patterns.isEmpty()) << "a button is no tap";
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Change Count"_s);
    f.undo().undo();
    // Back at 9, one below the goal, so that the tap below reaches 10 again.
    EXPECT_EQ(f.record().count, 9);
    EXPECT_FALSE(f.slot.selectedID()) << "a control never selects";

    // A tap on the number that reaches the goal: the level-change haptic.
    f.click(f.at(view, {98, 67}));
    EXPECT_EQ(f.record().count, 10);
    EXPECT_EQ(f.haptics.patterns, QList<Pattern>{Pattern::levelChange});
    // The count goes from 10 to 11. Only the tap that lands on the goal gives the level-change
    // pattern; one past it gives the ordinary one.
    f.click(f.at(view, {98, 67}));
    EXPECT_EQ(f.haptics.patterns.last(), Pattern::generic);
    EXPECT_EQ(view.accessibleValue(), u"Count 11, goal 10"_s);

    // Released outside the pressed zone: nothing.
    f.press(f.at(view, {45, 67}));
    // Pressed on minus, released on the body: a click counts only if both ends lie in the same
    // zone, so 11 stays.
    f.release(f.at(view, {10, 100}));
    EXPECT_EQ(f.record().count, 11);

    // Reset: to the starting value, without a click sound.
    f.sounds.played.clear();
    f.click(f.at(view, {98, 95}));
    EXPECT_EQ(f.record().count, 0);
    EXPECT_TRUE(f.sounds.played.isEmpty());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Reset Counter"_s);

    // At the limit nothing happens at all.
    f.scheduler.advanceSeconds(0.12);
    // The pulse must have run out first, or the last check of this test could not tell an old
    // pulse from a new one.
    EXPECT_EQ(view.countPulse(), 1) << "the pulse is over";
    FloatingClicker atLimit = f.record();
    // The lowest count a clicker takes. One more minus press must leave the count, the sound and
    // the pulse untouched.
    atLimit.count = -999'999'999;
    f.slot.reload({atLimit});
    f.haptics.patterns.clear();
    f.click(f.at(view, {45, 67}));
    EXPECT_EQ(f.record().count, -999'999'999);
    EXPECT_TRUE(f.sounds.played.isEmpty());
    EXPECT_EQ(view.countPulse(), 1);
}

TEST(FloatingClickerViewTest, AHeldButtonRepeatsFasterAndCommitsOnce)
{
    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    f.press(f.at(view, {151, 67}));
    // Stops 1 ms short of the 0.4 s delay, so the next advance shows exactly where the hold
    // begins.
    f.scheduler.advanceSeconds(0.399);
    EXPECT_FALSE(view.isHolding());
    f.scheduler.advanceSeconds(0.001);
    ASSERT_TRUE(view.isHolding());
    EXPECT_EQ(view.displayedCount(), 1) << "the first step comes 0.4 s after the press";
    // Together with the next 0.0001 s this makes 0.1355 s, the wait between the first and second
    // step.
    f.scheduler.advanceSeconds(0.1354);
    EXPECT_EQ(view.displayedCount(), 1);
    f.scheduler.advanceSeconds(0.0001);
    EXPECT_EQ(view.displayedCount(), 2) << "0.1355 s after the first step";
    // Each turn waits exactly one interval and brings one step: 28 turns, for steps 2 to 29, take
    // the count from 2 to 30.
    for (int step = 2; step < 30; ++step)
        f.scheduler.advanceSeconds(FloatingClickerView::holdInterval(step));
    EXPECT_EQ(view.displayedCount(), 30);
    EXPECT_DOUBLE_EQ(FloatingClickerView::holdInterval(25), 0.05);
    EXPECT_EQ(f.record().count, 0) << "nothing stored during the hold";
    // One sound for each repeated step, although the record still holds 0.
    EXPECT_EQ(f.sounds.played.size(), 30);
    f.release(f.at(view, {151, 67}));
    // The release stores the count shown and adds no click of its own: 30, not 31.
    EXPECT_EQ(f.record().count, 30);
    EXPECT_FALSE(view.isHolding());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Change Count"_s);
    f.undo().undo();
    EXPECT_EQ(f.record().count, 0) << "the whole hold is one step";

    // Dragging off the held button commits at once and never moves the card.
    const Rect frame = view.frame();
    f.press(f.at(view, {45, 67}));
    // Long enough for the first step only, which takes the shown count from 0 to -1.
    f.scheduler.advanceSeconds(0.4);
    f.moveTo(f.at(view, {98, 20}));
    EXPECT_FALSE(view.isHolding());
    EXPECT_EQ(f.record().count, -1);
    EXPECT_EQ(view.frame(), frame);
    // The hold is over, but the mouse button is still down, so the zone keeps its pressed look
    // until the release.
    EXPECT_EQ(view.pressedZone(), CardZone::minus);
    f.release(f.at(view, {98, 20}));
    EXPECT_EQ(view.pressedZone(), std::nullopt) << "the release clears the pressed look";

    // A button found up at a tick ends the hold.
    f.press(f.at(view, {151, 67}));
    f.scheduler.advanceSeconds(0.4);
    // The button's state as the hold sees it at a tick, changed here without any release event, as
    // when the release never reaches the card.
    f.button.pressed = false;
    // Long enough for the next tick. The first step had taken the count from -1 to 0; the tick
    // that finds the button up stores that 0 and does not step to 1.
    f.scheduler.advanceSeconds(0.14);
    EXPECT_FALSE(view.isHolding());
    EXPECT_EQ(f.record().count, 0);
    // Put back before the late release arrives, which must clear the pressed look without counting
    // again.
    f.button.pressed = true;
    f.release(f.at(view, {151, 67}));
    EXPECT_EQ(view.pressedZone(), std::nullopt);
}

TEST(FloatingClickerViewTest, TheGearOpensItsMenuUnlessThePressBecomesAMove)
{
    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    const QPoint gear = f.at(view, {168, 20});
    f.press(gear);
    f.moveTo(gear + QPoint(5, 0));
    f.release(gear + QPoint(0, 3));
    ASSERT_EQ(f.menuTitles.size(), 1) << "5 pt stays a click";
    // The gear covers x 158 to 178 and y 10 to 30, so the menu's corner lies 4 units left of it
    // and 6 below it. The point goes from card units through the card's transform to the screen.
    EXPECT_EQ(f.menuPositions.first(), view.mapToGlobal(view.cardTransform().map(QPointF(154, 36))))
        << "under the gear";
    EXPECT_FALSE(f.slot.selectedID()) << "the gear does not select";

    const Rect frame = view.frame();
    f.press(gear);
    // 8 pt turns the press into a move where 5 pt did not. The card follows by the full distance,
    // from x 40 to 48, not just by the part past the threshold.
    f.moveTo(gear + QPoint(8, 0));
    EXPECT_TRUE(view.isDragging());
    f.release(gear + QPoint(8, 0));
    EXPECT_EQ(f.menuTitles.size(), 1) << "a move opens no menu";
    EXPECT_EQ(f.record().x, 48);
    EXPECT_EQ(view.frame().origin.x, frame.origin.x + 8);

    // The body moves after 4 pt, and is selected.
    const QPoint body = f.at(view, {10, 100});
    f.press(body);
    // Exactly 4 pt is already enough here, while the gear lets 5 pt pass as a click.
    f.moveTo(body + QPoint(0, 4));
    EXPECT_TRUE(view.isDragging());
    f.release(body + QPoint(0, 4));
    EXPECT_EQ(f.slot.selectedID(), view.clickerID());
    EXPECT_EQ(CursorStack::pushCount(), 0) << "the closed hand is popped";
}

TEST(FloatingClickerViewTest, TheClickThatActivatesTheWindowNeitherCountsNorSelects)
{
    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    // Built by hand because the test must choose the event's timestamp, by which the activating
    // press is recognised.
    QMouseEvent press(QEvent::MouseButtonPress, f.at(view, {151, 67}),
                      f.viewport()->mapToGlobal(f.at(view, {151, 67})), Qt::LeftButton,
                      Qt::LeftButton, {});
    press.setTimestamp(4242);
    // The number matches the timestamp of the press, which marks that press as the one that
    // brought the window forward.
    FloatingObjectsProcessState::setFirstMouseEventNumber(4242);
    QApplication::sendEvent(f.viewport(), &press);
    // A normal release on the same button: it must not complete a click whose press was passed
    // over.
    f.release(f.at(view, {151, 67}));
    // This number is shared by the whole process, so it is cleared before another test sends a
    // press.
    FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
    EXPECT_EQ(f.record().count, 0);
    EXPECT_FALSE(f.slot.selectedID());
}

TEST(FloatingClickerViewTest, KeysCountTheStepAndTheTextHandsOverPlusAndMinus)
{
    ClickerCardFixture f;
    FloatingClicker clicker;
    // A step of 5 with taps counting down lets the checks tell keys with a fixed direction from
    // those that follow the tap direction.
    clicker.step = 5;
    clicker.tapIncreases = false;
    FloatingClickerView &view = f.card(clicker);
    // Selects the card while the keyboard stays with the note's text, the state in which the text
    // hands these keys over.
    f.click(f.at(view, {10, 100}));
    ASSERT_EQ(f.slot.selectedID(), view.clickerID());
    ASSERT_TRUE(textEditOf(*f.view).hasFocus());

    // Typed in the note while the card is selected: counted, not typed.
    QTest::keyClicks(&textEditOf(*f.view), u"++="_s);
    // Three keys of 5 each: the equals sign counts as a plus, so no Shift is needed.
    EXPECT_EQ(f.record().count, 15);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Minus);
    // The typographic minus, U+2212, comes with no known key code, so it can only be recognised by
    // its text. With the plain minus before it the count goes 15, 10, 5.
    QKeyEvent minusSign(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"\u2212"_s);
    QApplication::sendEvent(&textEditOf(*f.view), &minusSign);
    EXPECT_EQ(f.record().count, 5);
    EXPECT_TRUE(textEditOf(*f.view).toPlainText().isEmpty());

    // The card's own keys, when it has the keyboard.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(f.record().count, 0) << "a tap subtracts: the tap direction is down";
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(f.record().count, 5);
    // Taken by the card itself, not left to the text, which takes them only for a selection.
    f.hosting.select(std::nullopt);
    // Dropping the selection must leave the keyboard with the card, or the keys below would be
    // testing the text again.
    ASSERT_TRUE(view.hasFocus());
    QKeyEvent shiftedPlus(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, u"+"_s);
    QApplication::sendEvent(&view, &shiftedPlus);
    EXPECT_EQ(f.record().count, 10) << "Shift+= types a plus";
    // The same event object serves twice: sendEvent does not take ownership, and the event lives
    // on the stack.
    QApplication::sendEvent(&view, &minusSign);
    EXPECT_EQ(f.record().count, 5);
    EXPECT_TRUE(textEditOf(*f.view).toPlainText().isEmpty());
    QTest::keyClick(&view, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(f.record().count, 5) << "with Ctrl the key is not the card's";
    QTest::keyClick(&view, Qt::Key_Delete);
    // The last key removed the only record, so from here on record() has nothing to return.
    EXPECT_TRUE(f.slot.records().isEmpty());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Remove Clicker"_s);
}

TEST(FloatingClickerViewTest, TheTitleEditorCommitsTrimmedAndCutTitles)
{
    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    const QPoint title = f.at(view, {24, 20});

    // A double click arms nothing; a single one opens the editor on release.
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, title);
    // The editor opens on release, so without this one the check for no editor would pass for the
    // wrong reason.
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(view.titleEditor(), nullptr);
    f.click(title);
    ASSERT_NE(view.titleEditor(), nullptr);
    EXPECT_EQ(f.slot.selectedID(), view.clickerID());
    // Ten characters over the limit, so the stored title is the first 60.
    view.titleEditor()->setText(QString(70, u'x'));
    QTest::keyClick(view.titleEditor(), Qt::Key_Return);
    EXPECT_EQ(view.titleEditor(), nullptr);
    EXPECT_EQ(f.record().title, QString(60, u'x'));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Rename Clicker"_s);

    view.beginTitleEditing();
    view.titleEditor()->setText(u"Laps"_s);
    // Escape drops the typed "Laps"; the earlier 60 characters stay in the record.
    QTest::keyClick(view.titleEditor(), Qt::Key_Escape);
    EXPECT_EQ(f.record().title, QString(60, u'x')) << "Escape keeps the title";

    // A press on the card while editing commits what was typed first.
    view.beginTitleEditing();
    // Only blanks: nothing is left after trimming, and the title is stored as absent, not as an
    // empty string.
    view.titleEditor()->setText(u"   "_s);
    f.click(f.at(view, {10, 100}));
    EXPECT_EQ(view.titleEditor(), nullptr);
    EXPECT_EQ(f.record().title, std::nullopt) << "blanks remove the title";
    // Without a title the label falls back to the general name.
    EXPECT_EQ(view.accessibleLabel(), u"Clicker"_s);
}

TEST(FloatingClickerViewTest, TheMenuShowsTheSettingsAndCommitsNamedSteps)
{
    ClickerCardFixture f;
    FloatingClicker clicker;
    clicker.step = 7;
    clicker.goal = 40;
    FloatingClickerView &view = f.card(clicker);
    // Builds the menu without opening it, so its titles and check marks can be read directly. The
    // current step, goal and starting value are part of the titles, which is why the paths used
    // below change with the record.
    const auto menu = view.buildSettingsMenu();
    using Titles = QStringList;
    EXPECT_EQ(f.titlesOf(*menu),
              (Titles{u"Count By · 7"_s, u"Goal · 40"_s, u"Starting Value · 0…"_s,
                      u"Reset Counter"_s, u"-"_s, u"Tap · Increase"_s, u"Haptics"_s, u"Sound"_s,
                      u"-"_s, u"Rename"_s, u"Color"_s, u"-"_s, u"Delete Clicker"_s}));
    const QMenu *steps = f.actionAt(*menu, {u"Count By · 7"_s})->menu();
    EXPECT_EQ(f.titlesOf(*steps), (Titles{u"1"_s, u"2"_s, u"5"_s, u"10"_s, u"25"_s, u"50"_s,
                                          u"100"_s, u"7"_s, u"-"_s, u"Custom…"_s}));
    // 7 is not one of the seven presets, which take places 0 to 6, so it is added after them and
    // carries the check mark.
    EXPECT_TRUE(steps->actions().at(7)->isChecked());
    // The current goal gets an entry of its own, and the last item reads "Change Goal…". Without a
    // goal that entry is missing and the item reads "Set Goal…", as checked further down.
    EXPECT_EQ(f.titlesOf(*f.actionAt(*menu, {u"Goal · 40"_s})->menu()),
              (Titles{u"None"_s, u"40"_s, u"-"_s, u"Change Goal…"_s}));
    EXPECT_TRUE(f.actionAt(*menu, {u"Haptics"_s})->isChecked());

    // The items act once the menu has closed; an unchanged choice adds no step.
    f.choose = {u"Count By · 7"_s, u"5"_s};
    view.showSettingsMenu();
    EXPECT_EQ(f.record().step, 7) << "not while the menu is up";
    f.endUndoStep();
    // The choice was carried out while the step was being ended, after showSettingsMenu had
    // returned.
    EXPECT_EQ(f.record().step, 5);
    EXPECT_EQ(f.undo().undoActionName(), u"Change Step"_s);
    f.choose = {u"Tap · Increase"_s, u"Increase"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    // The name on top is still that of the earlier step change, so choosing the current direction
    // recorded nothing.
    EXPECT_EQ(f.undo().undoActionName(), u"Change Step"_s) << "already increasing";
    f.choose = {u"Goal · 40"_s, u"None"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.record().goal, std::nullopt);
    EXPECT_EQ(f.titlesOf(*f.actionAt(*view.buildSettingsMenu(), {u"Goal · None"_s})->menu()),
              (Titles{u"None"_s, u"-"_s, u"Set Goal…"_s}));

    // The sound switch holds for every clicker and is no step of the note.
    f.choose = {u"Sound"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_FALSE(ClickerFeedback::soundEnabled());
    // The goal change is still the latest step: switching the sound left the undo history alone.
    EXPECT_EQ(f.undo().undoActionName(), u"Change Goal"_s);
    f.sounds.played.clear();
    f.click(f.at(view, {151, 67}));
    EXPECT_TRUE(f.sounds.played.isEmpty());

    f.choose = {u"Delete Clicker"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_TRUE(f.slot.records().isEmpty());
    EXPECT_EQ(f.undo().undoActionName(), u"Remove Clicker"_s);
    // Removal is an ordinary step of the note, so a single undo brings the record back.
    f.undo().undo();
    EXPECT_EQ(f.slot.records().size(), 1);
}

TEST(FloatingClickerViewTest, TheColorMenuReadsAndStoresTheRecordsChoice)
{
    ClickerCardFixture f;
    FloatingClicker clicker;
    // Both a theme and a custom colour are set, to show which one is used.
    clicker.colorTheme = FloatingObjectColorTheme::blue;
    clicker.customColorHex = u"3366CC"_s;
    FloatingClickerView &view = f.card(clicker);
    EXPECT_EQ(view.overrideColor(), QColor(u"#3366CC"_s)) << "the custom colour wins";
    EXPECT_TRUE(
        f.actionAt(*view.buildSettingsMenu(), {u"Color"_s, u"Custom Color…"_s})->isChecked());

    // A theme replaces the custom colour, as one named step.
    f.choose = {u"Color"_s, u"Teal"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.record().colorTheme, FloatingObjectColorTheme::teal);
    // The hex value has to go along with the change, since a custom colour left in the record
    // would win over the new theme.
    EXPECT_EQ(f.record().customColorHex, std::nullopt);
    EXPECT_EQ(f.undo().undoActionName(), u"Change Clicker Color"_s);
    EXPECT_EQ(view.overrideColor(),
              FloatingObjectColors::fixedColor(FloatingObjectColorTheme::teal)->toQColor());
    EXPECT_TRUE(f.actionAt(*view.buildSettingsMenu(), {u"Color"_s, u"Teal"_s})->isChecked());
}

TEST(FloatingClickerViewTest, TheHapticsAndSoundSwitchesAreSavedInThePreferences)
{
    ClickerCardFixture f;
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    InMemoryKeychain keychain;
    // The keychain, crypto and defaults are declared before the store that gets pointers to them,
    // so they are destroyed after it.
    NoteCrypto crypto{keychain};
    StoreEnvironment environment;
    environment.dataFolder = dir.filePath(u"Mirvo"_s);
    environment.userDefaults = &defaults;
    environment.scheduler = &f.scheduler;
    environment.crypto = &crypto;
    NoteStore store(std::move(environment));
    store.start();
    // From here on the switches are read from and written to this store instead of being kept on
    // their own.
    ClickerFeedback::followStore(&store);
    FloatingClickerView &view = f.card();

    f.choose = {u"Haptics"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    f.choose = {u"Sound"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_FALSE(store.preferences().clickerHapticsEnabled);
    EXPECT_FALSE(store.preferences().clickerSoundEnabled);
    // The store writes its preferences only after this delay, so the file is read once the clock
    // has passed it.
    f.scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
    QFile saved(dir.filePath(u"Mirvo/preferences.json"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(saved.readAll()).object();
    EXPECT_EQ(written.value("clickerHapticsEnabled"), QJsonValue(false));
    EXPECT_EQ(written.value("clickerSoundEnabled"), QJsonValue(false));

    // A card's haptics follow the switch as the store holds it.
    f.haptics.patterns.clear();
    // A tap on the number, which gives a haptic while the switch is on.
    f.click(f.at(view, {98, 67}));
    EXPECT_TRUE(f.haptics.patterns.isEmpty());
    // The link is static while the store is a local variable, so it must be cut before the store
    // is destroyed.
    ClickerFeedback::followStore(nullptr);
}

TEST(FloatingClickerViewTest, ThePromptTakesOnlyAWholeNumberInItsRange)
{
    // "1,000" is one thousand only where the comma groups digits. This test has no fixture, so it
    // sets the locale itself and puts it back at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 0 and 1000001 lie just outside the range of 1 to 1000000, and 1000000 is its upper end.
    // Fractions and words are refused, while grouping commas and blanks around the number are
    // accepted.
    const struct
    {
        QString entry;
        std::optional<qint64> value;
    } cases[] = {
        {u"0"_s, std::nullopt},    {u"1000001"_s, std::nullopt}, {u"2.5"_s, std::nullopt},
        {u"abc"_s, std::nullopt},  {u"1,000"_s, 1000},           {u" 25 "_s, 25},
        {u"1000000"_s, 1'000'000},
    };
    for (const auto &c : cases) {
        // The prompt is never shown; accept() is called directly, and a result still at 0 means
        // that the dialog has not closed.
        CardNumberPrompt prompt(
            nullptr, u"Custom Step"_s, u"How much each press changes the count."_s, u"1"_s,
            [](const QString &entry) {
                return CardNumberPrompt::wholeNumberIn(entry, 1, 1'000'000);
            },
            CardNumberPrompt::wholeNumberRangeMessage(1, 1'000'000));
        prompt.field()->setText(c.entry);
        prompt.accept();
        EXPECT_EQ(prompt.value(), c.value) << c.entry.toStdString();
        if (!c.value) {
            EXPECT_EQ(prompt.result(), 0) << "the prompt stays";
            EXPECT_EQ(prompt.messageLabel()->text(),
                      u"Enter a whole number between 1 and 1000000."_s);
            EXPECT_EQ(prompt.field()->text(), c.entry) << "the entry stays";
        }
    }
    // The typographic minus is read as a sign, and a range may reach below zero.
    EXPECT_EQ(CardNumberPrompt::wholeNumberIn(u"\u22125"_s, -999'999'999, 999'999'999), -5);
    QLocale::setDefault(QLocale::c());
}

TEST(FloatingClickerViewTest, ACustomStepIsAskedForAndCommitted)
{
    ClickerCardFixture f;
    FloatingClickerView &view = f.card();
    // Set up before the menu is opened, since the prompt appears while the menu's choice is being
    // carried out and needs an answer then.
    whenDialogShows<CardNumberPrompt>([](CardNumberPrompt &prompt) {
        // The prompt starts out with the current step.
        EXPECT_EQ(prompt.field()->text(), u"1"_s);
        prompt.field()->setText(u"0"_s);
        prompt.accept();
        EXPECT_TRUE(prompt.isVisible()) << "refused: asked again";
        prompt.field()->setText(u"25"_s);
        prompt.accept();
    });
    f.choose = {u"Count By · 1"_s, u"Custom…"_s};
    view.showSettingsMenu();
    f.endUndoStep();
    EXPECT_EQ(f.record().step, 25);
    EXPECT_EQ(f.undo().undoActionName(), u"Change Step"_s);
}

TEST(FloatingClickerViewTest, AccessibilityNamesTheCountGoalAndActions)
{
    ClickerCardFixture f;
    FloatingClicker clicker;
    clicker.count = 3;
    clicker.goal = 10;
    clicker.title = u"  Laps "_s;
    FloatingClickerView &view = f.card(clicker);
    // Selecting the card adds the word "selected" to the end of its accessible value.
    f.hosting.select(view.clickerID());
    EXPECT_EQ(view.accessibleLabel(), u"Laps"_s);
    EXPECT_EQ(view.accessibleValue(), u"Count 3, goal 10, selected"_s);
    QStringList names;
    for (const auto &action : view.accessibleActions())
        names.append(action.name);
    EXPECT_EQ(names, (QStringList{u"Rename"_s, u"Clicker Settings"_s, u"Increase"_s, u"Decrease"_s,
                                  u"Reset Counter"_s, u"Delete Clicker"_s}));
    // Place 2 in the list above is Increase, which adds the default step of 1: 3 becomes 4.
    view.accessibleActions().at(2).trigger();
    EXPECT_EQ(f.record().count, 4);
    EXPECT_EQ(view.accessibleRole(), FloatingObjectView::AccessibleRole::group);
}
