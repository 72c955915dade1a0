/*
 * Checks the state behind the keyword graph view: settings read from a defaults store, setters
 * that write back and signal, and requests to focus a keyword. `showInGraph` ties these together,
 * since it selects the keyword, switches the layout, raises a numbered request and may turn off
 * the hiding of loners. The state reaches the keyword index and the library through two callbacks
 * in `Links`, which the fixture supplies from its own members. Tests that need stored settings
 * must write them before the state is first created.
 */
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = KeywordIndex::RelationKind;

// Weight and shared note are fixed fillers, since the loner test varies only the two ends and the
// kind.
KeywordIndex::Relation relation(const QString &a, const QString &b, Kind kind)
{
    KeywordIndex::Relation r;
    r.a = a;
    r.b = b;
    r.kind = kind;
    r.weight = 1;
    r.sharedNoteIDs = {QUuid(u"00000000-0000-0000-0000-000000000001"_s)};
    return r;
}

} // namespace

class KeywordGraphStateTest : public ::testing::Test
{
protected:
    // The state is created on the first call, not in the fixture's constructor, so a test can fill
    // `defaults` beforehand. Later calls return the same object, which lets signal spies and
    // tickets carry across a whole test.
    KeywordGraphState &state()
    {
        if (!m_state)
            m_state = std::make_unique<KeywordGraphState>(
                defaults,
                KeywordGraphState::Links{[this]() -> const KeywordIndex & { return index; },
                                         [this] {
                                             ++libraryOpenings;
                                         }});
        return *m_state;
    }

    MemoryUserDefaults defaults;
    KeywordIndex index;
    // Counts calls of the second callback, the only trace in these tests that the library was
    // asked to open.
    int libraryOpenings = 0;

private:
    // Declared after `defaults` and `index`, so it is destroyed before them; its callbacks capture
    // the fixture and read `index`.
    std::unique_ptr<KeywordGraphState> m_state;
};

TEST_F(KeywordGraphStateTest, FirstLaunchShowsTheColumnAndTheGraph)
{
    EXPECT_TRUE(state().showsKeywordColumn());
    EXPECT_EQ(state().layout(), KeywordShelfMode::web);
    EXPECT_FALSE(state().showsNotes());
    EXPECT_FALSE(state().showsSameNoteLinks());
    EXPECT_FALSE(state().hidesLoners());
    EXPECT_EQ(state().ticket(), 0);
    EXPECT_EQ(state().selectedKeywordID(), std::nullopt);
    EXPECT_EQ(state().focusRequest(), std::nullopt);
}

TEST_F(KeywordGraphStateTest, SavedSettingsAreReadAndWrongTypesReadAsDefaults)
{
    defaults.setValue(KeywordGraphState::showsColumnKey, false);
    defaults.setValue(KeywordGraphState::layoutKey, u"shelves"_s);
    defaults.setValue(KeywordGraphState::showsNotesKey, true);
    defaults.setValue(KeywordGraphState::sameNoteLinksKey, true);
    // Text is not accepted for a switch, so this reads as the default, false, and not as a yes.
    defaults.setValue(KeywordGraphState::hidesLonersKey, u"yes"_s);
    EXPECT_FALSE(state().showsKeywordColumn());
    EXPECT_EQ(state().layout(), KeywordShelfMode::shelves);
    EXPECT_TRUE(state().showsNotes());
    EXPECT_TRUE(state().showsSameNoteLinks());
    EXPECT_FALSE(state().hidesLoners());

    MemoryUserDefaults odd;
    // A number is not taken as a boolean either: 0 leaves the column shown, which is its default.
    // Layout names are matched by exact case, so "Shelves" falls back to the web layout.
    odd.setValue(KeywordGraphState::showsColumnKey, 0);
    odd.setValue(KeywordGraphState::layoutKey, u"Shelves"_s);
    const KeywordGraphState other(odd, {});
    EXPECT_TRUE(other.showsKeywordColumn());
    EXPECT_EQ(other.layout(), KeywordShelfMode::web);
}

