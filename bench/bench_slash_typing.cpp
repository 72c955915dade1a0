// One typed character at the end of a 200,000-character note as the slash palette's hook sees
// it: the typing shortcuts and the palettes read the caret's line. The time includes the
// document's own insertion and removal, so it bounds the hook from above.
#include "editor/slash/SlashCommandController.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewTyping.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

void BM_SlashHookPerKeystroke200k(benchmark::State &state)
{
    const std::unique_ptr<QTextEdit> edit = makeNoteTextView();
    MirvoTextView &view = *asNoteTextView(edit.get());
    QString text;
    while (text.size() < 200'000)
        text += QStringLiteral("Remember the garage and the brakes, then call about the beans.\n");
    edit->setPlainText(text.left(200'000));
    // Shown and holding the keyboard, so the hook goes past its first checks.
    edit->show();
    edit->activateWindow();
    edit->setFocus();
    const QDeadlineTimer deadline(5000);
    while (!edit->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("/a"));
        edit->setTextCursor(cursor);
        typedTextDidChange(view, false);
        cursor.deletePreviousChar();
        cursor.deletePreviousChar();
    }
    benchmark::DoNotOptimize(SlashCommandController::of(view)->isOpen());
}
BENCHMARK(BM_SlashHookPerKeystroke200k)->Unit(benchmark::kMicrosecond);

} // namespace
