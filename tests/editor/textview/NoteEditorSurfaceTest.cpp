/*
 * Checks how edits travel between the text view, the NoteEditorSurface and the NoteStore, in both
 * directions. Typing, commands and object changes go from the view through the surface into the
 * note's record; a changed record comes back through notesChanged and syncWithStore, where the
 * surface has to tell its own echo from a change made elsewhere. Time stands still until a test
 * advances the shared ManualScheduler, so delays can be measured exactly. On quitting, the editors
 * are flushed before the store, because the store can write out only what it has been given.
 */
#include "NoteHistoryDriver.h"
#include "TestSupport.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/EditorFormattingStore.h"
#include "model/note/NoteCrypto.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/files/NotesFile.h"
#include "windows/window/NoteEditorSurface.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A real store on a temporary folder and a note window's editor surface over it, on a manual
// clock; every store update is recorded with its time.
class NoteEditorSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // folder that does not exist.
        ASSERT_TRUE(dir.isValid());
        startStore();
        noteID = store->createNote(Rect{100, 100, 320, 400}).id;
    }

    // Builds the store over the same folder, defaults, clock and keys as any earlier one, so a
    // second call loads what the first store wrote. This is what lets quitAndRelaunch stand for a
    // new run of the program.
    void startStore()
    {
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        // Connected after start(), so signals sent during loading are not recorded. The connection
        // ends with its store, which is why it is made here again for a new one.
        QObject::connect(store.get(), &NoteStore::notesChanged,
                         [this] { updates.append(seconds()); });
    }

    // Quits as the program does: the editors first, then the store; then starts again.
    void quitAndRelaunch()
    {
        EXPECT_TRUE(NoteEditorSurface::flushAllPendingEdits());
        // The surface holds a raw pointer to the store, so the window goes first. From here until
        // the next openWindow the surface pointer dangles, and view() must not be called.
        window.reset();
        EXPECT_TRUE(store->flushPendingSaves());
        store.reset();
        updates.clear();
        startStore();
    }

    // An empty text leaves the record untouched, which reopening after a relaunch relies on:
    // openWindow() then shows what was loaded. Through configure a test can alter the inputs
    // before the surface sees them for the first time.
    void openWindow(const QString &text = QString(),
                    const std::function<void(NoteEditorSurface::Inputs &)> &configure = {})
    {
        if (!text.isEmpty())
            store->updateNote(noteID, [&text](NoteRecord &record) { record.text = text; });
        window = std::make_unique<QWidget>();
        window->resize(320, 400);
        // Owned by the window as its Qt child, so window.reset() deletes it.
        surface = new NoteEditorSurface(window.get());
        surface->setScheduler(scheduler);
        surface->setFormattingStore(formatting);
        surface->setStore(store.get());
        // As the note window does for each change of its note.
        QObject::connect(store.get(), &NoteStore::notesChanged, surface,
                         &NoteEditorSurface::syncWithStore);
        NoteEditorSurface::Inputs inputs;
        inputs.noteID = noteID;
        inputs.text = record().text;
        if (configure)
            configure(inputs);
        surface->setInputs(inputs);
        surface->resize(320, 400);
        window->show();
        ASSERT_TRUE(view());
        view()->setFocus();
        // Lets the work queued by loading and focusing finish, then forgets the updates so far,
        // including the one made above for the text, so that a test counts from zero.
        scheduler.runDue();
        updates.clear();
    }

    MirvoTextView *view() const { return surface->textView(); }
    // Returns a copy, which later updates do not change. The lookup is dereferenced unchecked, so
    // the note must exist; after a deletion ask noteExists instead.
    NoteRecord record() const { return *store->noteByID(noteID); }
    // Decodes the body from the store's record and not from the view, so it shows what was really
    // delivered.
    std::optional<AttributedText> storedBody() const
    {
        const NoteRecord stored = record();
        return StoredRichText::attributedTextFromStoredRichText(stored.richTextDataV2,
                                                                stored.richTextData);
    }
    // Reads the manual clock, so the difference of two values is exact up to floating-point
    // rounding; hence the 1e-9 tolerance where one is compared.
    double seconds() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    // The order of these members matters: they are destroyed in reverse, so the window goes before
    // the store, and the store before the scheduler, defaults and crypto whose addresses it was
    // given.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    // Stays the same over a relaunch, so the reloaded store can be asked for the same note.
    QUuid noteID;
    std::unique_ptr<QWidget> window;
    NoteEditorSurface *surface = nullptr;
    // Manual-clock times at which the current store reported a change, since the last clear.
    QList<double> updates;
    EditorFormattingStore formatting;
};

} // namespace

