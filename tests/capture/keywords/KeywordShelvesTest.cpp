/*
 * Checks the shelves that show a keyword's notes as tiles, and the pane that stacks them. The
 * helpers build an index of made-up notes, turn it into a shelf and read the tiles back; the tests
 * then page, open context menus and scroll as a user would. Paging replaces the set of tiles, so
 * tiles() and moreTile() are asked again after each click.
 */
#include "capture/keywords/KeywordNoteSquircle.h"
#include "capture/keywords/KeywordShelfView.h"
#include "capture/keywords/KeywordShelvesPane.h"
#include "model/values/Identifier.h"
#include "model/values/Rgb.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

KeywordIndex::NoteSummary summary(const QString &title)
{
    KeywordIndex::NoteSummary note;
    note.id = Identifier::make();
    note.title = title;
    return note;
}

// A keyword whose first `anchors` notes carry its pill and the rest mention it.
KeywordIndex indexWith(const QString &term, qsizetype notes, qsizetype anchors = 1)
{
    // Each note gets a new id, listed once under the keyword and once in the summaries. A shelf
    // needs both: the keyword gives order and count, the summary gives the tile.
    KeywordIndex index;
    KeywordIndex::Keyword keyword;
    keyword.term = term;
    keyword.id = KeywordIndex::keywordID(term);
    for (qsizetype i = 0; i < notes; ++i) {
        const KeywordIndex::NoteSummary note = summary(u"Note %1"_s.arg(i));
        (i < anchors ? keyword.anchorNoteIDs : keyword.mentionNoteIDs).append(note.id);
        index.notes.append(note);
    }
    // With no anchors, value(0) gives a null id where at(0) would read past the end.
    keyword.definitionNoteID = keyword.anchorNoteIDs.value(0);
    index.keywords.append(keyword);
    return index;
}

// Needs an index with at least one keyword, since first() may not be called on an empty list.
KeywordShelves::Shelf onlyShelf(const KeywordIndex &index)
{
    return KeywordShelves::shelves(index, QString(), std::nullopt).first();
}

// The more tile is one of tiles(), so its "+N" text would be listed as well.
QStringList tileTexts(const KeywordShelfView &shelf)
{
    QStringList texts;
    for (const QAbstractButton *tile : shelf.tiles())
        texts.append(tile->text());
    return texts;
}

TEST(KeywordShelvesTest, AShelfOf120NotesPagesFiftyAtATimeAndShowLessReturnsToFive)
{
    KeywordShelfView shelf(onlyShelf(indexWith(u"tea"_s, 120)), {});
    EXPECT_EQ(shelf.tiles().size(), 6);
    EXPECT_TRUE(shelf.showLessButton()->isHidden());
    QStringList pages;
    QList<qsizetype> shown;
    // The limit goes from 5 to 55 to 105, and the last page holds only the 15 that are left. The
    // text is read before the click because it names the page about to open. The loop ends when
    // moreTile() is null.
    while (QAbstractButton *more = shelf.moreTile()) {
        pages.append(more->text());
        more->click();
        shown.append(shelf.visibleLimit());
    }
    EXPECT_EQ(pages, (QStringList{u"+50"_s, u"+50"_s, u"+15"_s}));
    EXPECT_EQ(shown, (QList<qsizetype>{55, 105, 120}));
    EXPECT_EQ(shelf.tiles().size(), 120) << "every note, no more tile";
    EXPECT_FALSE(shelf.showLessButton()->isHidden());

    shelf.showLessButton()->click();
    // Five notes and the more tile.
    EXPECT_EQ(shelf.tiles().size(), 6);
    EXPECT_EQ(shelf.moreTile()->text(), u"+50"_s);
}

