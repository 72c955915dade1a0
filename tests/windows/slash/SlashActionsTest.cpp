/*
 * Runs slash menu entries on a test desktop with one open note and checks their effect on the
 * stored record, the editor text, the window flags, favourites, shell hooks and export items.
 * Tests of the entries themselves go through perform, which looks up the action by id, runs it on
 * the fixture's note and lets undo steps and scheduled work settle before anything is read. The
 * other tests call the desktop's rooms directly, for paths such as favouriting a closed note or
 * running a command on a remembered selection.
 */
#include "MenuTestSupport.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "PeekCommandRecorder.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/TextViewRememberedSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/insert/InsertCommand.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/slash/NoteFavorites.h"
#include "windows/slash/SlashCommands.h"
#include "windows/slash/SlashExportTarget.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QUndoStack>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Searches the real catalogue, so an id that was renamed or removed is reported by name.
// ADD_FAILURE does not stop the test; the caller carries on with a default action.
InsertCommandAction catalogueAction(const QString &id)
{
    for (const InsertCommand &command : InsertCommand::catalogue())
        if (command.id == id)
            return command.action;
    ADD_FAILURE() << "no catalogue entry " << id.toStdString();
    return {};
}

} // namespace

class SlashActionsTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"host"_s, {100, 200, 330, 480});
        seedNotes({record});
        adjustShell = [this](TestShell &shell) {
            shell.application.openLibrary = [this] {
                shellCalls.append(u"library"_s);
            };
            // The recorder writes into the same list as the library hook, so one comparison checks
            // both which hooks ran and in what order. PeekShortcut is passed as a function and
            // fetched on use, because startDesktop has not run yet when this is set up.
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                return std::make_unique<PeekCommandRecorder>(
                    [this]() -> PeekShortcut & { return desktop->room<PeekShortcut>(); },
                    shellCalls, [this] { shellCalls.append(u"stack"_s); }, [] { return true; });
            };
        };
        startDesktop();
    }

    // Looks the view up anew on each call, and gives null once the note's window is closed.
    MirvoTextView *textView() const
    {
        NoteWindow *noteWindow = desktop->window(record.id);
        return noteWindow ? asTextView(noteWindow->textView()) : nullptr;
    }

    // Runs one entry and then settles. The waits let its undo step close, so that the next change
    // does not join it, and the second on the test scheduler lets delayed work finish before the
    // caller reads the store.
    void perform(const QString &id, Rect anchor = {})
    {
        desktop->room<SlashCommands>().performSlashAction(catalogueAction(id), record.id, anchor);
        letTheUndoStepClose();
        letTheUndoStepClose();
        scheduler.advanceSeconds(1);
    }

    NoteRecord record;
    QStringList shellCalls;
};

TEST_F(SlashActionsTest, EachInsertingEntryAddsItsObjectAsOneUndoStep)
{
    using Count = qsizetype (*)(const NoteRecord &);
    // Captures nothing, since the table holds plain function pointers and only captureless lambdas
    // convert to those.
    const auto shapes = [](const NoteRecord &n) {
        return n.floatingShapes.size();
    };
    // Shared by two rows, because the text entry adds a code block object just as the code entry
    // does.
    const auto codeBlocks = [](const NoteRecord &n) {
        return n.floatingCodeBlocks.size();
    };
    const QList<std::pair<QString, Count>> cases{
        {u"checklist"_s,
         [](const NoteRecord &n) {
             return n.floatingChecklists.size();
         }},
        {u"textBox"_s,
         [](const NoteRecord &n) {
             return n.floatingTextBoxes.size();
         }},
        {u"table"_s,
         [](const NoteRecord &n) {
             return n.floatingTables.size();
         }},
        {u"footnote"_s,
         [](const NoteRecord &n) {
             return n.inlineFootnotes.size();
         }},
        {u"divider"_s,
         [](const NoteRecord &n) {
             return n.floatingDividers.size();
         }},
        {u"code"_s, codeBlocks},
        {u"text"_s, codeBlocks},
        {u"clicker"_s,
         [](const NoteRecord &n) {
             return n.floatingClickers.size();
         }},
        {u"mindmap"_s,
         [](const NoteRecord &n) {
             return n.floatingMindMaps.size();
         }},
        {u"timer"_s,
         [](const NoteRecord &n) {
             return n.floatingFocusTimers.size();
         }},
        {u"tally"_s,
         [](const NoteRecord &n) {
             return n.inlineTallies.size();
         }},
        {u"rating"_s,
         [](const NoteRecord &n) {
             return n.inlineRatings.size();
         }},
        {u"shortcut"_s,
         [](const NoteRecord &n) {
             return n.floatingShortcuts.size();
         }},
        {u"shape.rectangle"_s, shapes},
        {u"shape.rounded"_s, shapes},
        {u"shape.ellipse"_s, shapes},
        {u"shape.triangle"_s, shapes},
        {u"shape.diamond"_s, shapes},
        {u"shape.arrow"_s, shapes},
    };
    ASSERT_TRUE(textView());
    const NoteHistoryDriver undo(*noteUndo(*textView()));
    // All rows work on the same note, so a count of 1 relies on the undo before it. The six shape
    // rows share one list, as do code and text; an object left over from one of them would make
    // the next count 2.
    for (const auto &[id, count] : cases) {
        SCOPED_TRACE(id.toStdString());
        perform(id);
        EXPECT_EQ(count(stored(record.id)), 1);
        // A single undo must bring the count back to 0; an entry that made two steps would leave
        // its object behind.
        undo.undo();
        // Gives the undone state time to reach the store, which is what the next check reads.
        scheduler.advanceSeconds(1);
        EXPECT_EQ(count(stored(record.id)), 0);
    }
}

