/*
 * Runs the whole keyword graph pane against a real store and index holding two notes, and checks
 * which content it shows and what its commands, selection and column do. Input reaches the pane
 * through setInputs, through the shared KeywordGraphState and through sendCommand. Much of the
 * reaction is queued on the fixture's scheduler, so tests call settle after a change and before
 * looking at the pane. The canvas, list, inspector and undo bar come and go with the state, so
 * their accessors can return null and are asked again after each change.
 */
#include "../KeywordPopoverFixture.h"
#include "capture/keywords/KeywordShelvesPane.h"
#include "capture/keywords/graph/KeywordGraphCanvas.h"
#include "capture/keywords/graph/KeywordGraphCanvasView.h"
#include "capture/keywords/graph/KeywordGraphInspector.h"
#include "capture/keywords/graph/KeywordGraphList.h"
#include "capture/keywords/graph/KeywordGraphPane.h"
#include "capture/keywords/graph/KeywordGraphUndoBar.h"
#include "model/keywords/KeywordGraphState.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

// The library's keyword graph over two notes, "API keys rotate with the cache" (pills API and
// cache) and "API docs" (pill API), its index built inline.
class KeywordGraphPaneTest : public KeywordPopoverFixture
{
protected:
    void SetUp() override
    {
        KeywordPopoverFixture::SetUp();
        NoteRecord keys = titled(QStringLiteral("Keys"), QStringLiteral("API keys rotate with the cache"));
        // The pills are made from the note's own text, so the text has to be set before them.
        keys.inlineKeywords = {pill(keys.text, QStringLiteral("API")),
                               pill(keys.text, QStringLiteral("cache"))};
        NoteRecord docs = titled(QStringLiteral("Docs"), QStringLiteral("API docs"));
        docs.inlineKeywords = {pill(docs.text, QStringLiteral("API"), Date(2))};
        keysID = keys.id;
        docsID = docs.id;
        start({keys, docs});
    }

    void TearDown() override
    {
        // The pane goes first because it was built on the state, and both go before the base
        // fixture takes down what they were built from.
        pane.reset();
        state.reset();
        KeywordPopoverFixture::TearDown();
    }

    // Called from the tests instead of SetUp, so that a test can first empty the notes and rebuild
    // the index. The state is made before the pane, which takes it by reference, and is handed to
    // the services before the pane is built from them.
    KeywordGraphPane &makePane()
    {
        KeywordGraphState::Links links;
        // The return type has to be spelled out: without it the lambda would return a copy of the
        // index, and the reference handed on would point to a temporary.
        links.fullIndex = [this]() -> const KeywordIndex & { return index->index(); };
        links.openLibrary = [] {};
        state = std::make_unique<KeywordGraphState>(defaults, std::move(links));
        services->setGraphState(state.get());
        KeywordGraphPaneActions actions;
        actions.openNote = [this](const QUuid &id) { openedNotes.append(id); };
        actions.openNotes = [this](const QList<QUuid> &ids) { openedNotes.append(ids); };
        actions.showAllNotes = [this] { ++allNotesShown; };
        pane = std::make_unique<KeywordGraphPane>(*services, *state, scheduler, actions);
        pane->resize(900, 600);
        pane->show();
        return *pane;
    }

    // Lets the pane's queued evaluation and reports run.
    void settle() { scheduler.advanceSeconds(0.001); }

    // Meant for the web layout only, as there is no canvas in Shelves or on the empty card. Going
    // to Shelves drops the canvas, so a view fetched earlier must not be used after that.
    KeywordGraphCanvasView &canvasView() const
    {
        EXPECT_NE(pane->canvas(), nullptr);
        return *pane->canvas()->view();
    }

    QUuid keysID;
    QUuid docsID;
    std::unique_ptr<KeywordGraphState> state;
    std::unique_ptr<KeywordGraphPane> pane;
    QList<QUuid> openedNotes;
    int allNotesShown = 0;
};

} // namespace

