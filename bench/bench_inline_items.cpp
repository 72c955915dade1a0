/*
 * Times a full keystroke in a note that holds many inline ratings and tallies. The generated text
 * and its two lists of records are packed into one editor value, from which the host builds the
 * text view. The window is shown and its pending events are handled before the loop, which keeps
 * the first show out of the figures. Each iteration sends a key press and release straight to the
 * view and repaints it, typing a letter and erasing it by turns.
 */
#include "editor/EditorPersistenceSafety.h"
#include "editor/MirvoScrollView.h"
#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "editor/RichTextEditorHost.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype inlineNoteLength = 20'000;
constexpr int inlineItemCount = 200;

// A 20,000-character note with 200 ratings and tallies spread evenly through its paragraphs.
struct InlineNote
{
    AttributedText text;
    QList<InlineRating> ratings;
    QList<InlineTally> tallies;
};

InlineNote inlineNote()
{
    const QString words = QStringLiteral("Laps run this week with the club and on my own ");
    InlineNote note;
    const qsizetype spacing = inlineNoteLength / inlineItemCount;
    int items = 0;
    while (note.text.length() < inlineNoteLength) {
        note.text.append(words.left(40), {});
        note.text.append(QStringLiteral("\n"), {});
        // Spacing is 20,000 / 200 = 100 and each pass adds a line of 41 characters. After three
        // lines the length is 123, and 123 / 100 = 1 exceeds 0, so the first item goes in; the
        // second waits for 200. The last one is added in the pass that reaches 20,000, just before
        // the loop ends.
        if (note.text.length() / spacing > items && items < inlineItemCount) {
            if (items % 2 == 0) {
                // Only even numbers arrive here, yet the values still cover 0 to 4: items 0, 2, 4,
                // 6 and 8 give 0, 2, 4, 1 and 3.
                InlineRating rating = InlineRating::make().withValue(items % 5);
                note.ratings.append(rating);
                note.text.appendAttachment(InlineItemMarkers::ratingMarker(rating), {});
            } else {
                const InlineTally tally{QUuid::createUuid(), items};
                // The record and its marker come from the same tally, so the list and the text
                // agree.
                note.tallies.append(tally);
                note.text.appendAttachment(InlineItemMarkers::tallyMarker(tally), {});
            }
            ++items;
        }
    }
    return note;
}

void inlineTypeKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent runs the handlers before it returns, so their work falls inside the timing and the
    // event can live on the stack.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// From the key event to the text laid out, the inline lists pruned and the view painted.
void BM_KeystrokeInNoteWithRatingsAndTallies(benchmark::State &state)
{
    const InlineNote note = inlineNote();
    ManualScheduler scheduler;
    EditorPersistenceSafety safety{[] {},
                                   [] {
                                   }};
    // Declared before the host, so the host is destroyed first, while the window that parents its
    // scroll view still exists.
    QWidget window;
    RichTextEditor value;
    value.noteID = QUuid::createUuid();
    // The plain text and the rich data below must come from the same note, since they describe the
    // same characters.
    value.text = note.text.text();
    value.richTextDataV2 = StoredRichText::richTextDataV2(note.text);
    value.inlineRatings = note.ratings;
    value.inlineTallies = note.tallies;
    auto host = std::make_unique<RichTextEditorHost>(value, scheduler, safety);
    host->scrollView()->setParent(&window);
    host->scrollView()->resize(330, 480);
    window.resize(330, 480);
    window.show();
    MirvoTextView *view = host->textView();
    view->setFocus();
    // An empty selection, that is a caret, in the middle of the note.
    view->setSelectedRange(TextRange{inlineNoteLength / 2, 0});
    QApplication::processEvents();

    bool typing = true;
    for (auto _ : state) {
        if (typing)
            inlineTypeKey(view, Qt::Key_A, QStringLiteral("a"));
        else
            inlineTypeKey(view, Qt::Key_Backspace, QString());
        // repaint draws at once, where update would only queue a paint event that this loop never
        // handles.
        view->viewport()->repaint();
        state.PauseTiming();
        typing = !typing;
        // Ends the undo step as the event loop would.
        view->mirvoUndoManager()->canUndo();
        state.ResumeTiming();
    }
    state.counters["characters"] = double(view->textLength());
}
BENCHMARK(BM_KeystrokeInNoteWithRatingsAndTallies)->Unit(benchmark::kMillisecond);

} // namespace