TEST_F(SlashActionsTest, ListEntriesStartARowAtTheCaretsLine)
{
    struct Case
    {
        QString id;
        QString before;
        QString after;
    };
    // A line with content keeps it: the row goes on a line of its own below.
    const QList<Case> cases{
        {u"bullets"_s, QString(), u"\u2022\u00A0"_s},
        {u"numbered"_s, QString(), u"1. "_s},
        {u"bullets"_s, u"host"_s, u"host\n\u2022\u00A0"_s},
        {u"numbered"_s, u"host"_s, u"host\n1. "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.id + u" after '" + c.before + u"'").toStdString());
        MirvoTextView *view = textView();
        ASSERT_TRUE(view);
        textEditOf(*view).setPlainText(c.before);
        // The caret goes to the start even when the line reads "host", so the row must be placed
        // below the whole line and not split it at the caret.
        setSelectedRange(*view, {0, 0});
        perform(c.id);
        EXPECT_EQ(noteText(*view), c.after);
        // For "host\n1. " the caret must be at 8: four letters, the line break and three
        // characters of marker.
        EXPECT_EQ(selectedRange(*view), (TextRange{c.after.size(), 0}))
            << "the caret follows the marker";
    }
}

TEST_F(SlashActionsTest, CalculationTemplatesFollowTheSmartCalcSwitch)
{
    for (const QString &id : {u"smartcalc"_s, u"time"_s}) {
        SCOPED_TRACE(id.toStdString());
        // This is a copy, so each change of the switch takes effect only when it is handed back
        // through setPreferences.
        AppPreferences preferences = store->preferences();
        preferences.smartCalcEnabled = false;
        store->setPreferences(preferences);
        textEditOf(*textView()).setPlainText(u"host"_s);
        perform(id);
        EXPECT_EQ(noteText(*textView()), u"host"_s) << "switched off: nothing";
        preferences.smartCalcEnabled = true;
        store->setPreferences(preferences);
        perform(id);
        // Only checks that something was inserted; the wording of the template is left open.
        EXPECT_NE(noteText(*textView()), u"host"_s);
    }
}

TEST_F(SlashActionsTest, WindowBehavioursFlipAndNeverLeaveFloatingAndGluedTogether)
{
    // Starts from a glued note, so that floating has something to clear.
    store->updateNote(record.id, false, [](NoteRecord &n) { n.isGluedToDesktop = true; });
    perform(u"float"_s);
    EXPECT_TRUE(stored(record.id).isFloating);
    EXPECT_FALSE(stored(record.id).isGluedToDesktop) << "floating clears the glue";

    // Plants a pending state that contradicts the action. Gluing must still win and must also
    // remove the entry.
    desktop->room<NoteContextPopovers>().pendingGlueState.insert(record.id, false);
    perform(u"glue"_s);
    EXPECT_TRUE(stored(record.id).isGluedToDesktop);
    EXPECT_FALSE(stored(record.id).isFloating) << "gluing clears the float";
    EXPECT_FALSE(desktop->room<NoteContextPopovers>().pendingGlueState.contains(record.id));

    // The same exclusion has to hold when floating is set through the popovers' room and not by a
    // slash entry.
    desktop->room<NoteContextPopovers>().setNoteFloating(record.id, true);
    EXPECT_TRUE(stored(record.id).isFloating);
    EXPECT_FALSE(stored(record.id).isGluedToDesktop);

    perform(u"alldesktops"_s);
    EXPECT_TRUE(stored(record.id).showsOnAllSpaces);
    perform(u"alldesktops"_s);
    EXPECT_FALSE(stored(record.id).showsOnAllSpaces) << "twice is as before";
}

