/*
 * Tests a cache of folded search text, one entry per note, built from title, folder names, body
 * and text boxes. To tell reuse from a rebuild, the tests change a note's text but not its
 * modification date: the old word in the result means the stored text was used, the new word that
 * it was computed again.
 */
#include "NoteRecordTestSupport.h"
#include "model/library/LibrarySearchTextCache.h"

#include <QtCore/QLocale>

using namespace NoteTesting;
using namespace Qt::StringLiterals;

namespace {

class LibrarySearchTextCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

    static NoteRecord note(int n, const QString &body)
    {
        NoteRecord record;
        record.id = uuid(n);
        record.text = body;
        // The same date for each note, so a test has to set a new one itself to count as an edit.
        record.modifiedAt = Date(1000);
        return record;
    }

    // A given `body` takes the place of the note's own text; without one, `record.text` is used.
    QString blob(const NoteRecord &record, const QString &title = u"Plan"_s,
                 const QString &folders = {}, const std::optional<QString> &body = std::nullopt)
    {
        return cache.searchBlob(record, title, folders, body);
    }

    LibrarySearchTextCache cache;

private:
    QLocale m_previous;
};

} // namespace

TEST_F(LibrarySearchTextCacheTest, FoldsTitleFoldersAndBodyIntoOneSpacedText)
{
    // An empty body and no folders leave no stray spaces behind the title.
    EXPECT_EQ(blob(note(1, {}), u"Café Plan-B"_s), u"cafe plan b");

    NoteRecord full = note(2, u"  Grüne\n\nan ALLE "_s);
    FloatingTextBox box;
    box.text = u"Box-Text"_s;
    full.floatingTextBoxes.append(box);
    EXPECT_EQ(blob(full, u"Trip"_s, u"Work, Home"_s), u"trip work, home grune an alle box text");
}

TEST_F(LibrarySearchTextCacheTest, ReusesTheTextUntilTheNoteIsModified)
{
    NoteRecord record = note(1, u"apples"_s);
    EXPECT_EQ(blob(record), u"plan apples");

    // Changed without a new modification date: the second build takes the first text.
    record.text = u"pears"_s;
    EXPECT_EQ(blob(record), u"plan apples");

    record.modifiedAt = Date(2000);
    EXPECT_EQ(blob(record), u"plan pears");
}

TEST_F(LibrarySearchTextCacheTest, ATitleFolderOrLocaleChangeComputesAgain)
{
    NoteRecord record = note(1, u"apples"_s);
    blob(record, u"Plan"_s, u"Work"_s);
    record.text = u"pears"_s;

    // The date stays the same throughout, so the new fruit in each result shows that the changed
    // folder, title or locale alone caused the rebuild.
    EXPECT_EQ(blob(record, u"Plan"_s, u"Office"_s), u"plan office pears");
    record.text = u"plums"_s;
    EXPECT_EQ(blob(record, u"Agenda"_s, u"Office"_s), u"agenda office plums");
    record.text = u"figs"_s;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(blob(record, u"Agenda"_s, u"Office"_s), u"agenda office figs");
}

TEST_F(LibrarySearchTextCacheTest, ALockOrRedactionWithoutANewDateHidesTheBody)
{
    NoteRecord record = note(1, u"secret plans"_s);
    FloatingTextBox box;
    box.text = u"boxed"_s;
    record.floatingTextBoxes.append(box);
    ASSERT_EQ(blob(record, u"Plan"_s, u"Work"_s), u"plan work secret plans boxed");

    NoteRecord redacted = note(2, u"call Anna at home"_s);
    ASSERT_EQ(blob(redacted, u"Call"_s, {}, u"call Anna at home"_s), u"call call anna at home");
    // The same note and date with a different body must not return the stored text, which still
    // holds the name.
    EXPECT_EQ(blob(redacted, u"Call"_s, {}, u"call ████ at home"_s), u"call call ████ at home");

    // Locking does not touch the date either, yet the body and the text box have to go, leaving
    // title and folders.
    record.isLocked = true;
    const QString locked = blob(record, u"Plan"_s, u"Work"_s);
    EXPECT_EQ(locked, u"plan work");
    EXPECT_FALSE(locked.contains(u"secret"));
}

TEST_F(LibrarySearchTextCacheTest, PruningAndClearingForgetEntries)
{
    NoteRecord kept = note(1, u"apples"_s), deleted = note(2, u"apples"_s);
    blob(kept);
    blob(deleted);
    kept.text = u"pears"_s;
    deleted.text = u"pears"_s;

    // The set names the notes to keep. Note 1 still answers with its stored "apples", while note 2
    // has lost its entry and is built from "pears".
    cache.prune({kept.id});
    EXPECT_EQ(blob(kept), u"plan apples");
    EXPECT_EQ(blob(deleted), u"plan pears");

    cache.clear();
    EXPECT_EQ(blob(kept), u"plan pears");
}
