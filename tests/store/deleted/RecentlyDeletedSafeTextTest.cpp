/*
 * Checks that a deleted note's title and preview never show a blacked-out word once they are
 * repaired. The repair works both texts out again from the package's note.json and rich text,
 * rewrites entry.json, then the index, and records safeTextVersion 1 there when it is done. Until
 * then the list shows a placeholder title. The first test calls the repair function directly; the
 * others lay out a package and an index, launch, and wait for the repair to stop running.
 */
#include "RecentlyDeletedFixture.h"
#include "model/note/NoteTitles.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

namespace {

// "secret" is blacked out in the first line.
QByteArray redactedRichText()
{
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    // The pieces join to "Call secret now\nthen rest", the same plain text that untitledNote
    // stores, so the note and its rich text agree.
    AttributedText text;
    text.append(u"Call ", {});
    text.append(u"secret", blackout);
    text.append(u" now\nthen rest", {});
    return *StoredRichText::richTextDataV2(text);
}

class RecentlyDeletedSafeTextTest : public RecentlyDeletedFixture
{
protected:
    // An entry as an older version wrote it: the blacked-out word in its texts.
    DeletedNoteEntry unsafeEntry(double deletedAt)
    {
        DeletedNoteEntry unsafe = entry(QStringLiteral("Call secret now"), deletedAt);
        unsafe.preview = QStringLiteral("Call secret now\nthen rest");
        return unsafe;
    }
    // The plain text still holds the word; only the rich text marks it as blacked out. With no
    // title set, the display title has to come from the first line.
    NoteRecord untitledNote(const QUuid &id)
    {
        NoteRecord record = note(QStringLiteral("Call secret now\nthen rest"));
        record.id = id;
        return record;
    }
    // Runs due scheduler work between events until the repair stops. Stopping does not mean
    // success, so callers check isSafeTextRepairPending as well.
    void waitForRepair()
    {
        ASSERT_TRUE(processEventsUntil([this] {
            scheduler.runDue();
            return !deleted->isSafeTextRepairRunning();
        }));
    }
    static QString untitled() { return NoteTitles::localizedUntitledTitle(); }
};

TEST_F(RecentlyDeletedSafeTextTest, RepairedTextsShowNoBlackedOutWord)
{
    // A missing note or rich text is passed on as nullopt, which stands for a package that lacks
    // that part.
    const auto repair = [this](const DeletedNoteEntry &entry, const std::optional<NoteRecord> &note,
                               const std::optional<QByteArray> &richText) {
        return RecentlyDeletedStore::repairingSafeText(
            entry, note ? std::optional<QByteArray>(noteJson(*note)) : std::nullopt, richText);
    };
    DeletedNoteEntry unsafe = unsafeEntry(100);
    NoteRecord record = untitledNote(unsafe.id);

    DeletedNoteEntry repaired = repair(unsafe, record, redactedRichText());
    // The blacked-out word becomes one space. The preview keeps it between the two spaces already
    // there, giving three, while the title folds the run into one.
    EXPECT_EQ(repaired.displayTitle, "Call now");
    EXPECT_EQ(repaired.preview, "Call   now\nthen rest");
    EXPECT_EQ(repaired.replacingText(unsafe.displayTitle, unsafe.preview), unsafe)
        << "nothing else changes";

    // Without the note the title falls back to the placeholder, although the rich text can still
    // give the preview.
    repaired = repair(unsafe, std::nullopt, redactedRichText());
    EXPECT_EQ(repaired.displayTitle, untitled());
    EXPECT_EQ(repaired.preview, "Call   now\nthen rest");

    // The note's plain text is at hand here but must not be used instead, because it holds the
    // word in clear.
    repaired = repair(unsafe, record, QByteArray("rtfd not a package"));
    EXPECT_EQ(repaired.displayTitle, untitled());
    EXPECT_EQ(repaired.preview, QString()) << "unreadable rich text shows nothing";

    // A locked entry takes its title from the note, trimmed from "  Budget\n" to "Budget", and
    // gets no preview.
    DeletedNoteEntry locked = unsafe;
    locked.isLocked = true;
    record.title = QStringLiteral("  Budget\n");
    repaired = repair(locked, record, std::nullopt);
    EXPECT_EQ(repaired.displayTitle, "Budget");
    EXPECT_EQ(repaired.preview, QString());
    EXPECT_EQ(repair(locked, std::nullopt, std::nullopt).displayTitle, untitled());
}

TEST_F(RecentlyDeletedSafeTextTest, TheRepairRewritesEachPackageAndThenTheIndex)
{
    const DeletedNoteEntry unsafe = unsafeEntry(launchTime);
    writePackage(unsafe, noteJson(untitledNote(unsafe.id)), redactedRichText());
    // No version is passed, and the launch still has to treat the index as waiting for repair,
    // just as with version 0 in the tests below.
    writeIndex({unsafe}, std::nullopt);

    launch();
    EXPECT_TRUE(deleted->isSafeTextRepairPending());
    ASSERT_EQ(deleted->entries().size(), 1);
    EXPECT_EQ(deleted->entries().first().displayTitle, untitled()) << "a placeholder meanwhile";
    waitForRepair();

    EXPECT_FALSE(deleted->isSafeTextRepairPending());
    EXPECT_EQ(deleted->entries().first().displayTitle, "Call now");
    // The word was stored in two places, the package's entry and the index, so both files are
    // searched.
    EXPECT_FALSE(bytesOf(packageFile(unsafe.id, QStringLiteral("entry.json"))).contains("secret"));
    EXPECT_FALSE(bytesOf(root() + QStringLiteral("/index.json")).contains("secret"));
    EXPECT_EQ(index().value(QStringLiteral("safeTextVersion")).toInt(), 1);

    // The second launch reads the repaired title and the version back from disk, so it has no
    // reason to start again.
    launch();
    EXPECT_FALSE(deleted->isSafeTextRepairRunning()) << "nothing left to repair";
    EXPECT_EQ(deleted->entries().first().displayTitle, "Call now");
}

TEST_F(RecentlyDeletedSafeTextTest, AFailedRewriteKeepsTheRepairPending)
{
    const DeletedNoteEntry unsafe = unsafeEntry(launchTime);
    writeBytes(packageFile(unsafe.id, QStringLiteral("note.json")),
               noteJson(untitledNote(unsafe.id)));
    // "entry.json" cannot be read or replaced: a folder stands in its place.
    QDir().mkpath(packageFile(unsafe.id, QStringLiteral("entry.json")));
    writeIndex({unsafe}, 0);

    launch();
    waitForRepair();
    // The version must stay 0, since 1 would tell the next launch that there is nothing left to
    // repair.
    EXPECT_TRUE(deleted->isSafeTextRepairPending());
    EXPECT_EQ(index().value(QStringLiteral("safeTextVersion")).toInt(), 0);
    EXPECT_EQ(deleted->entries().first().displayTitle, untitled())
        << "the texts as stored are never shown";
}

TEST_F(RecentlyDeletedSafeTextTest, ANoteDeletedAgainDuringTheRepairKeepsItsNewEntry)
{
    // Dated 100 seconds before the launch, so the entry made by the second deletion differs in
    // date as well as title.
    const DeletedNoteEntry unsafe = unsafeEntry(launchTime - 100);
    writePackage(unsafe, noteJson(untitledNote(unsafe.id)), redactedRichText());
    writeIndex({unsafe}, 0);

    launch();
    NoteRecord again = untitledNote(unsafe.id);
    again.title = QStringLiteral("Again");
    // The same id is inserted and deleted again before waitForRepair, so the entry the repair set
    // out to fix is replaced under it.
    store->insertNote(again);
    const DeletedNoteEntry fresh = deleteNote(unsafe.id, Date(launchTime));
    waitForRepair();

    // Neither the list nor entry.json may go back to texts worked out from the old package. The
    // replaced entry does not hold the repair up either: it still ends with version 1.
    EXPECT_EQ(deleted->entries(), QList<DeletedNoteEntry>{fresh});
    const auto onDisk = Json<DeletedNoteEntry>::read(
        jsonObject(packageFile(unsafe.id, QStringLiteral("entry.json"))));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, fresh);
    EXPECT_FALSE(deleted->isSafeTextRepairPending());
    EXPECT_EQ(index().value(QStringLiteral("safeTextVersion")).toInt(), 1);
}

} // namespace
