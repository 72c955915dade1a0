/*
 * Drives the keyword index service with a hand-moved clock and a build runner that the test
 * controls, so that waiting, cancelling and publishing can be observed step by step. A store
 * change starts a quiet period, after which a build goes to the runner and its result comes back
 * to the service, which publishes an index that differs from the current one. Locking, deleting,
 * or editing a note with blackout takes it out at once, ahead of that build. Further tests call
 * KeywordSources directly, to check what text a build is given, both from notes in memory and from
 * rich text files on disk.
 */
#include "BlackedOutText.h"
#include "StoreFixture.h"
#include "model/keywords/KeywordSource.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "store/keywords/KeywordIndexBuildRunner.h"
#include "store/keywords/KeywordIndexService.h"
#include "store/keywords/KeywordSources.h"

#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

namespace {

// Runs builds inline, or holds them until the test releases one.
class TestBuildRunner final : public KeywordIndexBuildRunner
{
public:
    // Everything needed to carry out a build later. The receiver is a QPointer, which turns null
    // when the object is destroyed, so a held build does not keep its service alive or call into a
    // dead one.
    struct Held
    {
        Build build;
        std::stop_token stop;
        QPointer<QObject> receiver;
        Finished finished;
    };

    // Counts the request before deciding whether to hold it, so runs tells how many builds were
    // asked for, not how many were finished.
    void run(Build build, std::stop_token stop, QObject *receiver, Finished finished) override
    {
        ++runs;
        Held held{std::move(build), std::move(stop), receiver, std::move(finished)};
        if (holds)
            waiting.append(std::move(held));
        else
            finish(held);
    }

    // The entry stays in the list, so indexes do not shift and the same build can be released
    // twice. The index must be within waiting.
    void release(qsizetype i) { finish(waiting.at(i)); }

    bool holds = false;
    int runs = 0;
    QList<Held> waiting;

private:
    // The build runs even if a stop was requested or the receiver is gone; a lost receiver only
    // suppresses the finished call. Rejecting an overtaken result is therefore left to the
    // service.
    static void finish(const Held &held)
    {
        KeywordIndex result = held.build(held.stop);
        if (held.receiver)
            held.finished(std::move(result));
    }
};

// Marks the first occurrence of the term. In "milk with tea", the term "tea" gives position 10 and
// length 3. The term has to occur in the text, since indexOf otherwise returns -1 and that would
// become the position.
InlineKeyword pill(const QString &text, const QString &term, Date createdAt = Date(1))
{
    const qsizetype at = text.indexOf(term);
    return InlineKeyword{Identifier::make(), term, at, term.size(), createdAt, {}};
}

QStringList keywordIDs(const KeywordIndex &index)
{
    QStringList ids;
    for (const KeywordIndex::Keyword &keyword : index.keywords)
        ids.append(keyword.id);
    return ids;
}

QList<QUuid> noteIDs(const KeywordIndex &index)
{
    QList<QUuid> ids;
    for (const KeywordIndex::NoteSummary &note : index.notes)
        ids.append(note.id);
    return ids;
}

class KeywordIndexServiceTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        tea.inlineKeywords = {pill(tea.text, u"tea"_s)};
        milk.inlineKeywords = {pill(milk.text, u"milk"_s, Date(2))};
        milk.modifiedAt = Date(600000100);
        // The notes have to be on disk before the store starts, so that it launches with both of
        // them. Each note defines one keyword, and milk's text also mentions tea.
        writeNotesFile(u"notes.json"_s, {tea, milk});
        startStore();
    }

    KeywordIndexService &makeService()
    {
        // The signal is connected after construction and counted from then on, so a test can tell
        // a build that ran from an index that was published.
        service = std::make_unique<KeywordIndexService>(*store, scheduler, runner);
        QObject::connect(service.get(), &KeywordIndexService::indexChanged,
                         [this] { ++publications; });
        return *service;
    }

    // A content edit a tenth of a second after the previous one.
    void editLater(const QUuid &id, const QString &text)
    {
        scheduler.advanceSeconds(0.1);
        store->updateNote(id, [&](NoteRecord &r) { r.text = text; });
    }

    NoteRecord tea = note(u"tea for two"_s);
    NoteRecord milk = note(u"milk with tea"_s);
    TestBuildRunner runner;
    // Declared after runner and therefore destroyed before it, so the runner reference handed to
    // the service outlives the service.
    std::unique_ptr<KeywordIndexService> service;
    int publications = 0;
};

