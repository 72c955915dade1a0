/*
 * Checks how NotePreviews turns note records into card previews: what a locked note may show,
 * where the text comes from, and how stacks and folder filters choose and order the notes. Each
 * test seeds records, starts the desktop and then calls makeNotePreview, notePreviews or
 * fanOrderedNotes. The text can come from the open editor, from a stored preview body or from the
 * record itself, and the tests make these differ so that the result shows which one was used.
 */
#include "../FamilyStacks.h"
#include "../WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "model/inline/InlineTally.h"
#include "model/note/FolderFilter.h"
#include "model/objects/media/FloatingImage.h"
#include "model/previews/NotePreview.h"
#include "model/previews/fan/FanNoteOrder.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/StackMembership.h"

#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Two live stacks; the note listed by both belongs to the first.
class TwoStacks final : public StackMembership
{
public:
    QList<FanNoteOrder::StackMembers> stacks;
    QHash<QUuid, QString> names;

    QList<FanNoteOrder::StackMembers> liveStackMembers() const override { return stacks; }
    QString stackDisplayName(const QUuid &stackID) const override { return names.value(stackID); }
};

class NotePreviewBuildTest : public WindowsFixture
{
protected:
    // Passes false for open, so the note has no editor and its preview can only be made from the
    // record.
    static NoteRecord closedNote(const QString &text)
    {
        return note(text, Rect(40, 40, 342, 480), false);
    }

    // Call this before startDesktop, since the stacks go in through the hook that adjusts the
    // shell.
    void useStacks(QList<FanNoteOrder::StackMembers> stacks, QHash<QUuid, QString> names)
    {
        // The lists are captured by value because the hook runs after this function has returned
        // and its parameters are gone.
        adjustShell = [stacks, names](TestShell &shell) {
            const auto members = std::make_shared<TwoStacks>();
            members->stacks = stacks;
            members->names = names;
            installFamilyStacks(shell, members);
        };
    }

    // A locked note with something in every field that could give it away.
    static NoteRecord lockedNoteWithContent(bool open)
    {
        NoteRecord record = note(u"First line secret\nmore"_s, Rect(40, 40, 342, 480), open);
        record.isLocked = true;
        FloatingImage image;
        image.id = QUuid::createUuid();
        image.data = QByteArray("png");
        record.floatingImages = {image};
        InlineTally tally;
        tally.id = QUuid::createUuid();
        tally.count = 3;
        record.inlineTallies = {tally};
        NoteReminder reminder;
        reminder.id = QUuid::createUuid();
        // The one reminder is switched off, so a preview must report both that there are reminders
        // and that they are silenced. Those facts stay visible on a locked note, while the
        // reminder's place in the text does not.
        reminder.isEnabled = false;
        record.reminders = {reminder};
        return record;
    }

    // Keeps the order of the records, so a comparison checks the sort order as well as the
    // membership.
    static QList<QUuid> ids(const QList<NoteRecord> &records)
    {
        QList<QUuid> out;
        for (const NoteRecord &record : records)
            out.append(record.id);
        return out;
    }
};

} // namespace

