/*
 * Installs the video kind on a host and keeps its views in line with their records. install makes
 * the hosting and its slot, fills the adapter with callbacks and hands it over; the slot then
 * works through those callbacks. Both a new view and a changed record get their frame from
 * frameFor, which joins the record with the layout width, the content band, caption editing and
 * the reminder. The constructor sets default sources for players, the media tool and file paths,
 * which stay replaceable because they are public members.
 */
#include "objects/media/video/VideoHosting.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/intake/PendingCaptionFocus.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/QtMediaPlayer.h"
#include "objects/media/video/VideoGeometry.h"
#include "objects/media/video/VideoHostingReach.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/time/Scheduler.h"

// The slot's member bodies come from the Impl header and are instantiated here, so other files can
// use the slot with its plain header and link to this one.
template class FloatingKindSlot<FloatingVideo, FloatingVideoView>;

VideoHosting &VideoHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<VideoHosting>::start(host);
    // The adapter's callbacks hold the hosting as a plain pointer, so they must not run after it
    // is gone. The ones set further down hold a QPointer and answer false or none in that case.
    adapter.didInsert = [hosting](FloatingVideoView &view, const FloatingVideo &video) {
        PendingCaptionFocus::beginIfNamed(hosting->m_host.textView(), video.id, view,
                                          [&view] { view.beginCaptionEdit(); });
    };
    adapter.updateView = [hosting](FloatingVideoView &view, const FloatingVideo &video) {
        hosting->updateView(view, video);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(host);
    adapter.applyFrame = [hosting](FloatingVideoView &view, const FloatingVideo &video) {
        // A repaint is asked for just when follow answers true.
        if (FloatingViewFrames::follow(view, hosting->frameFor(video)))
            view.update();
    };
    adapter.willRemove = [](FloatingVideoView &view) {
        view.tearDown();
    };
    // The adapter is moved away here, so its callbacks must all be set above this line.
    installed.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    // A caption being typed is kept when the note's edits are ended or flushed.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        // The cast relies on this slot holding FloatingVideoView objects alone, as its template
        // type says. The same holds for the other casts from FloatingObjectView.
        for (FloatingObjectView *view : installed.liveViews())
            static_cast<FloatingVideoView *>(view)->commitCaptionEdit();
    };
    installed.releaseForBackground = [](FloatingObjectView &view,
                                        const FloatingKindSlotBase::BackgroundRelease &) {
        static_cast<FloatingVideoView &>(view).suspendForBackground();
    };
    installed.resumeAfterBackground = [](FloatingObjectView &view) {
        static_cast<FloatingVideoView &>(view).updatePlaybackForVisibility();
    };
    // The weak pointer is tested before the call, so a delete request that comes after the hosting
    // is gone answers false.
    host.setDeleteSelectedRule(
        FloatingKind::video, [weak = QPointer(hosting)] { return weak && weak->deleteSelected(); });
    installed.copyToClipboard = [weak = QPointer(hosting)](const QUuid &id) {
        return weak && weak->copy(id);
    };
    installed.copyShare = [weak = QPointer(hosting)](const QUuid &id) {
        return weak ? weak->copyShare(id) : std::nullopt;
    };
    return *hosting;
}

VideoHosting *VideoHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<VideoHosting>(host, FloatingKind::video);
}

VideoHosting::VideoHosting(FloatingObjectHost &host, Slot &slot) : KindSlotHosting(host, slot)
{
    mediaToolInstance = std::make_shared<FfmpegMediaTool>(textViewScheduler(host.textView()));
    // The host is captured by reference here and in sidecarPath, so neither function may be called
    // once the host is destroyed.
    playerFactory = [&host](const QString &path, bool showsPicture,
                            QObject *parent) -> MediaPlayer * {
        return new QtMediaPlayer(path, showsPicture, textViewScheduler(host.textView()), parent);
    };
    sidecarPath = [&host](const QUuid &id, const QString &extension) {
        const auto &services = intakeServices(host.textView());
        // A text view without intake services gives an empty path instead of failing.
        return services ? services->attachmentFilePath(id, extension) : QString();
    };
}

void VideoHosting::floatingVideoViewDidClick(FloatingVideoView &view, bool extendsSelection)
{
    // An extending click adds to the selection across the text view; a plain one goes through this
    // kind's own select.
    if (extendsSelection)
        extendFloatingMultiSelection(m_host.textView(), view.videoID());
    else
        select(view.videoID());
}

void VideoHosting::redrawViews()
{
    for (FloatingObjectView *live : m_slot.liveViews())
        static_cast<FloatingVideoView *>(live)->refreshNoteAppearance();
}

Rect VideoHosting::frameFor(const FloatingVideo &video) const
{
    const MirvoTextView &textView = m_host.textView();
    VideoGeometry::Context context;
    context.containerWidth = floatingLayoutWidth(textView);
    context.band = FloatingObjectsShared::contentBand(textView);
    // While makeView runs, the slot has not been given the new view yet, so a missing view counts
    // as not editing its caption.
    const FloatingVideoView *view = m_slot.view(video.id);
    context.editingCaption = view && view->isEditingCaption();
    context.hasReminder = hasReminder(video.id);
    return VideoGeometry::frame(video, context);
}

bool VideoHosting::hasReminder(const QUuid &id) const
{
    return hasEnabledReminderAt(m_host.textView(),
                                ReminderAnchor{ReminderAnchor::Kind::floatingVideo, id, {}});
}

MediaPlayer *VideoHosting::makeMediaPlayer(const QString &path, bool showsPicture,
                                           QObject *parent) const
{
    // The factory can be emptied from outside, and the result is then null, so callers have to
    // expect a view without a player.
    return playerFactory ? playerFactory(path, showsPicture, parent) : nullptr;
}

QString VideoHosting::mediaPathOf(const FloatingVideo &video) const
{
    return sidecarPath ? sidecarPath(video.id, video.fileExtension) : QString();
}

FloatingVideoView *VideoHosting::makeView(const FloatingVideo &video)
{
    auto *view = new FloatingVideoView(video, mediaPathOf(video), this);
    // The flag and the frame both ask hasReminder, so the view and the room reserved for it agree
    // from the start.
    view->setHasReminder(hasReminder(video.id));
    view->setFrame(frameFor(video));
    return view;
}

// The frame is left alone here: it is set through the adapter's applyFrame. The path is worked out
// again because it depends on the record's file extension, which may have changed.
void VideoHosting::updateView(FloatingVideoView &view, const FloatingVideo &video)
{
    view.apply(video);
    view.setHasReminder(hasReminder(video.id));
    view.setMediaPath(mediaPathOf(video));
}

void redrawVideoViews(const FloatingObjectHost &host)
{
    // The slot is looked for first, so a host without the video kind is left before of is asked.
    if (host.installedSlot(FloatingKind::video))
        if (VideoHosting *videos = VideoHosting::of(host))
            videos->redrawViews();
}
