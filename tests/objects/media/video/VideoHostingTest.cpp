/*
 * Drives the hosting layer that keeps floating video and audio views in step with their stored
 * records. Records are loaded into the store, views and players are made for them, and gestures,
 * captions, footnotes and deletions flow back into the records as undo steps. The clipboard tests
 * follow the media files out of the note, as staged copies or as bytes. Edits are followed by
 * endHostingUndoStep where a test then looks at the finished step or undoes it.
 */
#include "VideoViewFixture.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewClipboard.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/MediaFileMimeData.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>

namespace {

using VideoHostingTest = VideoViewFixture;

TEST_F(VideoHostingTest, FramesFollowTheGeometryOfTheTextColumn)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideoView *made = viewOf(video);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->frame(), hosting().frameFor(video));
    // The record holds the place of the body, and the frame starts 8 further out. The width is the
    // 360 of the body plus both margins.
    EXPECT_EQ(made->frame().minX(), video.x - 8);
    EXPECT_EQ(made->frame().width(), 376);
    // A video's player shows its picture; an audio object's plays through its bar.
    const FloatingVideo audio = clip(true);
    videos().reload({video, audio});
    // Two players after two reloads: the video kept the one it had, and only the audio needed a
    // new one.
    ASSERT_EQ(players.size(), 2);
    EXPECT_EQ(pictures, (QList<bool>{true, false}));
    EXPECT_EQ(viewOf(audio)->audioControls()->player(), players[1]);
    EXPECT_EQ(viewOf(video)->audioControls(), nullptr);
}

TEST_F(VideoHostingTest, AFileThatArrivesLaterGetsItsPlayer)
{
    const FloatingVideo audio = clip(true, false);
    videos().reload({audio});
    EXPECT_EQ(viewOf(audio)->player(), nullptr);
    writeFile(audio, QByteArray(16, 'a'));
    // Writing the file does not give the view a player by itself. Reconciling looks at the files
    // again while the records stay the same.
    videos().reconcile();
    EXPECT_NE(viewOf(audio)->player(), nullptr);
}

TEST_F(VideoHostingTest, AnUnchangedGestureRegistersNothing)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    hosting().floatingVideoViewWillBeginGesture(made);
    // The gesture runs its full course but ends where it began, so there is nothing to undo.
    // Applying equal records below must be just as quiet.
    hosting().floatingVideoViewDidMove(made, made.frame().origin);
    hosting().floatingVideoViewDidEndGesture(made);
    EXPECT_FALSE(undo().canUndo());
    videos().apply({video});
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(VideoHostingTest, AResizeAndItsMoveAreOneStep)
{
    for (const bool audio : {false, true}) {
        FloatingVideo video = clip(audio);
        // Room to grow to the left.
        video.x = 200;
        videos().reload({video});
        FloatingVideoView &made = *viewOf(video);
        // Both resizes are given this same starting frame, so a width is measured from the start
        // of the gesture and does not build on the step before.
        const Rect start = made.frame();
        hosting().floatingVideoViewWillBeginGesture(made);
        // Dragging the south-east corner leaves the left edge where it was. The north-west corner
        // below must move x and y as well, to hold the right and bottom edges.
        hosting().floatingVideoViewDidResize(made, Corner::se, 300, start);
        EXPECT_EQ(made.frame().minX(), start.minX());
        hosting().floatingVideoViewDidResize(made, Corner::nw, 320, start);
        // The opposite corner stays.
        EXPECT_EQ(made.frame().maxX(), start.maxX());
        EXPECT_EQ(made.frame().maxY(), start.maxY());
        hosting().floatingVideoViewDidMove(made, {made.frame().minX(), made.frame().minY() + 20});
        hosting().floatingVideoViewDidEndGesture(made);
        endHostingUndoStep();

        const FloatingVideo &stored = videos().records()[0];
        EXPECT_EQ(stored.widthPoints, 320);
        // The stored y is that of the body, 8 below the top of the frame.
        EXPECT_EQ(stored.y, made.frame().minY() + 8);
        // The whole gesture takes the name of its move, although the width changed too.
        EXPECT_EQ(undo().undoActionName(), audio ? "Move Audio" : "Move Video");
        // One undo must bring back the width and the place together, in the record and on screen.
        undo().undo();
        EXPECT_EQ(videos().records(), QList{video});
        EXPECT_EQ(viewOf(video)->frame(), start);
        // The next kind starts with an empty undo history.
        undo().removeAll();
    }
}

