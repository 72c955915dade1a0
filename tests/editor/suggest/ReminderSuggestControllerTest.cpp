/*
 * Types into a real, focused text view and checks when the reminder ghost shows, and how the
 * confirm bar that opens from it behaves. Parsing runs later, from the event loop, so a test
 * usually types and then waits with ghostShows before it reads the controller. From there Return
 * or ghostClicked opens the bar, and key presses sent to the view steer it. Results are read from
 * confirmModel, or caught through hooks such as addReminder and showReminderPanel, set beforehand.
 * A replaced clock lets two tests move time while the bar is open.
 */
#include "EditorTestSupport.h"
#include "TestSupport.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/NoteReminder.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/reminders/TimeStepperField.h"
#include "widgets/suggest/ReminderConfirmBar.h"
#include "widgets/suggest/ReminderSuggestGhostView.h"

#include <QtCore/QDeadlineTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A shown, active window holding one focused note text view.
struct SuggestWindow
{
    // Declared before view, which is built as its child; members are made in this order, so the
    // parent exists first, and its destructor deletes the view.
    QWidget window;
    MirvoTextView *view = new MirvoTextView(&window);

    SuggestWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        window.resize(640, 300);
        window.show();
        window.activateWindow();
        view->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ReminderSuggestController &suggestions() const
    {
        return *ReminderSuggestController::of(*view);
    }

    // Keeps the reminder the controller adds, and where, instead of handing it on.
    void recordAddedReminders()
    {
        // Captures this and writes into the two fields below, so a second reminder would overwrite
        // the first.
        suggestions().addReminder = [this](const NoteReminder &r, const std::optional<TextRange> &at) {
            added = r;
            addedRange = at;
        };
    }

    std::optional<NoteReminder> added;
    std::optional<TextRange> addedRange;

    // Waits, with a deadline, until the ghost shows or hides.
    bool ghostShows(bool shown) const
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // Both conditions are needed: straight after typing the ghost is still hidden while
            // the parse is pending, so a wait for false would otherwise succeed before the new
            // text had been looked at.
            if (!suggestions().isParsePending() && suggestions().isShowingSuggestion() == shown)
                return true;
        }
        return false;
    }
};

} // namespace

// Checks the painted pixels instead of the layout numbers: the ghost is grabbed as an image, and
// ink has to reach its right edge without a wide blank inside.
TEST(ReminderSuggestController, ghostIsDrawnAsWideAsItIsMeasured)
{
    // Narrow: the ghost goes under the line in a font made smaller for it.
    SuggestWindow w;
    w.window.resize(300, 300);
    typeInto(w.view, QStringLiteral("water the plants tomorrow at 9am"));
    ASSERT_TRUE(w.ghostShows(true));
    QCoreApplication::processEvents();
    const ReminderSuggestGhostView &ghost = w.suggestions().ghost();
    const QImage image =
        const_cast<ReminderSuggestGhostView &>(ghost).grab(ghost.contentsRect()).toImage();
    // Columns with ink, and the widest blank between two of them.
    int first = -1;
    int last = -1;
    int widestGap = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // The scan of a column stops at its first inked pixel. Alpha runs from 0 to 255, and
        // values up to 10 count as blank.
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) > 10;
        if (!ink)
            continue;
        // Ink in column 10 and next in column 15 leaves 15 - 10 - 1 = 4 blank columns. The blank
        // margin before the first ink is not counted, since last is still -1 there.
        if (last >= 0)
            widestGap = std::max(widestGap, x - last - 1);
        first = first < 0 ? x : first;
        last = x;
    }
    // Without ink widestGap would stay 0 and pass the gap check below, so an empty image stops the
    // test here.
    ASSERT_GE(first, 0);
    EXPECT_GE(last, image.width() - 6) << "the Return mark ends the ghost";
    EXPECT_LT(widestGap, image.width() / 6) << "no gap left by text drawn narrower than measured";
}

