// Smart calc in a note text view: one keystroke's parse (live results, typed results, the line
// scan and the ghosts) in a thousand-line note holding 200 live results, in a prose line and in
// the first definition; a change of a value that 50 live results use; a keystroke at the top and
// at the end of ledgers of 4,000 and 8,000 definitions; and placing the ghosts again after a
// scroll.
#include "BenchMemory.h"
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewSmartCalc.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// The lines, each result (at its position, with its text) marked live.
AttributedText withLiveResults(const QStringList &lines,
                               const QList<std::pair<qsizetype, QString>> &results)
{
    AttributedText text(lines.join(u'\n'));
    for (const auto &[at, result] : results)
        text.setAttribute(TextAttribute::LiveCalc,
                          SmartCalc::LiveCalcValue::encode(SmartCalc::LiveCalcValue::Kind::stored,
                                                           QStringLiteral("en_US"),
                                                           QStringLiteral("x"), result),
                          at, result.size());
    return text;
}

// A thousand lines, every fifth a definition whose result after "→" is live, and a plain
// calculation every fifth line after it.
AttributedText noteWithLiveResults()
{
    QStringList lines;
    QList<std::pair<qsizetype, QString>> results;
    qsizetype offset = 0;
    for (int i = 0; lines.size() < 1000; ++i) {
        const QString prefix = QStringLiteral("cost%1 = %2 * 3  \u2192 ").arg(i).arg(i + 1);
        const QString result = QString::number((i + 1) * 3);
        const QString block[] = {QStringLiteral("Notes on item %1 and what it needs").arg(i),
                                 prefix + result, QStringLiteral("- call the supplier"),
                                 QStringLiteral("%1 * 4 =").arg(i), QStringLiteral("plain text line %1").arg(i)};
        for (const QString &line : block) {
            if (line.startsWith(QStringLiteral("cost")))
                results.append({offset + prefix.size(), result});
            lines.append(line);
            offset += line.size() + 1;
        }
    }
    return withLiveResults(lines, results);
}

// "price = 10" on the first line, then a thousand lines in which 50 live results use it.
AttributedText noteWithFiftyResultsOfOnePrice()
{
    QStringList lines{QStringLiteral("price = 10")};
    QList<std::pair<qsizetype, QString>> results;
    qsizetype offset = lines.first().size() + 1;
    for (int i = 1; lines.size() <= 1000; ++i) {
        QString line = QStringLiteral("Notes on item %1 and what it needs").arg(i);
        if (i % 20 == 0 && results.size() < 50) {
            const QString prefix = QStringLiteral("item%1 = price * %1  \u2192 ").arg(i);
            const QString result = QString::number(10 * i);
            results.append({offset + prefix.size(), result});
            line = prefix + result;
        }
        lines.append(line);
        offset += line.size() + 1;
    }
    return withLiveResults(lines, results);
}

// A ledger of `count` definitions "vN=N", one a line: 8,000 of them stay within the note's
// character limit.
AttributedText ledger(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("v%1=%1").arg(i));
    return AttributedText(lines.join(u'\n'));
}

struct Editor
{
    explicit Editor(const AttributedText &body = noteWithLiveResults())
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        value.noteID = QUuid::createUuid();
        value.text = body.text();
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
        value.onContentChange = [](const QString &, const std::optional<QByteArray> &,
                                   const std::optional<QByteArray> &) {
        };
        host = std::make_unique<RichTextEditorHost>(value, scheduler, safety);
        host->scrollView()->setParent(&window);
        host->scrollView()->resize(330, 480);
        window.resize(330, 480);
        window.show();
        asTextEdit(*view()).setFocus();
        // The caret at the end of a prose line near the top.
        setSelectedRange(*view(), TextRange{noteText(*view()).indexOf(u'\n'), 0});
        settle();
    }

    MirvoTextView *view() const { return host->textView(); }
    SmartCalcController &controller() const { return *smartCalc(*view()).smartCalcController(); }
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        scheduler.runDue();
    }

    // Before the scheduler, whose pending saves still reach it as they go.
    EditorPersistenceSafety safety{[] {}, [] {}};
    ManualScheduler scheduler;
    QWidget window;
    RichTextEditor value;
    std::unique_ptr<RichTextEditorHost> host;
};

void typeKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// One character typed and taken back, timing the parse after the typing.
void keystrokeParse(benchmark::State &state, Editor &editor, Qt::Key key, const QString &text)
{
    for (auto _ : state) {
        state.PauseTiming();
        typeKey(&asTextEdit(*editor.view()), key, text);
        state.ResumeTiming();
        QCoreApplication::sendPostedEvents(); // the one parse of the keystroke
        state.PauseTiming();
        typeKey(&asTextEdit(*editor.view()), Qt::Key_Backspace, QString());
        editor.settle();
        state.ResumeTiming();
    }
}

void BM_SmartCalcKeystrokeParse(benchmark::State &state)
{
    Editor editor;
    keystrokeParse(state, editor, Qt::Key_X, QStringLiteral("x"));
}
BENCHMARK(BM_SmartCalcKeystrokeParse)->Unit(benchmark::kMillisecond);

// The worst case: a digit in the note's first definition changes its value and its live
// result, so every line below is evaluated again.
void BM_SmartCalcKeystrokeInFirstDefinitionParse(benchmark::State &state)
{
    Editor editor;
    setSelectedRange(*editor.view(),
                     TextRange{noteText(*editor.view()).indexOf(QStringLiteral(" * 3")), 0});
    editor.settle();
    keystrokeParse(state, editor, Qt::Key_0, QStringLiteral("0"));
}
BENCHMARK(BM_SmartCalcKeystrokeInFirstDefinitionParse)->Unit(benchmark::kMillisecond);

// A digit typed after "price = 10": the 50 live results that use the price are rewritten.
void BM_SmartCalcFiftyResultsUpdate(benchmark::State &state)
{
    Editor editor(noteWithFiftyResultsOfOnePrice());
    setSelectedRange(*editor.view(), TextRange{noteText(*editor.view()).indexOf(u'\n'), 0});
    editor.settle();
    keystrokeParse(state, editor, Qt::Key_5, QStringLiteral("5"));
    state.counters["results"] = double(noteText(*editor.view()).count(QStringLiteral("\u2192")));
}
BENCHMARK(BM_SmartCalcFiftyResultsUpdate)->Unit(benchmark::kMillisecond);

// A digit typed into the first of a ledger's definitions; "note_MiB" is what the open note
// holds, its text, layout and smart calc together.
void BM_SmartCalcLedgerKeystrokeAtTheTop(benchmark::State &state)
{
    const double before = trimmedResidentMiB();
    Editor editor(ledger(int(state.range(0))));
    setSelectedRange(*editor.view(), TextRange{QStringLiteral("v0=").size(), 0});
    editor.settle();
    keystrokeParse(state, editor, Qt::Key_7, QStringLiteral("7"));
    state.counters["note_MiB"] = trimmedResidentMiB() - before;
}
BENCHMARK(BM_SmartCalcLedgerKeystrokeAtTheTop)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A digit typed at the end of a ledger's last definition, where the caret's offer reads every
// definition above.
void BM_SmartCalcLedgerKeystrokeAtTheEnd(benchmark::State &state)
{
    Editor editor(ledger(int(state.range(0))));
    setSelectedRange(*editor.view(), TextRange{noteText(*editor.view()).size(), 0});
    editor.settle();
    keystrokeParse(state, editor, Qt::Key_7, QStringLiteral("7"));
}
BENCHMARK(BM_SmartCalcLedgerKeystrokeAtTheEnd)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_SmartCalcOverlayAfterScroll(benchmark::State &state)
{
    Editor editor;
    QScrollBar *bar = editor.host->scrollView()->verticalScrollBar();
    SmartCalcOverlay &overlay = editor.controller().overlay();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QSignalBlocker quiet(bar);
        bar->setValue((step++ % 20) * bar->maximum() / 20);
        state.ResumeTiming();
        overlay.update(overlay.lastSuggestions());
    }
}
BENCHMARK(BM_SmartCalcOverlayAfterScroll)->Unit(benchmark::kMillisecond);

} // namespace
