/*
 * Checks what a note copy renews, keeps and refuses. A test puts object files into the temporary
 * folder of AttachmentFixture, builds a NoteRecord that refers to them and calls
 * duplicatedForStore, which returns the copy or a NoteCopyError. The created list is filled along
 * the way, even when the copy fails, so that the caller can remove the new files again. Files have
 * to be put before the call, because an image or other object with neither a file nor inline bytes
 * makes it fail. Reminder anchors and the import copy are tested without a folder.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCopyError.h"
#include "model/note/ReminderCopy.h"
#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace NoteTesting;

namespace {

// Members are built in the order written: folder takes its path from root, so root has to come
// first. It is then also destroyed last, and QTemporaryDir deletes the directory with the files in
// it.
struct AttachmentFixture
{
    QTemporaryDir root;
    AttachmentFolder folder{root.path() + QStringLiteral("/Attachments")};
    Keys keys;

    // QTemporaryDir creates just the root. The directory below it has to be made here, because
    // QFile creates no missing parent directories.
    AttachmentFixture() { QDir().mkpath(folder.path()); }

    // Returns void because ASSERT_TRUE needs it. A failed open ends this helper, while the calling
    // test goes on with the failure recorded. The file is closed at the end of the scope, so its
    // bytes are on disk before a copy reads them.
    void put(const QUuid &id, const QString &extension, const QByteArray &bytes)
    {
        QFile file(folder.filePath(id, extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that can't be opened gives a marker text rather than an empty array, so a comparison
    // can tell it from a file with no bytes.
    QByteArray contents(const QUuid &id, const QString &extension) const
    {
        QFile file(folder.filePath(id, extension));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// A timer with a runMark has been running since that moment, and pausedInterval holds the seconds
// gathered before it. Without a runMark it stands still at pausedInterval.
FloatingFocusTimer timer(FloatingFocusTimer::Mode mode, double paused, std::optional<Date> runMark)
{
    FloatingFocusTimer timer;
    timer.id = Identifier::make();
    timer.mode = mode;
    timer.pausedInterval = paused;
    timer.runMark = runMark;
    return timer;
}

} // namespace

// The identifier is written in upper case and the extension in lower case: 0000000a becomes
// 0000000A and PNG becomes png. On a case-sensitive file system another spelling would miss the
// file.
TEST(AttachmentFolderTest, FileNames)
{
    const QUuid id = *Identifier::parse(u"0000000a-0000-0000-0000-0000000000ab");
    EXPECT_EQ(AttachmentFolder::fileName(id, u"PNG"),
              QStringLiteral("0000000A-0000-0000-0000-0000000000AB.png"));
}

TEST(NoteCopyTest, NoteWithoutObjectsChangesOnlyItsRecordFields)
{
    AttachmentFixture fixture;
    // isOpen and isCollapsed start out opposite to what a copy gets, so the checks below can't
    // pass on values merely carried over.
    NoteRecord source = read(R"({"title": "T", "text": "body", "isOpen": false,
        "isCollapsed": true, "previewBodyText": "body", "folderIDs": ["00000000-0000-0000-0000-000000000001"]})");
    QStringList created;
    const NoteRecord copy =
        *source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    EXPECT_TRUE(created.isEmpty());
    EXPECT_NE(copy.id, source.id);
    EXPECT_TRUE(copy.isOpen);
    EXPECT_FALSE(copy.isCollapsed);
    EXPECT_EQ(copy.previewBodyText, std::nullopt);

    // The expected record is the source with just the renewed fields replaced, so isEqual can
    // catch a change elsewhere, such as a lost folder or title. The identifier and the three dates
    // are taken from the copy itself, because their values can't be known beforehand.
    NoteRecord expected = source;
    expected.id = copy.id;
    expected.isOpen = true;
    expected.isCollapsed = false;
    expected.modifiedAt = copy.modifiedAt;
    expected.contentEditedAt = copy.contentEditedAt;
    expected.lastViewedAt = copy.lastViewedAt;
    expected.previewBodyText.reset();
    EXPECT_TRUE(copy.isEqual(expected));
}

TEST(NoteCopyTest, AttachmentFilesAreCopiedUnderNewNames)
{
    AttachmentFixture fixture;
    NoteRecord source;
    source.floatingImages = {image(uuid(1), QStringLiteral("PNG")),
                             image(uuid(2), QStringLiteral("jpg"))};
    // The length 19 is given because a zero byte follows the first 12 characters. Without it
    // QByteArray would stop there, and a copy cut off at the zero would go unnoticed.
    fixture.put(uuid(1), QStringLiteral("PNG"), QByteArray("first image \0 bytes", 19));
    fixture.put(uuid(2), QStringLiteral("jpg"), QByteArray(70000, 'j'));
    // This image now has both a file and inline bytes. The file wins, so the contents expected
    // further down are the 19 bytes and not these.
    source.floatingImages[0].data = QByteArray("stale inline bytes");
    // An image whose file is gone still has its legacy bytes.
    source.floatingImages.append(image(uuid(3), QStringLiteral("gif")));
    source.floatingImages[2].data = QByteArray("GIF89a inline");

    QStringList created;
    const NoteRecord copy =
        *source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_EQ(copy.floatingImages.size(), 3);
    ASSERT_EQ(created.size(), 3);
    // Wherever the bytes came from, the copy holds them as a file alone: data is empty, and
    // created names the new paths in the order of the images. The third image thus gains a file
    // although the source had none.
    for (qsizetype i = 0; i < 3; ++i) {
        const FloatingImage &copied = copy.floatingImages[i];
        const FloatingImage &original = source.floatingImages[i];
        EXPECT_NE(copied.id, original.id);
        EXPECT_EQ(copied.data, std::nullopt);
        EXPECT_EQ(created[i], fixture.folder.filePath(copied.id, copied.fileExtension));
    }
    EXPECT_TRUE(created[0].endsWith(QStringLiteral(".png")));
    EXPECT_EQ(fixture.contents(copy.floatingImages[0].id, QStringLiteral("png")),
              QByteArray("first image \0 bytes", 19));
    EXPECT_EQ(fixture.contents(copy.floatingImages[1].id, QStringLiteral("jpg")),
              QByteArray(70000, 'j'));
    EXPECT_EQ(fixture.contents(copy.floatingImages[2].id, QStringLiteral("gif")),
              QByteArray("GIF89a inline"));
    // The source's files are untouched.
    EXPECT_EQ(fixture.contents(uuid(2), QStringLiteral("jpg")), QByteArray(70000, 'j'));
}

// Images are handled first, then videos, then file cards. The video has neither a file nor inline
// bytes, so the copy stops between the two objects that do have files.
TEST(NoteCopyTest, MissingAttachmentFailsWithItsPath)
{
    AttachmentFixture fixture;
    NoteRecord source;
    source.floatingImages = {image(uuid(1), QStringLiteral("png"))};
    fixture.put(uuid(1), QStringLiteral("png"), "image");
    source.floatingVideos = {video(uuid(2), QStringLiteral("mov"))};
    source.floatingFileAttachments = {fileCard(uuid(3), QStringLiteral("zip"))};
    fixture.put(uuid(3), QStringLiteral("zip"), "zip");

    QStringList created;
    const auto copy = source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_FALSE(copy);
    EXPECT_EQ(copy.error().code, NoteCopyError::Code::attachmentMissing);
    EXPECT_EQ(copy.error().path, fixture.folder.filePath(uuid(2), QStringLiteral("mov")));
    // The image copied before the failure is listed for removal; nothing after it was made.
    ASSERT_EQ(created.size(), 2);
    // A path enters created before its file exists, so the list covers the failing video too.
    // Whoever cleans up has to accept paths with no file behind them.
    EXPECT_TRUE(QFile::exists(created[0]));
    EXPECT_FALSE(QFile::exists(created[1]));
    // Three files are the png and the zip put above plus the one image copy. A fourth would mean
    // that the file card was still copied after the failure.
    EXPECT_EQ(QDir(fixture.folder.path()).entryList(QDir::Files).size(), 3);
}

TEST(NoteCopyTest, IdentifiersTimersKeywordsAndReminders)
{
    AttachmentFixture fixture;
    NoteRecord source = fullNote();
    // Taken before the timers are made and the copy starts. The stopwatch stands at 10 + 5 = 15 s
    // at this moment, and the time measured after the copy limits what can be added while it runs.
    const Date now = Date::now();
    source.floatingFocusTimers = {
        timer(FloatingFocusTimer::Mode::stopwatch, 10, now.addingSeconds(-5)),
        timer(FloatingFocusTimer::Mode::timer, 30, now.addingSeconds(-1)),
        timer(FloatingFocusTimer::Mode::focus, 12, std::nullopt)};
    for (const FloatingImage &i : source.floatingImages)
        fixture.put(i.id, i.fileExtension, "i");
    for (const FloatingVideo &v : source.floatingVideos)
        fixture.put(v.id, v.fileExtension, "v");
    for (const FileAttachment &f : source.fileAttachments)
        fixture.put(f.id, f.fileExtension, "f");
    for (const FloatingFileAttachment &f : source.floatingFileAttachments)
        fixture.put(f.id, f.fileExtension, "c");
    source.richTextDataV2.reset(); // no chips in the text to rewrite

    QStringList created;
    const auto copied = source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_TRUE(copied) << copied.error().describe().toStdString();
    const NoteRecord &copy = *copied;
    const double copySeconds = Date::now().secondsSince(now);

    // The running stopwatch is stopped with its time so far: 15 s, plus however long the
    // copy took on a busy machine.
    EXPECT_GE(copy.floatingFocusTimers[0].pausedInterval, 15 - 1e-6);
    EXPECT_LE(copy.floatingFocusTimers[0].pausedInterval, 15 + copySeconds + 1e-6);
    EXPECT_EQ(copy.floatingFocusTimers[0].runMark, std::nullopt);
    // The second timer was running too, but it starts over at 0 instead of taking on its 30 + 1 =
    // 31 s. The focus timer wasn't running and keeps its 12 s.
    EXPECT_EQ(copy.floatingFocusTimers[1].pausedInterval, 0);
    EXPECT_EQ(copy.floatingFocusTimers[2].pausedInterval, 12);
    EXPECT_NE(copy.floatingFocusTimers[2].id, source.floatingFocusTimers[2].id);
    EXPECT_NE(copy.inlineKeywords[0].id, source.inlineKeywords[0].id);
    EXPECT_GE(copy.inlineKeywords[0].createdAt, now);
    // Inline checklists and calculations keep their identifiers.
    EXPECT_EQ(copy.inlineChecklists, source.inlineChecklists);
    EXPECT_EQ(copy.liveCalcs[0].id, source.liveCalcs[0].id);
    // The reminder follows its image to the image's new identifier.
    ASSERT_EQ(copy.reminders.size(), 1);
    EXPECT_NE(copy.reminders[0].id, source.reminders[0].id);
    EXPECT_EQ(copy.reminders[0].anchor->id, copy.floatingImages[0].id);
    EXPECT_EQ(copy.reminders[0].inlineSourceText, source.reminders[0].inlineSourceText);
}

// The map applies just to anchor kinds whose objects a copy renews. The table's identifier is a
// key of the map, yet its anchor stays as it is. As a video anchor the same identifier becomes
// uuid(2), while uuid(5), absent from the map, is left alone.
TEST(NoteCopyTest, ReminderAnchorsOfKeptObjectsStay)
{
    const QHash<QUuid, QUuid> renewed{{uuid(1), uuid(2)}};
    NoteReminder reminder = decoded<NoteReminder>(object(R"({
        "id": "00000000-0000-0000-0000-000000000009",
        "anchor": {"floatingTable": {"_0": "00000000-0000-0000-0000-000000000001"}}})"));
    EXPECT_EQ(duplicatedRemappingAnchor(reminder, renewed).anchor, reminder.anchor);
    reminder.anchor->kind = ReminderAnchor::Kind::floatingVideo;
    EXPECT_EQ(duplicatedRemappingAnchor(reminder, renewed).anchor->id, uuid(2));
    reminder.anchor->id = uuid(5);
    EXPECT_EQ(duplicatedRemappingAnchor(reminder, renewed).anchor->id, uuid(5));
}

// An identifier in the importer's map is replaced from it: uuid(1) becomes uuid(11). One that
// isn't there, like uuid(2), gets another identifier instead of keeping the source's. The inline
// bytes don't pass into the copy, so they have to be read from the source record.
TEST(NoteCopyTest, ImportCopyTakesTheImportersIdentifiers)
{
    NoteRecord source;
    source.floatingImages = {image(uuid(1), QStringLiteral("png")),
                             image(uuid(2), QStringLiteral("png"))};
    source.floatingImages[1].data = QByteArray("inline");
    const NoteRecord copy = *source.importedCopy({{uuid(1), uuid(11)}});
    EXPECT_EQ(copy.floatingImages[0].id, uuid(11));
    EXPECT_NE(copy.floatingImages[1].id, uuid(2));
    EXPECT_EQ(copy.floatingImages[1].data, std::nullopt);
}

TEST(NoteCopyTest, LockedNoteCopyStaysSealedUnderItsOwnKey)
{
    AttachmentFixture fixture;
    NoteCrypto &crypto = fixture.keys.crypto;
    // A note locked and sealed at rest, its key in the keychain but not cached.
    NoteRecord source = fullNote();
    source.richTextDataV2.reset();
    source.fileAttachments.clear();
    for (const FloatingImage &i : source.floatingImages)
        fixture.put(i.id, i.fileExtension, "i");
    for (const FloatingVideo &v : source.floatingVideos)
        fixture.put(v.id, v.fileExtension, "v");
    for (const FloatingFileAttachment &f : source.floatingFileAttachments)
        fixture.put(f.id, f.fileExtension, "c");
    // The order matters. lockingKey makes and caches the key, the payload is taken while the note
    // still has its plaintext body, and markBodySealed follows once the body is sealed into
    // encryptedPayload. forget then drops the cached key, so the first pass below has to get it
    // from the keychain.
    const QByteArray sourceKey = *crypto.lockingKey(source.id);
    const LockedNotePayload body = LockedNotePayload::fromNote(source);
    source.isLocked = true;
    source.encryptedPayload = *NoteCrypto::seal(LockedNoteSealing::encodedPayload(body), sourceKey);
    source.markBodySealed();
    crypto.forget(source.id);

    // First the note as it lies in the store, then the same note unlocked, with its key cached and
    // its body restored. Both have to end alike, in a locked copy without a plaintext body.
    for (const bool opened : {false, true}) {
        NoteRecord from = source;
        if (opened) {
            crypto.cacheKey(source.id, sourceKey);
            from.restoreBody(body);
        }
        QStringList created;
        const auto copied = from.duplicatedForStore(fixture.folder, created, crypto);
        ASSERT_TRUE(copied) << copied.error().describe().toStdString();
        const NoteRecord &copy = *copied;
        EXPECT_TRUE(copy.isLocked);
        EXPECT_FALSE(copy.bodyHoldsPlaintext());
        EXPECT_EQ(created.size(), 3);

        // Its own key opens it; the body has the new identities.
        const QByteArray copyKey = *crypto.storedKey(copy.id);
        EXPECT_NE(copyKey, sourceKey);
        const LockedNotePayload payload =
            *LockedNoteSealing::openPayload(*copy.encryptedPayload, copyKey);
        EXPECT_EQ(payload.text, body.text);
        ASSERT_EQ(payload.floatingImages.size(), 1);
        EXPECT_NE(payload.floatingImages[0].id, body.floatingImages[0].id);
        // These identifiers are kept outside the sealed payload and have to name the copied files.
        // One of the source's left in here would tie the copy to a file that isn't its own.
        EXPECT_TRUE(copy.lockedAttachmentSidecarIDs->contains(payload.floatingImages[0].id));
        EXPECT_FALSE(copy.lockedAttachmentSidecarIDs->contains(body.floatingImages[0].id));
        EXPECT_FALSE(LockedNoteSealing::openPayload(*copy.encryptedPayload, sourceKey));

        // The record is searched in its written form, so a plaintext word left in some field
        // beside encryptedPayload would show up.
        const QByteArray json = QJsonDocument(written(copy, crypto)).toJson();
        EXPECT_FALSE(json.contains("milk"));
    }
}

// A payload is there but the keychain holds no key for the note, so the body can't be opened and
// sealed again for a copy. The keychain must still be empty afterwards: a key made during the
// failed attempt would belong to no note.
TEST(NoteCopyTest, LockedNoteWithoutItsKeyIsNotCopied)
{
    AttachmentFixture fixture;
    NoteRecord source = read(R"({"isLocked": true, "encryptedPayload": "c2VhbGVk"})");
    QStringList created;
    const auto copy = source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_FALSE(copy);
    EXPECT_EQ(copy.error().code, NoteCopyError::Code::lockedBodyUnavailable);
    EXPECT_EQ(fixture.keys.keychain.count(), 0);
}

// Without file chips the rich text is passed on byte for byte and needn't even parse. A chip gets
// a new identifier that the text has to follow, so now the text is read, and the same bytes make
// the copy fail instead of leaving a chip with its old identifier.
TEST(NoteCopyTest, RichTextIsReadOnlyForFileChips)
{
    AttachmentFixture fixture;
    NoteRecord source;
    source.richTextDataV2 = QByteArray("not rich text at all");
    QStringList created;
    const auto plain = source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->richTextDataV2, source.richTextDataV2);

    source.fileAttachments = {fileChip(uuid(1), QStringLiteral("pdf"))};
    fixture.put(uuid(1), QStringLiteral("pdf"), "%PDF");
    const auto withChip = source.duplicatedForStore(fixture.folder, created, fixture.keys.crypto);
    ASSERT_FALSE(withChip);
    EXPECT_EQ(withChip.error().code, NoteCopyError::Code::richTextUnreadable);
}
