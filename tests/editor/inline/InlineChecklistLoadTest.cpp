/*
 * Loads notes into an editor and checks how their checklist records are matched to the text, and
 * how changes get back to the note. When the text has as many markers or placeholders as there are
 * records, they are paired in order; otherwise the records are kept and noted as markerless. Later
 * edits are reported through a callback that runs from the scheduler, so the tests call runDue
 * before they look at what an edit led to.
 */
#include "InlineChecklistFixture.h"
#include "NoteHistoryDriver.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

namespace {

// A placeholder where a checklist's marker was: an attachment with nothing behind it.
void appendChecklistPlaceholder(AttributedText &text)
{
    // No id is attached, so only its place in the text can tell which checklist belongs here.
    text.appendAttachment(TextAttachment{}, {});
}

// A note editor loaded with `body` and `checklists`, reporting every list it hands back.
class LoadedChecklistNote
{
public:
    // The change callback holds `this`, so an object must stay where it was built. The plain text
    // and the rich data both come from `body`, which keeps them in agreement.
    LoadedChecklistNote(const AttributedText &body, const QList<InlineChecklist> &checklists)
        : editor(QString(), [&](RichTextEditor &value) {
              value.text = body.text();
              value.richTextDataV2 = StoredRichText::richTextDataV2(body);
              value.inlineChecklists = checklists;
              value.onInlineChecklistsChange = [this](const QList<InlineChecklist> &list) {
                  reported.append(list);
              };
          })
    {}

    ChecklistController &controller() const
    {
        // Goes through the live view on each call, so it must not be used once the view has been
        // deleted.
        return editor.view()->inlineChecklistHost().checklistController();
    }
    QList<QUuid> ids() const
    {
        QList<QUuid> ids;
        for (const InlineChecklist &checklist : controller().checklists())
            ids.append(checklist.id);
        return ids;
    }

    // Declared before the editor so that it exists while the editor is being built and is
    // destroyed after it; the callback appends to it.
    QList<QList<InlineChecklist>> reported;
    EditorFixture editor;
};

} // namespace

TEST(InlineChecklistLoadTest, LostMarkersComeBackOnPlaceholdersWithoutAnUndoStep)
{
    const InlineChecklist first = inlineChecklistOf({"first"});
    const InlineChecklist second = inlineChecklistOf({"second"});
    AttributedText body;
    body.append(u"a", {});
    appendChecklistPlaceholder(body);
    body.append(u"b", {});
    appendChecklistPlaceholder(body);
    LoadedChecklistNote note(body, {first, second});
    // "a" is at 0 and "b" at 2, which leaves 1 and 3 for the placeholders, taken in record order.
    EXPECT_EQ(note.controller().characterPositions(first.id), QList<qsizetype>{1});
    EXPECT_EQ(note.controller().characterPositions(second.id), QList<qsizetype>{3});
    EXPECT_TRUE(note.controller().markerlessSinceLoad().isEmpty());
    EXPECT_EQ(noteHistory(*note.editor.view()).stepCount(), 0);
    EXPECT_TRUE(note.reported.isEmpty()) << "a repair is not a change of the note";
    ASSERT_NE(note.controller().layout(first.id, 300), std::nullopt);
}

