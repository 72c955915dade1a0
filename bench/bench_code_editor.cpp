#include "objects/code/CodeGutterTextView.h"
#include "objects/code/LineGutterView.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>
#include <benchmark/benchmark.h>

namespace {

// 20,000 lines of Python.
QString twentyThousandLines()
{
    const QString chunk = QStringLiteral("def handle(event, count=10):\n"
                                         "    # keep the last few\n"
                                         "    if event.kind == \"key\":\n"
                                         "        return count + 1\n");
    return chunk.repeated(5000);
}

// A 20,000-line Python block open in the editor, with line numbers, its caret in the middle.
struct OpenLongBlock
{
    QWidget window;
    QString hostCode;
    EditableCodeTextBridge bridge;
    EditableCodeTextBridge::Coordinator *editor = nullptr;

    OpenLongBlock()
    {
        window.resize(700, 500);
        bridge.code = twentyThousandLines();
        bridge.setCode = [this](const QString &code) { hostCode = code; };
        bridge.language = QStringLiteral("Python");
        bridge.font = Fonts::monospaced(13);
        bridge.textColor = Qt::black;
        bridge.surfaceColor = Qt::white;
        editor = new EditableCodeTextBridge::Coordinator(bridge, &window);
        editor->textView()->resize(700, 500);
        window.show();
        QCoreApplication::processEvents();
        editor->recolorInPlace();
        QTextCursor cursor = editor->textView()->textCursor();
        cursor.setPosition(int(bridge.code.size() / 2));
        editor->textView()->setTextCursor(cursor);
        editor->textView()->ensureCursorVisible();
        QCoreApplication::processEvents();
    }

    void type(const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor->textView(), &press);
        benchmark::DoNotOptimize(hostCode.size());
    }
};

// One typed character in the middle of a 20,000-line code block, with everything the editor
// does for it at once: pairing checks, the text handed to the host, the colour of the edited
// line, the gutter and the reader's place. The deferred recolouring of so long a text is not
// part of the keystroke.
void BM_KeystrokeIn20000LineBlock(benchmark::State &state)
{
    OpenLongBlock block;
    for (auto _ : state)
        block.type(QStringLiteral("x"));
}
BENCHMARK(BM_KeystrokeIn20000LineBlock)->Unit(benchmark::kMillisecond);

// The keystroke with the turn after it, what the typist waits for: the repaint of the edited
// line and of the numbers.
void BM_KeystrokeAndNextTurnIn20000LineBlock(benchmark::State &state)
{
    OpenLongBlock block;
    for (auto _ : state) {
        block.type(QStringLiteral("x"));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_KeystrokeAndNextTurnIn20000LineBlock)->Unit(benchmark::kMillisecond);

// A part of the open long block painted into an image: the visible text, or the gutter beside it.
void paintRepeatedly(benchmark::State &state, QWidget *(*part)(const OpenLongBlock &))
{
    OpenLongBlock block;
    QWidget *widget = part(block);
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ViewportPaintOf20000LineBlock(benchmark::State &state)
{
    paintRepeatedly(state, [](const OpenLongBlock &block) -> QWidget * {
        return block.editor->textView()->viewport();
    });
}
BENCHMARK(BM_ViewportPaintOf20000LineBlock)->Unit(benchmark::kMillisecond);

void BM_GutterPaintOf20000LineBlock(benchmark::State &state)
{
    paintRepeatedly(state, [](const OpenLongBlock &block) -> QWidget * {
        return block.editor->textView()->gutter();
    });
}
BENCHMARK(BM_GutterPaintOf20000LineBlock)->Unit(benchmark::kMillisecond);

// The same keystroke in a bare QTextEdit: what its document layout alone costs, which
// re-places every block after the edited one.
void BM_KeystrokeInBareTextEdit20000Lines(benchmark::State &state)
{
    QTextEdit view;
    view.resize(700, 500);
    const QString code = twentyThousandLines();
    view.setPlainText(code);
    view.show();
    QCoreApplication::processEvents();
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(int(code.size() / 2));
    view.setTextCursor(cursor);
    view.ensureCursorVisible();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&view, &press);
    }
}
BENCHMARK(BM_KeystrokeInBareTextEdit20000Lines)->Unit(benchmark::kMillisecond);

} // namespace
namespace {

// Opening and closing a string at the top of a 20,000-line block recolours every line after
// it: the recolouring that follows a pause in typing.
void BM_RecolourOfEveryLineOf20000(benchmark::State &state)
{
    QWidget window;
    window.resize(700, 500);
    EditableCodeTextBridge bridge;
    bridge.code = twentyThousandLines();
    bridge.setCode = [](const QString &) {};
    bridge.language = QStringLiteral("Python");
    bridge.font = Fonts::monospaced(13);
    auto *editor = new EditableCodeTextBridge::Coordinator(bridge, &window);
    editor->textView()->resize(700, 500);
    window.show();
    QCoreApplication::processEvents();
    bool opened = false;
    for (auto _ : state) {
        QTextCursor cursor(editor->textView()->document());
        cursor.insertText(opened ? QStringLiteral("x") : QStringLiteral("\"\"\""));
        opened = !opened;
        editor->recolorInPlace();
    }
}
BENCHMARK(BM_RecolourOfEveryLineOf20000)->Unit(benchmark::kMillisecond);

} // namespace