// Places the ghost relative to the caret's rectangle at the end of the text, then narrows the
// window and moves the caret to see the ghost shrink, hide and return.
TEST(ReminderSuggestController, ghostFollowsTheLineAndHidesOffItsEnd)
{
    SuggestWindow w;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    const ReminderSuggestGhostView &ghost = w.suggestions().ghost();
    EXPECT_TRUE(ghost.renderedText().contains(u"Tomorrow")) << ghost.renderedText().toStdString();
    EXPECT_EQ(ghost.objectName(), QStringLiteral("reminder-suggestion-ghost"));
    QTextCursor end(w.view->document());
    end.setPosition(int(w.view->string().size()));
    EXPECT_GE(ghost.labelGeometry().x(), w.view->cursorRect(end).x());
    EXPECT_LE(ghost.labelGeometry().y(), w.view->cursorRect(end).bottom());

    // Too narrow for the full label after the text or under it: the time alone, still inside
    // the view.
    w.window.resize(230, 300);
    EXPECT_TRUE(w.ghostShows(true));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ghost.renderedText().contains(u"Tomorrow")) << ghost.renderedText().toStdString();
    EXPECT_LE(ghost.labelGeometry().right(), w.view->width());

    // One step off the end of the line hides the ghost, and End alone brings it back without an
    // edit.
    QTest::keyClick(w.view, Qt::Key_Left);
    EXPECT_TRUE(w.ghostShows(false));
    QTest::keyClick(w.view, Qt::Key_End);
    EXPECT_TRUE(w.ghostShows(true));
    QTest::keyClick(w.view, Qt::Key_Left, Qt::ShiftModifier); // a selection
    EXPECT_TRUE(w.ghostShows(false));
}

TEST(ReminderSuggestController, editsInOneTurnRefreshOnce)
{
    SuggestWindow w;
    // Lets a parse left from opening the window finish, so the pending one seen below comes from
    // the two inserts.
    ASSERT_TRUE(w.ghostShows(false));
    QTextCursor cursor(w.view->document());
    cursor.insertText(QStringLiteral("buy milk "));
    cursor.insertText(QStringLiteral("tomorrow at 9am"));
    w.view->setTextCursor(cursor);
    EXPECT_TRUE(w.suggestions().isParsePending());
    EXPECT_FALSE(w.suggestions().isShowingSuggestion());
    // A single pass of the event loop has to be enough for both inserts, so the waiting loop of
    // ghostShows is not used.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.suggestions().isParsePending());
    EXPECT_TRUE(w.suggestions().isShowingSuggestion());
}

// A dismissal is remembered by the time phrase: other words before the same "tomorrow at 5pm" stay
// without a ghost, while "tomorrow at 6pm" gets one.
TEST(ReminderSuggestController, escapeKeepsThePhraseFromComingBack)
{
    SuggestWindow w;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    EXPECT_TRUE(w.suggestions().dismissSuggestion());
    EXPECT_FALSE(w.suggestions().dismissSuggestion()); // nothing left to dismiss
    typeInto(w.view, QStringLiteral("\nwrite dad tomorrow at 5pm"));
    EXPECT_TRUE(w.ghostShows(false));
    EXPECT_FALSE(w.suggestions().isShowingSuggestion());
    typeInto(w.view, QStringLiteral("\nwrite dad tomorrow at 6pm"));
    EXPECT_TRUE(w.ghostShows(true));
}