TEST_F(KeywordGraphPaneTest, TheWebShowsTheSectionsKeywordsJoinedByTheirParagraph)
{
    KeywordGraphPane &graph = makePane();
    ASSERT_EQ(graph.content(), KeywordGraphPane::Content::web);
    const KeywordGraphModel &model = canvasView().model();
    ASSERT_EQ(model.keywordNodeCount(), 2);
    // "API" and "cache" share the paragraph in Keys, which gives the one edge, and a paragraph
    // edge is not weak. Docs has only "API" and adds none.
    ASSERT_EQ(model.edges.size(), 1);
    EXPECT_FALSE(model.edges.first().isWeak);
    EXPECT_EQ(graph.message(), std::nullopt);

    // A folder whose notes hold no keyword.
    graph.setInputs({LibrarySection::folder(QUuid::createUuid()), QSet<QUuid>{}, QString()});
    settle();
    EXPECT_EQ(graph.message(),
              std::pair(QStringLiteral("No keywords in this section"),
                        QStringLiteral("Choose All Notes to explore your keywords.")));

    // Loners hidden in a section where no keyword is connected.
    graph.setInputs({LibrarySection::folder(QUuid::createUuid()), QSet<QUuid>{docsID}, QString()});
    state->setHidesLoners(true);
    settle();
    EXPECT_EQ(graph.message()->first, QStringLiteral("No connected keywords"));

    state->setLayout(KeywordShelfMode::shelves);
    settle();
    EXPECT_EQ(graph.content(), KeywordGraphPane::Content::shelves);
    EXPECT_EQ(graph.canvas(), nullptr);
    EXPECT_TRUE(graph.shelves()->isVisible());
}

TEST_F(KeywordGraphPaneTest, WithoutAnyKeywordTheEmptyCardShows)
{
    for (const QUuid &id : {keysID, docsID})
        store->updateNote(id, true, [](NoteRecord &note) { note.inlineKeywords.clear(); });
    // The pane takes its keywords from the index, so the index is rebuilt at once after the store
    // has changed.
    index->rebuildNow();
    KeywordGraphPane &graph = makePane();
    EXPECT_EQ(graph.content(), KeywordGraphPane::Content::emptyCard);
    // Having no keywords outranks the layout choice: switching to Shelves keeps the card.
    state->setLayout(KeywordShelfMode::shelves);
    settle();
    EXPECT_EQ(graph.content(), KeywordGraphPane::Content::emptyCard);
    EXPECT_EQ(graph.canvas(), nullptr);
}

TEST_F(KeywordGraphPaneTest, TheEmptyCardShowsItsWholeExplanationAtEveryWidth)
{
    for (const QUuid &id : {keysID, docsID})
        store->updateNote(id, true, [](NoteRecord &note) { note.inlineKeywords.clear(); });
    index->rebuildNow();
    KeywordGraphPane &graph = makePane();
    ASSERT_EQ(graph.content(), KeywordGraphPane::Content::emptyCard);
    QLabel *explanation = nullptr;
    // The label is found by how its text begins; a changed wording makes the assertion below fail.
    for (QLabel *label : graph.findChildren<QLabel *>()) {
        if (label->text().startsWith(u"Type a term between exclamation marks"))
            explanation = label;
    }
    ASSERT_NE(explanation, nullptr);
    // From the library's narrowest content area up.
    for (const int width : {620, 700, 900, 1400}) {
        SCOPED_TRACE(width);
        graph.resize(width, 600);
        // Delivers the layout requests posted by the resize, so that the sizes below belong to
        // this width.
        QCoreApplication::sendPostedEvents();
        EXPECT_LE(explanation->width(), 400);
        // heightForWidth gives the height the wrapped text needs at the label's current width; a
        // smaller height would cut off lines.
        EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()))
            << "every line of it shows";
    }
}

TEST_F(KeywordGraphPaneTest, AFocusRequestTheSectionCannotShowTurnsTheLibraryToAllNotes)
{
    KeywordGraphPane &graph = makePane();
    const QString cache = KeywordIndex::keywordID(u"cache");
    graph.setInputs({LibrarySection::folder(QUuid::createUuid()), QSet<QUuid>{docsID}, QString()});
    settle();
    state->showInGraph(cache);
    // No settle comes before this: the request for all notes is made during showInGraph itself.
    EXPECT_EQ(allNotesShown, 1) << "cache is only in Keys";

    graph.setInputs({LibrarySection::Kind::all, std::nullopt, QStringLiteral("API")});
    state->showInGraph(cache);
    EXPECT_EQ(allNotesShown, 2) << "a search may hide it";

    graph.setInputs({LibrarySection::Kind::all, std::nullopt, QString()});
    state->showInGraph(cache);
    // With all notes and no search the pane can show "cache" itself, so the count stays at 2.
    EXPECT_EQ(allNotesShown, 2);
    settle();
    EXPECT_EQ(canvasView().selectedID(), cache);
    settle();
    EXPECT_EQ(state->focusRequest(), std::nullopt) << "carried out once, then cleared";
}

