/*
 * Tests sharing a note as a single package file, at two levels. The first fixture runs a whole
 * desktop: it exports through the NoteExport room, catches alerts and revealed paths, drives the
 * save panel and opens the finished package again. The second calls makeSnapshot directly, with
 * files in a temporary folder, to check size limits and refusals without any windows. In both,
 * attachments are found by id in a folder, so a test must put the file there before it exports,
 * unless its absence is the point.
 */
#include "TestShell.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "model/export/shareable/ShareableNoteBundle.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextAttributes.h"
#include "model/values/Rgb.h"
#include "store/archive/ShareablePackageReader.h"
#include "windows/export/NoteExport.h"
#include "windows/export/shareable/ShareableExportContents.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

namespace {

using namespace ShareableExportContents;
using Kind = ShareableNoteBundle::Kind;

// Puts a black background of the given opacity behind one word, after a plain run, so the check
// has to look beyond the start of the text. The tests use 0.6, which counts as a redaction, and
// 0.5, which does not.
QByteArray textWithBackground(double alpha)
{
    TextAttributes background;
    background.set(TextAttribute::BackgroundColor, Rgb{0, 0, 0, alpha});
    AttributedText text(u"plain ");
    text.append(AttributedText(u"secret", background));
    return StoredRichText::richTextDataV2(text).value();
}

// Stored attachments are named by id with a fixed .bin ending, whatever the attachment's own
// extension.
QString storedPath(const QString &folder, const QUuid &id)
{
    return QDir(folder).filePath(Identifier::text(id) + QStringLiteral(".bin"));
}

// Runs exports in a full desktop and keeps what the user would have seen, so tests can tell a
// refusal, an open panel and a finished file apart.
class ShareableExportTest : public WindowsFixture
{
protected:
    // Notes are seeded before the desktop starts. The hooks are set before the caller can export,
    // so no alert or reveal is missed, and revealing a file just records its path.
    TestDesktop &startSharing(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        windows.shell().files.revealFile = [this](const QString &path) {
            revealed.append(path);
        };
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // Finds the panel by object name among the visible top-level widgets. Null means that no panel
    // is open, which the refusal tests rely on.
    static QFileDialog *savePanel()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"shareableSavePanel" && widget->isVisible())
                return qobject_cast<QFileDialog *>(widget);
        return nullptr;
    }

    QString attachmentsFolder() const { return store->paths().attachments; }

    // Filled once an export has finished; together with the alerts it tells a waiting test that
    // the export has ended either way.
    QStringList revealed;
    QList<AlertRequest> alerts;
};

TEST_F(ShareableExportTest, RefusesLockedAndRedactedNotesButNotTranslucentHighlights)
{
    NoteRecord locked = note(QString(), Rect{0, 0, 300, 300}, false);
    locked.isLocked = true;
    locked.encryptedPayload = QByteArray("sealed");
    NoteRecord opaque = note(QString(), Rect{0, 0, 300, 300}, false);
    opaque.richTextDataV2 = textWithBackground(0.6);
    NoteRecord translucent = note(QString(), Rect{0, 0, 300, 300}, false);
    translucent.richTextDataV2 = textWithBackground(0.5);
    TestDesktop &windows = startSharing({locked, opaque, translucent});

    windows.room<NoteExport>().exportShareableNote(locked.id);
    windows.room<NoteExport>().exportShareableNote(opaque.id);
    // Each refused note raises one alert straight away and no panel opens.
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Can’t Share This Note"));
    EXPECT_EQ(
        alerts[0].informativeText,
        QStringLiteral("Locked notes can’t be shared. Remove the lock first, then export it."));
    EXPECT_EQ(alerts[1].informativeText,
              QStringLiteral("Notes with redactions can’t be shared yet because the hidden text "
                             "is still in the file. Remove the redaction first."));
    EXPECT_EQ(savePanel(), nullptr);

    windows.room<NoteExport>().exportShareableNote(translucent.id);
    // Still two: the translucent note raised no alert and went on to the panel.
    EXPECT_EQ(alerts.size(), 2);
    QFileDialog *panel = savePanel();
    ASSERT_NE(panel, nullptr);
    // Closes the panel so that it does not stay open after the test.
    panel->reject();
}

