/*
 * Shows a video object's poster and lays over it what the constructor finds possible: a badge, a
 * play button, or the live picture of the controller's player. The choice is fixed for the node's
 * life; when the controller's active video changes, the node asks for a rebuild and a new node
 * chooses again. Whether the video plays and whether its control is shown live in the context's
 * state for the object, so they outlast the node. Player signals, pointer events and the rest
 * timer write that state, then controlsChanged() fades the control towards what controlTarget()
 * reads from it.
 */
#include "library/minis/media/InlineVideoNode.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/media/VideoGlyphs.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "model/previews/minis/ImageMiniRules.h"
#include "model/values/TimingCurves.h"
#include "platform/media/MediaPlayer.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <utility>

namespace {

QPainterPath roundedBox(const QSizeF &size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(), size), InlineVideoNode::cornerRadius,
                        InlineVideoNode::cornerRadius);
    return path;
}

// The picture kept whole and centred on black, as a player view shows it.
void drawPicture(QPainter &painter, const QImage &picture, const QSizeF &box)
{
    // The picture is scaled by the smaller of the two ratios: 100 by 200 in a box of 200 by 100
    // becomes 50 by 100 and starts at x 75, with black on both sides.
    QSizeF fitted = picture.size().toSizeF();
    fitted.scale(box, Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(QRectF(QPointF(), box).center());
    painter.fillRect(QRectF(QPointF(), box), Qt::black);
    painter.drawImage(target, picture);
}

} // namespace

// The early returns leave the offer at badge, with no receiver, listener or fade, so the other
// methods must allow for these being null.
InlineVideoNode::InlineVideoNode(std::unique_ptr<CardNode> poster,
                                 const StructuredCardMiniView &mini, CardBodyContext &context,
                                 std::optional<QString> file)
    : m_context(context), m_objectID(mini.preview.objectID), m_noteID(mini.fanNoteID),
      m_controller(mini.fanVideoPlayback), m_file(std::move(file))
{
    addChild(std::move(poster));
    if (!m_noteID || !m_controller)
        return;
    // A player from the controller wins over the file: the file matters for the offer only while
    // this object is not the one playing.
    m_player = m_controller->player(*m_noteID, m_objectID);
    if (m_player)
        m_offer = Offer::player;
    else if (m_file)
        m_offer = Offer::playButton;
    else
        return;
    m_reportsHover = bool(mini.onInteractiveHover);
    // The lambdas below capture this, so they are tied to a receiver the node owns; destroying it
    // breaks the connections.
    m_receiver = std::make_unique<QObject>();
    // Another video started, or this one stopped: the cards show it.
    QObject::connect(m_controller, &FanVideoPlaybackController::activeChanged, m_receiver.get(),
                     [this] { m_context.requestRebuild(); });
    if (m_offer != Offer::player)
        return;
    m_controlFade = std::make_unique<ScheduledTween>(context.scheduler(), [this](double value) {
        m_controlOpacity = value;
        m_context.requestRepaint();
    });
    // Both signals lead to the same fresh reading of the player's time control, so it does not
    // matter which arrives first.
    QObject::connect(m_player, &MediaPlayer::stateChanged, m_receiver.get(),
                     [this] { playingChanged(); });
    QObject::connect(m_player, &MediaPlayer::statusChanged, m_receiver.get(),
                     [this] { playingChanged(); });
    QObject::connect(m_player, &MediaPlayer::videoPictureChanged, m_receiver.get(),
                     [this] { m_context.requestRepaint(); });
    m_controlsListener = std::make_shared<std::function<void()>>([this] { controlsChanged(); });
    MiniViewState &state = m_context.miniState(m_objectID);
    // The state holds the listener weakly. A rest timer that outlives this node then reaches the
    // listener of the node that replaced it, or finds none, and never calls into a destroyed node.
    state.fanVideoControlsListener = m_controlsListener;
    state.fanVideoPlaying = m_player->timeControl() != MediaPlayer::TimeControl::paused;
    // Must follow the line that stores whether the video plays, since controlTarget() reads it.
    // Setting opacity and heading together lets a rebuilt node start at its final look without a
    // fade.
    m_controlOpacity = m_controlHeading = controlTarget();
}

// Defined here because the header only declares ScheduledTween, and its unique_ptr needs the full
// type to destroy it.
InlineVideoNode::~InlineVideoNode() = default;

QSizeF InlineVideoNode::layout(double offeredWidth)
{
    CardNode &poster = *children().front();
    const QSizeF size = poster.layout(offeredWidth);
    poster.frame = QRectF(QPointF(), size);
    return size;
}

void InlineVideoNode::paint(QPainter &painter) const
{
    CardNode::paint(painter);
    const QSizeF size = frame.size();
    const QPointF centre = QRectF(QPointF(), size).center();
    switch (m_offer) {
    case Offer::badge:
        VideoGlyphs::drawStaticBadge(painter, centre);
        return;
    case Offer::playButton:
        VideoGlyphs::drawControl(painter, centre, false, 1);
        return;
    case Offer::player:
        break;
    }
    // Until its first picture arrives the player leaves the poster in sight.
    const VideoPicture picture = m_player ? m_player->videoPicture() : VideoPicture();
    // Either step may come up empty: there may be no function to ask for a picture, or the image
    // it returns may be null. In both cases the poster painted above stays visible.
    if (const QImage shown = picture ? picture() : QImage(); !shown.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawPicture(painter, shown, size);
        painter.restore();
    }
    const bool playing = m_context.miniState(m_objectID).fanVideoPlaying;
    VideoGlyphs::drawControl(painter, centre, playing, m_controlOpacity);
}