TEST(ReminderSuggestController, aShorterFormOfADismissedLineStaysDismissedOnThatLineOnly)
{
    SuggestWindow w;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    EXPECT_TRUE(w.suggestions().dismissSuggestion());
    for (int i = 0; i < 7; ++i) // " at 5pm" goes
        QTest::keyClick(w.view, Qt::Key_Backspace);
    ASSERT_EQ(w.view->string(), QStringLiteral("call mom tomorrow"));
    EXPECT_TRUE(w.ghostShows(false)) << "the shorter form on the same line";

    // A line above moves the dismissed one down; it stays dismissed.
    QTest::keyClick(w.view, Qt::Key_Home);
    // Moves the dismissed line from offset 0 to 8, the length of "Errands" and its line break.
    typeInto(w.view, QStringLiteral("Errands\n"));
    // The caret has to be back at the line's end; elsewhere the ghost is hidden anyway and the
    // check would prove nothing.
    QTest::keyClick(w.view, Qt::Key_End);
    EXPECT_TRUE(w.ghostShows(false));

    // The same words on a line of their own are suggested.
    typeInto(w.view, QStringLiteral("\ncall mom tomorrow"));
    EXPECT_TRUE(w.ghostShows(true));
}

TEST(ReminderSuggestController, returnOpensTheBarAndReturnAgainAddsTheAnchoredReminder)
{
    SuggestWindow w;
    w.recordAddedReminders();
    std::optional<NoteReminder> &added = w.added;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    // The first Return both breaks the line and opens the bar; the second, below, is taken by the
    // bar and leaves the text alone.
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(w.suggestions().isConfirmBarOpen());
    EXPECT_EQ(w.view->string(), QStringLiteral("call mom tomorrow at 5pm\n"));
    EXPECT_TRUE(w.ghostShows(false));
    // The bar must not take activation, or the keyboard would leave the note.
    EXPECT_FALSE(w.suggestions().confirmBar()->isActiveWindow());

    QTest::keyClick(w.view, Qt::Key_Return);
    EXPECT_FALSE(w.suggestions().isConfirmBarOpen());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->inlineSourceText, QStringLiteral("call mom tomorrow at 5pm"));
    EXPECT_EQ(added->anchorTextPreview, QStringLiteral("call mom"));
    ASSERT_TRUE(added->anchor);
    // The anchored range covers the 24 characters of the line, without the line break that Return
    // added.
    EXPECT_EQ(w.addedRange, (TextRange{0, 24}));
    EXPECT_EQ(w.view->string(), QStringLiteral("call mom tomorrow at 5pm\n")); // no second break

    added.reset();
    typeInto(w.view, QStringLiteral("plain words\n"));
    EXPECT_FALSE(w.suggestions().isConfirmBarOpen());
    EXPECT_FALSE(added);
}

// The caret's line is found in its own paragraph: after earlier paragraphs, and after a soft
// line break within its paragraph, the reminder anchors to that line's place in the note.
TEST(ReminderSuggestController, theLineOfALaterParagraphAnchorsWhereItIsInTheNote)
{
    SuggestWindow w;
    w.recordAddedReminders();
    std::optional<NoteReminder> &added = w.added;
    typeInto(w.view, QStringLiteral("Errands\nbread\n"));
    typeInto(w.view, QStringLiteral("tea"));
    // Shift+Return puts in U+2028, which breaks the line but keeps the paragraph.
    QTest::keyClick(w.view, Qt::Key_Return, Qt::ShiftModifier);
    typeInto(w.view, QStringLiteral("  call mom tomorrow at 5pm"));
    ASSERT_EQ(w.view->string(), u"Errands\nbread\ntea\u2028  call mom tomorrow at 5pm"_qs);
    ASSERT_TRUE(w.ghostShows(true));
    QTest::keyClick(w.view, Qt::Key_Return);
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->inlineSourceText, QStringLiteral("call mom tomorrow at 5pm"));
    // "Errands" with its break is 8 characters, "bread" with its break 6, "tea" 3, the soft break
    // 1 and the indent 2, which makes 20; the indent is left out of the range.
    EXPECT_EQ(w.addedRange, (TextRange{20, 24}));
}

