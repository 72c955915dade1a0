/*
 * Checks how a keyword or search text is found in a note, selected and scrolled to, and when the
 * reveal must leave the selection alone. The notes come from one builder that places a keyword
 * pill below forty lines and blacked-out text after it, so that scrolling and redaction can both
 * be observed. A reveal is either called directly or passed to the window manager as a completion,
 * which runs on a later turn of the scheduler. The result is read from the view's selection and
 * scroll position.
 */
#include "WindowsFixture.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "windows/keywords/KeywordReveal.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// The same ID goes into the pill's attribute and into the reveal call, which is how the two are
// matched.
const QUuid revealKeywordID = QUuid::fromString(u"6F1C2D8E-0A57-4B8B-9E51-3A0C8F7D2B11");

// Forty filler lines, then "Plans" as the keyword pill, then "secret plans" with "plans"
// blacked out.
NoteRecord revealNote(const NoteRecord &base)
{
    QString filler;
    for (int i = 0; i < 40; ++i)
        filler += QStringLiteral("line %1\n").arg(i);
    AttributedText text(filler);
    TextAttributes keyword;
    // The attribute holds the ID as upper-case text without braces, while the reveal is given a
    // QUuid.
    keyword.set(TextAttribute::Keyword, revealKeywordID.toString(QUuid::WithoutBraces).toUpper());
    text.append(u"Plans", keyword);
    // Empty attributes end the pill here, so its range is exactly the five letters of "Plans".
    text.append(u"\nsecret ", {});
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    text.append(u"plans", blackout);
    NoteRecord record = base;
    // Plain and rich text come from the same attributed text, so positions found in one are valid
    // in the other.
    record.text = text.text();
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    return record;
}

} // namespace

class NoteRevealTest : public WindowsFixture
{
protected:
    MirvoTextView *revealTextView(const QUuid &noteID) const
    {
        return textViewOf(desktop->window(noteID));
    }
};

TEST_F(NoteRevealTest, OpeningRunsTheRevealOnceTheNoteIsShown)
{
    const NoteRecord closed = revealNote(note(QString(), {100, 200, 330, 300}, false));
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    // The search is case-sensitive, so it finds the pill and not the blacked-out "plans" after it.
    const qsizetype pill = closed.text.indexOf(u"Plans");

    // The reveal is handed over as a completion. The note opens at once, but the checks before
    // runDue must still see no selection and no scrolling.
    windows.manager().openNoteRestoringStack(closed.id, true, false, [&] {
        windows.room<KeywordReveal>().revealKeywordInNote(closed.id, revealKeywordID, QString());
    });
    MirvoTextView *view = revealTextView(closed.id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(stored(closed.id).isOpen);
    EXPECT_EQ(selectedRange(*view).length, 0) << "not before the next turn";
    QScrollArea *area = enclosingScrollArea(*view);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    // Runs the waiting completion. The pill lies below forty lines in a window 300 high, so
    // reaching it has to move the scroll bar.
    scheduler.runDue();
    EXPECT_EQ(selectedRange(*view), (TextRange{pill, 5}));
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "scrolled to the pill";
}

TEST_F(NoteRevealTest, TheSearchTextIsFoundInAnyCaseUnlessItIsRedacted)
{
    const NoteRecord open = revealNote(note(QString(), {100, 200, 330, 300}));
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    MirvoTextView *view = revealTextView(open.id);
    ASSERT_NE(view, nullptr);
    // An empty selection at a place that no case selects, so an unwanted change would show.
    const TextRange untouched{3, 0};

    struct Case
    {
        std::optional<QUuid> keyword;
        QString search;
        std::optional<TextRange> selected; // none: the selection stays
    };
    const QList<Case> cases{
        {std::nullopt, QStringLiteral("LINE 7"), TextRange{open.text.indexOf(u"line 7"), 6}},
        {std::nullopt, QStringLiteral("secret plans"), std::nullopt},
        {std::nullopt, QStringLiteral("nowhere"), std::nullopt},
        {std::nullopt, QString(), std::nullopt},
        {QUuid::createUuid(), QStringLiteral("line 7"), std::nullopt},
    };
    for (const Case &c : cases) {
        // Reset for each case, so that a selection made by the one before can't pass for a result.
        setSelectedRange(*view, untouched);
        windows.room<KeywordReveal>().revealKeywordInNote(open.id, c.keyword, c.search);
        EXPECT_EQ(selectedRange(*view), c.selected.value_or(untouched)) << c.search.toStdString();
    }
}

TEST_F(NoteRevealTest, AKeywordInBlackedOutTextSelectsNothing)
{
    NoteRecord open = revealNote(note(QString(), {100, 200, 330, 300}));
    // The pill's first two letters are blacked out by a black background.
    AttributedText text =
        *StoredRichText::attributedTextFromStoredRichText(open.richTextDataV2, std::nullopt);
    // Only 2 of the 5 letters are covered, and that is enough to refuse the whole keyword. The
    // characters don't change, so the plain text needs no update.
    text.setAttribute(TextAttribute::BackgroundColor, Rgb::fromBytes(0, 0, 0),
                      open.text.indexOf(u"Plans"), 2);
    open.richTextDataV2 = StoredRichText::richTextDataV2(text);
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    MirvoTextView *view = revealTextView(open.id);
    ASSERT_NE(view, nullptr);
    setSelectedRange(*view, {0, 0});
    windows.room<KeywordReveal>().revealKeywordInNote(open.id, revealKeywordID, QString());
    EXPECT_EQ(selectedRange(*view), (TextRange{0, 0}));
}

TEST_F(NoteRevealTest, LockedMissingAndScrollGuardedNotes)
{
    const NoteRecord open = revealNote(note(QString(), {100, 200, 330, 300}));
    NoteRecord locked = revealNote(note(QString(), {500, 200, 330, 300}));
    locked.isLocked = true;
    seedNotes({open, locked});
    TestDesktop &windows = startDesktop();

    windows.room<KeywordReveal>().revealKeywordInNote(locked.id, revealKeywordID, QString());
    windows.room<KeywordReveal>().revealKeywordInNote(QUuid::createUuid(), revealKeywordID,
                                                      QString());
    bool completed = false;
    windows.manager().openNoteRestoringStack(QUuid::createUuid(), true, false,
                                             [&] { completed = true; });
    // The completion runs even though no note has this ID, so it must cope with a note that isn't
    // there.
    scheduler.runDue();
    EXPECT_TRUE(completed) << "the caller's reveal finds no note and does nothing";

    // While the view holds programmatic scrolling off, the range is selected where it is.
    MirvoTextView *view = revealTextView(open.id);
    ASSERT_NE(view, nullptr);
    // The deadline is set on the view's own uptime clock, one second ahead, so it is still in
    // force when the reveal runs. The selection must change while the scroll bar stays at 0.
    TextScrollGuard::of(*view).setSuppressScrollToVisibleUntil(systemUptime(*view) + 1);
    windows.room<KeywordReveal>().revealKeywordInNote(open.id, revealKeywordID, QString());
    EXPECT_EQ(selectedRange(*view), (TextRange{open.text.indexOf(u"Plans"), 5}));
    EXPECT_EQ(enclosingScrollArea(*view)->verticalScrollBar()->value(), 0);
}
