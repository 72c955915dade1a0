#include "model/codeblocks/CodeBlockSearchState.h"
#include "objects/code/search/CodeBlockSearchField.h"
#include "objects/code/search/CodeBlockSearchPanel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// 50 blocks of 2,000 lines each.
QList<CodeSnippet> fiftyBlocks()
{
    QList<CodeSnippet> blocks;
    for (int b = 0; b < 50; ++b) {
        QString code;
        for (int line = 0; line < 2000; ++line)
            code += QStringLiteral("    total_%1 = compute(item_%2, \"caf\u00e9\") + %3\n")
                        .arg(b)
                        .arg(line)
                        .arg(line * 7);
        CodeSnippet snippet;
        snippet.id = QUuid::createUuid();
        snippet.code = code;
        snippet.language = QStringLiteral("Python");
        blocks.append(snippet);
    }
    return blocks;
}

void sendKey(QWidget *field, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}

// One keystroke in the "Find in Code" field with the panel shown: the search of every block,
// the list and the messages. Typed and deleted in turn, so each iteration is one keystroke that
// changes the query: "item_1" has 50 × 1,111 hits, "item_12" 50 × 111.
void BM_KeystrokeInPanelOver50BlocksOf2000Lines(benchmark::State &state)
{
    CodeBlockSearchState search;
    search.setSnippets(fiftyBlocks());
    CodeBlockSearchPanel panel(search);
    panel.show();
    QCoreApplication::processEvents();
    for (const QChar c : QStringLiteral("item_1"))
        sendKey(panel.field(), Qt::Key_unknown, c);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            sendKey(panel.field(), Qt::Key_Backspace, {});
        else
            sendKey(panel.field(), Qt::Key_2, QStringLiteral("2"));
        typed = !typed;
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(search.matches().size());
    }
}
BENCHMARK(BM_KeystrokeInPanelOver50BlocksOf2000Lines)->Unit(benchmark::kMillisecond);

} // namespace
