#include "BenchNoteTextView.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/FloatingDivider.h"
#include "objects/hosting/slots/FloatingRecords.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// About 20,000 characters: 310 lines of 65.
QString cursorBenchText()
{
    QString text;
    for (int line = 0; line < 310; ++line)
        text += QStringLiteral("Line %1 of a long note, words enough to fill sixty-eight chars.\n")
                    .arg(line, 3, 10, QLatin1Char('0'));
    return text;
}

// One pointer move over the text of a 20,000-character note carrying 30 floating objects, as
// the window system delivers it: the objects' router, the text's own handling, the hover and the
// cursor rules down to the text's own cursor.
void BM_CursorOnPointerMove(benchmark::State &state)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(360, 600);
    BenchNoteTextView text;
    QTextEdit *edit = text.edit.release();
    MirvoTextView *textView = &text.view;
    area.setWidget(edit);
    edit->setPlainText(cursorBenchText());
    area.show();
    QList<FloatingDivider> dividers;
    for (int i = 0; i < 30; ++i) {
        FloatingDivider divider;
        divider.id = QUuid::createUuid();
        divider.y = 60 + i * 150;
        dividers.append(divider);
    }
    FloatingRecords<FloatingDivider>::apply(text.host, dividers, QStringLiteral("Insert"));
    QApplication::processEvents();
    state.counters["characters"] = double(textLength(*textView));
    state.counters["objects"] =
        double(FloatingObjectViews::of(*textView).allFloatingObjectViews().size());

    QWidget *viewport = edit->viewport();
    int step = 0;
    for (auto _ : state) {
        // Down the text and back, over lines, objects and the space between them.
        const QPointF point(60 + step % 7 * 30, 40 + step % 450 * 10);
        ++step;
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        benchmark::DoNotOptimize(viewport->cursor().shape());
    }
}
BENCHMARK(BM_CursorOnPointerMove)->Unit(benchmark::kMicrosecond);

} // namespace