TEST(InlineChecklistLoadTest, AMismatchedLoadKeepsEveryChecklistAsUnplaced)
{
    const InlineChecklist first = inlineChecklistOf({"first"});
    const InlineChecklist second = inlineChecklistOf({"second"});
    AttributedText body;
    body.append(u"a", {});
    // Three placeholders for two records: order alone cannot tell which one is left over, so none
    // is bound.
    for (int i = 0; i < 3; ++i)
        appendChecklistPlaceholder(body);
    LoadedChecklistNote note(body, {first, second});
    EXPECT_EQ(note.controller().markerlessSinceLoad(), QSet<QUuid>({first.id, second.id}));
    EXPECT_EQ(note.controller().checklists(), (QList<InlineChecklist>{first, second}))
        << "untouched until the first edit";

    note.editor.caret(1);
    // The first edit brings the text and the list together. Records that never had a marker are
    // flagged as unplaced here, not dropped like one whose marker was deleted.
    note.editor.type("x");
    note.editor.scheduler.runDue();
    const QList<InlineChecklist> kept = note.controller().checklists();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(note.ids(), (QList<QUuid>{first.id, second.id}));
    // The flag is optional, and an unset one counts as placed.
    EXPECT_TRUE(kept[0].isUnplaced.value_or(false));
    EXPECT_TRUE(kept[1].isUnplaced.value_or(false));
    EXPECT_EQ(kept[0].items, first.items) << "nothing the user wrote is lost";
    ASSERT_FALSE(note.reported.isEmpty());
    EXPECT_EQ(note.reported.last(), kept);

    // Unplaced checklists stay at the end as placed ones come and go.
    note.editor.type("y");
    note.editor.scheduler.runDue();
    EXPECT_EQ(note.controller().checklists(), kept);
}

TEST(InlineChecklistLoadTest, MarkersAreBoundByOrderWhateverIdTheyNamed)
{
    const InlineChecklist first = inlineChecklistOf({"first"});
    const InlineChecklist second = inlineChecklistOf({"second"});
    AttributedText body;
    // The first marker names an id no record has, and the second names the first record. Pairing
    // by order ignores both: the first record gets position 0, and the second gets 2, behind the
    // newline.
    appendChecklistMarker(body, QUuid::createUuid());
    body.append(u"\n", {});
    appendChecklistMarker(body, first.id);
    LoadedChecklistNote note(body, {first, second});
    EXPECT_EQ(note.controller().characterPositions(first.id), QList<qsizetype>{0});
    EXPECT_EQ(note.controller().characterPositions(second.id), QList<qsizetype>{2});
    EXPECT_EQ(noteHistory(*note.editor.view()).stepCount(), 0);
}

TEST(InlineChecklistLoadTest, DeletingAMarkerDropsItsChecklistUntilUndo)
{
    const InlineChecklist first = inlineChecklistOf({"first"});
    const InlineChecklist second = inlineChecklistOf({"second"});
    LoadedChecklistNote note(textWithMarkers({first.id, second.id}), {first, second});
    // "Notes\n" <first> "\n" <second> "\nEnd"
    note.editor.caret(7);
    note.editor.key(Qt::Key_Backspace);
    // Closes the deletion as a step of its own for the undo below.
    endUndoStep();
    note.editor.scheduler.runDue();
    EXPECT_EQ(note.ids(), QList<QUuid>{second.id});
    EXPECT_EQ(note.reported.last(), QList<InlineChecklist>{second});
    // Undo puts the marker back, and after the next scheduler run the record is in the list again
    // at its old place, ahead of the second.
    noteHistory(*note.editor.view()).undo();
    note.editor.scheduler.runDue();
    EXPECT_EQ(note.ids(), (QList<QUuid>{first.id, second.id}));
    EXPECT_EQ(note.controller().characterPositions(first.id), QList<qsizetype>{6});
    EXPECT_EQ(note.reported.last(), (QList<InlineChecklist>{first, second}));
}

TEST(InlineChecklistLoadTest, ChangesReachTheNoteOnceOnALaterTurnEvenAfterTheViewIsGone)
{
    const InlineChecklist checklist = inlineChecklistOf({"one", "two"});
    LoadedChecklistNote note(textWithMarkers({checklist.id}), {checklist});
    ChecklistController &controller = note.controller();
    controller.toggleItem(checklist.id, checklist.items[0].id);
    controller.toggleItem(checklist.id, checklist.items[1].id);
    EXPECT_TRUE(note.reported.isEmpty()) << "never inside the change";
    // Copied now, because the controller is not to be asked again once the view is deleted.
    const QList<InlineChecklist> last = controller.checklists();
    // The report is still waiting in the scheduler at this point, so delivering it must not depend
    // on the view.
    delete note.editor.view();
    note.editor.scheduler.runDue();
    // Two toggles give one report, and it holds the state after both.
    EXPECT_EQ(note.reported, QList<QList<InlineChecklist>>{last});
}
