// One typed character at the end of a 200,000-character note as the slash palette's hook sees
// it: the document change is reported and the hook reads the characters around it. The time
// includes the document's own insertion and removal, so it bounds the hook from above.
#include "editor/slash/SlashCommandController.h"
#include "editor/textview/MirvoTextView.h"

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
    QTextCursor cursor(view.document());
    cursor.movePosition(QTextCursor::End);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("a"));
        cursor.deletePreviousChar();
    }
    benchmark::DoNotOptimize(SlashCommandController::of(view)->isOpen());
}
BENCHMARK(BM_SlashHookPerKeystroke200k)->Unit(benchmark::kMicrosecond);

} // namespace