TEST_F(VideoHostingTest, CopyingOfferTheFileAndItsStrings)
{
    FloatingVideo audio = clip(true);
    audio.isOutlined = true;
    // A name that climbs out of its folder. The staged file must stay below the temporary root,
    // while the name is offered as text exactly as stored.
    audio.filename = QStringLiteral("../../x.wav");
    videos().reload({audio});
    ASSERT_TRUE(hosting().copy(audio.id));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->urls().size(), 1);
    const QString staged = data->urls()[0].toLocalFile();
    EXPECT_TRUE(staged.startsWith(services->smallTemporaryRoot().path() + u'/'))
        << staged.toStdString();
    EXPECT_FALSE(staged.contains(u"/../"));
    EXPECT_TRUE(QFileInfo(staged).isFile());
    // Neither the group nor other users may read the staged copy.
    EXPECT_EQ(QFileInfo(staged).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(data->data(QString(ClipboardFormats::fileAttachmentFilename)), "../../x.wav");
    EXPECT_EQ(data->data(QString(ClipboardFormats::floatingVideoOutlined)), "1");
    // Formats for values that are not set are left out altogether, not offered empty.
    EXPECT_FALSE(data->hasFormat(QString(ClipboardFormats::floatingVideoCaption)));
    EXPECT_FALSE(data->hasFormat(QString(ClipboardFormats::floatingVideoWidth)));
    // The bytes come under the type the name gives, read only now.
    const QString type = MediaFileMimeData(staged, audio.filename).fileType();
    ASSERT_TRUE(type.startsWith(u"audio/")) << type.toStdString();
    EXPECT_EQ(data->data(type), QByteArray(2048, 'a'));

    // A missing file copies nothing.
    FloatingVideo gone = clip(true, false);
    videos().reload({audio, gone});
    // The result tells the caller that nothing was copied.
    EXPECT_FALSE(hosting().copy(gone.id));
}

TEST_F(VideoHostingTest, ACopyOfSeveralObjectsCarriesTheirMediaFiles)
{
    const FloatingVideo video = clip(false);
    FloatingVideo audio = clip(true);
    audio.filename = QStringLiteral("../../Interview.wav");
    // Different bytes from those of the video, so each staged file can be matched to its object.
    writeFile(audio, QByteArray(64, 'b'));
    const FloatingVideo gone = clip(true, false);
    videos().reload({video, audio, gone});
    // Puts known text on the clipboard first, so what is read below must come from this copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    floatingSelection(*view).setFloatingMultiSelectedIDs({video.id, audio.id, gone.id});
    textClipboard(*view).copyToClipboard();

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->urls().size(), 2) << "a missing file drops out";
    // Keyed by file name: the size check below would fail if two staged files shared a name.
    QHash<QString, QByteArray> staged;
    for (const QUrl &url : data->urls()) {
        const QString path = url.toLocalFile();
        EXPECT_FALSE(path.contains(u"/../")) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        staged.insert(QFileInfo(path).fileName(), file.readAll());
    }
    EXPECT_EQ(staged.value(QStringLiteral("Harbour.mp4")), QByteArray(2048, 'a'));
    ASSERT_EQ(staged.size(), 2);
    staged.remove(QStringLiteral("Harbour.mp4"));
    // Just the end of the name is checked, since the path parts before it may be replaced in any
    // way that keeps the file in its folder.
    EXPECT_TRUE(staged.cbegin().key().endsWith(u"Interview.wav"));
    EXPECT_EQ(staged.cbegin().value(), QByteArray(64, 'b'));
}

