/*
 * Drives a note's insert menu by triggering its actions, then checks the stored record, the editor
 * text and the undo history. The fixture seeds one note, starts the manager and builds a menu
 * directly for that note; two tests reach the menu through the context panel instead. A trigger
 * does not insert at once, so a test has to turn the event loop with letTheChoiceRun() before it
 * looks, and also run the scheduler where a picker, a prompt or the editor's save waits on it.
 * Questions to the user are answered by substitutes put in place before the trigger, or by picks
 * handed to the shared emoji picker.
 */
#include "FormPanelScript.h"
#include "MenuTestSupport.h"
#include "WindowsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/panels/NoteInsertMenu.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class NoteInsertMenuTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        // The order counts: the base fixture comes first, the note is seeded before the manager
        // starts so that it has a window, and the menu is made last because it needs the running
        // manager.
        WindowsFixture::SetUp();
        record = note(QStringLiteral("host"), {100, 200, 330, 480});
        seedNotes({record});
        startManager();
        menu.reset(NoteInsertMenu::make(*manager, record.id, nullptr));
    }

    // Looks the window up on each call instead of keeping a pointer, so it gives null once the
    // note is closed. The tests that dereference the result do so while the note is open.
    MirvoTextView *textView() const
    {
        NoteWindow *noteWindow = manager->window(record.id);
        return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
    }

    // The menu behind the "Insert" button of the note's context panel, opened at a point.
    QMenu *panelInsertMenu(QPointer<ContextMenuPanel> &panel)
    {
        manager->presentContextPopoverCentered(record.id, false);
        // The panel goes out through the caller's QPointer, which turns null when the panel is
        // deleted. That lets a test check the closing afterwards without touching a dangling
        // pointer.
        panel = manager->contextPopovers.value(record.id);
        if (!panel)
            return nullptr;
        // The button is found by its exact label. The result is null if there is no such button or
        // it carries no menu, so callers assert both the panel and the menu.
        for (QPushButton *button : panel->findChildren<QPushButton *>())
            if (button->text() == u"Insert"_s)
                return button->menu();
        return nullptr;
    }

    // A choice acts on the next turn; its undo step closes on the one after.
    static void letTheChoiceRun()
    {
        letTheUndoStepClose();
        letTheUndoStepClose();
    }

    // The note as it was seeded. Inserts do not change this copy; tests use its id to read the
    // current record through stored().
    NoteRecord record;
    std::unique_ptr<QMenu> menu;
};

