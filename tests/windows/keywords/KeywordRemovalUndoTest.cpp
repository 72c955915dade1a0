/*
 * Checks that removing a keyword everywhere takes its pills out of open and closed notes, and that
 * they come back where they still fit. A test calls start first, which builds the keyword index
 * and the undo list on the running desktop. removeEverywhere then records what the notes held and
 * removes the term, and undo() takes the newest record, restores its pills and returns its term.
 * What an open note shows is read from its text view, and what is saved is read from the store.
 */
#include "InlineKeywordBuildRunner.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/reach/TextViewKeywordPills.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/inline/InlineKeyword.h"
#include "model/keywords/KeywordIndex.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "store/keywords/KeywordIndexService.h"
#include "windows/keywords/KeywordRemovalUndo.h"
#include "windows/keywords/RemoveKeywordEverywhere.h"
#include "windows/window/reach/NoteWindowTextView.h"

using namespace Qt::StringLiterals;

namespace {

// Makes a pill over the first place where `term` stands in `text` at or after `from`, matching
// case. The term must be there, as indexOf gives -1 otherwise. For "cache" in "API keys and cache
// notes" the pill starts at 13 and is 5 long.
InlineKeyword pill(const QString &text, const QString &term, qsizetype from = 0)
{
    const qsizetype at = text.indexOf(term, from);
    return InlineKeyword{Identifier::make(), term, at, term.size(), Date(1), {}};
}

QStringList terms(const QList<InlineKeyword> &keywords)
{
    QStringList result;
    for (const InlineKeyword &keyword : keywords)
        result.append(keyword.term);
    return result;
}

class KeywordRemovalUndoTest : public WindowsFixture
{
protected:
    void start(const QList<NoteRecord> &notes)
    {
        // The order matters: the desktop needs the seeded notes, the index is built on the store,
        // and the undo takes both the desktop's services and the index.
        seedNotes(notes);
        startDesktop();
        index = std::make_unique<KeywordIndexService>(*store, scheduler, runner);
        undo = std::make_unique<KeywordRemovalUndo>(desktop->services(), *index, scheduler.clock());
    }

    MirvoTextView *textView(const QUuid &noteID) const
    {
        return asTextView(noteWindowTextView(desktop->window(noteID)));
    }

    // Reads the text under each pill instead of the pill's term, so a pill that has slipped from
    // its word shows up as a wrong string. The note must be open.
    QStringList shownTerms(const QUuid &noteID) const
    {
        QStringList shown;
        MirvoTextView *view = textView(noteID);
        for (const InlineKeywordRange &range : keywordPills(*view).inlineKeywordRanges())
            shown.append(noteText(*view, range.range));
        return shown;
    }

    // "Remove Keyword Everywhere": the lists are kept first, then the term's pills leave the
    // open texts and the stored lists.
    void removeEverywhere(const QString &term)
    {
        // Built from the term alone, with no look-up in the index, so a term that no note holds
        // can be passed too. Matching folds case, accents and runs of spaces: "creme brulee" also
        // removes "Crème   Brûlée".
        KeywordIndex::Keyword keyword;
        keyword.id = KeywordIndex::keywordID(term);
        keyword.term = term;
        RemoveKeywordEverywhere::remove(desktop->services(), *undo, *index, keyword);
    }