TEST_F(KeywordIndexServiceTest, ABurstOfChangesBuildsOnceAfterTheQuietPeriod)
{
    KeywordIndexService &index = makeService();
    EXPECT_EQ(runner.runs, 0) << "the first build waits like any other";
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_EQ(runner.runs, 1);
    EXPECT_EQ(keywordIDs(index.index()), (QStringList{"milk", "tea"}));
    EXPECT_EQ(index.index().keyword(u"tea")->mentionNoteIDs, QList<QUuid>{milk.id});

    // The edits fall at 0.1, 0.2 and 0.3 seconds. At 0.59 nothing has been built although the
    // first edit is 0.49 seconds old, so each edit restarts the wait; at 0.60 the last one has
    // been quiet for 0.3 seconds and a single build follows.
    editLater(tea.id, u"tea for three"_s);
    editLater(tea.id, u"tea for four"_s);
    editLater(tea.id, u"tea for five"_s);
    scheduler.advanceSeconds(0.29);
    EXPECT_EQ(runner.runs, 1);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(runner.runs, 2);
    EXPECT_EQ(index.index().keyword(u"tea")->definition, u"tea for five"_s);

    // A change the digest does not see (placement) schedules nothing.
    store->updateNote(tea.id, false, [](NoteRecord &r) { r.frame = Rect(1, 2, 3, 4); });
    scheduler.advanceSeconds(1);
    EXPECT_EQ(runner.runs, 2);
}

TEST_F(KeywordIndexServiceTest, LockedAndDeletedNotesLeaveTheIndexAtOnce)
{
    KeywordIndexService &index = makeService();
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_EQ(noteIDs(index.index()), (QList<QUuid>{milk.id, tea.id}));

    // The clock does not move between this change and the checks below, so the note's removal
    // cannot come from a build. The ordinary rebuild still follows after the quiet period and must
    // agree with it.
    store->updateNote(milk.id, [](NoteRecord &r) {
        r.isLocked = true;
        r.encryptedPayload = QByteArray("sealed");
    });
    EXPECT_EQ(runner.runs, 1) << "before the rebuild";
    EXPECT_EQ(keywordIDs(index.index()), QStringList{"tea"}) << "milk was defined in it";
    EXPECT_EQ(noteIDs(index.index()), QList<QUuid>{tea.id});
    EXPECT_TRUE(index.index().keyword(u"tea")->mentionNoteIDs.isEmpty());
    EXPECT_TRUE(index.index().relations.isEmpty());
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_EQ(runner.runs, 2);
    EXPECT_EQ(noteIDs(index.index()), QList<QUuid>{tea.id}) << "nor after it";

    // Tea is the last note in the index, so removing it leaves the empty index, again without
    // advancing the clock.
    store->deleteNote(tea.id, false);
    EXPECT_EQ(index.index(), KeywordIndex::empty());
}

TEST_F(KeywordIndexServiceTest, OnlyTheNewestRequestPublishes)
{
    runner.holds = true;
    KeywordIndexService &index = makeService();
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_EQ(runner.waiting.size(), 1);
    // The first build is still held when the notes change. rebuildNow asks for a second one
    // without the quiet period, which must also signal the first one's stop token.
    store->updateNote(milk.id, [](NoteRecord &r) { r.inlineKeywords.clear(); });
    index.rebuildNow();
    ASSERT_EQ(runner.waiting.size(), 2);
    EXPECT_TRUE(runner.waiting[0].stop.stop_requested());

    // The service is alive, so the runner does deliver this stale result, and the unchanged count
    // shows that the service itself turned it away.
    runner.release(0);
    EXPECT_EQ(publications, 0) << "overtaken";
    runner.release(1);
    EXPECT_EQ(publications, 1);
    EXPECT_EQ(keywordIDs(index.index()), QStringList{"tea"});
    // Releasing the same entry again delivers an index equal to the published one.
    runner.release(1);
    EXPECT_EQ(publications, 1) << "an equal index is not published again";

    runner.holds = false;
    store->updateNote(tea.id, [](NoteRecord &r) { r.text += u" and a nap"_s; });
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_EQ(publications, 2);
    // Destroying the service clears the held receiver. The build function still runs on release,
    // so it must not depend on the service being there.
    service.reset();
    runner.release(0); // a build outliving its service is dropped
}