// The cases run one after another on the same note. Each one undoes its own insert, so the next
// starts again from a count of zero.
TEST_F(NoteInsertMenuTest, EachInsertAddsItsObjectAsOneNamedUndoStep)
{
    using Count = qsizetype (*)(const NoteRecord &);
    struct Case
    {
        // Titles from the top menu downwards, one for each level: {"Insert Shape", "Ellipse"} is
        // the Ellipse item in the Insert Shape submenu.
        QStringList path;
        // A plain function pointer is enough because the lambdas capture nothing. Each reads the
        // size of one list in the record, whatever its element type.
        Count count;
        // Kept apart from the path because a submenu choice is undone under the submenu's title:
        // Ellipse gives "Insert Shape", not "Ellipse".
        QString undoName;
    };
    // Code Block and Text Block are counted in the same list, so expecting exactly 1 for the
    // second depends on the first having been undone.
    const QList<Case> cases{
        {{u"Insert Timer"_s},
         [](const NoteRecord &n) { return n.floatingFocusTimers.size(); },
         u"Insert Timer"_s},
        {{u"Insert Clicker"_s},
         [](const NoteRecord &n) { return n.floatingClickers.size(); },
         u"Insert Clicker"_s},
        {{u"Insert Shortcut"_s},
         [](const NoteRecord &n) { return n.floatingShortcuts.size(); },
         u"Insert Shortcut"_s},
        {{u"Insert Mind Map"_s},
         [](const NoteRecord &n) { return n.floatingMindMaps.size(); },
         u"Insert Mind Map"_s},
        {{u"Insert Shape"_s, u"Ellipse"_s},
         [](const NoteRecord &n) { return n.floatingShapes.size(); },
         u"Insert Shape"_s},
        {{u"Insert Table"_s, u"Budget"_s},
         [](const NoteRecord &n) { return n.floatingTables.size(); },
         u"Insert Table"_s},
        {{u"Add Tally"_s}, [](const NoteRecord &n) { return n.inlineTallies.size(); },
         u"Add Tally"_s},
        {{u"Add Rating"_s}, [](const NoteRecord &n) { return n.inlineRatings.size(); },
         u"Add Rating"_s},
        {{u"Insert Text Box"_s},
         [](const NoteRecord &n) { return n.floatingTextBoxes.size(); },
         u"Insert Text Box"_s},
        {{u"Insert Checklist"_s},
         [](const NoteRecord &n) { return n.floatingChecklists.size(); },
         u"Insert Checklist"_s},
        {{u"Insert Code Block"_s},
         [](const NoteRecord &n) { return n.floatingCodeBlocks.size(); },
         u"Insert Code Block"_s},
        {{u"Insert Text Block"_s},
         [](const NoteRecord &n) { return n.floatingCodeBlocks.size(); },
         u"Insert Text Block"_s},
        {{u"Insert Footnote"_s}, [](const NoteRecord &n) { return n.inlineFootnotes.size(); },
         u"Insert Footnote"_s},
    };
    NoteUndo &undo = *textView()->mirvoUndoManager();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.join(u" > ").toStdString());
        QAction *action = menuActionAt(*menu, c.path);
        ASSERT_TRUE(action);
        // Taken before the trigger to catch a second undo step. If nothing could be undone before,
        // nothing may be left to undo after a single undo().
        const bool couldUndo = undo.canUndo();
        action->trigger();
        letTheChoiceRun();
        // Items in the text reach the record with the editor's next save.
        scheduler.advanceSeconds(1);
        EXPECT_EQ(c.count(stored(record.id)), 1);
        EXPECT_EQ(undo.undoActionName(), c.undoName);
        undo.undo();
        // The undo also needs the editor's save before the record shows it, so the clock moves on
        // once more before the count is compared with 0.
        scheduler.advanceSeconds(1);
        EXPECT_EQ(c.count(stored(record.id)), 0);
        EXPECT_EQ(undo.canUndo(), couldUndo) << "one step, nothing else undone";
    }
}

TEST_F(NoteInsertMenuTest, ShapesAreTheCatalogueFiguresAndStoreTheirKind)
{
    QAction *shapes = menuActionAt(*menu, {u"Insert Shape"_s});
    ASSERT_TRUE(shapes && shapes->menu());
    QStringList titles;
    for (const QAction *action : shapes->menu()->actions())
        titles.append(action->text());
    // Comparing whole lists fixes the order and the number of the figures as well as their titles.
    EXPECT_EQ(titles, (QStringList{u"Rectangle"_s, u"Rounded Rectangle"_s, u"Ellipse"_s,
                                   u"Triangle"_s, u"Diamond"_s, u"Arrow"_s}));
    menuActionAt(*menu, {u"Insert Shape"_s, u"Diamond"_s})->trigger();
    letTheChoiceRun();
    // The local hides the fixture's stored() from its own initializer onwards, so the call needs
    // this->.
    const QList<FloatingShape> stored = this->stored(record.id).floatingShapes;
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().kind, FloatingShapeKind::diamond);
}

TEST_F(NoteInsertMenuTest, StickerInsertsWhatThePickerPicks)
{
    menuActionAt(*menu, {u"Insert Sticker"_s})->trigger();
    letTheChoiceRun();
    // The picker is not opened by the choice alone; due work in the scheduler has to run before
    // the panel can be expected.
    scheduler.runDue();
    EmojiStickerPickerCoordinator &picker = EmojiStickerPickerCoordinator::shared();
    ASSERT_TRUE(picker.panel()) << "the picker opens for stickers";
    // The pick mixes a plain letter and a space with an emoji. The shape is expected to hold the
    // emoji alone, so "x 😀" must come out as "😀".
    picker.handlePick(u"x 😀"_s);
    // The coordinator is shared across tests, so its panel is closed here and not left open for
    // the next one.
    picker.close();
    const QList<FloatingShape> shapes = stored(record.id).floatingShapes;
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes.first().kind, FloatingShapeKind::emoji);
    EXPECT_EQ(shapes.first().text, u"😀"_s);
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Sticker"_s);
}

