/*
 * Checks how a publish of the store reaches the view models, window titles and editors of open
 * notes. openNotes seeds the notes, starts the desktop and then attaches a signal spy to each view
 * model, since these have to exist first. The identifiers, spies and revision lists share the
 * order in which the notes were passed, so one index means the same note throughout. Tests take a
 * snapshot or clear the counts, change the store, and compare the whole list, which also catches
 * notes that should have stayed still.
 */
#include "WindowsFixture.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

namespace {

// Three open notes over a real store: what each publish of the store does to their view models.
class NoteViewModelSyncTest : public WindowsFixture
{
protected:
    void openNotes(QList<NoteRecord> notes)
    {
        for (const NoteRecord &record : notes)
            ids.append(record.id);
        seedNotes(notes);
        startDesktop();
        for (const QUuid &id : std::as_const(ids))
            spies.append(
                std::make_shared<QSignalSpy>(desktop->viewModel(id), &NoteViewModel::changed));
    }

    // How often each view model published since the last call.
    QList<qsizetype> published()
    {
        QList<qsizetype> counts;
        for (const auto &spy : std::as_const(spies)) {
            counts.append(spy->count());
            // Clearing makes the next call start from zero, so a test can check one publish at a
            // time.
            spy->clear();
        }
        return counts;
    }

    // Returns one number for each note in the order of ids, so a test copies the list, raises the
    // places it expects to move and compares.
    QList<int> crossNoteRevisions() const
    {
        QList<int> revisions;
        for (const QUuid &id : ids)
            revisions.append(desktop->viewModel(id)->crossNoteRevision());
        return revisions;
    }

    // Builds a note with a single floating reference. The reference has an identifier of its own,
    // separate from that of the note it points at.
    static NoteRecord referencing(const QString &text, const QUuid &target)
    {
        NoteRecord record = note(text, {100, 100, 300, 300});
        FloatingNoteReference reference;
        reference.id = QUuid::createUuid();
        reference.targetNoteID = target;
        record.floatingNoteReferences = {reference};
        return record;
    }

    void setTitle(const QUuid &id, const QString &title)
    {
        // Goes through updateNote, which moves the content revision; a title changed through
        // setNotes alone would not reach the view models.
        store->updateNote(id, [&title](NoteRecord &record) { record.title = title; });
    }

    QString windowTitle(const QUuid &id) const { return desktop->window(id)->windowTitle(); }

    QList<QUuid> ids;
    QList<std::shared_ptr<QSignalSpy>> spies;
};

} // namespace

TEST_F(NoteViewModelSyncTest, OnlyANoteWhoseContentRevisionMovedIsCopied)
{
    openNotes({note(QStringLiteral("a"), {100, 100, 300, 300}),
               note(QStringLiteral("b"), {500, 100, 300, 300})});
    // Throws away signals left from opening, so the next count covers the update alone.
    published();

    store->updateNote(ids[0], [](NoteRecord &record) { record.text = QStringLiteral("a2"); });
    EXPECT_EQ(published(), (QList<qsizetype>{1, 0}));
    EXPECT_EQ(desktop->viewModel(ids[0])->note()->text, QStringLiteral("a2"));
    EXPECT_EQ(desktop->viewModel(ids[0])->lastSyncedRevision, store->contentRevision(ids[0]));

    // A publish whose revisions did not move leaves every view model as it was, even where the
    // delivered record differs.
    QList<NoteRecord> notes = store->notes();
    // setNotes delivers the altered copy without moving the note's revision, so its view model
    // goes on showing "b".
    notes[1].text = QStringLiteral("not through the update entry");
    store->setNotes(notes);
    EXPECT_EQ(published(), (QList<qsizetype>{0, 0}));
    EXPECT_EQ(desktop->viewModel(ids[1])->note()->text, QStringLiteral("b"));

    // A placement change is no content change.
    store->updateNote(ids[1], false, [](NoteRecord &record) { record.frame.origin.x += 10; });
    EXPECT_EQ(published(), (QList<qsizetype>{0, 0}));
}

TEST_F(NoteViewModelSyncTest, ARemovedNoteEmptiesItsViewModelOnceAndALaterDuplicateWins)
{
    openNotes({note(QStringLiteral("a"), {100, 100, 300, 300}),
               note(QStringLiteral("b"), {500, 100, 300, 300})});
    published();
    const QList<NoteRecord> before = store->notes();

    QList<NoteRecord> without = before;
    without.removeIf([this](const NoteRecord &record) { return record.id == ids[0]; });
    store->setNotes(without);
    EXPECT_FALSE(desktop->viewModel(ids[0])->note());
    // The second publish finds the view model already empty and must not signal again; the count
    // of 1 below covers both publishes.
    store->setNotes(without);
    EXPECT_EQ(published(), (QList<qsizetype>{1, 0}));

    // Two records under one identifier: the later one is shown.
    QList<NoteRecord> doubled = before;
    NoteRecord later = doubled[1];
    later.text = QStringLiteral("later");
    doubled.append(later);
    // setNotes does not move revisions by itself, so without this bump the note would be passed
    // over and the later record never looked at.
    store->bumpContentRevision(ids[1]);
    store->setNotes(doubled);
    EXPECT_EQ(desktop->viewModel(ids[1])->note()->text, QStringLiteral("later"));
}