TEST_F(KeywordIndexServiceTest, TheLastPillsRemovalEmptiesTheIndex)
{
    KeywordIndexService &index = makeService();
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_EQ(keywordIDs(index.index()), (QStringList{"milk", "tea"}));

    // Both removals fall within one quiet period, so they share one build: one publication for the
    // first index and one for the empty index make two.
    for (const QUuid &id : {tea.id, milk.id})
        store->updateNote(id, [](NoteRecord &r) { r.inlineKeywords.clear(); });
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_EQ(index.index(), KeywordIndex::empty()) << "the words are still there, no pill is";
    EXPECT_EQ(publications, 2);

    store->updateNote(tea.id, [](NoteRecord &r) { r.inlineKeywords = {pill(r.text, u"two"_s)}; });
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_EQ(keywordIDs(index.index()), QStringList{"two"});
}

TEST_F(KeywordIndexServiceTest, DarkModeRebuildsWithTheDarkPaper)
{
    KeywordIndexService &index = makeService();
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_FALSE(index.index().notes.isEmpty());
    EXPECT_EQ(index.index().notes[0].colorHex, StickyPalette::bottomHex(StickyColor::Yellow));

    AppPreferences preferences = store->preferences();
    preferences.isDarkMode = true;
    // No note is edited here. The index carries each note's paper colour, so changing the
    // preference alone has to bring about a rebuild.
    store->setPreferences(preferences);
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_EQ(runner.runs, 2);
    EXPECT_EQ(index.index().notes[0].colorHex, StickyPalette::darkPaperHex(StickyColor::Yellow));
}

TEST_F(KeywordIndexServiceTest, TheProgramsRunnerBuildsOffTheMainThread)
{
    // Built without makeService, which would pass in the test's inline runner. The clock still
    // starts the build, but the result arrives later, so events are processed until both keywords,
    // milk and tea, are there.
    service = std::make_unique<KeywordIndexService>(*store, scheduler,
                                                    KeywordIndexBuildRunner::concurrent());
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_TRUE(processEventsUntil([this] { return service->index().keywords.size() == 2; }));
}

// Notes whose rich text carries blacked-out runs.
class KeywordIndexBlackoutTest : public KeywordIndexServiceTest
{
protected:
    static constexpr auto body = u"secret word\nvisible tea";

    void blackOutSecret()
    {
        AttributedText text;
        TextAttributes blackout;
        blackout.set(TextAttribute::Blackout, qint64(1));
        text.append(u"secret", blackout);
        // The blackout covers "secret", characters 0 to 5, and the remainder from offset 6 is
        // appended plain. Together they equal body, so the pill positions taken from the record's
        // text also fit the rich text.
        text.append(QStringView(body).sliced(6), {});
        const std::optional<QByteArray> stored = StoredRichText::richTextDataV2(text);
        ASSERT_TRUE(stored);
        store->updateNote(tea.id, [&](NoteRecord &r) {
            r.text = QStringView(body).toString();
            r.richTextDataV2 = stored;
            // One pill lies wholly under the blackout at position 0, the other outside it at
            // position 20.
            r.inlineKeywords = {pill(r.text, u"secret"_s), pill(r.text, u"tea"_s)};
        });
    }
};

TEST_F(KeywordIndexBlackoutTest, TextUnderBlackoutNeverReachesASource)
{
    blackOutSecret();
    // Takes a copy, because the note in the store is given unreadable rich text further down while
    // the locked case still needs the readable version.
    const NoteRecord masked = *store->noteByID(tea.id);
    const std::optional<KeywordSource> source = KeywordSources::of(masked, *store, {}, false);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->paragraphs, (QStringList{"word", "visible tea"}));
    ASSERT_EQ(source->pills.size(), 1) << "the pill under blackout is left out";
    EXPECT_EQ(source->pills[0].term, u"tea"_s);
    EXPECT_EQ(source->pills[0].paragraphIndex, 1) << "the line break under blackout stays";
    EXPECT_EQ(source->title, u"word"_s);

    // The record's plain text still holds the words, but it must not be used in place of rich text
    // that cannot be decoded, since nothing then tells which words are blacked out.
    store->updateNote(tea.id, [](NoteRecord &r) { r.richTextDataV2 = QByteArray("unreadable"); });
    const std::optional<KeywordSource> unreadable =
        KeywordSources::of(*store->noteByID(tea.id), *store, {}, false);
    ASSERT_FALSE(unreadable) << "no pills, no text, no title";

    NoteRecord locked = masked;
    locked.isLocked = true;
    EXPECT_FALSE(KeywordSources::of(locked, *store, {}, false));
}