TEST_F(SlashActionsTest, FavoriteTogglesAndBringsAFadedWindowIn)
{
    NoteWindow *noteWindow = desktop->window(record.id);
    ASSERT_TRUE(noteWindow);
    noteWindow->setWindowOpacity(0.3);
    perform(u"favorite"_s);
    EXPECT_TRUE(stored(record.id).isPinned);
    // The window is brought in gradually, so the test waits for full opacity and does not expect
    // it at once.
    EXPECT_TRUE(processEventsUntil([&] { return noteWindow->windowOpacity() >= 1.0; }));
    EXPECT_TRUE(desktop->room<NoteFavorites>().hasFavoriteNotes());

    noteWindow->setWindowOpacity(0.3);
    perform(u"favorite"_s);
    EXPECT_FALSE(stored(record.id).isPinned);
    EXPECT_FALSE(desktop->room<NoteFavorites>().hasFavoriteNotes());
    // Waits before the check, since a fade would not show in the opacity straight away.
    letTheUndoStepClose();
    EXPECT_LT(noteWindow->windowOpacity(), 1.0) << "unfavouriting leaves the window alone";
}

TEST_F(SlashActionsTest, FavoritingAClosedNoteOpensIt)
{
    desktop->closeNote(record.id, false, false);
    // Without this, a window that had stayed open would satisfy the last check although nothing
    // was reopened.
    ASSERT_FALSE(desktop->window(record.id));
    desktop->room<NoteFavorites>().setNoteFavorite(record.id, true, true);
    EXPECT_TRUE(stored(record.id).isPinned);
    EXPECT_TRUE(desktop->window(record.id));
}

TEST_F(SlashActionsTest, UnfavoritingEveryNoteIsOneStepThatUndoAndRedoAlternate)
{
    QList<QUuid> favorites;
    for (int i = 0; i < 3; ++i) {
        const NoteRecord favorite = store->createNote(Rect(0, 0, 200, 200));
        store->setPinned({favorite.id}, true);
        favorites.append(favorite.id);
    }
    const auto pinned = [this] {
        QList<QUuid> ids;
        for (const NoteRecord &n : store->notes())
            if (n.isPinned)
                ids.append(n.id);
        return ids;
    };
    // Confirms the setup: the store lists these notes in the order they were created and the host
    // note is not pinned. The comparisons below therefore check both the set and its order.
    ASSERT_EQ(pinned(), favorites);

    QUndoStack undo;
    desktop->room<NoteFavorites>().unfavoriteAllNotes(&undo);
    EXPECT_TRUE(pinned().isEmpty());
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), u"Unfavorite"_s);
    // Undo must pin exactly these three again; pinning every note would add the host and fail the
    // comparison.
    undo.undo();
    EXPECT_EQ(pinned(), favorites);
    EXPECT_EQ(undo.redoText(), u"Unfavorite"_s);
    undo.redo();
    EXPECT_TRUE(pinned().isEmpty());
    undo.undo();
    EXPECT_EQ(pinned(), favorites) << "again and again";

    QUndoStack untouched;
    // Redo leaves no favourites, so the next call has nothing to change. A step recorded here
    // would give the user an undo without effect.
    undo.redo();
    desktop->room<NoteFavorites>().unfavoriteAllNotes(&untouched);
    EXPECT_EQ(untouched.count(), 0) << "no favourites, no step";
}