TEST_F(KeywordGraphStateTest, SettersSaveAtOnceAndSignalChanges)
{
    QSignalSpy notes(&state(), &KeywordGraphState::showsNotesChanged);
    QSignalSpy layout(&state(), &KeywordGraphState::layoutChanged);
    state().setShowsNotes(true);
    // Setting the value it already has must not signal again, hence a count of one below.
    state().setShowsNotes(true);
    state().setShowsKeywordColumn(false);
    state().setShowsSameNoteLinks(true);
    state().setHidesLoners(true);
    state().setLayout(KeywordShelfMode::shelves);
    EXPECT_EQ(notes.count(), 1);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(defaults.value<bool>(KeywordGraphState::showsNotesKey), true);
    EXPECT_EQ(defaults.value<bool>(KeywordGraphState::showsColumnKey), false);
    EXPECT_EQ(defaults.value<bool>(KeywordGraphState::sameNoteLinksKey), true);
    EXPECT_EQ(defaults.value<bool>(KeywordGraphState::hidesLonersKey), true);
    EXPECT_EQ(defaults.value<QString>(KeywordGraphState::layoutKey), u"shelves"_s);

    // The first state is still alive here, so a second one can see the new values only if each
    // setter wrote them immediately and not on destruction.
    const KeywordGraphState reopened(defaults, {});
    EXPECT_TRUE(reopened.showsNotes());
    EXPECT_FALSE(reopened.showsKeywordColumn());
    EXPECT_EQ(reopened.layout(), KeywordShelfMode::shelves);
}

TEST_F(KeywordGraphStateTest, ShowInGraphRaisesATicketedRequestAndOpensTheGraph)
{
    state().setLayout(KeywordShelfMode::shelves);
    QSignalSpy requests(&state(), &KeywordGraphState::focusRequestChanged);
    state().showInGraph(u"kiwi"_s);
    // Asking for the same keyword again still takes a new ticket, so the second request differs
    // from the first and can be told apart when it is consumed.
    state().showInGraph(u"kiwi"_s);
    EXPECT_EQ(state().ticket(), 2);
    EXPECT_EQ(state().focusRequest(), (KeywordGraphState::FocusRequest{u"kiwi"_s, 2}));
    EXPECT_EQ(state().selectedKeywordID(), u"kiwi"_s);
    EXPECT_EQ(state().layout(), KeywordShelfMode::web);
    EXPECT_EQ(defaults.value<QString>(KeywordGraphState::layoutKey), u"web"_s);
    EXPECT_EQ(defaults.value<QString>("libraryViewMode"), u"graph"_s);
    // The library is opened on every call, even when the keyword is already selected and the graph
    // is showing.
    EXPECT_EQ(libraryOpenings, 2);

    // An older ticket leaves the newer request.
    state().consumeFocusRequest(1);
    EXPECT_EQ(state().focusRequest(), (KeywordGraphState::FocusRequest{u"kiwi"_s, 2}));
    state().consumeFocusRequest(2);
    EXPECT_EQ(state().focusRequest(), std::nullopt);
    // Two requests raised and one cleared make three signals. The consume call with the outdated
    // ticket 1 changes nothing and so signals nothing.
    EXPECT_EQ(requests.count(), 3);
}

// A keyword is a loner when none of its relations is drawn. Paragraph relations are drawn in every
// case, note relations only while same-note links are shown. If the requested keyword would be
// hidden as a loner, `showInGraph` must turn hiding off, and otherwise leave it on.
TEST_F(KeywordGraphStateTest, ShowInGraphShowsLonersWhenTheKeywordWouldBeOne)
{
    index.relations = {relation(u"apple"_s, u"kiwi"_s, Kind::Paragraph),
                       relation(u"kiwi"_s, u"lime"_s, Kind::Note),
                       relation(u"fig"_s, u"lime"_s, Kind::Note)};
    struct Case
    {
        QString keyword;
        bool sameNoteLinks;
        bool hidesLonersAfter;
    };
    // In the paragraph relation apple is end `a` and kiwi is end `b`, so both ends have to be
    // looked at. The keyword "none" is in no relation, so showing same-note links cannot help it.
    const Case cases[] = {
        {u"kiwi"_s, false, true},  // a same-paragraph relation is drawn
        {u"apple"_s, false, true}, // as the relation's second end too
        {u"fig"_s, false, false},  // only same-note relations, and those are hidden
        {u"fig"_s, true, true},    {u"none"_s, true, false},
    };
    for (const Case &c : cases) {
        state().setShowsSameNoteLinks(c.sameNoteLinks);
        // All cases share one state, and a case such as fig without links switches hiding off, so
        // it has to be switched on again before each request.
        state().setHidesLoners(true);
        state().showInGraph(c.keyword);
        EXPECT_EQ(state().hidesLoners(), c.hidesLonersAfter) << c.keyword.toStdString();
        EXPECT_EQ(defaults.value<bool>(KeywordGraphState::hidesLonersKey), c.hidesLonersAfter);
    }
}
