/*
 * Gives video tests a live text view and the means to act on it as a user would. The constructor
 * shows the view, then puts fakes in place of the players, the media tool, the footnotes and the
 * deletion question, so it has to finish before a video is loaded. A test makes a record with
 * clip, loads it through videos(), and sends pointer events through press, dragTo and release. It
 * then reads the result from stored(), the view or undo(), and from the lists the fakes fill.
 */
#pragma once

#include "../../../editor/intake/TestIntakeServices.h"
#include "FakeMediaPlayer.h"
#include "FakeMediaTool.h"
#include "HostStandIns.h"
#include "HostingTestSupport.h"
#include "TestKindSlot.h"
#include "UndoableFootnotes.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/VideoHosting.h"

#include <QtCore/QFile>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// A note's text view in a scroll area, shown and active, with the video hosting's players and
// media tool stood in for and time on a manual scheduler.
class VideoViewFixture : public ::testing::Test
{
protected:
    VideoViewFixture()
    {
        area.setWidgetResizable(true);
        area.resize(700, 500);
        view = &newTextView(scheduler);
        setIntakeServices(*view, services);
        // The scroll area takes ownership of the text edit and deletes it with itself.
        area.setWidget(&textEditOf(*view));
        area.show();
        area.activateWindow();
        // The window is exposed on the next turn.
        QApplication::processEvents();
        // The same history that undo() drives, so footnote changes and object changes are undone
        // in one order.
        footnotes.setHistory(&noteHistory(*view).history());
        standInFootnotes(host(), &footnotes);
        // Each call adds to players and pictures together, so an index means the same player in
        // both. The parent owns the player.
        hosting().playerFactory = [this](const QString &path, bool showsPicture,
                                         QObject *parent) -> MediaPlayer * {
            auto *player = new FakeMediaPlayer(path, parent);
            players.append(player);
            pictures.append(showsPicture);
            return player;
        };
        hosting().mediaToolInstance = tool;
        // Answers at once with confirmDeletion instead of opening a dialog, and keeps what was
        // asked.
        floatingSelection(*view).confirmFloatingObjectDeletion =
            [this](const QList<FloatingObjectDeletionAttachmentStatus> &statuses) {
                questions.append(statuses);
                return confirmDeletion;
            };
    }

    FloatingObjectHost &host() const { return objectHostOf(*view); }
    VideoHosting &hosting() const { return *VideoHosting::of(host()); }
    TestKindSlot<FloatingVideo, FloatingVideoView> videos() const
    {
        return TestKindSlot<FloatingVideo, FloatingVideoView>(host());
    }
    NoteHistoryDriver undo() const { return noteHistory(*view); }
    // Found by id alone, so a test may change its copy of the record and still reach the view.
    FloatingVideoView *viewOf(const FloatingVideo &video) const { return videos().view(video.id); }
    // In the order of the records; index has to be below their number, so not after the last one
    // is deleted.
    const FloatingVideo &stored(int index = 0) const { return videos().records()[index]; }

    // Each call makes a new id, so several clips can stand in one note. Audio clips carry the
    // picture size too; only isAudioOnly, the extension and the filename differ.
    FloatingVideo clip(bool audio, bool withFile = true)
    {
        FloatingVideo video;
        video.id = QUuid::createUuid();
        video.isAudioOnly = audio;
        video.fileExtension = audio ? QStringLiteral("wav") : QStringLiteral("mp4");
        video.filename = audio ? QStringLiteral("Interview.wav") : QStringLiteral("Harbour.mp4");
        video.naturalWidth = 1920;
        video.naturalHeight = 1080;
        video.x = 60;
        video.y = 80;
        if (withFile)
            writeFile(video, QByteArray(2048, 'a'));
        return video;
    }
    QString mediaPath(const FloatingVideo &video) const
    {
        return services->attachmentFilePath(video.id, video.fileExtension);
    }
    // A failed assertion leaves only this function: clip still returns its record, and the test
    // goes on with the failure noted. The file is closed on return, so its bytes are there for the
    // next reader.
    void writeFile(const FloatingVideo &video, const QByteArray &bytes) const
    {
        QFile file(mediaPath(video));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The player made last for a view.
    FakeMediaPlayer *playerOf(const FloatingVideo &video) const
    {
        // The cast is unchecked and holds because playerFactory makes nothing but FakeMediaPlayer.
        // The video must have a view by now.
        return static_cast<FakeMediaPlayer *>(viewOf(video)->player());
    }

    // Pointer events on the text view's viewport, at points of an object's view (taken where
    // the view is now): the hit router and the selection see them as they would the user's.
    QPointF onViewport(const FloatingVideo &video, QPointF point) const
    {
        // The result is a fixed point of the viewport and does not follow the view. For a drag,
        // take it once before the press; worked out again after a move, it would include that
        // move.
        return viewOf(video)->mapToParent(point);
    }
    void send(QEvent::Type type, QPointF viewportPoint, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = textEditOf(*view).viewport();
        QMouseEvent event(type, viewportPoint, target->mapToGlobal(viewportPoint), button, buttons,
                          modifiers);
        // Raised before use, so the first event carries 1001 and no two share a number. Tests rely
        // on this to name the next event in advance.
        event.setTimestamp(++eventNumber);
        // Delivered before the call returns, so a test can check the effect on its next line.
        QApplication::sendEvent(target, &event);
    }
    void press(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    // The held left button is what sets a drag apart from hoverAt, which sends the same event with
    // no button down.
    void dragTo(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void hoverAt(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void release(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The button is named as the cause but no longer counted as held.
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // Both events use one point, so the click has no motion even if the press changes the view.
    void click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(at, modifiers);
        release(at, modifiers);
    }

    // Members are destroyed in reverse order, so the scheduler, services, tool and footnotes,
    // declared before area, outlive the text edit that it owns.
    ManualScheduler scheduler;
    std::shared_ptr<TestIntakeServices> services = std::make_shared<TestIntakeServices>();
    std::shared_ptr<FakeMediaTool> tool = std::make_shared<FakeMediaTool>();
    UndoableFootnotes footnotes;
    QScrollArea area;
    MirvoTextView *view;
    // Guarded pointers: an entry turns null when its player is deleted with its parent.
    QList<QPointer<FakeMediaPlayer>> players;
    QList<bool> pictures;
    QList<QList<FloatingObjectDeletionAttachmentStatus>> questions;
    bool confirmDeletion = true;
    // The timestamp of the last pointer event sent.
    qulonglong eventNumber = 1000;
};