    // An open note whose pill "API" is removed everywhere and taken back by `takeBack`: its
    // stored keywords are those it had, dates included, and its stored rich text marks them.
    void expectOpenNoteSavedAsItWasAfter(const std::function<void(const QUuid &)> &takeBack)
    {
        NoteRecord open = note(u"API keys and cache notes"_s, {100, 200, 330, 300});
        open.inlineKeywords = {pill(open.text, u"API"_s), pill(open.text, u"cache"_s)};
        start({open});
        removeEverywhere(u"API"_s);
        // Gives a delayed save of the open note time to run before the stored record is read.
        scheduler.advanceSeconds(1);
        ASSERT_EQ(terms(stored(open.id).inlineKeywords), QStringList{u"cache"_s});

        takeBack(open.id);
        scheduler.advanceSeconds(1);
        const NoteRecord saved = stored(open.id);
        // Compares whole keywords, so a pill made anew with the same term but another id or date
        // would fail.
        EXPECT_EQ(saved.inlineKeywords, open.inlineKeywords);
        const std::optional<AttributedText> text =
            StoredRichText::attributedTextFromStoredRichText(saved.richTextDataV2, std::nullopt);
        ASSERT_TRUE(text);
        QList<QUuid> marked;
        // A pill is stored twice, in the keyword list and as a mark in the rich text. Both must
        // name the same ids, or the two would disagree when the note is next read.
        for (const InlineKeywordRange &range : InlineKeyword::ranges(*text))
            marked.append(range.id);
        EXPECT_EQ(marked, (QList<QUuid>{open.inlineKeywords[0].id, open.inlineKeywords[1].id}));
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // undo goes before the index it was given, and the index before its runner.
    InlineKeywordBuildRunner runner;
    std::unique_ptr<KeywordIndexService> index;
    std::unique_ptr<KeywordRemovalUndo> undo;
};

TEST_F(KeywordRemovalUndoTest, PillsComeBackInOpenAndClosedNotesAndOnlyTheRemovedTerm)
{
    NoteRecord open = note(u"API keys and cache notes"_s, {100, 200, 330, 300});
    open.inlineKeywords = {pill(open.text, u"API"_s), pill(open.text, u"cache"_s)};
    NoteRecord closed = note(u"the api docs"_s, {500, 200, 330, 300}, false);
    closed.inlineKeywords = {pill(closed.text, u"api"_s)};
    start({open, closed});
    ASSERT_NE(textView(open.id), nullptr);
    ASSERT_EQ(shownTerms(open.id), (QStringList{u"API"_s, u"cache"_s}));

    // Also takes "api" out of the closed note, as the two spellings are one keyword.
    removeEverywhere(u"API"_s);
    ASSERT_TRUE(undo->canUndo());
    EXPECT_EQ(shownTerms(open.id), QStringList{u"cache"_s});
    EXPECT_EQ(terms(stored(closed.id).inlineKeywords), QStringList());
    // Taken after the removal, so that builds the removal caused are not counted as the undo's.
    const int buildsBefore = runner.runs;

    EXPECT_EQ(undo->undo(), u"API"_s);
    EXPECT_FALSE(undo->canUndo());
    EXPECT_EQ(shownTerms(open.id), (QStringList{u"API"_s, u"cache"_s})) << "shown at once";
    EXPECT_EQ(terms(stored(open.id).inlineKeywords), (QStringList{u"API"_s, u"cache"_s}))
        << "in text order";
    EXPECT_EQ(stored(closed.id).inlineKeywords, closed.inlineKeywords);
    EXPECT_EQ(runner.runs, buildsBefore + 1) << "the index is rebuilt";
    ASSERT_TRUE(index->index().keyword(u"api"));
    // Both notes are under the one key "api" again, though one of them spells it "API".
    EXPECT_EQ(index->index().keyword(u"api")->anchorNoteIDs.size(), 2);
}

TEST_F(KeywordRemovalUndoTest, TheRemovalsUndoSavesAnOpenNoteAsItWas)
{
    expectOpenNoteSavedAsItWasAfter([this](const QUuid &) { undo->undo(); });
}

TEST_F(KeywordRemovalUndoTest, UndoInTheOpenNoteSavesItAsItWas)
{
    expectOpenNoteSavedAsItWasAfter([this](const QUuid &noteID) {
        // The removal must be a closed step before the editor's own history can take it back. This
        // path does not go through KeywordRemovalUndo, yet it must save the same keywords and
        // marks.
        letTheUndoStepClose();
        noteHistory(*textView(noteID)).undo();
    });
}

TEST_F(KeywordRemovalUndoTest, APillIsRestoredOnlyWhereItsTextStillReadsAsTheTerm)
{
    struct Case
    {
        QString textAfterRemoval;
        bool newPillOverIt; // a keyword made since over the pill's first letters
        bool restored;
    };
    // Two spaces stand between the words, so the pill covers 13 units, from 0 to 13.
    const QString before = u"Crème  brûlée recipe"_s;
    // In the first case those 13 units read "CREME BRULEE " with the space after it, which still
    // folds to the term. In the second the length is right but "Cream" is another word. In the
    // third the text is unchanged, but a newer pill lies over units 0 and 1. In the last only 5
    // units are left.
    const QList<Case> cases{
        {u"CREME BRULEE recipe"_s, false, true},
        {u"Cream  brûlée recipe"_s, false, false},
        {before, true, false},
        {u"Crème"_s, false, false}, // the range no longer fits the text
    };
    QList<NoteRecord> notes;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        NoteRecord record = note(before, {100.0 + 10 * i, 200, 330, 300}, false);
        record.inlineKeywords = {pill(before, u"Crème  brûlée"_s)};
        notes.append(record);
    }
    start(notes);
    removeEverywhere(u"creme brulee"_s);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        // The notes are closed, so the text is changed in the store, between the removal and its
        // undo.
        store->updateNote(notes[i].id, [&](NoteRecord &stored) {
            stored.text = cases[i].textAfterRemoval;
            if (cases[i].newPillOverIt)
                stored.inlineKeywords.append(
                    InlineKeyword{Identifier::make(), u"Cr"_s, 0, 2, Date(3), {}});
        });
    }

