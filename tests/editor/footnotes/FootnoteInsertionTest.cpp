/*
 * Inserts footnotes through the controller and through the text menu, then checks that text,
 * caret, markers, footnote list and undo history agree. Where a whole note is needed, a
 * FootnoteEditor loads the body and list. A test acts on its controller and reads `ids()` and
 * `markerIDs()` directly, but calls `settle()` before it reads `stored`, because reports arrive
 * through the scheduler. The character limit test works on a bare text view instead and attaches
 * its own `onChange` counter.
 */
#include "FootnoteFixture.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/reach/TextViewFootnotes.h"
#include "editor/textview/reach/TextViewInlineItems.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/jots/JotLayout.h"

#include <QtWidgets/QTextEdit>

namespace {

// A marker takes up exactly one character of the text, so expected strings and offsets can be
// built with this one-character string.
const QString marker(QChar::ObjectReplacementCharacter);

} // namespace

TEST(FootnoteInsertionTest, TheMarkerGoesAfterASpaceOnlyWhenItFollowsText)
{
    const struct
    {
        const char *name;
        QString before;
        QString after;
    } cases[] = {
        {"at the start", QString(), marker},
        {"after a space", QStringLiteral("a "), QStringLiteral("a ") + marker},
        {"after a tab", QStringLiteral("a\t"), QStringLiteral("a\t") + marker},
        {"after a line break", QStringLiteral("a\n"), QStringLiteral("a\n") + marker},
        {"after a letter", QStringLiteral("a"), QStringLiteral("a ") + marker},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case keeps the undo history and the list free of the footnote made
        // in the case before.
        FootnoteEditor f(FootnoteBody().words(c.before));
        f.editor.caret(c.before.size());
        const std::optional<QUuid> made = f.controller().insertFootnoteAtSelection();
        ASSERT_TRUE(made);
        EXPECT_EQ(f.editor.text(), c.after);
        // For "a" the result is the letter, a space and the marker, three characters, so the caret
        // must be at 3 with nothing selected.
        EXPECT_EQ(selectedRange(*f.editor.view()), (TextRange{c.after.size(), 0}))
            << "the caret ends after the marker";
        EXPECT_EQ(f.markerIDs(), QList<QUuid>{*made});
        EXPECT_EQ(f.ids(), QList<QUuid>{*made});
        // The list and the markers are already right above; `stored` follows once the undo step
        // has ended and the due reports have run.
        f.settle();
        EXPECT_EQ(idsOf(f.stored), QList<QUuid>{*made}) << "the new footnote reaches the note";
        EXPECT_EQ(f.history().undoActionName(), QStringLiteral("Insert Footnote"));
    }
}

TEST(FootnoteInsertionTest, ReplacingTwoMarkersDropsTheirFootnotesAndOneUndoBringsThemBack)
{
    const QUuid z = QUuid::createUuid(), a = QUuid::createUuid(), b = QUuid::createUuid(),
                c = QUuid::createUuid();
    // The footnote `c` is in the list but has no marker in the body, so it counts as markerless
    // from the load on and must survive the edit.
    FootnoteEditor f(FootnoteBody().words("z").marker(z).words(" one ").marker(a).words(" two ")
                         .marker(b).words(" three"),
                     {footnoteNamed(z), footnoteNamed(a, "A"), footnoteNamed(b, "B"),
                      footnoteNamed(c, "lost before the load")});
    const QString before = f.editor.text();
    // With one character per marker, "one" starts at 3 and "three" at 15. The range {3, 12} thus
    // covers the markers of `a` and `b` at 7 and 13 and leaves that of `z` at 1 alone.
    const qsizetype from = before.indexOf(u"one");
    const qsizetype to = before.indexOf(u"three");
    setSelectedRange(*f.editor.view(), TextRange{from, to - from});
    const std::optional<QUuid> made = f.controller().insertFootnoteAtSelection();
    ASSERT_TRUE(made);
    f.settle();
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{z, *made}));
    EXPECT_EQ(f.ids().mid(0, 2), (QList<QUuid>{z, *made})) << "the new one takes A's place";
    EXPECT_FALSE(f.ids().contains(a));
    EXPECT_FALSE(f.ids().contains(b));
    // What remains is `z`, the new footnote and the markerless `c`.
    ASSERT_EQ(f.ids().size(), 3);
    EXPECT_EQ(f.controller().footnotes().last().isUnplaced, true)
        << "a footnote without a marker since the load stays, unplaced, at the end";

    f.history().undo();
    f.settle();
    EXPECT_EQ(f.editor.text(), before);
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{z, a, b}));
    // The undo has to restore the footnote's text along with the marker; a marker alone would come
    // back with an empty note.
    EXPECT_EQ(f.controller().footnoteText(a), QStringLiteral("A"));
    EXPECT_FALSE(f.ids().contains(*made));
    EXPECT_EQ(idsOf(f.stored), f.ids());
}

TEST(FootnoteInsertionTest, AtTheCharacterLimitNothingChanges)
{
    TextViewFixture f;
    // The text is filled to the limit exactly, so even a single added character would be too many.
    textEditOf(*f.view).setPlainText(QString(JotLayout::noteCharacterLimit, u'a'));
    f.caret(10);
    FootnoteController &footnotes = footnoteController(*f.view);
    int reports = 0;
    footnotes.onChange = [&reports](const auto &) { ++reports; };
    // Closing the open step first makes the count a fixed base; otherwise the fill and a wrong
    // insertion could share a step and go unnoticed.
    endUndoStep();
    const int steps = noteHistory(*f.view).stepCount();
    EXPECT_FALSE(footnotes.insertFootnoteAtSelection());
    endUndoStep();
    // A report that was merely scheduled would be missed without this run, and the zero below
    // would prove nothing.
    f.scheduler.runDue();
    EXPECT_EQ(textLength(*f.view), JotLayout::noteCharacterLimit);
    EXPECT_TRUE(footnotes.footnotes().isEmpty());
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps);
    EXPECT_EQ(reports, 0);
}

TEST(FootnoteInsertionTest, TheTextMenuAddsAFootnoteAtTheSelectionsEnd)
{
    FootnoteEditor f(FootnoteBody().words("Paris is big"));
    // Offsets 0 to 5 are "Paris". The menu adds behind the selection and keeps its text, whereas
    // `insertFootnoteAtSelection()` replaces what is selected.
    setSelectedRange(*f.editor.view(), TextRange{0, 5});
    QMenu menu;
    inlineItems(*f.editor.view()).insertInlineItemMenuItems(menu);
    QAction *add = menuItem(menu, QStringLiteral("Add Footnote"));
    ASSERT_TRUE(add);
    add->trigger();
    f.settle();
    // The marker follows the letter "s", so a space is put before it; the space after it is the
    // one the text already had.
    EXPECT_EQ(f.editor.text(), QStringLiteral("Paris ") + marker + QStringLiteral(" is big"));
    EXPECT_EQ(f.stored.size(), 1);
}