// Clicks in the cut-off corners miss: with a radius of 8, the point (1, 1) lies about 9.9 from the
// corner's centre at (8, 8) and so falls outside.
bool InlineVideoNode::hits(QPointF point) const
{
    return roundedBox(frame.size()).contains(point);
}

std::optional<QUuid> InlineVideoNode::hoverIdentity() const
{
    return m_reportsHover ? std::optional<QUuid>(m_objectID) : std::nullopt;
}

std::optional<QUuid> InlineVideoNode::pressIdentity() const
{
    // A version 5 UUID is computed from its inputs, so a rebuilt node gives the same identity for
    // the same object, and one distinct from the plain object ID used for hovering.
    return QUuid::createUuidV5(m_objectID, QStringLiteral("inline video"));
}

Qt::CursorShape InlineVideoNode::cursorAt(QPointF) const
{
    return m_offer == Offer::playButton ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void InlineVideoNode::pointerHovered(QPointF)
{
    if (m_offer == Offer::player)
        revealControls();
}

// The pending rest timer may keep running; when it fires it clears a flag that is already clear,
// and the unchanged target starts no new fade.
void InlineVideoNode::pointerLeft()
{
    if (m_offer != Offer::player)
        return;
    m_context.miniState(m_objectID).fanVideoControlsShown = false;
    controlsChanged();
}

void InlineVideoNode::pointerReleased(QPointF, bool inside)
{
    if (!inside)
        return;
    if (m_offer == Offer::playButton) {
        start();
    } else if (m_offer == Offer::player) {
        toggle();
        // Showing the control after the toggle keeps it in sight for the rest time when playback
        // resumes, so the click has a visible answer before the control fades.
        revealControls();
    }
}

QString InlineVideoNode::accessibleName() const
{
    return m_offer == Offer::playButton ? QCoreApplication::translate("FanCard", "Play Video")
                                        : QCoreApplication::translate("FanCard", "Video");
}

QString InlineVideoNode::accessibleActionName() const
{
    if (m_offer != Offer::player)
        return {};
    return m_context.miniState(m_objectID).fanVideoPlaying
               ? QCoreApplication::translate("FanCard", "Pause")
               : QCoreApplication::translate("FanCard", "Play");
}

// Unlike a click this does not reveal the control, which then simply follows the playing state.
void InlineVideoNode::accessibleActivate()
{
    if (m_offer == Offer::playButton)
        start();
    else if (m_offer == Offer::player)
        toggle();
}

void InlineVideoNode::start()
{
    // The controller tells every card, this one included, which rebuilds this node.
    if (m_noteID && m_controller && m_file)
        m_controller->play(*m_noteID, m_objectID, *m_file);
}

void InlineVideoNode::toggle()
{
    if (m_player)
        m_player->togglePlayback();
}

// Each call cancels the earlier timer and starts a new one, so the control hides 1.5 s after the
// last movement and not after the first.
void InlineVideoNode::revealControls()
{
    MiniViewState &state = m_context.miniState(m_objectID);
    state.fanVideoControlsShown = true;
    state.fanVideoFade.cancel();
    // The timer works on the object's state and is bound to that state's lifetime, because this
    // node may be rebuilt before it fires. Capturing this instead would leave a dangling pointer.
    MiniViewState *hiding = &state;
    state.fanVideoFade = m_context.scheduler().schedule(
        Clock::seconds(controlsRestSeconds), &state.lifetime, [hiding] {
            hiding->fanVideoControlsShown = false;
            if (const auto listener = hiding->fanVideoControlsListener.lock())
                (*listener)();
        });
    controlsChanged();
}

void InlineVideoNode::playingChanged()
{
    if (!m_player)
        return;
    m_context.miniState(m_objectID).fanVideoPlaying =
        m_player->timeControl() != MediaPlayer::TimeControl::paused;
    controlsChanged();
}

void InlineVideoNode::controlsChanged()
{
    const double target = controlTarget();
    // Against where a running fade is heading: the pointer may leave before its first frame.
    if (m_controlFade && target != std::exchange(m_controlHeading, target))
        m_controlFade->startOrJump(m_controlOpacity, target, controlFadeSeconds, easeOutCurve());
    // Needed even when the target is unchanged, as the symbol may have switched between play and
    // pause.
    m_context.requestRepaint();
}

// A paused video gives 1 whatever the pointer does; a playing one gives 1 while the controls are
// shown and 0 otherwise.
double InlineVideoNode::controlTarget() const
{
    const MiniViewState &state = m_context.miniState(m_objectID);
    return !state.fanVideoPlaying || state.fanVideoControlsShown ? 1 : 0;
}