TEST(ReminderSuggestController, barKeysMoveFocusAndTypingClosesIt)
{
    SuggestWindow w;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    w.suggestions().ghostClicked();
    ASSERT_TRUE(w.suggestions().isConfirmBarOpen());
    const Date parsedDate = w.suggestions().confirmModel()->date;
    QTest::keyClick(w.view, Qt::Key_Left);
    // Focus wraps round: Left lands on 6, and three Rights then go to 0, 1 and 2.
    EXPECT_EQ(w.suggestions().confirmModel()->focusIndex, 6);
    QTest::keyClick(w.view, Qt::Key_Right);
    QTest::keyClick(w.view, Qt::Key_Right);
    QTest::keyClick(w.view, Qt::Key_Right);
    EXPECT_EQ(w.suggestions().confirmModel()->focusIndex, 2);
    // Return now presses the focused button instead of adding the reminder; 15 minutes are 900
    // seconds.
    QTest::keyClick(w.view, Qt::Key_Return); // 15 minutes later
    EXPECT_EQ(w.suggestions().confirmModel()->date, parsedDate.addingSeconds(900));
    EXPECT_EQ(w.view->string(), QStringLiteral("call mom tomorrow at 5pm")); // caret kept

    // A typed character closes the bar and still reaches the text.
    QTest::keyClick(w.view, Qt::Key_X);
    EXPECT_FALSE(w.suggestions().isConfirmBarOpen());
    EXPECT_EQ(w.view->string(), QStringLiteral("call mom tomorrow at 5pmx"));

    typeInto(w.view, QStringLiteral(" tomorrow at 6pm"));
    ASSERT_TRUE(w.ghostShows(true));
    w.suggestions().ghostClicked();
    ASSERT_TRUE(w.suggestions().isConfirmBarOpen());
    QTest::keyClick(w.view, Qt::Key_Escape);
    EXPECT_FALSE(w.suggestions().isConfirmBarOpen());
}

// dismissSuggestion works in two stages: with the bar open it closes just the bar, and the next
// call drops the suggestion. Both return true because both had something to dismiss.
TEST(ReminderSuggestController, theNoteWindowsEscapeClosesAClickedBarAndKeepsTheSuggestion)
{
    SuggestWindow w;
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    ASSERT_TRUE(w.ghostShows(true));
    w.suggestions().ghostClicked();
    ASSERT_TRUE(w.suggestions().isConfirmBarOpen());
    // A note window hands Escape to its suggestions before the text view sees it.
    EXPECT_TRUE(w.suggestions().dismissSuggestion());
    EXPECT_FALSE(w.suggestions().isConfirmBarOpen());
    EXPECT_TRUE(w.suggestions().isShowingSuggestion()) << "the bar alone closes";
    EXPECT_TRUE(w.suggestions().dismissSuggestion());
    EXPECT_FALSE(w.suggestions().isShowingSuggestion());
}

TEST(ReminderSuggestController, requestWithoutTimeOpensThePanelForItsPhrase)
{
    SuggestWindow w;
    std::optional<ReminderSuggestController::PanelRequest> request;
    w.suggestions().showReminderPanel = [&](const ReminderSuggestController::PanelRequest &r) {
        request = r;
    };
    typeInto(w.view, QStringLiteral("first\n• remind me to call mom"));
    ASSERT_TRUE(w.ghostShows(true));
    EXPECT_TRUE(w.suggestions().ghost().renderedText().contains(u"Set reminder"));
    w.suggestions().ghostClicked();
    ASSERT_TRUE(request);
    // "first" with its break is 6 characters and the bullet with its space 2, so the phrase starts
    // at 8; "remind me to call mom" is 21 long.
    EXPECT_EQ(request->pendingTextRange, (TextRange{8, 21}));
    EXPECT_EQ(request->inlineSourceText, QStringLiteral("remind me to call mom"));
    EXPECT_EQ(request->anchorTextPreview, QStringLiteral("call mom"));
}

TEST(ReminderSuggestController, preferenceOffShowsNothing)
{
    SuggestWindow w;
    bool enabled = false;
    // Captured by reference, so the flag can change later without setting the hook again.
    w.suggestions().suggestionsEnabled = [&enabled] { return enabled; };
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    EXPECT_TRUE(w.ghostShows(false));
    enabled = true;
    // The space is an edit, which has the line looked at again with the preference on.
    typeInto(w.view, QStringLiteral(" "));
    EXPECT_TRUE(w.ghostShows(true));
}

