/*
 * Drops promised files on a note and checks what remains once the drag source has answered, failed
 * or stayed silent. An enter message makes the source known to the receiver, the intake then takes
 * the drop and raises its in-flight count, and the answer is handled later, while the test waits
 * in `settled()`. Because the services look editors up by note id, a test can close the note or
 * move it to another editor between drop and answer. Alerts are recorded by the services, so each
 * expected outcome is a list of alert keys.
 */
#include "TestIntakeServices.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QImage>
#include <XdsDragSource.h>
#include <gtest/gtest.h>

namespace {

using PromisedAnswer = XdsDragSource::Answer;

class PromisedDropTest : public PromisedFileReceiverFixture
{
protected:
    // The base set-up runs first because it provides the receiver lent to the services here. A
    // skip or fatal failure inside it leaves only that function, so without the check this one
    // would go on with a receiver that may not exist.
    void SetUp() override
    {
        PromisedFileReceiverFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        services->promisedFiles = receiver.get();
        view.setIntakeServices(services);
        services->showNote(noteID, &view);
    }

    // A drag from `source` entering the note and dropped on it.
    bool drop(XdsDragSource &source, const QMimeData &data = QMimeData())
    {
        // The enter message is handed straight to the receiver's event filter, and it must come
        // before the drop: the intake takes a promise only from a drag the receiver already knows.
        // The mime data is empty by default, so the promise is all there is to take.
        xcb_client_message_event_t enter = source.enterMessage();
        receiver->nativeEventFilter("xcb_generic_event_t", &enter, nullptr);
        return view.attachmentIntake().receivePromisedFileDrop(data, Point{40, 60});
    }

    // Waits until the view has heard back and the temporary files are gone.
    bool settled()
    {
        // Scheduled work runs only when the test asks for it, so every poll runs what is due;
        // otherwise the count might never come down.
        const bool answered = waitForX([&] {
            scheduler.runDue();
            return view.attachmentIntake().inFlightFileImportCount == 0;
        });
        // The count can reach zero while file work is still queued. Draining the queue lets the
        // folder checks that follow see the final state.
        AttachmentIOQueue::shared().drain();
        return answered;
    }

    // `AllEntries` matches folders and plain files alike, so a leftover of either kind shows. A
    // root that was never made gives an empty list too.
    QStringList promisedDropFolders() const
    {
        return QDir(services->smallTemporaryRoot().path())
            .entryList({QStringLiteral("mirvo-promised-drop-*")}, QDir::AllEntries);
    }

    // Keys keep the order in which the alerts were presented, so comparing the lists also catches
    // a repeated or extra alert.
    QStringList alertKeys() const
    {
        QStringList keys;
        for (const AlertRequest &alert : services->alerts)
            keys << alert.key;
        return keys;
    }

    std::shared_ptr<TestIntakeServices> services = std::make_shared<TestIntakeServices>();
    MirvoTextView view;
    const QUuid noteID = QUuid::createUuid();
};

} // namespace

// A false result leaves the drop to the ordinary handling. It has to come without side effects: no
// import counted, no folder made and no path sent to the source.
TEST_F(PromisedDropTest, WithoutAPromiseTheDropGoesOn)
{
    XdsDragSource plain(display, "photo.png", PromisedAnswer::Save);
    xcb_client_message_event_t enter = plain.enterMessage(false);
    receiver->nativeEventFilter("xcb_generic_event_t", &enter, nullptr);
    EXPECT_FALSE(view.attachmentIntake().receivePromisedFileDrop(QMimeData(), Point{0, 0}));

    // Where no receiver exists (Wayland), a promise cannot even be seen.
    services->promisedFiles = nullptr;
    XdsDragSource promising(display, "photo.png", PromisedAnswer::Save);
    // The receiver itself still gets the enter message here; the refusal comes from the services
    // returning no receiver.
    EXPECT_FALSE(drop(promising));

    EXPECT_EQ(view.attachmentIntake().inFlightFileImportCount, 0);
    EXPECT_TRUE(promisedDropFolders().isEmpty());
    EXPECT_TRUE(promising.requestedPaths.isEmpty());
}