TEST_F(NoteInsertMenuTest, EmojiTypesWhatThePickerPicksAtTheCaret)
{
    // Position 4 with length 0 is a bare caret after the four letters of "host", which is why the
    // emoji is expected right behind them.
    textView()->setSelectedRange({4, 0});
    menuActionAt(*menu, {u"Insert Emoji"_s})->trigger();
    letTheChoiceRun();
    scheduler.runDue();
    EmojiStickerPickerCoordinator &picker = EmojiStickerPickerCoordinator::shared();
    ASSERT_TRUE(picker.panel()) << "the picker opens for text emoji";
    picker.handlePick(u"\U0001F44D"_s);
    picker.close();
    EXPECT_EQ(textView()->toPlainText(), u"host\U0001F44D"_s);
    EXPECT_TRUE(stored(record.id).floatingShapes.isEmpty()) << "no sticker";
}

TEST_F(NoteInsertMenuTest, SmartCalcAndTimeListGoIntoTheText)
{
    // The range covers all of "host", so the calculation replaces it and the text begins with the
    // inserted line.
    textView()->setSelectedRange({0, 4});
    menuActionAt(*menu, {u"Insert Smart Calc"_s})->trigger();
    letTheChoiceRun();
    EXPECT_TRUE(textView()->toPlainText().startsWith(u"Item 1 = 0"_s));
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Smart Calc"_s);
    // Selects everything again, the calculation included, so that the time list in turn lands at
    // the start of the text.
    textView()->setSelectedRange({0, textView()->textLength()});
    menuActionAt(*menu, {u"Insert Time List"_s})->trigger();
    letTheChoiceRun();
    EXPECT_TRUE(textView()->toPlainText().startsWith(u"Task 1 = "_s));
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Time List"_s);
}

TEST_F(NoteInsertMenuTest, CountdownAsksForItsDateAndName)
{
    // Answers the date question without opening a dialog and keeps the title it was asked with, so
    // the test can check both the question and what became of the answer.
    struct NamedDate final : CountdownDatePrompt
    {
        std::optional<Answer> ask(QWidget *, const Request &request) override
        {
            asked = request.title;
            return Answer{Date(1e9), u"Launch"_s};
        }
        QString asked;
    } prompt;
    CountdownHosting *countdowns = CountdownHosting::of(textView()->floatingObjectHost());
    ASSERT_TRUE(countdowns);
    // The hosting holds a bare pointer to this local. It has to be set before the trigger and
    // cleared once the choice has run, before the local goes out of scope.
    countdowns->datePrompt = &prompt;
    menuActionAt(*menu, {u"Insert Countdown…"_s})->trigger();
    letTheChoiceRun();
    countdowns->datePrompt = nullptr;
    EXPECT_EQ(prompt.asked, u"New Countdown"_s);
    const QList<FloatingCountdown> stored = this->stored(record.id).floatingCountdowns;
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().title, u"Launch"_s);
    EXPECT_EQ(stored.first().targetDate, Date(1e9));
    EXPECT_FALSE(stored.first().showsSeconds) << "a new countdown starts without seconds";
    // The menu title ends in an ellipsis because it asks first; the undo name leaves the ellipsis
    // out.
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Countdown"_s);
}

TEST_F(NoteInsertMenuTest, LinkAsksForAnAddressAndInsertsItsCard)
{
    LinkPreviewHosting *links = LinkPreviewHosting::of(textView()->floatingObjectHost());
    ASSERT_TRUE(links);
    QStringList asked;
    // A loopback address the fetcher refuses: nothing leaves the machine.
    links->askForAddress = [&](const QString &title, const std::optional<QString> &) {
        asked.append(title);
        return std::optional(QUrl(u"http://127.0.0.1:9/page"_s));
    };
    menuActionAt(*menu, {u"Insert Link…"_s})->trigger();
    // The address is asked on the turn after the popover closed, once the note is in front.
    letTheChoiceRun();
    scheduler.runDue();
    EXPECT_EQ(asked, QStringList{u"Insert Link"_s});
    // The card is expected even though its page is never fetched: the address alone is enough to
    // insert it.
    const QList<FloatingLinkPreview> cards = stored(record.id).floatingLinkPreviews;
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first().urlString, u"http://127.0.0.1:9/page"_s);
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Link"_s);
}