TEST(ReminderSuggestController, aLineShowingACalculationGetsNoGhost)
{
    const QString line = QStringLiteral("rent tomorrow at 5pm = 12 * 3");
    {
        // The same line first without smart calc, to show that it is the calculation that hides
        // the ghost below.
        SuggestWindow w;
        typeInto(w.view, line);
        EXPECT_TRUE(w.ghostShows(true)) << "a reminder line without smart calc";
    }
    SuggestWindow w;
    w.view->smartCalc().setSmartCalcEnabled(true);
    typeInto(w.view, line);
    QDeadlineTimer deadline(5000);
    // The ghost gives way to a result, so the result has to be there before the ghost is checked.
    while (w.view->smartCalc().smartCalcController()->overlay().lastSuggestions().isEmpty() &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(w.view->smartCalc().smartCalcController()->overlay().lastSuggestions().isEmpty())
        << "the line offers a result";
    EXPECT_TRUE(w.ghostShows(false));
}


namespace {

// Opens the bar for "call mom tomorrow at 5pm" with a click on the ghost.
ReminderConfirmBar &openBar(SuggestWindow &w)
{
    typeInto(w.view, QStringLiteral("call mom tomorrow at 5pm"));
    // EXPECT rather than ASSERT, which needs a function returning void.
    EXPECT_TRUE(w.ghostShows(true));
    w.suggestions().ghostClicked();
    EXPECT_TRUE(w.suggestions().isConfirmBarOpen());
    return *w.suggestions().confirmBar();
}

// Sets the shared reduce-motion setting for a scope. The destructor puts it to false, not to its
// former value, so these do not nest; declared before the window, it outlives the bar.
struct ReduceMotion
{
    explicit ReduceMotion(bool on) { AccessibilitySettings::setReduceMotion(on); }
    ~ReduceMotion() { AccessibilitySettings::setReduceMotion(false); }
};

} // namespace

TEST(ReminderSuggestController, barFadesInRisingToItsPlaceUnlessMotionIsReduced)
{
    {
        const ReduceMotion motion(false);
        SuggestWindow w;
        ReminderConfirmBar &bar = openBar(w);
        EXPECT_LT(bar.windowOpacity(), 0.5);
        const QPoint start = bar.pos();
        QDeadlineTimer deadline(5000);
        while (bar.windowOpacity() < 1 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(bar.windowOpacity(), 1);
        // y grows downwards, so the bar ends 12 pixels above where it started.
        EXPECT_EQ(bar.pos(), start - QPoint(0, 12));
    }
    const ReduceMotion motion(true);
    SuggestWindow w;
    EXPECT_EQ(openBar(w).windowOpacity(), 1);
}

TEST(ReminderSuggestController, barDayWordsFollowTheClockWhileOpen)
{
    SuggestWindow w;
    Date now = Date::now();
    // Reads now by reference: assigning to it moves the controller's clock.
    w.suggestions().clock = [&now] { return now; };
    const auto *date = openBar(w).findChild<QLabel *>(QStringLiteral("reminder-confirm-date"));
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->text().startsWith(QStringLiteral("Tomorrow"))) << date->text().toStdString();
    now = now.addingSeconds(86400);
    QDeadlineTimer deadline(5000);
    // The test sends no signal that the clock moved, so it waits for the bar to read the time
    // again by itself.
    while (!date->text().startsWith(QStringLiteral("Today")) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(date->text().startsWith(QStringLiteral("Today"))) << date->text().toStdString();
}

TEST(ReminderSuggestController, barIsDrawnInTheNotesColours)
{
    const auto surfaceColour = [](const std::optional<QString> &paperHex) {
        SuggestWindow w;
        w.suggestions().confirmPalette = [paperHex] {
            return JotBarAccentPalette(paperHex, paperHex, paperHex, false, false, false);
        };
        ReminderConfirmBar &bar = openBar(w);
        return bar.grab().toImage().pixelColor(10, bar.height() / 2);
    };
    const QColor blue = surfaceColour(QStringLiteral("#4f8fe8"));
    // Channels are compared, not an exact colour: #4f8fe8 has 232 of blue against 79 of red.
    // Without a paper colour the surface is warmer, with red above blue.
    EXPECT_GT(blue.blue(), blue.red());
    const QColor fallback = surfaceColour(std::nullopt);
    EXPECT_GT(fallback.red(), fallback.blue());
}

TEST(ReminderSuggestController, barControlsCarryTheirNamesAndAddWaitsForAFutureDate)
{
    SuggestWindow w;
    Date now = Date::now();
    w.suggestions().clock = [&now] { return now; };
    ReminderConfirmBar &bar = openBar(w);
    const std::pair<const char *, const char *> names[] = {
        {"reminder-confirm-repeat", "Repeat"},
        {"reminder-confirm-nudge-1", "15 minutes earlier"},
        {"reminder-confirm-nudge-2", "15 minutes later"},
        {"reminder-confirm-nudge-3", "One hour later"},
        {"reminder-confirm-nudge-4", "One day later"},
        {"reminder-confirm-more", "More options…"},
        {"reminder-confirm-add", "Add reminder"}};
    for (const auto &[id, name] : names) {
        const auto *control = bar.findChild<QPushButton *>(QLatin1StringView(id));
        ASSERT_TRUE(control) << id;
        // A button with no accessible name of its own is announced by its text, so the text is
        // compared then.
        EXPECT_EQ(control->accessibleName().isEmpty() ? control->text() : control->accessibleName(),
                  QString::fromUtf8(name))
            << id;
    }
    auto *add = bar.findChild<QPushButton *>(QStringLiteral("reminder-confirm-add"));
    EXPECT_TRUE(add->isEnabled());

    // One second past the reminder's date, so the date is no longer in the future.
    now = w.suggestions().confirmModel()->date.addingSeconds(1);
    QDeadlineTimer deadline(5000);
    while (add->isEnabled() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClick(w.view, Qt::Key_Return);
    EXPECT_TRUE(w.suggestions().isConfirmBarOpen()); // a past date adds nothing
}

TEST(ReminderSuggestController, aTimeTypedIntoTheBarIsTheOneAdded)
{
    SuggestWindow w;
    std::optional<NoteReminder> added;
    w.suggestions().addReminder = [&](const NoteReminder &r, const std::optional<TextRange> &) {
        added = r;
    };
    ReminderConfirmBar &bar = openBar(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QLineEdit &time = *bar.timeField().textField();

    // A click in the time takes the keyboard for it; typing goes in, not on to the note.
    QTest::mouseClick(&time, Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([&] { return bar.isEditingTime(); }));
    time.selectAll();
    QTest::keyClicks(&time, QStringLiteral("6:30"));
    EXPECT_TRUE(w.suggestions().isConfirmBarOpen());
    EXPECT_EQ(w.view->string(), QStringLiteral("call mom tomorrow at 5pm"));

    // Return sets it and gives the keyboard back to the note; Return there adds.
    QTest::keyClick(&time, Qt::Key_Return);
    EXPECT_FALSE(bar.isEditingTime());
    ASSERT_TRUE(w.suggestions().isConfirmBarOpen());
    // The date is read in local time. "6:30" names no half of the day, so just the minutes are
    // compared.
    const QTime set = w.suggestions().confirmModel()->date.toQDateTime().toLocalTime().time();
    EXPECT_EQ(set.minute(), 30);
    EXPECT_TRUE(processEventsUntil([&] { return w.view->hasFocus(); }));
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->nextFireDate.toQDateTime().toLocalTime().time().minute(), 30);
}