TEST_F(PromisedDropTest, EveryEndingLeavesNoFileAndRestoresTheCount)
{
    // Each row gives the promised name, how the source answers, whether the note takes only
    // images, and the exact alerts expected. An empty list means that the drop itself must raise
    // none.
    const struct
    {
        const char *name;
        PromisedAnswer answer;
        bool imagesOnly;
        QStringList alerts;
    } cases[] = {
        {"report.pdf", PromisedAnswer::Fail, false, {"attachment-read:report.pdf"}},
        // Declined, and the drag carried nothing else to take instead.
        {"report.pdf", PromisedAnswer::Decline, false, {"attachment-read:Dropped file"}},
        {"link.txt", PromisedAnswer::SaveLink, false, {"attachment-read:link.txt"}},
        // Discarded without a word where only images may be dropped.
        {"report.pdf", PromisedAnswer::Save, true, {}},
        {"Photos", PromisedAnswer::SaveFolder, true, {}},
        // Handed to the file intake, which tells of its own refusals.
        {"report.pdf", PromisedAnswer::Save, false, {}},
        {"Photos", PromisedAnswer::SaveFolder, false, {}},
    };
    // Gives a saved link somewhere to lead outside the temporary root. A cleanup that followed the
    // link would remove this folder, which is checked after all the rows.
    QTemporaryDir elsewhere;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one view and one set of services, so the alerts of the row before must go
        // first.
        services->alerts.clear();
        view.restrictDropsToImagesOnly = c.imagesOnly;
        XdsDragSource source(display, c.name, c.answer, elsewhere.path().toUtf8());
        ASSERT_TRUE(drop(source));
        // The count rises within the drop call, before the source has answered.
        EXPECT_EQ(view.attachmentIntake().inFlightFileImportCount, 1);

        ASSERT_TRUE(settled());
        ASSERT_EQ(source.requestedPaths.size(), 1);
        EXPECT_TRUE(source.requestedPaths.first().startsWith(services->smallTemporaryRoot().path() +
                                                             u"/mirvo-promised-drop-"));
        EXPECT_EQ(alertKeys(), c.alerts);
        EXPECT_TRUE(promisedDropFolders().isEmpty())
            << promisedDropFolders().join(u' ').toStdString();
    }
    EXPECT_TRUE(QFileInfo(elsewhere.path()).isDir()) << "a link's target is never touched";
}

TEST_F(PromisedDropTest, SourceThatNeverAnswersEndsInTheReadFailedAlert)
{
    XdsDragSource source(display, "slow.mov", PromisedAnswer::Silent);
    ASSERT_TRUE(drop(source));
    // The source must have received its path before the clock moves, so that the advance falls
    // within the wait for its answer. The limit then passes on the test's scheduler, without
    // waiting in real time.
    ASSERT_TRUE(waitForX([&] { return !source.requestedPaths.isEmpty(); }));
    scheduler.advance(PromisedFileReceiver::answerTimeLimit);
    ASSERT_TRUE(settled());
    EXPECT_EQ(alertKeys(), QStringList{"attachment-read:slow.mov"});
    EXPECT_TRUE(promisedDropFolders().isEmpty());
}

