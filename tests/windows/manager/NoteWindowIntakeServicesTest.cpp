/*
 * Checks the services through which a note's editor takes in attachments: which note it shows,
 * which notes are sealed, where files are kept, and whether another note names the same
 * attachment. openNoteEditor sets up one open note and one closed, locked note and keeps their
 * identifiers for the tests. The last test follows a dropped file from disk to the stored note;
 * that import finishes later, so the I/O queue and the event loop must both run before the result
 * is read.
 */
#include "WindowsFixture.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "model/inline/FileAttachment.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/values/Identifier.h"
#include "store/attachments/AttachmentIOQueue.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>

namespace {

class NoteWindowIntakeServicesTest : public WindowsFixture
{
protected:
    MirvoTextView &openNoteEditor()
    {
        const NoteRecord open = note(QStringLiteral("open"), {100, 200, 300, 400});
        NoteRecord closed = note(QStringLiteral("closed"), {500, 200, 300, 400}, false);
        // Locked and without a window, this note serves two checks: it has no editor to find, and
        // it counts as sealed until unlocked.
        closed.isLocked = true;
        openID = open.id;
        closedID = closed.id;
        seedNotes({open, closed});
        startDesktop();
        auto *view = asNoteTextView(desktop->window(openID)->textView());
        // EXPECT is used because gtest's fatal assertions work only in functions that return void.
        EXPECT_NE(view, nullptr);
        return *view;
    }

    QUuid openID;
    QUuid closedID;
};

} // namespace

TEST_F(NoteWindowIntakeServicesTest, EveryNoteEditorReachesItsNoteTheStoreAndTheAlertQueue)
{
    MirvoTextView &view = openNoteEditor();
    ASSERT_TRUE(intakeServices(view));
    AttachmentIntakeServices &services = *intakeServices(view);

    EXPECT_EQ(services.noteID(view), openID);
    EXPECT_EQ(services.editorShowingNote(openID), &view);
    EXPECT_EQ(services.editorShowingNote(closedID), nullptr);
    EXPECT_FALSE(services.isSealedNote(openID));
    // A locked note is sealed until the user unlocks it in this session.
    EXPECT_TRUE(services.isSealedNote(closedID));
    // Adding the identifier to the session's set is enough to change the answer. The record itself
    // stays locked, so the service has to consult the set at each call.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(closedID);
    EXPECT_FALSE(services.isSealedNote(closedID));
    const QUuid attachmentID = QUuid::createUuid();
    // No note holds this attachment, so the path has to come from the identifier and the extension
    // alone.
    EXPECT_EQ(services.attachmentFilePath(attachmentID, QStringLiteral("pdf")),
              dataFolder() + u"/Attachments/" +
                  attachmentID.toString(QUuid::WithoutBraces).toUpper() + u".pdf");
    EXPECT_TRUE(services.addCaptionOnDrop());

    QStringList alerts;
    desktop->onAlert([&](const AlertRequest &alert) { alerts << alert.message; });
    AlertRequest request;
    request.message = QStringLiteral("Too many file attachments");
    services.presentAlert(request);
    EXPECT_EQ(alerts, QStringList{"Too many file attachments"});
}

TEST_F(NoteWindowIntakeServicesTest, AnAttachmentIsElsewhereOnlyWhenAnotherNoteNamesIt)
{
    NoteRecord open = note(QStringLiteral("open"), {100, 200, 300, 400});
    NoteRecord other = note(QStringLiteral("other"), {500, 200, 300, 400}, false);
    // One attachment is named by the open note only, the other by both notes, so the two answers
    // for the open note must differ.
    FileAttachment own;
    own.id = Identifier::make();
    FileAttachment shared;
    shared.id = Identifier::make();
    open.fileAttachments = {own, shared};
    other.fileAttachments = {shared};
    seedNotes({open, other});
    startDesktop();
    auto *view = asNoteTextView(desktop->window(open.id)->textView());
    ASSERT_NE(view, nullptr);
    const AttachmentIntakeServices &services = *intakeServices(*view);

    EXPECT_FALSE(services.isAttachmentReferencedElsewhere(own.id, open.id));
    EXPECT_TRUE(services.isAttachmentReferencedElsewhere(shared.id, open.id));
    // Without a note to leave out, the open note itself counts as elsewhere, so its own attachment
    // is now found.
    EXPECT_TRUE(services.isAttachmentReferencedElsewhere(own.id, std::nullopt))
        << "for an editor outside every note, each note is elsewhere";
    // An identifier that no note names is not referenced anywhere.
    EXPECT_FALSE(services.isAttachmentReferencedElsewhere(Identifier::make(), open.id));
}

TEST_F(NoteWindowIntakeServicesTest, ADroppedFileReachesTheStoredNote)
{
    MirvoTextView &view = openNoteEditor();
    const QString path = dir.filePath(QStringLiteral("user/Plan.txt"));
    // The folder must exist before the file can be written into it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, "the plan");
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});

    ASSERT_TRUE(AttachmentIntake::of(view).insertDroppedFileURLs(dropped, false, std::nullopt));
    // The drop returns while the file may still be importing. Draining the queue finishes its work
    // and processing events delivers the results; the wait ends when no import is in flight, and
    // reading the note sooner could find no attachment.
    ASSERT_TRUE(processEventsUntil([&] {
        AttachmentIOQueue::shared().drain();
        return AttachmentIntake::of(view).inFlightFileImportCount == 0;
    }));

    const QList<FloatingFileAttachment> files = stored(openID).floatingFileAttachments;
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.first().filename, "Plan.txt");
    // "the plan" is eight bytes: three, a space and four.
    EXPECT_EQ(files.first().sizeBytes, 8);
    // The stored copy is found by the attachment's new identifier, not by the dropped file's name,
    // so reading it proves the bytes were copied into the data folder.
    QFile storedFile(intakeServices(view)->attachmentFilePath(files.first().id, "txt"));
    ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(storedFile.readAll(), "the plan");
}
