/*
 * Checks how the footnote list keeps up with the text and with floating objects that name
 * footnotes: what drops out, what stays, in which order, and what is reported. The body and the
 * list passed to FootnoteEditor are matched while the note loads; later edits go through keys or
 * controller calls, followed by `settle()`. Marked footnotes come in text order, and those without
 * a marker follow. The load tests look at the markers and at `markerlessSinceLoad()` to see which
 * footnotes found a place.
 */
#include "FootnoteFixture.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "objects/hosting/slots/FloatingRecords.h"

namespace {

void deleteCharacter(FootnoteEditor &f, qsizetype at)
{
    // Backspace removes the character before the caret, so the caret goes one past the character
    // at `at`.
    f.editor.caret(at + 1);
    f.editor.key(Qt::Key_Backspace);
    f.settle();
}

// The id must have a marker at the time of the call, as the result is dereferenced unchecked.
// Edits shift markers, so ask again after an edit.
qsizetype markerPosition(const FootnoteEditor &f, const QUuid &id)
{
    return f.controller().findMarker(id)->position;
}

} // namespace

TEST(FootnoteUpkeepTest, DeletingTheOnlyMarkerDropsItsFootnoteUntilUndo)
{
    const QUuid a = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("see").marker(a).words(" here"),
                     {footnoteNamed(a, "the source")});
    deleteCharacter(f, markerPosition(f, a));
    EXPECT_TRUE(f.controller().footnotes().isEmpty());
    EXPECT_TRUE(f.stored.isEmpty());

    f.history().undo();
    f.settle();
    EXPECT_EQ(f.markerIDs(), QList<QUuid>{a});
    // This compares whole footnotes, not just ids. It works because `footnoteNamed()` gives the
    // same fixed date on both calls.
    EXPECT_EQ(f.stored, QList<InlineFootnote>{footnoteNamed(a, "the source")});
}

TEST(FootnoteUpkeepTest, AFootnoteAnObjectNamesOutlivesItsMarkerBehindTheMarkedOnes)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("x").marker(a).words(" y").marker(b),
                     {footnoteNamed(a), footnoteNamed(b)});
    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    // The code block names `a` as its footnote, so `a` still has a user when its marker goes.
    block.footnoteID = a;
    FloatingRecords<FloatingCodeBlock>::apply(f.editor.view()->floatingObjectHost(), {block}, {});
    deleteCharacter(f, markerPosition(f, a));
    // `b` is now the one footnote with a marker and comes first; `a`, held by the block alone,
    // moves from the front to the end.
    EXPECT_EQ(f.ids(), (QList<QUuid>{b, a}));
    EXPECT_EQ(idsOf(f.stored), (QList<QUuid>{b, a}));
}

TEST(FootnoteUpkeepTest, TypingThatMovesNoMarkerLeavesNoFootnoteStep)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("x").marker(a).words(" y").marker(b),
                     {footnoteNamed(a), footnoteNamed(b)});
    // Both insertions push markers to later offsets but leave their order as it was, and the order
    // is what the list depends on.
    f.editor.caret(0);
    f.editor.type(QStringLiteral("ab"));
    // Read after the first typing: the marker of `b` was at 4 on loading and is at 6 now. "cd"
    // goes directly in front of it.
    f.editor.caret(markerPosition(f, b));
    f.editor.type(QStringLiteral("cd"));
    f.settle();
    // The count runs from construction, so zero also means that loading the note reported nothing.
    EXPECT_EQ(f.reports, 0);
    EXPECT_EQ(f.ids(), (QList<QUuid>{a, b}));

}

TEST(FootnoteUpkeepTest, AReplacedFootnoteFlaggedUnplacedKeepsItsMarker)
{
    // A lost its marker once (so it is flagged) and has one again; B follows it.
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    // The flag on A must not make the load treat it as markerless; otherwise A's marker could be
    // bound to another footnote or lost.
    FootnoteEditor f(FootnoteBody().words("x").marker(a).words(" y").marker(b),
                     {footnoteNamed(a, "A", true), footnoteNamed(b, "B")});
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{a, b}));
    // Applying the unchanged value again repeats the matching on a note that is already loaded.
    f.editor.host->update(f.editor.value);
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{a, b})) << "every later application too";
    f.editor.caret(0);
    f.editor.type(QStringLiteral("z"));
    f.settle();
    EXPECT_EQ(f.ids(), (QList<QUuid>{a, b}));
    // The flag stays set although A has a marker, so it cannot be used to tell whether a footnote
    // is placed.
    EXPECT_EQ(f.controller().footnotes().first().isUnplaced, true);
}

TEST(FootnoteUpkeepTest, MarkersBindToTheListByPlaceAfterALoad)
{
    const QUuid old1 = QUuid::createUuid(), old2 = QUuid::createUuid(), a = QUuid::createUuid(),
                b = QUuid::createUuid(), c = QUuid::createUuid();
    // Two markers naming ids the list does not know, and a third footnote no marker takes.
    FootnoteEditor f(FootnoteBody().words("x").marker(old1).words(" y").marker(old2),
                     {footnoteNamed(a), footnoteNamed(b), footnoteNamed(c)});
    // The first marker takes the first footnote and the second takes the second, so `old1` becomes
    // `a` and `old2` becomes `b`, and `c` is left over.
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{a, b}));
    EXPECT_EQ(f.controller().markerlessSinceLoad(), QSet<QUuid>{c});
    EXPECT_EQ(f.history().stepCount(), 0) << "binding is no edit";
}