TEST_F(ShareableExportTest, WritesTheNoteAndItsLinkedNotesAsOneFile)
{
    NoteRecord root = note(QStringLiteral("Root text"), Rect{40, 50, 300, 400}, false);
    root.title = QStringLiteral("Trip / Plans");
    NoteRecord linked = note(QStringLiteral("Linked"), Rect{10, 10, 300, 300}, false);
    NoteRecord locked = note(QString(), Rect{10, 10, 300, 300}, false);
    locked.isLocked = true;
    locked.encryptedPayload = QByteArray("sealed");
    const auto card = [](const QUuid &target) {
        FloatingNoteReference reference;
        reference.id = Identifier::make();
        reference.targetNoteID = target;
        return reference;
    };
    // Four kinds of target: a note to include, the root itself, a locked note and an id that
    // belongs to no note. Just the first adds a note to the bundle.
    root.floatingNoteReferences = {card(linked.id), card(root.id), card(locked.id),
                                   card(Identifier::make())};
    // Points back at the root, so following links has to cope with a loop and still list the root
    // once.
    linked.floatingNoteReferences = {card(root.id)};
    FloatingImage image;
    image.id = Identifier::make();
    // This picture's bytes live in the note itself, while the chip's come from a stored file; the
    // package must hold both.
    image.data = QByteArray("inline picture");
    root.floatingImages = {image};
    FileAttachment chip;
    chip.id = Identifier::make();
    chip.fileExtension = QStringLiteral("BIN");
    linked.fileAttachments = {chip};
    root.isPinned = true;
    TestDesktop &windows = startSharing({root, linked, locked});
    // Has to exist before the export starts, since a missing attachment file stops it before the
    // panel opens.
    writeBytes(storedPath(attachmentsFolder(), chip.id), "chip bytes");

    windows.room<NoteExport>().exportShareableNote(root.id);
    QFileDialog *panel = savePanel();
    ASSERT_NE(panel, nullptr);
    // The second sentence appears because the locked note was left out.
    EXPECT_EQ(panel->windowTitle(),
              QStringLiteral("This file includes this note, 1 linked note, and their attachments. "
                             "Locked or redacted linked notes aren’t included."));
    // The slash cannot be part of a file name and is dropped, which leaves two spaces.
    EXPECT_EQ(panel->selectedFiles().value(0).section(u'/', -1),
              QStringLiteral("Trip  Plans.mirvonote"));
    const QString target = dir.filePath(QStringLiteral("shared.mirvonote"));
    panel->selectFile(target);
    // QFileDialog's own accept is protected; through the base class the virtual call is allowed
    // and still reaches it.
    static_cast<QDialog *>(panel)->accept();
    // Waits for an alert as well, so a failed export ends the wait at once and its text is shown
    // by the next check.
    ASSERT_TRUE(processEventsUntil([this] { return !revealed.isEmpty() || !alerts.isEmpty(); }));
    ASSERT_TRUE(alerts.isEmpty()) << alerts[0].informativeText.toStdString();
    EXPECT_EQ(revealed, QStringList{target});

    auto reader = ShareablePackageReader::open(target);
    ASSERT_TRUE(reader);
    const auto manifest =
        reader->read(QStringLiteral("manifest.json"), ShareableNoteBundle::maxManifestBytes);
    ASSERT_TRUE(manifest);
    const auto bundle = ShareableNoteBundle::fromManifest(*manifest);
    ASSERT_TRUE(bundle) << bundle.error().describe().toStdString();
    EXPECT_TRUE(bundle->validate());
    ASSERT_EQ(bundle->notes.size(), 2);
    EXPECT_EQ(bundle->notes[0].id, root.id);
    EXPECT_EQ(bundle->notes[1].id, linked.id);
    // Some of the root's state does not travel: the pin is cleared, the frame moves to the origin
    // but keeps its 300 by 400 size, and the modified time becomes the export time. The picture's
    // bytes leave the note and become a separate entry.
    EXPECT_FALSE(bundle->notes[0].isPinned);
    EXPECT_FALSE(bundle->notes[0].floatingImages[0].data);
    EXPECT_EQ(bundle->notes[0].frame, (Rect{0, 0, 300, 400}));
    EXPECT_EQ(bundle->notes[0].modifiedAt, bundle->exportedAt);
    EXPECT_TRUE(bundle->appVersion.value_or(QString()).endsWith(u" (?)"));
    ASSERT_EQ(bundle->attachments.size(), 2);
    // Looks entries up by id, so their order in the bundle does not matter.
    for (const ShareableNoteBundle::Entry &entry : bundle->attachments) {
        const QByteArray expected = entry.id == image.id ? "inline picture" : "chip bytes";
        EXPECT_EQ(entry.kind, entry.id == image.id ? Kind::Image : Kind::File);
        EXPECT_EQ(entry.bytes, expected.size());
        // The ending follows the kind here, .png for the picture and .bin for the chip. The limit
        // of 100 bytes is ample for contents of 14 and 10.
        EXPECT_EQ(reader
                      ->read(QStringLiteral("attachments/") + Identifier::text(entry.id) +
                                 (entry.id == image.id ? u".png" : u".bin"),
                             100)
                      .value(),
                  expected);
    }
}

