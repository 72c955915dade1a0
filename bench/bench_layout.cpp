#include "editor/bridge/NoteUndo.h"
#include "editor/textview/layout/TextFlow.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewFlow.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/values/text/TextRange.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype noteLength = 20'000;

// A long note in its scroll view, on screen (offscreen platform), with five objects down its
// side, alternately left and right, as wrap bands in text-container coordinates.
struct BandedNote
{
    BandedNote()
    {
        edit = makeNoteTextView().release();
        view = asNoteTextView(edit);
        setTextViewScheduler(*view, scheduler);
        area.setWidgetResizable(true);
        area.setWidget(edit);
        area.resize(330, 480);
        const QString words = QStringLiteral(
            u"Remember to call the garage about the brakes and pick up caf\u00E9 beans. ");
        QString text;
        while (text.size() < noteLength)
            text += words + (text.size() % 5 == 0 ? QStringLiteral("\n") : QString());
        QTextCursor(edit->document()).insertText(text.left(noteLength));
        area.show();
        edit->setFocus();
        for (int i = 0; i < 5; ++i)
            bands.append(i % 2 ? Rect(0, 120 + 260 * i, 150, 110)
                               : Rect(140, 120 + 260 * i, 148, 110));
        textFlow(*view).setExclusionBands(bands);
        setSelectedRange(*view, TextRange{600, 0});
        QApplication::processEvents();
    }

    ManualScheduler scheduler;
    QScrollArea area;
    QTextEdit *edit;
    MirvoTextView *view;
    QList<Rect> bands;
};

void typeKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// From the key event beside an object to the text re-wrapped and the view painted.
void BM_KeystrokeBesideFiveBands(benchmark::State &state)
{
    BandedNote note;
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            typeKey(note.edit, Qt::Key_A, QStringLiteral("a"));
        else
            typeKey(note.edit, Qt::Key_Backspace, QString());
        note.edit->viewport()->repaint();
        state.PauseTiming();
        typing = !typing;
        noteUndo(*note.view)->canUndo();
        state.ResumeTiming();
    }
    state.counters["characters"] = double(textLength(*note.view));
}
BENCHMARK(BM_KeystrokeBesideFiveBands)->Unit(benchmark::kMillisecond);

// One step of dragging an object down the note: its band moves, the text re-wraps around it
// and the view is painted.
void BM_DragStepRewrap(benchmark::State &state)
{
    BandedNote note;
    int step = 0;
    for (auto _ : state) {
        QList<Rect> bands = note.bands;
        bands[1] = bands[1].offsetBy(0, 3 * (step % 40));
        textFlow(*note.view).setExclusionBands(bands);
        note.edit->viewport()->repaint();
        ++step;
    }
}
BENCHMARK(BM_DragStepRewrap)->Unit(benchmark::kMillisecond);

// One step of a live resize: the whole note is laid out again at the new width, around its
// objects, and painted.
void BM_ResizeStepRelayout(benchmark::State &state)
{
    BandedNote note;
    int step = 0;
    for (auto _ : state) {
        note.area.resize(330 - step % 2 * 4, 480);
        QApplication::processEvents();
        note.edit->viewport()->repaint();
        ++step;
    }
}
BENCHMARK(BM_ResizeStepRelayout)->Unit(benchmark::kMillisecond);

} // namespace