TEST_F(SlashActionsTest, ShellEntriesRunTheirHooksAndCollapsePeeksWithoutTheSpring)
{
    int preferencesOpened = 0;
    // The hook refers to a local counter, so it may only run while this test body is active.
    desktop->openPreferencesAction() = [&] {
        ++preferencesOpened;
    };
    perform(u"preferences"_s);
    perform(u"library"_s);
    perform(u"stack"_s);
    AppPreferences preferences = store->preferences();
    // With the spring switched off, collapse must still go through. It has to arrive as the forced
    // variant with this note's id, which the recorder logs as one entry after library and stack.
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    perform(u"collapse"_s);
    EXPECT_EQ(preferencesOpened, 1);
    EXPECT_EQ(shellCalls, (QStringList{u"library"_s, u"stack"_s,
                                       u"peek forced "_s + record.id.toString(QUuid::WithoutBraces)}));
}

TEST_F(SlashActionsTest, ExportItemsLeadToTheFolderPanelAndWaitForTheirWriters)
{
    // Held until the end of the test, because the actions passed to the handler below are taken
    // from this menu.
    std::unique_ptr<QMenu> menu(desktop->room<SlashCommands>().makeSlashExportMenu(record.id));
    QStringList titles;
    QStringList enabled;
    for (const QAction *item : menu->actions()) {
        titles.append(item->text());
        if (item->isEnabled())
            enabled.append(item->text());
    }
    EXPECT_EQ(titles, (QStringList{u"PDF"_s, u"Markdown"_s, u"PNG"_s}));
    EXPECT_EQ(enabled, titles);

    // Each item passes the guards of its format: a closed note is refused by all three.
    QStringList refusals;
    desktop->onAlert([&](const AlertRequest &alert) { refusals.append(alert.informativeText); });
    // The menu was built while the note was open and its items stay enabled, so the check for an
    // open note has to happen when an item is handled.
    desktop->closeNote(record.id, false, false);
    for (QAction *item : menu->actions())
        desktop->room<SlashCommands>().handleSlashExportItem(item);
    EXPECT_EQ(refusals, QStringList(3, u"Open the note before exporting."_s));

    QAction stray(u"Other"_s);
    // The number is not an export target, so the handler has to check an item's data before using
    // it. This item and the null one below must both pass without an alert.
    stray.setData(42);
    desktop->room<SlashCommands>().handleSlashExportItem(&stray);
    desktop->room<SlashCommands>().handleSlashExportItem(nullptr);
    EXPECT_EQ(refusals.size(), 3) << "an item without a target is ignored";
}

TEST_F(SlashActionsTest, TextCommandsRunOnTheRememberedRangeOrNotAtAll)
{
    MirvoTextView *view = textView();
    ASSERT_TRUE(view);
    textEditOf(*view).setPlainText(u"hello world"_s);
    // The text is 11 long, so this puts the caret at its end. That differs from both remembered
    // ranges, and the range a command ran on shows which one was used.
    setSelectedRangeQuietly(*view, {11, 0});
    // The first range fits and is restored. The second would end at 6 + 20 = 26 in a text of 11,
    // so it is given up and the command runs at the caret, {11, 0}.
    const QList<std::pair<TextRange, std::optional<TextRange>>> cases{
        {{0, 5}, TextRange{0, 5}},
        // The text was shortened meanwhile: the command runs on what is selected.
        {{6, 20}, std::nullopt},
    };
    for (const auto &[remembered, restored] : cases) {
        rememberedSelection(*view).setExternal(remembered);
        std::optional<TextRange> ranOn;
        desktop->room<NoteFormatting>().focusNoteTextAndRun(
            record.id, [&](MirvoTextView &v) { ranOn = selectedRange(v); });
        EXPECT_FALSE(ranOn) << "the command waits for the next turn";
        // Each check also runs what is due on the test scheduler, so the command gets through
        // whether it waits there or in the event loop.
        ASSERT_TRUE(processEventsUntil([&] {
            scheduler.runDue();
            return ranOn.has_value();
        }));
        EXPECT_EQ(*ranOn, restored.value_or(TextRange{11, 0}));
        // Returns the caret to the end so that the next case starts from the same selection as the
        // first.
        setSelectedRangeQuietly(*view, {11, 0});
    }

    int runs = 0;
    const auto count = [&](MirvoTextView &, TextRange) {
        ++runs;
    };
    // The caret still stands at {11, 0} from the loop, so this call has nothing selected and must
    // not run. Only the second call, with {0, 5} selected, counts.
    desktop->room<NoteFormatting>().applyToSelection(record.id, count);
    setSelectedRangeQuietly(*view, {0, 5});
    desktop->room<NoteFormatting>().applyToSelection(record.id, count);
    EXPECT_EQ(runs, 1) << "an empty selection runs nothing";
}