// Closing an ordinary note discards the late file silently, while a sealed note raises a write
// alert although no editor shows it.
TEST_F(PromisedDropTest, FileArrivingAfterItsNoteClosedIsDropped)
{
    const struct
    {
        bool sealed;
        QStringList alerts;
    } cases[] = {
        {false, {}},
        // The user cannot see that the file is missing from a locked note.
        {true, {"attachment-write:notes.txt"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sealed);
        services->alerts.clear();
        // The round before ended with the note closed, so it is registered again; without an
        // editor for the note the two rows would not start alike.
        services->showNote(noteID, &view);
        if (c.sealed)
            services->sealedNotes.insert(noteID);
        XdsDragSource source(display, "notes.txt", PromisedAnswer::Save);
        ASSERT_TRUE(drop(source));
        services->showNote(noteID, nullptr);
        ASSERT_TRUE(settled());
        EXPECT_EQ(alertKeys(), c.alerts);
        EXPECT_TRUE(promisedDropFolders().isEmpty());
    }
}

TEST_F(PromisedDropTest, AnswerGoesToTheEditorShowingTheNoteNow)
{
    // The failure is told while the note is open in a newer editor, and not once it is closed.
    XdsDragSource source(display, "a.txt", PromisedAnswer::Fail);
    ASSERT_TRUE(drop(source));
    MirvoTextView newer;
    // Registering the same id replaces the entry, so the first view stays alive but no longer
    // shows the note. It is still the one whose count `settled()` watches.
    services->showNote(noteID, &newer);
    ASSERT_TRUE(settled());
    EXPECT_EQ(alertKeys(), QStringList{"attachment-read:a.txt"});
    // The view that took the drop gives its own count back. Lowering the newer editor's count
    // instead would leave it at -1.
    EXPECT_EQ(newer.attachmentIntake().inFlightFileImportCount, 0);

    services->alerts.clear();
    services->showNote(noteID, &view);
    XdsDragSource closing(display, "b.txt", PromisedAnswer::Fail);
    ASSERT_TRUE(drop(closing));
    // With no editor left for the note, the same failure raises nothing.
    services->showNote(noteID, nullptr);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(alertKeys().isEmpty());
}

TEST_F(PromisedDropTest, AnImagePromisedOverAContactPhotoBecomesThePhoto)
{
    QImage face(40, 30, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    FloatingRecordSlot<FloatingContactCard> &cards =
        FloatingRecords<FloatingContactCard>::slot(view.floatingObjectHost());
    FloatingContactCard card;
    card.id = QUuid::createUuid();
    cards.reload({card});

    // Does what `drop` does, but also names the card whose photo lies under the pointer.
    const auto dropOnPhoto = [&](XdsDragSource &source) {
        xcb_client_message_event_t enter = source.enterMessage();
        receiver->nativeEventFilter("xcb_generic_event_t", &enter, nullptr);
        return view.attachmentIntake().receivePromisedFileDrop(QMimeData(), Point{40, 60}, card.id);
    };
    XdsDragSource photo(display, "face.png", PromisedAnswer::Save, png);
    ASSERT_TRUE(dropOnPhoto(photo));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(cards.record(card.id)->avatarData.has_value());
    // The photo comes out square at the shorter side of the 40 x 30 image: min(40, 30) = 30.
    EXPECT_EQ(QImage::fromData(*cards.record(card.id)->avatarData).size(), QSize(30, 30));

    // The card went while the file was on its way: the image lands as an image.
    XdsDragSource late(display, "late.png", PromisedAnswer::Save, png);
    ASSERT_TRUE(dropOnPhoto(late));
    // Empties the slot after the drop was accepted, so the card id given with the drop no longer
    // finds a record when the file arrives.
    cards.reload({});
    ASSERT_TRUE(settled());
    // Exactly one image also shows that the first file went into the card alone and added no image
    // of its own.
    EXPECT_EQ(FloatingRecords<FloatingImage>::of(view.floatingObjectHost()).size(), 1);
    EXPECT_TRUE(promisedDropFolders().isEmpty());
}

TEST_F(PromisedDropTest, FolderThatCannotBeMadeRefusesWithTheWriteFailedAlert)
{
    // Something that is not a private folder stands where the temporary root belongs.
    const QString root = services->smallTemporaryRoot().path();
    // Opening a file for writing does not make its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(root).absolutePath());
    QFile blocker(root);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    XdsDragSource source(display, "notes.txt", PromisedAnswer::Save);
    // The drop counts as taken even though it fails, so it is not passed on to other handling. The
    // alert is there at once, with the general name, and the source is never asked to save.
    EXPECT_TRUE(drop(source));
    EXPECT_EQ(alertKeys(), QStringList{"attachment-write:Dropped file"});
    EXPECT_EQ(view.attachmentIntake().inFlightFileImportCount, 0);
    EXPECT_TRUE(source.requestedPaths.isEmpty());
}