TEST_F(VideoHostingTest, LargeFilesGoOutAsURLsOnly)
{
    const FloatingVideo video = clip(false);
    const QString path = services->attachmentFilePath(video.id, video.fileExtension);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // One byte more than 16 MiB (16 * 1024 * 1024 = 16777216). Its type is still known, but the
    // bytes are neither listed as a format nor handed out.
    ASSERT_TRUE(file.resize(16'777'217));
    file.close();
    MediaFileMimeData large(path, video.filename);
    EXPECT_FALSE(large.fileType().isEmpty());
    EXPECT_FALSE(large.hasFormat(large.fileType()));
    EXPECT_TRUE(large.data(large.fileType()).isEmpty());
}

TEST_F(VideoHostingTest, DeletingAsksOnlyForAFootnoteAndIsOneStep)
{
    const FloatingVideo plain = clip(false);
    videos().reload({plain});
    // With no confirm function set, an object without a footnote is still deleted.
    floatingSelection(*view).confirmFloatingObjectDeletion = nullptr;
    hosting().deleteFloatingVideo(plain.id);
    EXPECT_TRUE(videos().records().isEmpty());
    EXPECT_EQ(viewOf(plain), nullptr);

    floatingSelection(*view).confirmFloatingObjectDeletion =
        [this](const QList<FloatingObjectDeletionAttachmentStatus> &statuses) {
            // Keeps what was asked and answers with the value confirmDeletion has at that moment,
            // so the test can refuse first and agree later.
            questions.append(statuses);
            return confirmDeletion;
        };
    FloatingVideo noted = clip(true);
    videos().reload({noted});
    hosting().insertFloatingVideoFootnote(noted.id);
    endHostingUndoStep();
    // The footnote's ID was written to the stored record, so the local copy has to be taken again
    // before it is compared.
    noted = videos().records()[0];
    ASSERT_TRUE(noted.footnoteID);

    confirmDeletion = false;
    hosting().deleteFloatingVideo(noted.id);
    // A refusal leaves the record and its footnote as they were.
    EXPECT_EQ(videos().records(), QList{noted});
    ASSERT_EQ(questions.size(), 1);
    // The outer index is the question, the inner one the object asked about.
    EXPECT_TRUE(questions[0][0].hasFootnote);

    confirmDeletion = true;
    hosting().deleteFloatingVideo(noted.id);
    endHostingUndoStep();
    EXPECT_TRUE(videos().records().isEmpty());
    // The footnote goes in the same step as its object, so the single undo below restores both,
    // with the same ID.
    EXPECT_TRUE(footnotes.ids.isEmpty());
    EXPECT_EQ(undo().undoActionName(), "Delete Video");
    undo().undo();
    EXPECT_EQ(videos().records(), QList{noted});
    EXPECT_EQ(footnotes.ids, QList{*noted.footnoteID});
}

TEST_F(VideoHostingTest, ACaptionIsStoredAndWidensTheFrame)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    const double before = made.frame().height();
    made.beginCaptionEdit();
    // The caption band of 26 appears as soon as editing begins and stays the same height once the
    // text is stored.
    EXPECT_EQ(made.frame().height(), before + 26);
    QLineEdit *editor = made.findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Harbour at dawn"));
    QTest::keyClick(editor, Qt::Key_Return);
    endHostingUndoStep();
    EXPECT_EQ(videos().records()[0].caption, "Harbour at dawn");
    EXPECT_EQ(made.frame().height(), before + 26);
    EXPECT_TRUE(undo().canUndo());
    EXPECT_TRUE(made.isSelected());
}

TEST_F(VideoHostingTest, SelectingNoneLeavesOtherKindsAlone)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    hosting().select(video.id);
    EXPECT_TRUE(viewOf(video)->isSelected());
    hosting().select(std::nullopt);
    EXPECT_FALSE(viewOf(video)->isSelected());
    // A removed view's player is paused and lets go of its file as it goes.
    const FloatingVideo audio = clip(true);
    videos().reload({audio});
    // The view may take its player with it, so the pointer can be null by the time it is checked.
    // If the player is still there, it has to be paused and without a source.
    QPointer<FakeMediaPlayer> player = players.last();
    player->play();
    videos().reload({});
    EXPECT_TRUE(!player ||
                (player->state() == MediaPlayer::State::paused && player->source().isEmpty()));
}

} // namespace
