/*
 * Feeds the inspector one hand-built index around the keyword "API" and checks what it shows and
 * which callback each control calls. The fixture builds the keyword, the index and the recording
 * callbacks, then shows the widget, so a test starts from a filled inspector. Tests change the
 * input by calling setInputs again with another keyword, section index or full index, and then ask
 * the inspector for its rows, chips and buttons anew. Clicks end up in the fixture's lists and
 * counter, which keep growing through a test, so later expectations include earlier clicks.
 */
#include "capture/keywords/graph/KeywordGraphInspector.h"
#include "capture/keywords/graph/KeywordGraphNoteRow.h"

#include <QtGui/QClipboard>
#include <QtGui/QEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Without a colour the summary carries none, and the note's row then reports no swatch.
KeywordIndex::NoteSummary summary(const QUuid &id, const QString &title,
                                  std::optional<QString> colorHex = std::nullopt)
{
    KeywordIndex::NoteSummary note;
    note.id = id;
    note.title = title;
    note.colorHex = colorHex;
    return note;
}

KeywordIndex::Keyword keyword(const QString &id, const QString &term)
{
    KeywordIndex::Keyword found;
    found.id = id;
    found.term = term;
    return found;
}

// The shared note gets a fresh id that matches none of the fixture's notes, so a relation built
// here adds nothing to the note rows.
KeywordIndex::Relation relation(const QString &a, const QString &b, KeywordIndex::RelationKind kind,
                                qsizetype weight)
{
    KeywordIndex::Relation found;
    found.a = a;
    found.b = b;
    found.kind = kind;
    found.weight = weight;
    found.sharedNoteIDs = {QUuid::createUuid()};
    return found;
}

// Sends the event straight to the row without moving the real pointer. That lets a test deliver
// enter and leave in an order of its choosing, such as a leave that comes after the next row's
// enter. sendEvent returns once the row has handled it, so the highlight can be checked at once.
void hoverRow(KeywordGraphNoteRow *row, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(row, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
    }
}

// "API": defined in Keys, pills in Keys and Docs, mentioned in a note the section has no
// summary of; related to "cache" by a paragraph and to "docs" by a note.
class KeywordGraphInspectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        api = keyword(u"api"_s, u"API"_s);
        api.definition = u"API keys rotate with the cache"_s;
        api.definitionNoteID = keys;
        api.anchorNoteIDs = {keys, docs};
        api.mentionNoteIDs = {unknown};
        index.keywords = {api, keyword(u"cache"_s, u"cache"_s), keyword(u"docs"_s, u"docs"_s)};
        // Both relations weigh 2 and the note relation is listed first, so keeping the list's
        // order would put "docs" ahead. The chips have to show "cache" first because its relation
        // is by paragraph.
        index.relations = {relation(u"api"_s, u"docs"_s, KeywordIndex::RelationKind::Note, 2),
                           relation(u"api"_s, u"cache"_s, KeywordIndex::RelationKind::Paragraph, 2)};
        // Docs is listed twice. The second title and colour would turn up in its row if a later
        // summary replaced the earlier one.
        index.notes = {summary(keys, u"Keys"_s, u"#FFD60A"_s), summary(docs, u"Docs"_s),
                       summary(docs, u"Docs again"_s, u"#000000"_s)};
        KeywordGraphInspectorActions actions;
        actions.openNote = [this](const QUuid &id) { opened.append(id); };
        actions.openNotes = [this](const QList<QUuid> &ids) { opened.append(ids); };
        actions.selectKeyword = [this](const QString &id) { selected.append(id); };
        actions.back = [this] { ++backs; };
        actions.openDefinition = [this](const KeywordIndex::Keyword &k) { definitions.append(k.term); };
        actions.confirmRemoval = [this](const KeywordIndex::Keyword &k) { removals.append(k.term); };
        inspector = std::make_unique<KeywordGraphInspector>(actions);
        inspector->resize(300, 700);
        // One index serves as both section and full index here. The last argument chooses the back
        // button's text: true gives "All keywords", false gives "Close".
        inspector->setInputs(api, index, index, true);
        inspector->show();
    }

    QUuid keys = QUuid::createUuid();
    QUuid docs = QUuid::createUuid();
    QUuid unknown = QUuid::createUuid();
    KeywordIndex::Keyword api;
    KeywordIndex index;
    std::unique_ptr<KeywordGraphInspector> inspector;
    // Takes ids from both openNote and openNotes, so single opens and Open All land in one list in
    // the order they happen.
    QList<QUuid> opened;
    QStringList selected;
    QStringList definitions;
    QStringList removals;
    int backs = 0;
};

} // namespace