TEST_F(KeywordIndexBlackoutTest, ANoteWithBlackoutLeavesAtOnceWhenEditedAndReturnsMasked)
{
    KeywordIndexService &index = makeService();
    blackOutSecret();
    // Milk now defines "secret" in the clear, while tea's plain text contains the same word under
    // blackout. If the build read that plain text, tea would be listed as a mention.
    store->updateNote(milk.id, [](NoteRecord &r) {
        r.text = u"milk with tea and a secret"_s;
        r.inlineKeywords = {pill(r.text, u"milk"_s, Date(2)), pill(r.text, u"secret"_s, Date(3))};
    });
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    ASSERT_EQ(index.index().keyword(u"secret")->anchorNoteIDs, QList<QUuid>{milk.id});
    EXPECT_TRUE(index.index().keyword(u"secret")->mentionNoteIDs.isEmpty())
        << "the blacked-out word is no mention";

    // Only the plain text changes, so the stored rich text no longer matches it. The note leaves
    // the index together with the keyword it defined, and comes back with the next build.
    editLater(tea.id, QStringView(body).toString() + u" again");
    EXPECT_FALSE(noteIDs(index.index()).contains(tea.id)) << "before the rebuild";
    EXPECT_FALSE(index.index().keyword(u"tea")) << "defined in the edited note";
    scheduler.advanceSeconds(KeywordIndexService::debounceSeconds);
    EXPECT_TRUE(noteIDs(index.index()).contains(tea.id));

    // A note without blackout stays while it waits for its rebuild.
    editLater(milk.id, u"milk with tea and a secret, changed"_s);
    EXPECT_TRUE(noteIDs(index.index()).contains(milk.id));
}

// Rich text that lives only in the data folder's files, as after a launch.
using KeywordSourcesOnDiskTest = StoreFixture;

TEST_F(KeywordSourcesOnDiskTest, TheWholePassReadsEachNoteFromTheFileItHas)
{
    const QByteArray masked = blackedOutSecretWord();

    // Four notes with the same text, told apart by their files: one has rich text, one only a
    // backup, one neither, and one an undecodable file.
    NoteRecord withFile = note(u"secret word"_s);
    NoteRecord backupOnly = note(u"secret word"_s);
    NoteRecord plain = note(u"secret word"_s);
    NoteRecord damaged = note(u"secret word"_s);
    damaged.title = u"kept title"_s;
    writeNotesFile(u"notes.json"_s, {withFile, backupOnly, plain, damaged});
    writeFile(richTextFile(withFile), masked);
    writeFile(richTextFile(backupOnly) + u".bak"_s, masked);
    writeFile(richTextFile(damaged), "unreadable");
    startStore();

    // Keyed by note ID so that the checks do not depend on the order in which gather returns the
    // drafts.
    QHash<QUuid, KeywordSources::Draft> drafts;
    for (KeywordSources::Draft &draft : KeywordSources::gather(store->notes(), *store))
        drafts.insert(draft.source.noteID, std::move(draft));
    ASSERT_EQ(drafts.size(), 4);
    // The six letters of "secret" become six spaces and the real space follows, making seven. The
    // length is kept, so "word" still starts at offset 7 and pill positions remain valid.
    EXPECT_EQ(drafts[withFile.id].body, u"       word"_s);
    EXPECT_EQ(drafts[backupOnly.id].body, u"       word"_s) << "the backup stands in";
    EXPECT_EQ(drafts[plain.id].body, u"secret word"_s);
    EXPECT_EQ(drafts[damaged.id].body, QString()) << "unreadable rich text shows nothing";
    EXPECT_EQ(drafts[damaged.id].source.title, u"kept title"_s);

    // Each pass lists the folder anew: a file that came since is read.
    NoteRecord later = note(u"secret word"_s);
    store->insertNote(later);
    writeFile(richTextFile(later), masked);
    const QList<KeywordSources::Draft> laterDrafts =
        KeywordSources::gather({*store->noteByID(later.id)}, *store);
    ASSERT_EQ(laterDrafts.size(), 1);
    EXPECT_EQ(laterDrafts[0].body, u"       word"_s);
}

} // namespace