TEST_F(NotePreviewBuildTest, AHiddenNoteGivesNothingOfItsContentAway)
{
    // The open note is sealed in the store; the titled one is not in the store, so its own content
    // (which the store keeps sealed for a locked note) is what could leak.
    const NoteRecord open = lockedNoteWithContent(true);
    NoteRecord titled = lockedNoteWithContent(false);
    // The spaces around the title must be gone in the preview, which is expected to say "Bank".
    titled.title = u"  Bank  "_s;
    seedNotes({open});
    startDesktop();
    // A sealed note has no editor whose text a card could read.
    EXPECT_EQ(desktop->noteTextView(open.id), nullptr);

    // The open note has no title of its own. Its card must say "Untitled" and not borrow the first
    // line of the text, which would give content away.
    for (const auto &[record, title] :
         {std::pair{open, u"Untitled"_s}, std::pair{titled, u"Bank"_s}}) {
        // Both ways of calling are tried, as a rebuild and with stale bodies left for later, since
        // either path could leak the body or the search text.
        const NotePreview preview =
            desktop->room<NotePreviews>().makeNotePreview(record, false, true);
        const NotePreview fromStored =
            desktop->room<NotePreviews>().makeNotePreview(record, true, false);
        // Edits in the open editor reach the store, whose copy the card is made from.
        const NoteRecord current = store->noteByID(record.id).value_or(record);
        // Each check carries the field's name, so a failure says which field of which note is
        // wrong. A new preview field that could show content belongs in this table. The content
        // version must be 1 on both paths: the empty body of a hidden note counts as finished, not
        // as left for later.
        struct Field
        {
            const char *name;
            bool holds;
        } fields[] = {
            {"id", preview.id == record.id},
            {"title", preview.title == title},
            {"bodyPreview", preview.bodyPreview.isEmpty() && fromStored.bodyPreview.isEmpty()},
            {"attributedBodyPreview", !preview.attributedBodyPreview},
            {"floaters", preview.floaters.isEmpty()},
            {"extraFloaterCount", preview.extraFloaterCount == 0},
            {"colours", !preview.topHex.isEmpty() && !preview.bottomHex.isEmpty() &&
                            !preview.headerHex.isEmpty() && !preview.properBorderHex.isEmpty() &&
                            !preview.resolvedBorderHex.isEmpty() && !preview.textHex.isEmpty()},
            {"isRenderingDark", !preview.isRenderingDark},
            {"surfaceOpacity", preview.surfaceOpacity == current.opacity},
            {"modifiedDate", preview.modifiedDate == current.modifiedAt},
            {"isPinned", !preview.isPinned},
            {"isLocked", preview.isLocked},
            {"isSessionUnlocked", !preview.isSessionUnlocked},
            {"hasReminders", preview.hasReminders},
            {"remindersSilenced", preview.remindersSilenced},
            {"reminderTooltip", preview.reminderTooltip.has_value()},
            {"folderIDs", preview.folderIDs == current.folderIDs},
            {"searchableText",
             preview.searchableText.isEmpty() && fromStored.searchableText.isEmpty()},
            {"topStructureds", preview.topStructureds.isEmpty()},
            {"isTitleDividerHidden", !preview.isTitleDividerHidden},
            {"inlineReminders", preview.inlineReminders.isEmpty()},
            {"inlineTallies", preview.inlineTallies.isEmpty()},
            {"noteTheme", preview.noteTheme == current.color},
            {"contentVersion", preview.contentVersion == 1 && fromStored.contentVersion == 1},
            {"stackName", !preview.stackName},
        };
        // EXPECT_TRUE does not end the test, so one run reports every field that fails.
        for (const Field &field : fields)
            EXPECT_TRUE(field.holds) << field.name << " of " << qPrintable(title);
    }

    // Unlocked for the session: content shows, the search text still does not.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(titled.id);
    // The record itself still says locked; only the session's set of unlocked ids has changed. The
    // image, the tally and one structured preview from lockedNoteWithContent now appear.
    const NotePreview unlocked = desktop->room<NotePreviews>().makeNotePreview(titled, false, true);
    EXPECT_TRUE(unlocked.isSessionUnlocked);
    EXPECT_EQ(unlocked.topStructureds.size(), 1);
    EXPECT_EQ(unlocked.floaters.size(), 1);
    EXPECT_EQ(unlocked.inlineTallies.size(), 1);
    EXPECT_TRUE(unlocked.searchableText.isEmpty());
}

TEST_F(NotePreviewBuildTest, AnOpenNotesUnsavedTextWinsOverTheStore)
{
    const NoteRecord open = note(u"Stored words"_s, Rect(40, 40, 342, 480));
    seedNotes({open});
    startDesktop();
    MirvoTextView *view = nullptr;
    // The editor may not exist yet when startDesktop returns, so events are processed until it
    // does. The assertion guards the dereferences that follow.
    ASSERT_TRUE(processEventsUntil([&] { return (view = desktop->noteTextView(open.id)); }));
    textEditOf(*view).selectAll();
    textEditOf(*view).insertPlainText(u"Live words"_s);

    // The last check of this test finds "Stored words" still in the store, so the live title and
    // search text can only have come from the editor.
    const NotePreview preview = desktop->room<NotePreviews>().makeNotePreview(open, false, true);
    EXPECT_EQ(preview.title, u"Live words"_s);
    EXPECT_TRUE(preview.searchableText.contains(u"Live words"_s));
    EXPECT_FALSE(preview.searchableText.contains(u"Stored"_s));
    EXPECT_EQ(stored(open.id).text, u"Stored words"_s);
}

TEST_F(NotePreviewBuildTest, AStaleStoredBodyIsLeftForLaterWhenAsked)
{
    // The stored body was generated one second before the note was last modified, which makes it
    // stale. Its text "Old" must not appear in either preview.
    NoteRecord stale = closedNote(u"Fresh text"_s);
    stale.previewBodyText = u"Old"_s;
    stale.previewGeneratedAt = stale.modifiedAt.addingSeconds(-1);
    seedNotes({stale});
    startDesktop();

    // With the second argument true the stale body is neither served nor rebuilt: the version is 0
    // and the body is empty. Title and colours do not depend on it and are filled in, so a card
    // can already be shown.
    const NotePreview leftOut = desktop->room<NotePreviews>().makeNotePreview(stale, true, false);
    EXPECT_EQ(leftOut.contentVersion, 0);
    EXPECT_TRUE(leftOut.bodyPreview.isEmpty());
    EXPECT_FALSE(leftOut.attributedBodyPreview);
    EXPECT_EQ(leftOut.title, u"Fresh text"_s);
    EXPECT_FALSE(leftOut.topHex.isEmpty());

    // With the second argument false the body is rebuilt from the note's text and the version
    // becomes 1.
    const NotePreview rebuilt = desktop->room<NotePreviews>().makeNotePreview(stale, false, false);
    EXPECT_EQ(rebuilt.contentVersion, 1);
    EXPECT_EQ(rebuilt.bodyPreview, u"Fresh text"_s);
    EXPECT_EQ(rebuilt.searchableText, rebuilt.bodyPreview);
    // Equal by identity and version only: a card must not skip its repaint on that.
    EXPECT_EQ(rebuilt, desktop->room<NotePreviews>().makeNotePreview(stale, false, true));
}

