/*
 * Tests the source through which footnote balloons read and change a text view's footnotes, and
 * the shared presenter that shows them. Commits carry the number of the balloon's opening, which
 * decides whether they join the previous undo step. The first tests call the source directly and
 * follow text, numbering and history. The later ones check the anchor on the screen and drive real
 * clicks and typing through the presenter. The presenter is one shared object, so each test that
 * opens a balloon also sees it closed.
 */
#include "FootnoteFixture.h"
#include "NoteHistoryDriver.h"
#include "editor/footnotes/FootnoteBalloonSource.h"
#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

constexpr quint64 noOpening = FootnoteBalloonSource::noOpening;

// Adds the view's balloon source to the fixture; the source works on the same controller and
// history that the inherited methods read.
struct SourceEditor : FootnoteEditor
{
    using FootnoteEditor::FootnoteEditor;
    FootnoteBalloonSource &source() const { return editor.view()->footnoteSource(); }
    // A commit followed by the turn of the loop that closes its step.
    void commit(const QUuid &id, const QString &text, quint64 opening)
    {
        source().setFootnoteText(id, text, opening);
        // Settling after each commit matters: it ends the open undo step, so commits that still
        // share one were joined by their opening number and not by arriving together.
        settle();
    }
};

TEST(TextViewFootnoteSourceTest, CommitsOfOneOpeningAreOneStepOfTheNote)
{
    const QUuid a = QUuid::createUuid();
    SourceEditor f(FootnoteBody().words("Paris").marker(a), {footnoteNamed(a)});
    const NoteHistoryDriver history = f.history();
    const int steps = history.stepCount();

    f.commit(a, "cap", 7);
    f.commit(a, "capital", 7);
    f.commit(a, "capital of France", 7);
    // The three commits under opening 7 add one step between them, and `stored` holds the last
    // text.
    EXPECT_EQ(history.stepCount(), steps + 1);
    EXPECT_EQ(f.stored.first().text, QStringLiteral("capital of France"));

    f.commit(a, "capital of France!", 8);
    EXPECT_EQ(history.stepCount(), steps + 2) << "another opening is another step";

    // The first undo takes back the "!" of opening 8. The second takes back opening 7 as a whole,
    // so "cap" and "capital" do not appear on the way.
    history.undo();
    EXPECT_EQ(f.source().footnoteText(a), QStringLiteral("capital of France"));
    history.undo();
    EXPECT_EQ(f.source().footnoteText(a), QString());
    history.redo();
    EXPECT_EQ(f.source().footnoteText(a), QStringLiteral("capital of France"));
}

TEST(TextViewFootnoteSourceTest, AStepBetweenCommitsOrNoOpeningKeepsThemApart)
{
    const QUuid a = QUuid::createUuid();
    SourceEditor f(FootnoteBody().words("Paris").marker(a), {footnoteNamed(a)});
    const NoteHistoryDriver history = f.history();
    const int steps = history.stepCount();

    // Three steps arise: the commit, the typed "x" and the second commit. Opening 3 is the same
    // both times, but its step is no longer the latest one.
    f.commit(a, "one", 3);
    f.editor.caret(0);
    f.editor.type(QStringLiteral("x"));
    f.settle();
    f.commit(a, "one two", 3);
    EXPECT_EQ(history.stepCount(), steps + 3) << "typing in the note ends the opening's step";
    // Undo takes back the second commit alone, so the text returns to "one" while the "x" typed
    // before it stays.
    history.undo();
    EXPECT_EQ(f.source().footnoteText(a), QStringLiteral("one"));
    EXPECT_EQ(f.editor.text().left(1), QStringLiteral("x"));

    f.commit(a, "alone", noOpening);
    f.commit(a, "alone too", noOpening);
    // The text is already "alone too", so this commit under opening 9 changes nothing and leaves
    // no step.
    f.commit(a, "alone too", 9);
    f.editor.caret(0);
    f.editor.type(QStringLiteral("y"));
    f.settle();
    f.commit(a, "after", 9);
    history.undo();
    EXPECT_EQ(f.source().footnoteText(a), QStringLiteral("alone too"));
    EXPECT_EQ(f.editor.text().left(2), QStringLiteral("yx"))
        << "an unchanged commit made no step for the opening to join";
    // These undos take back first the typed "y" and then the second commit without an opening. The
    // first such commit must remain, which shows that the two were not joined.
    history.undo();
    history.undo();
    EXPECT_EQ(f.source().footnoteText(a), QStringLiteral("alone"))
        << "commits of no opening are steps of their own";
}