// The keys fall at 0.00, 0.01 and so on to 0.09 s after opening, and each restarts the 0.15 s
// wait. The one update is therefore due at 0.09 + 0.15 = 0.24 s.
TEST_F(NoteEditorSurfaceTest, TenQuickKeystrokesAreOneStoreUpdateAfterTheDebounce)
{
    openWindow();
    for (const QChar c : QStringLiteral("Hello worl")) {
        QTest::keyClicks(view(), QString(c));
        scheduler.advanceSeconds(0.01);
    }
    // The loop advances once more after the last key, so that key lies 0.01 s back.
    const double lastKey = seconds() - 0.01;
    EXPECT_TRUE(updates.isEmpty());
    scheduler.advanceSeconds(1);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_NEAR(updates[0] - lastKey, 0.15, 1e-9);
    EXPECT_EQ(record().text, QStringLiteral("Hello worl"));
    ASSERT_TRUE(storedBody());
    EXPECT_EQ(storedBody()->text(), QStringLiteral("Hello worl"));
    // By now there is nothing left to deliver, and flushing must still report success.
    EXPECT_TRUE(surface->flushPendingEdits());
}

TEST_F(NoteEditorSurfaceTest, TheStoresEchoReloadsNothingAndKeepsTheCaret)
{
    openWindow(QStringLiteral("Hello world"));
    // End puts the caret at 11 and Left at 10, so the typed "l" lands before the "d" and leaves
    // the caret at 11. A caret in mid-text would show a reload that sends it to either end.
    QTest::keyClick(view(), Qt::Key_End);
    QTest::keyClick(view(), Qt::Key_Left);
    QTest::keyClicks(view(), QStringLiteral("l"));
    const TextRange caret = view()->selectedRange();
    // The caret alone could be restored after a reload of equal text, so the content stamp and the
    // number of builds are noted as well.
    const qint64 stamp = view()->contentChangeStamp();
    const int builds = surface->buildCount();
    scheduler.advanceSeconds(0.15);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(record().text, QStringLiteral("Hello worlld"));
    // The echo came back through the store's change signal.
    EXPECT_EQ(surface->buildCount(), builds + 1);
    EXPECT_EQ(view()->selectedRange(), caret);
    EXPECT_EQ(view()->contentChangeStamp(), stamp);
    EXPECT_TRUE(noteHistory(*view()).canUndo()) << "a reload clears the history";
    // A second update here would mean that the echo had been taken for a new edit and sent back.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(NoteEditorSurfaceTest, AnOutsideChangeOfTheRecordReloadsTheText)
{
    openWindow(QStringLiteral("first"));
    store->updateNote(noteID, [](NoteRecord &r) { r.text = QStringLiteral("from elsewhere"); });
    // The clock has not moved since the update: the store's signal alone brings the new text into
    // the view.
    EXPECT_EQ(view()->string(), QStringLiteral("from elsewhere"));
    // Loading changes the document as typing does. If it counted as an edit, the surface would
    // write the text back after the debounce and there would be two updates.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(updates.size(), 1) << "a load is not an edit";
}

TEST_F(NoteEditorSurfaceTest, ClosingTheWindowRightAfterAKeystrokeStillSaves)
{
    openWindow(QStringLiteral("note"));
    QTest::keyClick(view(), Qt::Key_End);
    QTest::keyClicks(view(), QStringLiteral("s"));
    // Short of the 0.15 s debounce, so the keystroke is still undelivered when the window goes.
    scheduler.advanceSeconds(0.05);
    window.reset();
    // Runs what is due without moving the clock, so the delivery must not wait for the remaining
    // 0.10 s.
    scheduler.runDue();
    EXPECT_EQ(record().text, QStringLiteral("notes"));
    // Goes past the old deadline to show that the same edit is not delivered a second time.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(NoteEditorSurfaceTest, QuitFlushesEveryEditorBeforeTheStore)
{
    openWindow();
    QTest::keyClicks(view(), QStringLiteral("typed"));
    // A window closed in the same turn as the quit: its delivery is still held.
    window.reset();
    // Called on the class because the surface itself is already destroyed; the held delivery has
    // to be reachable without it.
    EXPECT_TRUE(NoteEditorSurface::flushAllPendingEdits());
    EXPECT_EQ(record().text, QStringLiteral("typed"));
    EXPECT_TRUE(store->flushPendingSaves());
    // Reads the file itself, since the store would answer from memory even if nothing had been
    // written.
    const NotesFile::ReadResult onDisk =
        NotesFile::read(dir.filePath(QStringLiteral("Mirvo/notes.json")));
    ASSERT_EQ(onDisk.kind, NotesFile::ReadResult::Kind::Decoded);
    const auto saved = std::find_if(onDisk.notes.cbegin(), onDisk.notes.cend(),
                                    [this](const NoteRecord &r) { return r.id == noteID; });
    ASSERT_NE(saved, onDisk.notes.cend());
    EXPECT_EQ(saved->text, QStringLiteral("typed"));
}

TEST_F(NoteEditorSurfaceTest, BoldTextSurvivesQuitAndRelaunch)
{
    openWindow();
    QTest::keyClicks(view(), QStringLiteral("Hello world"));
    // Location 6 and length 5 cover "world", characters 6 to 10.
    view()->setSelectedRange(TextRange{6, 5});
    QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier);
    // The clock has not moved since the typing, so the waiting text goes out together with the
    // bold in a single update.
    EXPECT_EQ(updates.size(), 1) << "a command persists at once";
    quitAndRelaunch();

    openWindow();
    EXPECT_EQ(view()->string(), QStringLiteral("Hello world"));
    const auto body = storedBody();
    ASSERT_TRUE(body);
    // A plain run may carry no weight at all, so a missing value is read as Normal.
    EXPECT_LT(body->attributesAt(0).get<qint64>(TextAttribute::FontWeight).value_or(QFont::Normal),
              QFont::Bold);
    // Characters 6 and 10 are the first and last of "world", so a bold run cut short at either end
    // would fail.
    EXPECT_EQ(body->attributesAt(6).get<qint64>(TextAttribute::FontWeight), qint64(QFont::Bold));
    EXPECT_EQ(body->attributesAt(10).get<qint64>(TextAttribute::FontWeight), qint64(QFont::Bold));
    // The view shows it so: typing after "Hel" is plain, typing in "world" bold.
    view()->setSelectedRange(TextRange{3, 0});
    EXPECT_LT(view()->typingAttributes().format().fontWeight(), QFont::Bold);
    view()->setSelectedRange(TextRange{8, 0});
    EXPECT_EQ(view()->typingAttributes().format().fontWeight(), QFont::Bold);
}

TEST_F(NoteEditorSurfaceTest, ANoteDeletedWhileOpenKeepsItsTextOnScreen)
{
    openWindow();
    QTest::keyClicks(view(), QStringLiteral("keep me"));
    scheduler.advanceSeconds(0.2);
    ASSERT_EQ(record().text, QStringLiteral("keep me"));
    store->deleteNote(noteID, false);
    // From here on record() would dereference a note that is gone, so the test looks at the view
    // alone.
    ASSERT_FALSE(store->noteExists(noteID));
    EXPECT_EQ(view()->string(), QStringLiteral("keep me"));
}

TEST_F(NoteEditorSurfaceTest, ANoteDeletedAndPutBackUnderItsIdentifierShowsWhatCameBack)
{
    openWindow(QStringLiteral("before"));
    NoteRecord returning = record();
    returning.text = QStringLiteral("came back");
    // Without its rich bodies the returning note has nothing but the plain text to show, so the
    // old body cannot hide a missed reload.
    returning.richTextData.reset();
    returning.richTextDataV2.reset();
    store->deleteNote(noteID, false);
    // The open surface still goes by the same identifier, so it has to take up the returned record
    // and not hold on to the text it kept through the deletion.
    store->insertNote(returning);
    ASSERT_EQ(record().text, QStringLiteral("came back"));
    EXPECT_EQ(view()->string(), QStringLiteral("came back"));
}

// The countdown's y runs 40, 90 by the move, 40 by undo, then the record is emptied from outside,
// and redo brings back 90, which must be what the relaunch loads.
TEST_F(NoteEditorSurfaceTest, FloatingObjectsTravelBothWaysOneStoreUpdateEachAndTheEchoIsDropped)
{
    FloatingCountdown outside;
    outside.id = QUuid::createUuid();
    outside.x = 40;
    outside.y = 40;
    store->updateNote(noteID, [&](NoteRecord &r) { r.floatingCountdowns = {outside}; });
    openWindow();
    FloatingObjectHost &host = view()->floatingObjectHost();
    auto *countdowns = CountdownHosting::of(host);
    ASSERT_NE(countdowns, nullptr);
    ASSERT_EQ(countdowns->records(), QList<FloatingCountdown>{outside});
    // A QPointer turns null when its widget is deleted, so the later comparison fails if the card
    // was replaced by a new one.
    QPointer<QWidget> card = floatingViewWidget(liveFloatingView(host, outside.id));
    ASSERT_TRUE(card) << "the note's object has its view";

    FloatingCountdown moved = outside;
    moved.y = 90;
    countdowns->apply({moved}, QStringLiteral("Move Countdown"));
    // No clock step is needed: object changes are delivered at once, unlike typing, which waits
    // for the debounce.
    EXPECT_EQ(updates.size(), 1) << "one change, one store update";
    EXPECT_EQ(record().floatingCountdowns, QList<FloatingCountdown>{moved});
    EXPECT_EQ(floatingViewWidget(liveFloatingView(host, outside.id)), card)
        << "the echo rebuilt nothing";

    view()->undo();
    EXPECT_EQ(updates.size(), 2);
    EXPECT_EQ(record().floatingCountdowns, QList<FloatingCountdown>{outside});

    // A change made elsewhere (sync, another window) reaches the views without a step.
    const int steps = noteHistory(*view()).stepCount();
    // Must not become an undo step, or undo would reverse somebody else's change. The earlier move
    // stays in the history, so the redo below still works.
    store->updateNote(noteID, [](NoteRecord &r) { r.floatingCountdowns.clear(); });
    EXPECT_TRUE(countdowns->records().isEmpty());
    EXPECT_EQ(countdowns->view(outside.id), nullptr);
    EXPECT_EQ(noteHistory(*view()).stepCount(), steps);

    view()->redo();
    quitAndRelaunch();
    EXPECT_EQ(record().floatingCountdowns, QList<FloatingCountdown>{moved}) << "kept on disk";
}

TEST_F(NoteEditorSurfaceTest, AListNoteStopsBeingOneWhenItsLastRowOfThatKindGoes)
{
    store->updateNote(noteID, [](NoteRecord &r) {
        r.isChecklist = true;
        r.isBulletList = true;
    });
    openWindow(u"\u25EF milk\n\u25EF eggs\n\u2022 shop"_s);
    // Down to one checklist row and no bullet row.
    QTest::keyClick(view(), Qt::Key_End, Qt::ControlModifier);
    // The bullet row has six characters, so twelve presses reach well past it into the row above,
    // even at one character a press.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(view(), Qt::Key_Backspace);
    QTest::keyClicks(view(), QStringLiteral("x"));
    scheduler.advanceSeconds(1);
    ASSERT_FALSE(record().text.contains(u'\u2022')) << record().text.toStdString();
    // The flags follow the rows left in the delivered text: a checklist row remains, so
    // isChecklist holds, while isBulletList falls with the last bullet.
    EXPECT_TRUE(record().isChecklist);
    EXPECT_FALSE(record().isBulletList);

    // Typing over the whole selection removes the remaining checklist row, and the second flag has
    // to fall too.
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(view(), QStringLiteral("plain"));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(record().text, QStringLiteral("plain"));
    EXPECT_FALSE(record().isChecklist);
}

TEST_F(NoteEditorSurfaceTest, TheFormattingStoreFollowsTheEditorUntilItsWindowGoes)
{
    openWindow(u"Hello world"_s);
    int changes = 0;
    QObject::connect(&formatting, &EditorFormattingStore::stateChanged,
                     [&changes, this](const QUuid &id) { changes += id == noteID; });
    view()->setSelectedRange(TextRange{0, 5});
    scheduler.runDue();
    EXPECT_TRUE(formatting.state(noteID).hasSelection);
    EXPECT_EQ(formatting.state(noteID).selectedText, u"Hello"_s);
    const int afterSelecting = changes;
    // How many signals one selection takes is left open, so the later checks compare with this
    // count and not with a fixed number.
    EXPECT_GE(afterSelecting, 1);
    // The same state again is no change.
    view()->setSelectedRange(TextRange{0, 5});
    scheduler.runDue();
    EXPECT_EQ(changes, afterSelecting);

    window.reset();
    scheduler.runDue();
    // Closing the window puts the note's state back to the default one, announced by exactly one
    // more signal.
    EXPECT_EQ(formatting.state(noteID), NoteFormattingState());
    EXPECT_EQ(changes, afterSelecting + 1);
}

TEST_F(NoteEditorSurfaceTest, TheNotesSwitchesReachItsEditor)
{
    openWindow(QString(), [](NoteEditorSurface::Inputs &inputs) {
        inputs.cleanLinksEnabled = false;
        inputs.smartCalcEnabled = false;
        inputs.slashCommandsEnabled = false;
        inputs.markdownShortcutsEnabled = false;
        inputs.coloredScrollersEnabled = false;
        inputs.imagePlacement = ImagePlacement::Floating;
        inputs.appearance.textHex = u"112233"_s;
    });
    EXPECT_FALSE(view()->cleanLinksEnabled);
    // With smart calc off there is no controller at all, not merely an idle one.
    EXPECT_EQ(view()->smartCalc().smartCalcController(), nullptr);
    EXPECT_FALSE(view()->slashCommandsEnabled);
    EXPECT_FALSE(view()->markdownShortcutsEnabled);
    EXPECT_EQ(view()->imagePlacement, ImagePlacement::Floating);
    auto *scrollView = qobject_cast<MirvoScrollView *>(view()->enclosingScrollArea());
    ASSERT_TRUE(scrollView);
    EXPECT_EQ(scrollView->appliedKnobHex(), QString(MirvoScrollView::neutralKnob));

    // Starts from the current inputs so that the other switches keep their values; a fresh Inputs
    // would reset them as well.
    NoteEditorSurface::Inputs inputs = surface->inputs();
    inputs.cleanLinksEnabled = true;
    inputs.coloredScrollersEnabled = true;
    surface->setInputs(inputs);
    EXPECT_TRUE(view()->cleanLinksEnabled);
    // With coloured scrollers on, the knob takes the note's text colour, given as textHex above.
    // The same scroll view is checked, so the change reaches an open editor.
    EXPECT_EQ(scrollView->appliedKnobHex(), u"112233"_s);
}

TEST_F(NoteEditorSurfaceTest, InlineChecklistsComeFromTheRecordAndTheirChangesSurviveRelaunch)
{
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(u"Milk"_s), InlineChecklistItem::make(u"Eggs"_s)};
    AttributedText body;
    body.append(u"List\n", {});
    TextAttributes item;
    // Ties the attachment in the text to the checklist in the record: the controller finds its
    // place by this identifier, written in upper case without braces.
    item.set(TextAttribute::ChecklistId, checklist.id.toString(QUuid::WithoutBraces).toUpper());
    body.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, item);
    store->updateNote(noteID, [&](NoteRecord &r) {
        // The plain text comes from the same body, so the two forms of the note agree and the load
        // has nothing to reconcile.
        r.text = body.text();
        r.richTextDataV2 = StoredRichText::richTextDataV2(body);
        r.inlineChecklists = {checklist};
    });
    openWindow();
    ChecklistController &controller = view()->inlineChecklistHost().checklistController();
    EXPECT_EQ(controller.checklists(), QList<InlineChecklist>{checklist});
    // "List" and its line break take positions 0 to 4, so the attachment sits at 5.
    EXPECT_EQ(controller.characterPositions(checklist.id), QList<qsizetype>{5});

    InlineChecklist ticked = checklist;
    // Toggles the second item, "Eggs". The result is dereferenced directly, so the identifier has
    // to be one of the items.
    ticked.items = *InlineChecklist::toggledItems(checklist.items[1].id, checklist.items, false);
    ASSERT_TRUE(controller.replaceChecklist(ticked));
    EXPECT_TRUE(updates.isEmpty()) << "reported on a later turn";
    scheduler.runDue();
    EXPECT_EQ(updates.size(), 1) << "one change, one store update";
    EXPECT_EQ(record().inlineChecklists, QList<InlineChecklist>{ticked});
    EXPECT_EQ(view()->inlineChecklistHost().checklistController().checklists(),
              QList<InlineChecklist>{ticked})
        << "the echo keeps the change";

    quitAndRelaunch();
    EXPECT_EQ(record().inlineChecklists, QList<InlineChecklist>{ticked});
    openWindow();
    // Fetched anew, because the controller reference taken earlier came from a view that the
    // relaunch destroyed.
    EXPECT_EQ(view()->inlineChecklistHost().checklistController().checklists(),
              QList<InlineChecklist>{ticked});
    EXPECT_EQ(view()->inlineChecklistHost().checklistController().characterPositions(checklist.id),
              QList<qsizetype>{5});
}