TEST(FootnoteUpkeepTest, FootnotesThatLostTheirMarkersTakeThePlaceholders)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("x").placeholder().words(" y").placeholder(),
                     {footnoteNamed(a), footnoteNamed(b)});
    // Two placeholders meet two footnotes, so the counts agree and they pair up in order.
    EXPECT_EQ(f.markerIDs(), (QList<QUuid>{a, b}));
    EXPECT_TRUE(f.controller().markerlessSinceLoad().isEmpty());

    // One placeholder for two footnotes: none is used, both are kept as unplaced.
    FootnoteEditor g(FootnoteBody().words("x").placeholder(), {footnoteNamed(a), footnoteNamed(b)});
    EXPECT_TRUE(g.markerIDs().isEmpty());
    EXPECT_EQ(g.controller().markerlessSinceLoad(), (QSet<QUuid>{a, b}));
    // An ordinary edit makes the controller bring the list up to date; that is when the unplaced
    // flag reaches `stored`.
    g.editor.caret(0);
    g.editor.type(QStringLiteral("z"));
    g.settle();
    EXPECT_EQ(g.ids(), (QList<QUuid>{a, b}));
    // The footnote was loaded with no flag at all, so the true value was set by the controller.
    EXPECT_EQ(g.stored.first().isUnplaced, true);
}

TEST(FootnoteUpkeepTest, WhenChecklistsLostMarkersTooNeitherTakesThePlaceholders)
{
    const QUuid a = QUuid::createUuid();
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(QStringLiteral("milk"))};
    // One placeholder, one checklist and one footnote without their markers.
    FootnoteEditor f(FootnoteBody().words("x").placeholder(), {footnoteNamed(a)},
                     [&checklist](RichTextEditor &value) { value.inlineChecklists = {checklist}; });
    EXPECT_TRUE(f.markerIDs().isEmpty());
    EXPECT_EQ(f.controller().markerlessSinceLoad(), QSet<QUuid>{a});
    EXPECT_EQ(f.editor.view()->inlineChecklistHost().checklistController().markerlessSinceLoad(),
              QSet<QUuid>{checklist.id});
}

TEST(FootnoteUpkeepTest, DeletingAFootnoteTakesItsFirstMarkerInOneStep)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    FootnoteEditor f(FootnoteBody().words("x").marker(a).words(" y").marker(b),
                     {footnoteNamed(a), footnoteNamed(b)});
    const QString before = f.editor.text();
    // Text and list change together here, so the single undo below must restore both the marker
    // and the footnote at its old place in front of `b`.
    f.controller().deleteFootnote(a);
    f.settle();
    EXPECT_EQ(f.markerIDs(), QList<QUuid>{b});
    EXPECT_EQ(f.ids(), QList<QUuid>{b});
    EXPECT_EQ(f.history().undoActionName(), QString());
    f.history().undo();
    f.settle();
    EXPECT_EQ(f.editor.text(), before);
    EXPECT_EQ(f.ids(), (QList<QUuid>{a, b}));

    // An id nothing carries changes nothing.
    const int steps = f.history().stepCount();
    // The step count is read again after the undo above, so it measures this call alone.
    f.controller().deleteFootnote(QUuid::createUuid());
    EXPECT_EQ(f.history().stepCount(), steps);
}

TEST(FootnoteUpkeepTest, DeletingAnObjectsFootnoteDetachesItAsRemoveFootnote)
{
    const QUuid a = QUuid::createUuid();
    // The body has no marker for `a`; the code block created below is what holds this footnote.
    FootnoteEditor f(FootnoteBody().words("x"), {footnoteNamed(a, "on the block")});
    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    block.footnoteID = a;
    using Blocks = FloatingRecords<FloatingCodeBlock>;
    FloatingObjectHost &host = f.editor.view()->floatingObjectHost();
    Blocks::apply(host, {block}, {});
    // Ends the step in which the block was applied, so that the later undo takes back the removal
    // and not the block.
    f.settle();
    f.controller().deleteFootnote(a);
    f.settle();
    EXPECT_TRUE(f.controller().footnotes().isEmpty());
    // The block itself stays in the note and loses just its reference to the footnote.
    EXPECT_FALSE(Blocks::of(host).first().footnoteID);
    EXPECT_EQ(f.history().undoActionName(), QStringLiteral("Remove Footnote"));
    f.history().undo();
    // The reference and the footnote return in the same undo; restoring one alone would leave the
    // block naming a footnote that is not in the list.
    EXPECT_EQ(Blocks::of(host).first().footnoteID, a);
    EXPECT_EQ(f.ids(), QList<QUuid>{a});
}

TEST(FootnoteUpkeepTest, TextsAreCappedAndAdoptedOnlyWhenSomethingNamesThem)
{
    const QUuid a = QUuid::createUuid(), stray = QUuid::createUuid();
    // The list is empty while the marker names `a`, so there is no footnote to bind it to and the
    // marker keeps its id.
    FootnoteEditor f(FootnoteBody().words("x").marker(a));
    // The list does not hold A yet: its marker makes it adoptable.
    f.controller().setFootnoteText(a, QString(1001, u'w'));
    ASSERT_EQ(f.ids(), QList<QUuid>{a});
    EXPECT_EQ(f.controller().footnoteText(a)->size(), 1000);
    // No marker and no object names `stray`, so setting its text must not create a footnote.
    f.controller().setFootnoteText(stray, QStringLiteral("dropped"));
    EXPECT_EQ(f.ids(), QList<QUuid>{a});

    // The reports and the step of the first change must be through before the counters are read,
    // or they would be charged to the next call.
    f.settle();
    const int reports = f.reports;
    const int steps = f.history().stepCount();
    // These 1000 characters equal the text as it was cut, so the call is compared with what is
    // stored and changes nothing.
    f.controller().setFootnoteText(a, QString(1000, u'w'));
    f.settle();
    EXPECT_EQ(f.reports, reports) << "an unchanged text is no change";
    EXPECT_EQ(f.history().stepCount(), steps);
}