TEST(KeywordShelvesTest, FiveNotesShowWholeAndSixShowAPlusOne)
{
    KeywordShelfView five(onlyShelf(indexWith(u"tea"_s, 5)), {});
    EXPECT_EQ(five.tiles().size(), 5);
    EXPECT_EQ(five.moreTile(), nullptr);
    EXPECT_TRUE(five.showLessButton()->isHidden());

    KeywordShelfView six(onlyShelf(indexWith(u"tea"_s, 6)), {});
    ASSERT_NE(six.moreTile(), nullptr);
    EXPECT_EQ(six.moreTile()->text(), u"+1"_s);
    six.moreTile()->click();
    EXPECT_EQ(six.visibleLimit(), 6);
    EXPECT_EQ(six.tiles().size(), 6);
    EXPECT_FALSE(six.showLessButton()->isHidden());
}

TEST(KeywordShelvesTest, AnchorsComeFirstWithTheirBadgeAndMissingNotesStillCount)
{
    KeywordIndex index = indexWith(u"tea"_s, 3, 2);
    // The keyword now has four ids but only three summaries, so three tiles appear while the count
    // and Open All still say 4.
    index.keywords.first().mentionNoteIDs.append(Identifier::make()); // no summary
    QList<QList<QUuid>> opened;
    QStringList shownInWeb;
    KeywordShelfActions actions;
    actions.openNotes = [&opened](const QList<QUuid> &ids) { opened.append(ids); };
    actions.showInWeb = [&shownInWeb](const QString &id) { shownInWeb.append(id); };
    KeywordShelfView shelf(onlyShelf(index), actions);

    EXPECT_EQ(tileTexts(shelf), (QStringList{u"Note 0"_s, u"Note 1"_s, u"Note 2"_s}));
    QList<bool> anchors;
    // The cast holds because three tiles stay under the limit of five, so no more tile is among
    // them.
    for (QAbstractButton *tile : shelf.tiles())
        anchors.append(static_cast<KeywordNoteSquircle *>(tile)->isAnchor());
    EXPECT_EQ(anchors, (QList<bool>{true, true, false}));
    EXPECT_EQ(shelf.findChild<QLabel *>(u"keywordShelfCount"_s)->text(), u"4 notes"_s);

    QAbstractButton *tile = shelf.tiles().first();
    // Emitting the signal stands in for a right click. The call returns with the menu already
    // there as a child of the tile, so the test can read and trigger its actions.
    Q_EMIT tile->customContextMenuRequested(QPoint(5, 5));
    auto *menu = tile->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(texts, (QStringList{u"Open Note"_s, u"Open All (4)"_s, u"-"_s, u"Show in Graph"_s}));
    // The separator takes index 2, so 1 is Open All and 3 is Show in Graph.
    menu->actions().at(1)->trigger();
    menu->actions().at(3)->trigger();
    const KeywordIndex::Keyword &keyword = index.keywords.first();
    // Open All passes on every id, anchors before mentions, even the one without a summary.
    EXPECT_EQ(opened, QList<QList<QUuid>>{keyword.anchorNoteIDs + keyword.mentionNoteIDs});
    EXPECT_EQ(shownInWeb, QStringList{u"tea"_s});
    menu->close();
}

TEST(KeywordShelvesTest, AKeywordOfOneNoteCannotOpenAll)
{
    KeywordShelfView shelf(onlyShelf(indexWith(u"tea"_s, 1)), {});
    EXPECT_EQ(shelf.findChild<QLabel *>(u"keywordShelfCount"_s)->text(), u"1 note"_s);
    QAbstractButton *tile = shelf.tiles().first();
    Q_EMIT tile->customContextMenuRequested(QPoint(5, 5));
    auto *menu = tile->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().at(1)->text(), u"Open All (1)"_s);
    // The action stays in the menu for a single note but is disabled, so the positions of the
    // others do not shift.
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    menu->close();
}