// A note whose only other content is an object: undoing all it was typed empties the text, and
// the words written to disk before must not come back as if someone else had changed the note
// (which would also wipe the history).
TEST_F(NoteEditorSurfaceTest, UndoingAllTheTextOfANoteWithAnObjectEmptiesItAndRedoBringsItBack)
{
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    store->updateNote(noteID, [&](NoteRecord &r) { r.floatingChecklists = {checklist}; });
    openWindow();
    QTest::keyClicks(view(), u"hello words"_s);
    // Well past the debounce, so the words are in the record before the store is flushed; the
    // store's flush does not collect text still waiting in an editor.
    scheduler.advanceSeconds(1);
    ASSERT_EQ(record().text, u"hello words"_s);
    ASSERT_TRUE(store->flushPendingSaves()) << "the words reach the notes file and the sidecar";

    // One undo has to take back both words, as they were typed in one go.
    view()->undo();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view()->string(), QString());
    EXPECT_EQ(record().text, QString());
    EXPECT_EQ(record().richTextDataV2, std::nullopt);
    // A reload would have cleared the history, so a possible redo shows that the emptied note was
    // taken as the editor's own change.
    ASSERT_TRUE(noteHistory(*view()).canRedo());

    view()->redo();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view()->string(), u"hello words"_s);
    EXPECT_EQ(record().text, u"hello words"_s);

    // Typed without moving the caret, so the redo must have left it at the end of the text. The
    // quit follows before the debounce is over, and the flush has to carry the words.
    QTest::keyClicks(view(), u" again"_s);
    quitAndRelaunch();
    EXPECT_EQ(record().text, u"hello words again"_s);
    openWindow();
    EXPECT_EQ(view()->string(), u"hello words again"_s);
}