TEST_F(NoteInsertMenuTest, EmbedNoteOpensThePickerOfTheNote)
{
    menuActionAt(*menu, {u"Embed Note…"_s})->trigger();
    letTheChoiceRun();
    EmbedNotePicker *picker = nullptr;
    // The picker sits in a window of its own, so the visible top-level windows are searched for
    // it. Once one is found, the remaining windows are passed over.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !picker)
            picker = window->findChild<EmbedNotePicker *>();
    ASSERT_TRUE(picker) << "the note picker shows";
    // Closes the window around the picker, so that it does not stay open into the next test.
    picker->window()->close();
}

TEST_F(NoteInsertMenuTest, ANoteClosedBeforeTheChoiceActsInsertsNothing)
{
    menuActionAt(*menu, {u"Insert Timer"_s})->trigger();
    // Two choices are now waiting, one from the top level and one from a submenu, and both must
    // cope with the note going away.
    menuActionAt(*menu, {u"Insert Shape"_s, u"Rectangle"_s})->trigger();
    manager->closeNote(record.id, true, true);
    // Delivers deferred deletions and no other kind of posted event. The closed window is thus
    // destroyed while the choices still wait, which is the order this test is about.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(manager->window(record.id));
    letTheChoiceRun();
    EXPECT_TRUE(stored(record.id).floatingFocusTimers.isEmpty());
    EXPECT_TRUE(stored(record.id).floatingShapes.isEmpty());
}

TEST_F(NoteInsertMenuTest, TheContextPanelOffersTheMenuAndClosesOnAChoice)
{
    QPointer<ContextMenuPanel> panel;
    QMenu *insert = panelInsertMenu(panel);
    ASSERT_TRUE(panel && insert);
    QAction *timer = menuActionAt(*insert, {u"Insert Timer"_s});
    ASSERT_TRUE(timer);
    timer->trigger();
    EXPECT_TRUE(stored(record.id).floatingFocusTimers.isEmpty()) << "not while the panel shows";
    // Destroys the closed panel without running the waiting choice, so the QPointer can be checked
    // between the two steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(panel);
    letTheChoiceRun();
    EXPECT_EQ(stored(record.id).floatingFocusTimers.size(), 1);
}

TEST_F(NoteInsertMenuTest, InsertProgressAsksForTheCardOnceThePanelHasClosed)
{
    QPointer<ContextMenuPanel> panel;
    QMenu *insert = panelInsertMenu(panel);
    ASSERT_TRUE(panel && insert);
    QAction *progress = menuActionAt(*insert, {u"Insert Progress"_s});
    ASSERT_TRUE(progress);

    // Starts as true so that the check below fails if the form never opens and the script never
    // writes to it.
    bool panelShowedWithTheForm = true;
    FormPanelScript form({[&](MirvoFormPanel &sheet) {
        // Runs while the form is up. The QPointer is tested first because the panel may already
        // have been deleted by then.
        panelShowedWithTheForm = panel && panel->isVisible();
        FormPanelScript::field(sheet, u"Name"_s)->setText(u"Reading"_s);
        FormPanelScript::field(sheet, u"Goal"_s)->setText(u"300"_s);
        sheet.confirmButton()->click();
    }});
    progress->trigger();
    letTheChoiceRun();
    ASSERT_TRUE(form.finished()) << "the setup form opened";
    EXPECT_FALSE(panelShowedWithTheForm);
    const QList<FloatingProgress> cards = stored(record.id).floatingProgress;
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first().title, u"Reading"_s);
    EXPECT_EQ(cards.first().target, 300);
    EXPECT_EQ(textView()->mirvoUndoManager()->undoActionName(), u"Insert Progress"_s);

    // Cancelled, nothing goes in.
    FormPanelScript cancelled({FormPanelScript::cancel()});
    // Uses the fixture's own menu, since the other one belonged to a panel that has closed by now.
    menuActionAt(*menu, {u"Insert Progress"_s})->trigger();
    letTheChoiceRun();
    EXPECT_TRUE(cancelled.finished());
    // The one card left is the "Reading" card from the first half; the cancelled form must not add
    // a second.
    EXPECT_EQ(stored(record.id).floatingProgress.size(), 1);
}