TEST_F(NoteViewModelSyncTest, ReferencesFollowTheTitlesOfTheNotesTheyPointAt)
{
    const NoteRecord target = note(QStringLiteral("target"), {100, 100, 300, 300});
    const NoteRecord other = note(QStringLiteral("other"), {500, 100, 300, 300});
    openNotes({target, other, referencing(QStringLiteral("to target"), target.id),
               referencing(QStringLiteral("to other"), other.id)});
    // The title is set before the snapshot, so what is measured next is a plain rename from
    // "Shopping" to "Groceries".
    setTitle(target.id, QStringLiteral("Shopping"));
    const QList<int> start = crossNoteRevisions();

    setTitle(target.id, QStringLiteral("Groceries"));
    QList<int> expected = start;
    // Index 2 is the note pointing at target, index 3 the one pointing at other.
    expected[2] += 1;
    EXPECT_EQ(crossNoteRevisions(), expected) << "only the note pointing at the renamed one";

    // A note that stops being "Untitled" renumbers the others: every referencing note follows.
    store->updateNote(other.id, [](NoteRecord &record) { record.text.clear(); });
    // Taken after the text is cleared, so the revisions raised by the note turning blank are not
    // counted with those raised by naming it.
    const QList<int> untitled = crossNoteRevisions();
    setTitle(other.id, QStringLiteral("Named"));
    expected = untitled;
    // This note points at target, which was not touched, but the renumbering still moves it.
    expected[2] += 1;
    expected[3] += 1;
    EXPECT_EQ(crossNoteRevisions(), expected);
}

TEST_F(NoteViewModelSyncTest, WindowTitlesRenumberWhenAnotherNoteStopsBeingBlank)
{
    NoteRecord first = note(QString(), {100, 100, 300, 300});
    NoteRecord second = note(QString(), {500, 100, 300, 300});
    openNotes({first, second});
    // Blank notes are numbered in order, so the second of the two starts as "Untitled 2".
    EXPECT_TRUE(windowTitle(second.id).endsWith(QStringLiteral("Untitled 2")))
        << windowTitle(second.id).toStdString();

    store->updateNote(first.id, [](NoteRecord &record) { record.text = QStringLiteral("Hi"); });
    EXPECT_EQ(windowTitle(first.id), QStringLiteral("Mirvo note: Hi"));
    // The first note now takes its title from its text, which leaves one blank note; the second
    // drops from 2 to 1 without being edited.
    EXPECT_TRUE(windowTitle(second.id).endsWith(QStringLiteral("Untitled 1")))
        << windowTitle(second.id).toStdString();
}

TEST_F(NoteViewModelSyncTest, RaisingOnlyTheStateRevisionRebuildsThatNotesEditor)
{
    openNotes({note(QStringLiteral("a"), {100, 100, 300, 300}),
               note(QStringLiteral("b"), {500, 100, 300, 300})});
    // Looks the surface up through the window at each call, so the later checks read what the
    // window holds at that moment.
    const auto surface = [this](const QUuid &id) {
        return desktop->window(id)->findChild<NoteRootView *>()->editorSurface();
    };
    // A copy, not a reference, so it keeps the old values while the surface takes new ones.
    const NoteEditorSurface::Inputs before = surface(ids[0])->inputs();
    const int builds = surface(ids[0])->buildCount();
    const int otherBuilds = surface(ids[1])->buildCount();

    desktop->bumpStateRevision({ids[0]});
    EXPECT_NE(surface(ids[0])->inputs(), before);
    // Starting from the old inputs and raising one field lets a single comparison cover all the
    // compared fields.
    NoteEditorSurface::Inputs raised = before;
    raised.nwmStateRevision += 1;
    EXPECT_EQ(surface(ids[0])->inputs(), raised) << "nothing else moved";
    // The bump names one note, so its editor is built exactly once more and the other editor's
    // count stands still.
    EXPECT_EQ(surface(ids[0])->buildCount(), builds + 1);
    EXPECT_EQ(surface(ids[1])->buildCount(), otherBuilds);
}
