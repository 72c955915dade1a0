#include "BenchNoteTextView.h"
#include "editor/textview/reach/TextViewText.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/text/FloatingTextBoxView.h"
#include "objects/text/TextBoxHosting.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int objectCount = 100;
constexpr int carriedCount = 20;

QString noteText()
{
    QString text;
    for (int line = 0; line < 200; ++line)
        text += QStringLiteral("Line %1 of the note, with enough words to wrap once or twice "
                               "in a note of an ordinary width.\n")
                    .arg(line);
    return text;
}

FloatingTextBox boxAt(double x, double y, double width, double height)
{
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.text = QStringLiteral("Box");
    return box;
}

// A note with 100 text boxes: one large box linking its contents, 20 small boxes inside it and
// 79 further down.
QList<FloatingTextBox> noteBoxes()
{
    QList<FloatingTextBox> boxes;
    FloatingTextBox carrier = boxAt(20, 20, 600, 600);
    carrier.linksContents = true;
    boxes.append(carrier);
    for (int i = 0; i < carriedCount; ++i)
        boxes.append(boxAt(40 + (i % 5) * 110, 40 + (i / 5) * 130, 90, 60));
    for (int i = boxes.size(); i < objectCount; ++i)
        boxes.append(boxAt(20 + (i % 6) * 100, 700 + (i / 6) * 90, 90, 60));
    return boxes;
}

struct Note
{
    Note()
    {
        textView->resize(700, 4000);
        textView->setPlainText(noteText());
        textView->show();
        hosting = TextBoxHosting::of(text.host);
        hosting->apply(noteBoxes(), QStringLiteral("Insert Text Box"));
    }
    const BenchNoteTextView text;
    QTextEdit *const textView = text.edit.get();
    TextBoxHosting *hosting;
};

// One live step of dragging the linking box: its frame, the 20 views it carries and the text's
// wrap around all of them; with the argument 1 also the note's visible part painted again.
void BM_LinkingTextBoxDragStep(benchmark::State &state)
{
    Note note;
    QImage frame(700, 600, QImage::Format_ARGB32_Premultiplied);
    FloatingTextBoxView &carrier = *note.hosting->view(note.hosting->records().at(0).id);
    note.hosting->beginGesture(carrier);
    const Point start = carrier.frame().origin;
    int step = 0;
    for (auto _ : state) {
        const int offset = step % 400 < 200 ? step % 200 : 200 - step % 200;
        ++step;
        note.hosting->moveLive(carrier, {start.x + offset % 40, start.y + offset});
        if (state.range(0) == 1) {
            note.textView->viewport()->render(&frame, {}, QRegion(0, 0, 700, 600));
            benchmark::DoNotOptimize(frame.constBits());
        }
    }
    note.hosting->endGesture(carrier, false);
}
BENCHMARK(BM_LinkingTextBoxDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reconciliation after a commit that left all 100 boxes as they were.
void BM_ReconcileUnchangedTextBoxes(benchmark::State &state)
{
    Note note;
    for (auto _ : state)
        reconcileFloatingSlot(note.hosting->slotBase());
}
BENCHMARK(BM_ReconcileUnchangedTextBoxes)->Unit(benchmark::kMicrosecond);

} // namespace