TEST_F(KeywordGraphPaneTest, CommandsRunOncePerTicketAndANewCanvasDoesNotReplayThem)
{
    KeywordGraphPane &graph = makePane();
    const double fitted = canvasView().camera().zoom;
    graph.sendCommand(KeywordGraphCommand::Kind::zoomOut);
    settle();
    graph.refresh();
    // The refresh must not run the command a second time: from a zoom of 1 one step gives 0.8, a
    // repeat would give 0.64. The zoom stops at 0.3, so a fitted zoom of 0.35 ends there and not
    // at 0.28.
    EXPECT_DOUBLE_EQ(canvasView().camera().zoom, std::max(fitted * 0.8, 0.3));
    graph.sendCommand(KeywordGraphCommand::Kind::zoomIn);
    graph.sendCommand(KeywordGraphCommand::Kind::zoomIn);
    settle();
    // Tickets count on even when two commands of one kind are sent before a settle: one zoom out
    // and two zoom ins make 3.
    EXPECT_EQ(graph.command()->ticket, 3);

    // Rearrange is the last command sent, so it is the one a new canvas would replay, moving the
    // dragged node away from its place.
    graph.sendCommand(KeywordGraphCommand::Kind::rearrange);
    settle();
    // A node dragged after the rearrange keeps its place through Shelves and back.
    KeywordGraphCanvasView &view = canvasView();
    const QString api = KeywordIndex::keywordID(u"API");
    const Rect frame = view.nodeFrame(api);
    // The frame is in canvas coordinates while mouse events need view coordinates, so the node's
    // centre is converted first.
    const QPoint from = view.canvasToView({frame.midX(), frame.midY()}).toQPointF().toPoint();
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    // Built by hand so that the left button counts as held during the move. The button argument is
    // NoButton because a move changes no button.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, 50)),
                     view.mapToGlobal(QPointF(from + QPoint(0, 50))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, from + QPoint(0, 50));
    // Read before the switch to Shelves, which drops this view.
    const Point dragged = view.positions().value(api);
    state->setLayout(KeywordShelfMode::shelves);
    settle();
    state->setLayout(KeywordShelfMode::web);
    settle();
    EXPECT_EQ(canvasView().positions().value(api), dragged);
}

TEST_F(KeywordGraphPaneTest, TheUndoBarShowsWhileARemovalCanBeTakenBackAndGoesWithThePane)
{
    KeywordGraphPane &graph = makePane();
    EXPECT_EQ(graph.undoBar(), nullptr);
    const std::optional<NoteRecord> docs = store->noteByID(docsID);
    // Only the removal is recorded, with the pills Docs has now; the note in the store stays as it
    // is. That is enough for the bar to appear.
    undo->record(QStringLiteral("API"), {{docsID, docs->inlineKeywords}});
    settle();
    ASSERT_NE(graph.undoBar(), nullptr);
    EXPECT_EQ(graph.undoBar()->button()->text(), QStringLiteral("Undo"));
    pane.reset();
    // Destroying the pane also ends the chance to undo, though the undo object lives on in the
    // fixture.
    EXPECT_FALSE(undo->canUndo());
}

