// One typed character at the end of a 200,000-character note as the slash palette's hook sees
// it: the typing shortcuts and the palettes read the caret's line. The time includes the
// document's own insertion and removal, so it bounds the hook from above.
#include "editor/slash/SlashCommandController.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <benchmark/benchmark.h>

namespace {

void BM_SlashHookPerKeystroke200k(benchmark::State &state)
{
    MirvoTextView view;
    QString text;
    while (text.size() < 200'000)
        text += QStringLiteral("Remember the garage and the brakes, then call about the beans.\n");
    view.setPlainText(text.left(200'000));
    // Shown and holding the keyboard, so the hook goes past its first checks.
    view.show();
    view.activateWindow();
    view.setFocus();
    const QDeadlineTimer deadline(5000);
    while (!view.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTextCursor cursor(view.document());
    cursor.movePosition(QTextCursor::End);
    view.setTextCursor(cursor);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("/a"));
        view.setTextCursor(cursor);
        view.typedTextDidChange(false);
        cursor.deletePreviousChar();
        cursor.deletePreviousChar();
    }
    benchmark::DoNotOptimize(SlashCommandController::of(view)->isOpen());
}
BENCHMARK(BM_SlashHookPerKeystroke200k)->Unit(benchmark::kMicrosecond);

} // namespace
