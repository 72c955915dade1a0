/*
 * Times ChecklistController::syncWithText after a one-character edit in the middle of a long note.
 * The note is generated as text with checklist markers plus the matching records, and both are
 * loaded into a text view before the timing starts. The loop inserts a character and deletes it
 * again by turns, so the note never grows by more than one character. At the end the controller's
 * records must equal the ones it was given.
 */
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewInlineChecklists.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype noteLength = 100'000;
constexpr int checklistCount = 20;

// Paragraphs of about 80 characters with a checklist of five items every 5,000 characters.
struct ChecklistNote
{
    AttributedText text;
    // One record for each marker in the text, in the same order, tied to it by the id.
    QList<InlineChecklist> checklists;
};

ChecklistNote checklistNote()
{
    ChecklistNote note;
    const QString line = QStringLiteral("Remember to call the garage about the brakes and pick "
                                        "up coffee beans on the way home.\n");
    const qsizetype spacing = noteLength / checklistCount;
    while (note.text.length() < noteLength) {
        note.text.append(line, {});
        // A checklist goes in after the line that ends less than one line before each multiple of
        // 5,000. Lines are 87 characters, so the first threshold is 5,000 - 87 = 4,913, reached
        // after 57 lines at 4,959.
        if (note.checklists.size() < checklistCount &&
            note.text.length() >= spacing * (note.checklists.size() + 1) - line.size()) {
            InlineChecklist checklist;
            checklist.id = Identifier::make();
            for (int i = 0; i < 5; ++i)
                checklist.items.append(InlineChecklistItem::make(QStringLiteral("Step %1").arg(i)));
            // The marker in the text carries the record's id; a different id here would leave the
            // record without its place in the text.
            TextAttributes marker;
            marker.set(TextAttribute::ChecklistId, Identifier::text(checklist.id));
            note.text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}},
                                       marker);
            // The line before ends in a newline too, so the marker has a paragraph to itself.
            note.text.append(u"\n", {});
            note.checklists.append(checklist);
        }
    }
    return note;
}

// The records following the text after one typed character, as the bridge runs it after every
// keystroke; the target is under 1 ms.
void BM_ChecklistSyncPerKeystroke(benchmark::State &state)
{
    // Declared before the scroll area, so it outlives the text view that uses it.
    ManualScheduler scheduler;
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(330, 480);
    QTextEdit *edit = makeNoteTextView().release();
    MirvoTextView *view = asNoteTextView(edit);
    setTextViewScheduler(*view, scheduler);
    area.setWidget(edit);
    const ChecklistNote note = checklistNote();
    TextDocumentBridge::setContent(*edit->document(), note.text);
    documentReplaced(*view);
    ChecklistController &controller = inlineChecklistHost(*view).checklistController();
    controller.setChecklists(note.checklists);
    QTextCursor cursor(edit->document());
    // Checklists lie on both sides of this position, so the edit shifts the later markers and
    // leaves the earlier ones in place.
    cursor.setPosition(int(noteLength / 2));
    bool typing = true;
    for (auto _ : state) {
        // The document edit itself stays off the clock; only the sync that follows it is measured.
        state.PauseTiming();
        if (typing)
            cursor.insertText(QStringLiteral("a"));
        else
            cursor.deletePreviousChar();
        typing = !typing;
        state.ResumeTiming();
        controller.syncWithText();
    }
    // No edit touches a marker, so the sync has no reason to add, drop or change a record.
    if (controller.checklists() != note.checklists)
        state.SkipWithError("the records moved");
    state.counters["characters"] = double(textLength(*view));
}
BENCHMARK(BM_ChecklistSyncPerKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