TEST_F(KeywordGraphInspectorTest, NotesListPillsThenMentionsAndOpenOneOrAll)
{
    // Two notes with pills and one with a mention make three.
    EXPECT_EQ(inspector->shownCount(), u"In 3 notes"_s);
    const QList<KeywordGraphNoteRow *> rows = inspector->noteRows();
    ASSERT_EQ(rows.size(), 3);
    // The first summary of a note wins; a note without one is "Untitled" on grey.
    EXPECT_EQ(rows[0]->look().title, u"Keys"_s);
    EXPECT_EQ(rows[0]->look().swatch, QColor(0xFF, 0xD6, 0x0A));
    EXPECT_EQ(rows[1]->look().title, u"Docs"_s);
    // Docs has no colour in its first summary, so there is no swatch, not the black of the second
    // one.
    EXPECT_EQ(rows[1]->look().swatch, std::nullopt);
    EXPECT_EQ(rows[2]->look().title, u"Untitled"_s);
    EXPECT_EQ(rows[2]->toolTip(), u"Untitled"_s);
    EXPECT_EQ(std::vector<bool>({rows[0]->look().marksKeyword, rows[1]->look().marksKeyword,
                                 rows[2]->look().marksKeyword}),
              std::vector<bool>({true, true, false}));

    rows[2]->click();
    EXPECT_EQ(opened, QList<QUuid>{unknown});
    ASSERT_NE(inspector->openAllButton(), nullptr);
    EXPECT_EQ(inspector->openAllButton()->text(), u"Open All (3)"_s);
    inspector->openAllButton()->click();
    // The first id is left from the click on the third row; Open All then adds the three notes in
    // row order.
    EXPECT_EQ(opened, (QList<QUuid>{unknown, keys, docs, unknown}));

    KeywordIndex::Keyword single = api;
    single.anchorNoteIDs = {keys};
    single.mentionNoteIDs = {};
    inspector->setInputs(single, index, index, true);
    EXPECT_EQ(inspector->shownCount(), u"In 1 note"_s);
    // With a single note there is no button at all, so callers must expect null here.
    EXPECT_EQ(inspector->openAllButton(), nullptr);
    EXPECT_EQ(KeywordGraphInspector::countText(0), u"In 0 notes"_s);
}

TEST_F(KeywordGraphInspectorTest, TheDefinitionNamesItsNoteEvenOutsideTheSection)
{
    EXPECT_EQ(inspector->definitionSource(), u"From Keys"_s);
    KeywordIndex section = index;
    section.notes = {summary(docs, u"Docs"_s)};
    KeywordIndex full = index;
    // The section lacks Keys but the full index still has it, so the title comes from there. Once
    // neither index has the note, the name falls back to "Untitled".
    inspector->setInputs(api, section, full, true);
    EXPECT_EQ(inspector->definitionSource(), u"From Keys"_s);
    full.notes = section.notes;
    inspector->setInputs(api, section, full, true);
    EXPECT_EQ(inspector->definitionSource(), u"From Untitled"_s);

    KeywordIndex::Keyword bare = api;
    bare.definition.clear();
    inspector->setInputs(bare, index, index, true);
    EXPECT_EQ(inspector->definitionSource(), std::nullopt);
    // The button stays usable for a keyword without a definition and hands over the keyword all
    // the same.
    inspector->openDefinitionButton()->click();
    EXPECT_EQ(definitions, QStringList{u"API"_s});
}

TEST_F(KeywordGraphInspectorTest, RelatedChipsGoStrongestFirstParagraphBeforeNoteAndSelect)
{
    const QList<QAbstractButton *> chips = inspector->relatedChips();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0]->text(), u"cache"_s);
    EXPECT_EQ(chips[1]->text(), u"docs"_s);
    chips[1]->click();
    EXPECT_EQ(selected, QStringList{u"docs"_s});

    // Related keywords the section does not hold show no Related section.
    KeywordIndex alone = index;
    // The relations still name "cache" and "docs"; taking the two keywords out of the section is
    // enough to drop their chips.
    alone.keywords = {api};
    inspector->setInputs(api, alone, index, true);
    EXPECT_TRUE(inspector->relatedChips().isEmpty());
}

TEST_F(KeywordGraphInspectorTest, TheHeaderGoesBackCopiesTheTermAndAsksBeforeRemoving)
{
    EXPECT_EQ(inspector->backButton()->text(), u"All keywords"_s);
    inspector->setInputs(api, index, index, false);
    EXPECT_EQ(inspector->backButton()->text(), u"Close"_s);
    inspector->backButton()->click();
    EXPECT_EQ(backs, 1);

    // Other text goes in first, so finding "API" afterwards shows that Copy wrote it.
    QGuiApplication::clipboard()->setText(u"something else"_s);
    const QList<QAction *> items = inspector->optionsMenu()->actions();
    // The separator counts as an action, hence three.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"Copy"_s);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), u"Remove Keyword Everywhere…"_s);
    items[0]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"API"_s);
    EXPECT_TRUE(removals.isEmpty());
    items[2]->trigger();
    EXPECT_EQ(removals, QStringList{u"API"_s});
}

TEST_F(KeywordGraphInspectorTest, OneRowAtMostIsHighlightedAndScrollingOrAnotherKeywordClearsIt)
{
    // Asks for the rows on every call, so the result fits whatever rows the inspector has at that
    // moment.
    const auto highlighted = [this] {
        QList<bool> lit;
        for (KeywordGraphNoteRow *row : inspector->noteRows())
            lit.append(row->highlighted());
        return lit;
    };
    QList<KeywordGraphNoteRow *> rows = inspector->noteRows();
    hoverRow(rows[0], true);
    hoverRow(rows[1], true);
    hoverRow(rows[0], false); // arrives late: the second row keeps its highlight
    EXPECT_EQ(inspector->hoveredNoteID(), docs);
    EXPECT_EQ(highlighted(), (QList<bool>{false, true, false}));

    // A short inspector scrolls; the rows move away under the pointer.
    inspector->resize(300, 160);
    QScrollBar *bar = inspector->findChild<QScrollArea *>()->verticalScrollBar();
    // The layout catches up with the new size through the event loop. Until then the maximum may
    // still be 0, and setting the bar to it would scroll nothing and leave the highlight in place.
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() > 0; }, 5000));
    bar->setValue(bar->maximum());
    EXPECT_EQ(inspector->hoveredNoteID(), std::nullopt);
    EXPECT_EQ(highlighted(), (QList<bool>{false, false, false}));

    hoverRow(inspector->noteRows()[2], true);
    // "cache" has no notes in this index, so the row that was hovered has no counterpart under the
    // new keyword, and the hovered id must go with it.
    inspector->setInputs(index.keywords[1], index, index, true);
    EXPECT_EQ(inspector->hoveredNoteID(), std::nullopt);
}