TEST_F(ShareableExportTest, AMissingAttachmentFileStopsTheExportBeforeThePanel)
{
    NoteRecord root = note(QStringLiteral("Root"), Rect{0, 0, 300, 300}, false);
    FloatingVideo video;
    // No file is stored for this id, so the export cannot read the video.
    video.id = Identifier::make();
    root.floatingVideos = {video};
    TestDesktop &windows = startSharing({root});

    windows.room<NoteExport>().exportShareableNote(root.id);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].informativeText.startsWith(u"Couldn’t write the shareable note. "));
    EXPECT_EQ(savePanel(), nullptr);
}

// Works on makeSnapshot alone. The keychain must stay declared before the crypto object, because
// members are built in that order and the crypto object takes the keychain.
class ShareableContentsTest : public ::testing::Test
{
protected:
    // Sets the file's length without writing its contents, so the test can use sizes of 300 MB
    // cheaply.
    QString sparseFile(const QUuid &id, qint64 size)
    {
        const QString path = storedPath(folder.path(), id);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return path;
    }
    // Resolves an id to its path and ignores the second argument, as stored names do not depend on
    // it. The function holds this fixture's pointer and must not outlive it.
    std::function<QString(const QUuid &, const QString &)> stored()
    {
        return [this](const QUuid &id, const QString &) {
            return storedPath(folder.path(), id);
        };
    }

    QTemporaryDir folder;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
};

TEST_F(ShareableContentsTest, EachAttachmentIsHeldToItsKindsLimit)
{
    struct Case
    {
        const char *name;
        bool audioOnly;
        bool image;
        qint64 size;
        bool accepted;
    };
    // The limits are inclusive: 300,000,000 bytes for video and audio alike, 25,000,000 for
    // images. One byte more is refused.
    const Case cases[] = {
        {"video at the limit", false, false, 300'000'000, true},
        {"video past the limit", false, false, 300'000'001, false},
        {"audio past the limit", true, false, 300'000'001, false},
        {"image at the limit", false, true, 25'000'000, true},
        {"image past the limit", false, true, 25'000'001, false},
    };
    for (const Case &testCase : cases) {
        NoteRecord record;
        record.id = Identifier::make();
        const QUuid id = Identifier::make();
        if (testCase.image) {
            record.floatingImages = {FloatingImage{}};
            record.floatingImages[0].id = id;
        } else {
            record.floatingVideos = {FloatingVideo{}};
            record.floatingVideos[0].id = id;
            record.floatingVideos[0].isAudioOnly = testCase.audioOnly;
        }
        // The record carries no size of its own here, so the snapshot has to measure the stored
        // file; the check on the entry's bytes below confirms that.
        sparseFile(id, testCase.size);
        const auto snapshot = makeSnapshot({record}, Date::now(), std::nullopt, stored(), crypto);
        EXPECT_EQ(bool(snapshot), testCase.accepted) << testCase.name;
        if (!snapshot)
            EXPECT_EQ(snapshot.error(), Refusal::TooManyOrTooLarge) << testCase.name;
        else
            EXPECT_EQ(snapshot->bundle.attachments.value(0).bytes, testCase.size) << testCase.name;
    }
}

TEST_F(ShareableContentsTest, BundleRulesTheExportCannotCheckItselfRefuseToPackage)
{
    NoteRecord record;
    record.id = Identifier::make();
    // The title is 41 characters long and there are no attachments, so the refusal comes from the
    // bundle's own rules and not from a size limit.
    record.title = QString(41, u't');
    EXPECT_EQ(makeSnapshot({record}, Date::now(), std::nullopt, stored(), crypto).error(),
              Refusal::CannotPackage);
    EXPECT_EQ(refusalMessage(Refusal::CannotPackage),
              QStringLiteral("This note contains attachment data that can’t be packaged safely."));
}

// The first number counts the root too, so 2 means one linked note and 5 means four. The second is
// the number of notes left out; above zero it adds the closing sentence.
TEST_F(ShareableContentsTest, DescriptionsCountTheLinkedNotes)
{
    EXPECT_EQ(shareableExportDescription(1, 0),
              QStringLiteral("This file includes this note and its attachments."));
    EXPECT_EQ(
        shareableExportDescription(2, 0),
        QStringLiteral("This file includes this note, 1 linked note, and their attachments."));
    EXPECT_EQ(shareableExportDescription(5, 2),
              QStringLiteral("This file includes this note, 4 linked notes, and their attachments. "
                             "Locked or redacted linked notes aren’t included."));
}

} // namespace
