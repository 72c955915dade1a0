/*
 * Times single-unit scroll steps of a rich text editor that has a permanently shown title and 30
 * child objects on its viewport. The host is built from a filled-in value, and moving its vertical
 * scroll bar drives all the measured work, with no event loop run between steps.
 */
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditor.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/time/ManualScheduler.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

QString titleStripNoteText()
{
    QString text;
    for (int line = 0; line < 300; ++line)
        text += QStringLiteral("Line %1 of a long note that scrolls under its pinned title.\n")
                    .arg(line);
    return text;
}

// One scroll step of a note whose title stays pinned over 30 floating objects: the strip
// follows the scroll, the objects under it are masked and the title views raised.
void BM_PinnedTitleScrollStep(benchmark::State &state)
{
    ManualScheduler scheduler;
    EditorPersistenceSafety safety{[] {}, [] {}};
    RichTextEditor value;
    value.noteID = QUuid::createUuid();
    value.text = titleStripNoteText();
    value.scrollingTitle = QStringLiteral("Pinned");
    value.scrollingTitleOnChange = [](const QString &) {};
    value.scrollingTitleOnSubmit = [] {};
    value.scrollingTitleOnClose = [] {};
    value.scrollingTitleAlwaysShown = true;
    RichTextEditorHost host(value, scheduler, safety);
    MirvoScrollView &scrollView = *host.scrollView();
    scrollView.resize(360, 500);
    scrollView.show();
    MirvoTextView &view = *host.textView();
    for (int i = 0; i < 30; ++i) {
        // The viewport is the Qt parent, so it owns the objects and deletes them.
        auto *object = new FloatingObjectView(QUuid::createUuid(), asTextEdit(view).viewport());
        // Three columns, each object 70 lower than the last: i = 4 sits at (130, 320), and the
        // last ends at y = 2130.
        object->setGeometry(20 + (i % 3) * 110, 40 + i * 70, 100, 60);
        object->show();
    }
    QScrollBar &bar = *scrollView.verticalScrollBar();
    // At least 1, since a bar with nothing to scroll has maximum 0 and the modulo below would
    // divide by zero.
    const int range = std::max(1, bar.maximum());
    int step = 0;
    for (auto _ : state) {
        bar.setValue(step % range);
        ++step;
    }
    state.counters["objects"] = 30;
}
BENCHMARK(BM_PinnedTitleScrollStep);

} // namespace