TEST(TextViewFootnoteSourceTest, NumbersFootnotesAndDeletesOneWithItsMarker)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    SourceEditor f(FootnoteBody().words("one").marker(a).words(" two").marker(b),
                   {footnoteNamed(a, "A"), footnoteNamed(b, "B")});
    // Numbers start at 1 in list order, and 0 stands for an id that is not in the list.
    EXPECT_EQ(f.source().footnoteNumber(a), 1);
    EXPECT_EQ(f.source().footnoteNumber(b), 2);
    EXPECT_EQ(f.source().footnoteNumber(QUuid::createUuid()), 0);

    f.source().deleteFootnote(a);
    f.settle();
    EXPECT_EQ(f.ids(), QList<QUuid>{b});
    EXPECT_EQ(f.markerIDs(), QList<QUuid>{b});
    // Numbers follow the current list, so `b` moves from 2 to 1 as soon as `a` is gone.
    EXPECT_EQ(f.source().footnoteNumber(b), 1);
    f.history().undo();
    f.settle();
    EXPECT_EQ(f.ids(), (QList<QUuid>{a, b}));
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{a, b}));

    const std::optional<QUuid> made = f.source().createFootnote();
    ASSERT_TRUE(made);
    // The new footnote has no marker in the text and is counted behind the two marked ones.
    EXPECT_EQ(f.source().footnoteNumber(*made), 3);
    f.source().removeFootnote(*made);
    // The result is an empty optional here, which differs from a footnote whose text is empty.
    EXPECT_FALSE(f.source().footnoteText(*made));
}

TEST(TextViewFootnoteSourceTest, TheAnchorIsTheMarkerOnTheScreenWhileItsWindowShows)
{
    const QUuid a = QUuid::createUuid();
    SourceEditor f(FootnoteBody().words("Paris").marker(a), {footnoteNamed(a)});
    MirvoTextView &view = *f.editor.view();
    const QRectF box = *view.inlineItems().inlineItemBox(f.controller().findMarker(a)->position);
    // The box is in viewport coordinates. It is moved to the screen's and then converted by
    // ScreenSpace, the form in which the source reports an anchor.
    const QRectF global(view.viewport()->mapToGlobal(box.topLeft()), box.size());
    EXPECT_EQ(f.source().anchorRect(a), ScreenSpace::fromQt(global));
    EXPECT_EQ(f.source().hostWindow(), view.window());
    EXPECT_FALSE(f.source().anchorRect(QUuid::createUuid())) << "no marker and no object";

    // Hiding the window leaves the view and its marker in place; only the window to open a balloon
    // over is withdrawn.
    f.editor.window.hide();
    EXPECT_FALSE(f.source().hostWindow()) << "a view in no shown window opens no balloon";
}

TEST(TextViewFootnoteSourceTest, APressOnTheMarkerOpensItsBalloonAndASecondClosesIt)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    SourceEditor f(FootnoteBody().words("Paris").marker(a).words(" Rome").marker(b),
                   {footnoteNamed(a, "capital"), footnoteNamed(b)});
    MirvoTextView &view = *f.editor.view();
    FootnotePopoverPresenter &presenter = FootnotePopoverPresenter::shared();
    // The position is looked up for each click, so the point follows the marker's current layout.
    const auto markerPoint = [&](const QUuid &id) {
        return view.inlineItems()
            .inlineItemBox(f.controller().findMarker(id)->position)
            ->center()
            .toPoint();
    };

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, markerPoint(a));
    ASSERT_TRUE(presenter.isShowing(a));
    // The balloon opens with the footnote's text already in its editor.
    EXPECT_EQ(presenter.content()->editor().toPlainText(), QStringLiteral("capital"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, markerPoint(a));
    EXPECT_FALSE(presenter.isShowing(a));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, markerPoint(b));
    ASSERT_TRUE(presenter.isShowing(b));
    // The typed "city" is still pending in the balloon when the footnote is deleted. A commit made
    // on closing must not bring `b` back, which the two lists at the end confirm.
    QTest::keyClicks(&presenter.content()->editor(), QStringLiteral("city"));
    f.source().deleteFootnote(b);
    EXPECT_FALSE(presenter.isShowing(b)) << "deleting the footnote closes its balloon first";
    f.settle();
    EXPECT_EQ(f.ids(), QList<QUuid>{a});
    EXPECT_EQ(f.markerIDs(), QList<QUuid>{a});
}

TEST(TextViewFootnoteSourceTest, ClosingTheViewCommitsItsOpenBalloon)
{
    const QUuid a = QUuid::createUuid();
    QList<InlineFootnote> stored;
    {
        SourceEditor f(FootnoteBody().words("Paris").marker(a), {footnoteNamed(a)});
        FootnotePopoverPresenter &presenter = FootnotePopoverPresenter::shared();
        presenter.present(a, f.source());
        ASSERT_TRUE(presenter.isShowing(a));
        QTest::keyClicks(&presenter.content()->editor(), QStringLiteral("capital"));
        // Dropping the host ends the view while "capital" has just been typed into the balloon. No
        // `settle()` follows, so the text must reach `stored` during the teardown itself.
        f.editor.host.reset();
        EXPECT_FALSE(presenter.isShowing(a));
        // Copied out because the editor and its own list are destroyed at the end of this block.
        stored = f.stored;
    }
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().text, QStringLiteral("capital"));
}

} // namespace