    undo->undo();
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].textAfterRemoval.toStdString());
        const QList<InlineKeyword> now = stored(notes[i].id).inlineKeywords;
        // Looks for the old pill by its id, because in the third case the list also holds the
        // newer pill and is not empty.
        const bool back = std::any_of(now.cbegin(), now.cend(), [&](const InlineKeyword &k) {
            return k.id == notes[i].inlineKeywords.first().id;
        });
        EXPECT_EQ(back, cases[i].restored);
    }
}

TEST_F(KeywordRemovalUndoTest, ALockedNoteIsSkippedAndTheOthersComeBack)
{
    NoteRecord first = note(u"tea time"_s, {100, 200, 330, 300}, false);
    first.inlineKeywords = {pill(first.text, u"tea"_s)};
    NoteRecord second = note(u"green tea"_s, {500, 200, 330, 300}, false);
    second.inlineKeywords = {pill(second.text, u"tea"_s)};
    start({first, second});
    removeEverywhere(u"tea"_s);
    // Locked after the removal, so the kept entry covers both notes and it is the undo that must
    // notice the lock.
    store->updateNote(second.id, [](NoteRecord &note) { note.isLocked = true; });

    undo->undo();
    EXPECT_EQ(stored(first.id).inlineKeywords, first.inlineKeywords);
    EXPECT_TRUE(stored(second.id).inlineKeywords.isEmpty());
}

TEST_F(KeywordRemovalUndoTest, TheTenNewestRemovalsComeBackNewestFirst)
{
    NoteRecord record = note(u"a b c d e f g h i j k"_s, {100, 200, 330, 300}, false);
    // One pill for each of eleven different letters. Removing them one by one makes eleven
    // entries, one more than are kept, so the entry for "a" is dropped.
    for (const QString &letter : record.text.split(u' '))
        record.inlineKeywords.append(pill(record.text, letter));
    start({record});
    QList<bool> changes;
    QObject::connect(undo.get(), &KeywordRemovalUndo::canUndoChanged,
                     [&changes](bool can) { changes.append(can); });

    undo->record(u"nothing"_s, {});
    EXPECT_FALSE(undo->canUndo()) << "a removal that touched no note is not kept";
    for (const QString &letter : record.text.split(u' '))
        removeEverywhere(letter);
    ASSERT_EQ(undo->entries().size(), KeywordRemovalUndo::capacity);
    EXPECT_EQ(undo->entries().first().term, u"b"_s) << "the oldest went";

    EXPECT_EQ(undo->undo(), u"k"_s);
    EXPECT_EQ(undo->undo(), u"j"_s);
    // k came back before j, yet the stored list is in text order and not in the order of the
    // undos.
    EXPECT_EQ(terms(stored(record.id).inlineKeywords), (QStringList{u"j"_s, u"k"_s}));
    while (undo->canUndo())
        undo->undo();
    EXPECT_EQ(undo->undo(), std::nullopt);
    EXPECT_EQ(terms(stored(record.id).inlineKeywords).size(), 10) << "\"a\" is gone for good";
    // The signal marks a change of state, not each removal or undo: true with the first entry kept
    // and false when the last is used. The undo() call on the empty list adds nothing.
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

} // namespace

TEST_F(KeywordRemovalUndoTest, RemovingEverywhereSkipsLockedNotesAndKeepsNothingWhenNoneChanged)
{
    NoteRecord locked = note(u"API under lock"_s, {100, 200, 330, 300}, false);
    locked.inlineKeywords = {pill(locked.text, u"API"_s)};
    locked.isLocked = true;
    NoteRecord spaced = note(u"Crème   Brûlée and API"_s, {500, 200, 330, 300}, false);
    spaced.inlineKeywords = {pill(spaced.text, u"Crème   Brûlée"_s), pill(spaced.text, u"API"_s)};
    start({locked, spaced});

    removeEverywhere(u"nothing here"_s);
    EXPECT_FALSE(undo->canUndo()) << "a removal that touched no note is not kept";

    // An unchanged date shows that the locked note was not written at all, not even with the same
    // keywords.
    const Date lockedModified = stored(locked.id).modifiedAt;
    removeEverywhere(u"api"_s);
    EXPECT_EQ(stored(locked.id).modifiedAt, lockedModified) << "a locked note is left alone";
    EXPECT_EQ(terms(stored(spaced.id).inlineKeywords), QStringList{u"Crème   Brûlée"_s});
    removeEverywhere(u"creme brulee"_s);
    EXPECT_TRUE(stored(spaced.id).inlineKeywords.isEmpty()) << "case, accents and spaces fold";
    // One entry for "api" and one for "creme brulee"; the removal that matched nothing left none.
    // The first entry is the older one, for "api", and its rosters must not name the locked note
    // although that note holds the term.
    ASSERT_EQ(undo->entries().size(), 2);
    EXPECT_FALSE(undo->entries().first().rosters.contains(locked.id));
}