TEST_F(KeywordGraphPaneTest, TheRemovalAlertCountsTheNotesThatHoldThePills)
{
    const std::optional<KeywordIndex::Keyword> api = index->index().keyword(KeywordIndex::keywordID(u"API"));
    ASSERT_TRUE(api);
    const AlertRequest alert = KeywordGraphPane::removalAlert(*api);
    // "API" has a pill in Keys and in Docs, hence 2. The alert is built from the keyword alone, so
    // no pane is made here.
    EXPECT_EQ(alert.message, QStringLiteral("Remove “API” as a keyword from 2 notes?"));
    EXPECT_EQ(alert.buttons, (QStringList{QStringLiteral("Remove Keyword"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(alert.informativeText.endsWith(QStringLiteral("Ctrl+Z puts it back.")));
}

TEST_F(KeywordGraphPaneTest, TheKeywordListStandsBesideTheGraphFrom660PointsWhileNothingIsSelected)
{
    KeywordGraphPane &graph = makePane();
    graph.resize(660, 600);
    settle();
    ASSERT_NE(graph.keywordList(), nullptr);
    EXPECT_EQ(graph.keywordList()->shownTerms(), (QStringList{u"API"_s, u"cache"_s}));
    // The column takes 301 of the width and leaves the canvas 359; one point narrower, the canvas
    // has all 659.
    EXPECT_EQ(canvasView().width(), 660 - 301);
    graph.resize(659, 600);
    settle();
    EXPECT_EQ(graph.keywordList(), nullptr);
    EXPECT_EQ(canvasView().width(), 659);

    graph.resize(900, 600);
    settle();
    graph.keywordList()->sortChoice()->setCurrentIndex(1);
    // The chosen order is written to the defaults at once.
    EXPECT_EQ(defaults.value<QString>("keywordGraph.listSort"), u"count"_s);
    // "API" is in two notes and "cache" in one, so ordering by count gives the same list as
    // before.
    EXPECT_EQ(graph.keywordList()->shownTerms(), (QStringList{u"API"_s, u"cache"_s}));
    graph.setInputs({LibrarySection::Kind::all, std::nullopt, u"CACHE"_s});
    settle();
    // The search text filters the list without regard to case.
    EXPECT_EQ(graph.keywordList()->shownTerms(), QStringList{u"cache"_s});
    state->setSelectedKeywordID(KeywordIndex::keywordID(u"cache"));
    settle();
    // A selection removes the list even at 900, where it would otherwise fit.
    EXPECT_EQ(graph.keywordList(), nullptr);
}

TEST_F(KeywordGraphPaneTest, ASelectedKeywordShowsTheInspectorInTheColumnAtAnyWidth)
{
    KeywordGraphPane &graph = makePane();
    graph.resize(659, 600);
    settle();
    EXPECT_EQ(graph.keywordList(), nullptr);
    EXPECT_EQ(graph.inspector(), nullptr);

    state->setSelectedKeywordID(KeywordIndex::keywordID(u"API"));
    settle();
    ASSERT_NE(graph.inspector(), nullptr);
    EXPECT_EQ(graph.inspector()->keyword().term, u"API"_s);
    // At 659 there is no list to return to, so the button says "Close"; at 900 it names the list.
    EXPECT_EQ(graph.inspector()->backButton()->text(), u"Close"_s);
    EXPECT_EQ(canvasView().width(), 659 - 301);

    graph.resize(900, 600);
    settle();
    ASSERT_NE(graph.inspector(), nullptr);
    EXPECT_EQ(graph.inspector()->backButton()->text(), u"All keywords"_s);
    // The only keyword related to "API" is "cache", so the first chip leads there, and the
    // inspector follows the new selection.
    graph.inspector()->relatedChips().value(0)->click();
    settle();
    EXPECT_EQ(graph.inspector()->keyword().term, u"cache"_s);
    graph.inspector()->backButton()->click();
    settle();
    // Going back clears the selection in the shared state, and the list then takes the column
    // again.
    EXPECT_EQ(state->selectedKeywordID(), std::nullopt);
    EXPECT_EQ(graph.inspector(), nullptr);
    ASSERT_NE(graph.keywordList(), nullptr);

    // With the column switched off nothing stands beside the graph.
    state->setShowsKeywordColumn(false);
    state->setSelectedKeywordID(KeywordIndex::keywordID(u"API"));
    settle();
    EXPECT_EQ(graph.inspector(), nullptr);
    EXPECT_EQ(graph.keywordList(), nullptr);
    // The selection is set, but with the column off it opens no inspector and the canvas keeps the
    // full width.
    EXPECT_EQ(canvasView().width(), 900);
}