TEST_F(NotePreviewBuildTest, StacksNameTheirMembersAndDealThemTogether)
{
    const NoteRecord a = closedNote(u"A"_s);
    NoteRecord b = closedNote(u"B"_s);
    NoteRecord c = closedNote(u"C"_s);
    // The dates are spaced by hand, a at 0, c at -50 and b at -100 seconds, so that the order
    // checked below does not depend on how quickly the notes were made.
    b.contentEditedAt = b.lastViewedAt = a.lastViewedAt.addingSeconds(-100);
    c.contentEditedAt = c.lastViewedAt = a.lastViewedAt.addingSeconds(-50);
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    // b is listed by both stacks, a by the second only and c by neither, which covers the three
    // cases for stackName.
    useStacks({{first, {b.id}}, {second, {a.id, b.id}}},
              {{first, u"First"_s}, {second, u"Second"_s}});
    seedNotes({a, b, c});
    startDesktop();

    EXPECT_EQ(desktop->room<NotePreviews>().makeNotePreview(b, false, false).stackName, u"First"_s);
    EXPECT_EQ(desktop->room<NotePreviews>().makeNotePreview(a, false, false).stackName,
              u"Second"_s);
    EXPECT_FALSE(desktop->room<NotePreviews>().makeNotePreview(c, false, false).stackName);

    const QList<NoteRecord> ordered =
        desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::all());
    // The order is newest first. Sharing the second stack's list with a does not move b ahead of
    // c, because b counts as a member of the first stack.
    EXPECT_EQ(ids(ordered), (QList<QUuid>{a.id, c.id, b.id}));
    // Previews come back in the order of the records passed in, so the last one is b; an empty
    // list gives an empty list.
    const QList<NotePreview> previews =
        desktop->room<NotePreviews>().notePreviews(ordered, false, true);
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[2].id, b.id);
    EXPECT_TRUE(desktop->room<NotePreviews>().notePreviews({}, false, true).isEmpty());
}

TEST_F(NotePreviewBuildTest, AFolderFilterSeesOnlyFoldersThatExist)
{
    const QUuid kept = QUuid::createUuid();
    const QUuid deleted = QUuid::createUuid();
    NoteRecord inKept = closedNote(u"In kept"_s);
    inKept.folderIDs = {kept};
    NoteRecord inDeleted = closedNote(u"In deleted"_s);
    inDeleted.folderIDs = {deleted};
    // Ten seconds here and twenty for the note in both folders make the order certain where it is
    // checked.
    inDeleted.contentEditedAt = inDeleted.contentEditedAt.addingSeconds(10);
    NoteRecord inBoth = closedNote(u"In both"_s);
    inBoth.folderIDs = {kept, deleted};
    inBoth.contentEditedAt = inBoth.contentEditedAt.addingSeconds(20);
    const NoteRecord unfiled = closedNote(u"Unfiled"_s);
    NoteRecord locked = closedNote(QString());
    locked.isLocked = true;
    seedNotes({inKept, inDeleted, inBoth, unfiled, locked});
    startDesktop();
    // Only the kept folder is entered in the preferences. The other id exists nowhere but in the
    // notes, which is how a deleted folder looks.
    AppPreferences preferences = store->preferences();
    NoteFolder folder;
    folder.id = kept;
    folder.name = u"Kept"_s;
    preferences.folders = {folder};
    store->setPreferences(preferences);

    // The note in both folders was edited 20 seconds later, so it comes first.
    EXPECT_EQ(ids(desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::folder(kept))),
              (QList<QUuid>{inBoth.id, inKept.id}));
    EXPECT_TRUE(
        desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::folder(deleted)).isEmpty());
    // A note whose only folder is gone counts as unfiled, so it can still be reached. The note
    // that is also in the kept folder does not.
    const QList<QUuid> unfiledIDs =
        ids(desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::unfiled()));
    // Only the first place is certain, thanks to its ten seconds. The other two notes were made
    // moments apart, so they are compared as a set.
    EXPECT_EQ(unfiledIDs.first(), inDeleted.id);
    EXPECT_EQ(QSet<QUuid>(unfiledIDs.begin(), unfiledIDs.end()),
              (QSet<QUuid>{inDeleted.id, unfiled.id, locked.id}));
    // Without a folder filter all five notes are listed, the locked one with empty text included.
    EXPECT_EQ(desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::all()).size(), 5);
}
