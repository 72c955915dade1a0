#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/reach/TextViewKeywordPills.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/text/TextRange.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype noteLength = 20'000;

// A long note as people write them: paragraphs of about 80 characters, every fifth word bold,
// some italic, a bulleted run of lines.
AttributedText longNote()
{
    const QString words = QStringLiteral(
        u"Remember to call the garage about the brakes and pick up caf\u00E9 beans ");
    AttributedText text;
    qsizetype paragraph = 0;
    int piece = 0;
    while (text.length() < noteLength) {
        TextAttributes attributes;
        if (piece % 5 == 0)
            attributes.set(TextAttribute::FontWeight, qint64(700));
        if (piece % 7 == 3)
            attributes.set(TextAttribute::Italic, true);
        QString chunk = words.mid((piece * 9) % words.size(), 12);
        paragraph += chunk.size();
        if (paragraph > 80) {
            chunk += piece % 11 == 0 ? QStringLiteral("\n\u2022\u00A0") : QStringLiteral("\n");
            paragraph = 0;
        }
        text.append(chunk, attributes);
        ++piece;
    }
    return text;
}

// The records behind the items of a note's text.
struct InlineItems
{
    QList<InlineKeyword> keywords;
    QList<InlineRating> ratings;
    QList<InlineTally> tallies;
};

constexpr int colourCodeCount = 100;
constexpr int pillCount = 50;
constexpr int ratingAndTallyCount = 200;

// The long note with 200 ratings and tallies, 100 colour codes and 50 keyword pills spread
// through it, in turns of seven: four counters, two codes, one pill.
AttributedText longNoteWithInlineItems(InlineItems &items)
{
    AttributedText text = longNote();
    const int total = colourCodeCount + pillCount + ratingAndTallyCount;
    const qsizetype step = noteLength / (total + 1);
    for (int i = 0; i < total; ++i) {
        const qsizetype at = step * (i + 1);
        AttributedText piece;
        switch (i % 7) {
        case 4:
        case 5:
            piece = AttributedText(QStringLiteral(" #1E90FF "));
            break;
        case 6:
            piece = AttributedText(QStringLiteral(" Blue Whale "));
            items.keywords.append(
                {QUuid::createUuid(), QStringLiteral("Blue Whale"), at + 1, 10, {}});
            break;
        default:
            if (i % 2 == 0) {
                items.ratings.append(InlineRating::make().withValue(i % 5));
                piece.appendAttachment(InlineItemMarkers::ratingMarker(items.ratings.last()), {});
            } else {
                items.tallies.append(InlineTally{QUuid::createUuid(), i});
                piece.appendAttachment(InlineItemMarkers::tallyMarker(items.tallies.last()), {});
            }
        }
        // Each insertion lies after the ones before it, so their places hold.
        text.insert(at, piece);
    }
    return text;
}

// A note's editor on screen (offscreen platform), loaded with the long note.
struct Editor
{
    explicit Editor(std::optional<QStringList> rainbow = std::nullopt, bool inlineItems = false)
    {
        InlineItems items;
        const AttributedText body = inlineItems ? longNoteWithInlineItems(items) : longNote();
        value.inlineKeywords = items.keywords;
        value.inlineRatings = items.ratings;
        value.inlineTallies = items.tallies;
        value.rainbowTextHexes = std::move(rainbow);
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
        setSelectedRange(*view(), TextRange{noteLength / 2, 0});
        QApplication::processEvents();
    }

    MirvoTextView *view() const { return host->textView(); }

    ManualScheduler scheduler;
    EditorPersistenceSafety safety{[] {},
                                   [] {
                                   }};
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

// From the key event to the text laid out and the view painted.
void keystrokesInLongNote(benchmark::State &state, Editor &editor)
{
    QTextEdit &view = asTextEdit(*editor.view());
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            typeKey(&view, Qt::Key_A, QStringLiteral("a"));
        else
            typeKey(&view, Qt::Key_Backspace, QString());
        // The swatches rescan on the turn after the edit.
        editor.scheduler.runDue();
        view.viewport()->repaint();
        state.PauseTiming();
        typing = !typing;
        // Ends the undo step as the event loop would.
        noteUndo(*editor.view())->canUndo();
        state.ResumeTiming();
    }
    state.counters["characters"] = double(textLength(*editor.view()));
}

void BM_KeystrokeInLongNote(benchmark::State &state)
{
    Editor editor;
    keystrokesInLongNote(state, editor);
}
BENCHMARK(BM_KeystrokeInLongNote)->Unit(benchmark::kMillisecond);

// Rainbow text is coloured again after every change; the target is under 4 ms a keystroke.
void BM_KeystrokeInLongRainbowNote(benchmark::State &state)
{
    Editor editor(QStringList{QStringLiteral("E53935"), QStringLiteral("FB8C00"),
                              QStringLiteral("FDD835"), QStringLiteral("43A047"),
                              QStringLiteral("1E88E5"), QStringLiteral("8E24AA")});
    keystrokesInLongNote(state, editor);
}
BENCHMARK(BM_KeystrokeInLongRainbowNote)->Unit(benchmark::kMillisecond);

// Colour codes rescanned, pills drawn and the ratings' and tallies' lists pruned on every
// keystroke; the target is under 4 ms.
void BM_KeystrokeInLongNoteWithInlineItems(benchmark::State &state)
{
    Editor editor(std::nullopt, true);
    editor.scheduler.runDue();
    if (keywordPills(*editor.view()).inlineKeywordRanges().size() != pillCount ||
        InlineHexColorSwatchController::ensure(*editor.view()).tokens().size() != colourCodeCount) {
        state.SkipWithError("the note does not hold its pills and colour codes");
        return;
    }
    keystrokesInLongNote(state, editor);
}
BENCHMARK(BM_KeystrokeInLongNoteWithInlineItems)->Unit(benchmark::kMillisecond);

// One persistence snapshot: the text and its runs read from the view, serialised to the
// stored rich-text form and compared with what was delivered last.
void BM_PersistenceSnapshotOfLongNote(benchmark::State &state)
{
    Editor editor;
    QTextEdit &view = asTextEdit(*editor.view());
    RichTextEditor::Coordinator &coordinator = *editor.host->coordinator();
    for (auto _ : state) {
        state.PauseTiming();
        typeKey(&view, Qt::Key_B, QStringLiteral("b"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(coordinator.persistEditorSnapshot());
    }
}
BENCHMARK(BM_PersistenceSnapshotOfLongNote)->Unit(benchmark::kMillisecond);

} // namespace
