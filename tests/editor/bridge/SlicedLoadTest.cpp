/*
 * Loads a note too long to enter the text view at once and checks what holds between its first
 * slice and its last. Creating the fixture puts in the first slice, and the rest waits for the
 * fixture's scheduler, so each test decides when the load goes on. Until it ends the view is
 * read-only and nothing is delivered, because saving a half-loaded text would cut the stored note
 * short.
 */
#include "EditorTestSupport.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <gtest/gtest.h>

namespace {

using Coordinator = RichTextEditor::Coordinator;

// Lines of 64 characters past the sliced-load length, bold across the end of the first slice.
AttributedText longText()
{
    QString text;
    // Going two slice lengths beyond the sliced-load length leaves work for the scheduler after
    // the first slice. The zero-padded number keeps the lines equally long.
    for (int line = 0; text.size() < Coordinator::slicedLoadLength + 2 * Coordinator::sliceLength;
         ++line)
        text += QStringLiteral("Line %1 of a long note: milk, eggs and the things to do\n")
                    .arg(line, 6, 10, QLatin1Char('0'));
    AttributedText attributed(text);
    // The run straddles the planned end of the first slice, so its format has to survive being
    // loaded in two parts.
    attributed.setAttribute(TextAttribute::FontWeight, qint64(QFont::Bold),
                            Coordinator::firstSliceLength - 1'000, 2'000);
    return attributed;
}

// Returns a function that puts the rich form of the text into an editor value. It captures a copy,
// so it stays usable after the caller's text is gone.
std::function<void(RichTextEditor &)> storedAs(const AttributedText &text)
{
    return [text](RichTextEditor &value) {
        value.richTextDataV2 = StoredRichText::richTextDataV2(text);
    };
}

// Of a character inside a line: a paragraph end shows its block's format.
bool isBold(const EditorFixture &f, qsizetype index)
{
    // A newline means that the index was badly chosen, not that the format is wrong. The check
    // reports this without stopping the test.
    EXPECT_NE(f.text().at(index), QLatin1Char('\n')) << index;
    return f.formatAt(index).fontWeight() == QFont::Bold;
}

} // namespace

TEST(SlicedLoadTest, ALongTextEntersTheViewInSlicesAndEndsAsStored)
{
    const AttributedText stored = longText();
    EditorFixture f(stored.text(), storedAs(stored), false);
    ASSERT_TRUE(f.host->coordinator()->isLoadingText());
    EXPECT_TRUE(f.view()->isReadOnly());
    const qsizetype first = f.view()->textLength();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, stored.length());
    EXPECT_EQ(f.text(), stored.text().first(first));

    // One call carries all the remaining slices to the end.
    f.scheduler.runDue();
    EXPECT_FALSE(f.host->coordinator()->isLoadingText());
    EXPECT_FALSE(f.view()->isReadOnly());
    EXPECT_EQ(f.text(), stored.text());
    // Bold on both sides of where the first slice ended, and not past its run.
    ASSERT_LT(first, Coordinator::firstSliceLength + 500);
    // The first slice may run a little over its planned length, but by less than 500 characters,
    // so these two positions lie on either side of the real cut.
    for (const qsizetype index : {Coordinator::firstSliceLength - 1'000,
                                  Coordinator::firstSliceLength + 500})
        EXPECT_TRUE(isBold(f, index)) << index;
    // The run starts 1,000 before the planned cut and is 2,000 long, so its last bold character is
    // at firstSliceLength + 999.
    EXPECT_FALSE(isBold(f, Coordinator::firstSliceLength + 1'001));
    // The caret ends up behind the last character, which is why the Backspace below removes
    // exactly that one.
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{stored.length(), 0}));
    // The same wait brings the delivery after the Backspace below, so an empty list here means
    // that none was pending.
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.deliveries.isEmpty()) << "loading is not editing";

    // Once in, the text is the user's to edit again.
    f.key(Qt::Key_Backspace);
    f.scheduler.advanceSeconds(1);
    ASSERT_EQ(f.deliveries.size(), 1);
    EXPECT_EQ(f.deliveries[0].text, stored.text().chopped(1));
}

TEST(SlicedLoadTest, AnInterruptedLoadWritesNothingOverTheStoredText)
{
    const AttributedText stored = longText();
    const QList<std::pair<const char *, std::function<void(EditorFixture &)>>> interruptions{
        {"quitting flushes the editor",
         [](EditorFixture &f) {
             // With the load half done there is nothing of the user's to write, and the flush
             // still has to report success.
             EXPECT_TRUE(f.host->coordinator()->flushNow());
         }},
        {"the window closes",
         [](EditorFixture &f) {
             delete f.host->scrollView();
         }},
        {"the editor is taken down",
         [](EditorFixture &f) {
             f.host.reset();
         }},
        {"a quit stops the load, then flushes the editor",
         [](EditorFixture &f) {
             const QString loaded = f.text();
             // Stopping ends the slices but not the loading state. The view holds only part of the
             // note, so it must stay read-only and the flush after it must not deliver that part.
             f.host->coordinator()->stopLoadingSlices();
             f.scheduler.runDue();
             EXPECT_EQ(f.text(), loaded) << "no slice came after the stop";
             EXPECT_TRUE(f.host->coordinator()->isLoadingText());
             EXPECT_TRUE(f.view()->isReadOnly());
             EXPECT_TRUE(f.host->coordinator()->flushNow());
         }},
    };
    for (const auto &[name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        EditorFixture f(stored.text(), storedAs(stored), false);
        const qsizetype first = f.view()->textLength();
        // Had the keys been taken, five characters typed and one removed would leave the text four
        // longer, so comparing lengths is enough.
        f.type(QStringLiteral("typed"));
        f.key(Qt::Key_Backspace);
        EXPECT_EQ(f.view()->textLength(), first) << "the half-loaded view takes no edit";
        interrupt(f);
        // Some interruptions destroy the view, so the checks from here on read only the fixture's
        // own records. The wait gives a late delivery the chance to show up.
        f.scheduler.advanceSeconds(1);
        EXPECT_TRUE(f.deliveries.isEmpty());
        EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
    }
}

TEST(SlicedLoadTest, NewContentArrivingMidLoadTakesOverAndTheSameChangesNothing)
{
    const AttributedText stored = longText();
    EditorFixture f(stored.text(), storedAs(stored), false);
    const qsizetype first = f.view()->textLength();
    // The store publishing another field of the note hands the same content again.
    f.host->update(f.value);
    EXPECT_EQ(f.view()->textLength(), first) << "the same text was not started again";
    EXPECT_TRUE(f.host->coordinator()->isLoadingText());

    // The rich data still holds the long note, so it has to be cleared along with the change of
    // text.
    f.value.text = QStringLiteral("short now");
    f.value.richTextDataV2.reset();
    f.host->update(f.value);
    EXPECT_FALSE(f.host->coordinator()->isLoadingText());
    EXPECT_FALSE(f.view()->isReadOnly());
    // Any slice left over from the long note would arrive during this wait and spoil the short
    // text.
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.text(), QStringLiteral("short now"));
    EXPECT_TRUE(f.deliveries.isEmpty());
}
