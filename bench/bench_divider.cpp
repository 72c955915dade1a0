#include "BenchNoteTextView.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/FloatingDivider.h"
#include "model/values/Geometry.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// A note of about 2,000 words at a typical note size, with a divider over its text.
QString noteText()
{
    QString text;
    for (int line = 0; line < 200; ++line)
        text += QStringLiteral("Line %1 of the note, with enough words to wrap once or twice "
                               "in a note of an ordinary width.\n")
                    .arg(line);
    return text;
}

void sendMouse(QWidget &target, QEvent::Type type, const QPointF &point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, target.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
    QApplication::sendEvent(&target, &event);
}

// One step of a divider drag as the user makes it: the move event, the text re-wrapped around
// the rule's new place, and the note's visible text painted again.
void BM_DividerDragStep(benchmark::State &state)
{
    const BenchNoteTextView text;
    QTextEdit *textView = text.edit.get();
    textView->resize(360, 4000);
    textView->setPlainText(noteText());
    textView->show();
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    divider.y = 200;
    FloatingRecords<FloatingDivider>::apply(text.host, {divider}, QStringLiteral("Insert Divider"));
    FloatingObjectView &rule = *liveFloatingView(text.host, divider.id);
    QWidget &view = *floatingViewWidget(&rule);
    QImage frame(360, 600, QImage::Format_ARGB32_Premultiplied);

    const QPointF grip(120, floatingViewFrame(rule).height() / 2);
    const QPointF gripInTextView = grip + QPointF(view.pos());
    sendMouse(view, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 200 points, one point a step.
        const int offset = step % 400 < 200 ? step % 200 : 200 - step % 200;
        ++step;
        const QPointF pointer = gripInTextView + QPointF(0, offset) - QPointF(view.pos());
        sendMouse(view, QEvent::MouseMove, pointer, Qt::LeftButton);
        textView->viewport()->render(&frame, {}, QRegion(0, 0, 360, 600));
        benchmark::DoNotOptimize(frame.constBits());
    }
    sendMouse(view, QEvent::MouseButtonRelease, grip, Qt::NoButton);
}
BENCHMARK(BM_DividerDragStep)->Unit(benchmark::kMillisecond);

} // namespace