TEST(KeywordShelvesTest, ATileReadsItsNotesColoursReadably)
{
    KeywordIndex::NoteSummary plain = summary(u"Plain"_s);
    KeywordIndex::NoteSummary solid = summary(u"Solid"_s);
    solid.colorHex = u"FFF3A0"_s;
    // The same colour as colorHex, written with a leading #. Both spellings have to parse alike
    // for the fill to count as solid.
    solid.topHex = u"#FFF3A0"_s;
    solid.textHex = u"FFF3A1"_s; // unreadable on its own paper
    KeywordIndex::NoteSummary graded = summary(u"Graded"_s);
    graded.colorHex = u"FFF3A0"_s;
    graded.topHex = u"FFE070"_s;
    graded.borderHex = u"nonsense"_s;

    const KeywordNoteSquircle plainTile(plain, false);
    EXPECT_EQ(plainTile.topColor(), plainTile.paperColor());
    const KeywordNoteSquircle solidTile(solid, false);
    EXPECT_EQ(solidTile.topColor(), solidTile.paperColor()) << "a solid fill";
    // The text colour is one step away from the paper, so the tile has to pick another one to
    // reach 4.5.
    EXPECT_GE(Rgb::contrastRatio(Rgb::fromQColor(solidTile.textColor()),
                                 Rgb::fromQColor(solidTile.paperColor())),
              4.5);
    const KeywordNoteSquircle gradedTile(graded, false);
    EXPECT_NE(gradedTile.topColor(), gradedTile.paperColor()) << "a gradient";
    EXPECT_EQ(gradedTile.titleFont().weight(), QFont::Bold);
}

TEST(KeywordShelvesTest, ThePaneSaysWhyItIsEmptyByTheSearchAsTyped)
{
    struct Case
    {
        QString search;
        QString title;
        QString subtitle;
    };
    // Three spaces count as a search for the wording, though they filter nothing: with no keywords
    // the pane says that none match. The pane further down has a keyword, and two spaces leave it
    // in place.
    for (const Case &c : {Case{QString(), u"No keywords in this section"_s,
                               u"Choose All Notes to explore your keywords."_s},
                          Case{u"   "_s, u"No keywords match"_s,
                               u"Clear the search to see every keyword."_s}}) {
        KeywordShelvesPane pane({});
        pane.setInputs(KeywordIndex(), c.search, std::nullopt);
        EXPECT_EQ(pane.emptyTitle(), c.title);
        EXPECT_EQ(pane.emptySubtitle(), c.subtitle);
    }
    KeywordShelvesPane pane({});
    pane.resize(800, 600);
    pane.setInputs(indexWith(u"tea"_s, 2), u"  "_s, u"tea"_s);
    EXPECT_EQ(pane.emptyTitle(), std::nullopt) << "spaces alone search for nothing";
    ASSERT_EQ(pane.builtShelves().size(), 1);
    EXPECT_TRUE(pane.builtShelves().first()->shelf().isSelected);
}

TEST(KeywordShelvesTest, ThePaneBuildsShelvesAsItScrollsAndKeepsTheirPaging)
{
    KeywordIndex index;
    for (int i = 0; i < 60; ++i) {
        // Padding to two digits gives word00 to word59, so the order by text is also the order by
        // number.
        const KeywordIndex one = indexWith(u"word%1"_s.arg(i, 2, 10, QChar(u'0')), 12);
        index.keywords.append(one.keywords);
        index.notes.append(one.notes);
    }
    KeywordShelvesPane pane({});
    pane.resize(700, 500);
    pane.show();
    pane.setInputs(index, QString(), std::nullopt);
    const qsizetype first = pane.builtShelves().size();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 60) << "not every shelf at once";
    // Takes 56 and 36 off the viewport's width and halves the rest; a viewport of 700 gives 304 a
    // column.
    EXPECT_EQ(pane.builtShelves().first()->width(), (pane.viewport()->width() - 56 - 36) / 2)
        << "two columns";

    pane.builtShelves().first()->moreTile()->click();
    pane.setInputs(index, QString(), std::nullopt);
    // One click goes from 5 straight to 12, as only 7 notes are left. The first shelf is asked for
    // again, since setInputs() may have built a new view for it.
    EXPECT_EQ(pane.builtShelves().first()->visibleLimit(), 12) << "paging survives an update";

    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    // Shelves built earlier stay counted, so reaching the bottom can only add to them.
    EXPECT_GT(pane.builtShelves().size(), first);
}

} // namespace
