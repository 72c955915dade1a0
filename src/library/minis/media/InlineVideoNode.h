#pragma once

#include "library/cardbody/CardNode.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

class CardBodyContext;
class FanVideoPlaybackController;
class MediaPlayer;
class ScheduledTween;
struct StructuredCardMiniView;

// A video mini's picture with what it offers over it. Where the card cannot play the video (no
// fan note, no controller, or no file inside the attachment store) the poster carries a static
// badge. Where it can, a click anywhere on the poster starts the video through the fan's one
// controller; while that controller plays this object, its newest picture covers the poster, a
// click pauses or resumes it and the round control shows while the pointer moves, hiding 1.5 s
// after it rests (always shown while paused). A change of the controller's playback builds the
// body again, so a video another card started falls back to its poster.
class InlineVideoNode final : public CardNode
{
public:
    enum class Offer { badge, playButton, player };

    static constexpr double cornerRadius = 8;
    static constexpr double controlsRestSeconds = 1.5;
    static constexpr double controlFadeSeconds = 0.3;

    // `poster` is the picture at the box's size; `file` the video when it may play.
    InlineVideoNode(std::unique_ptr<CardNode> poster, const StructuredCardMiniView &mini,
                    CardBodyContext &context, std::optional<QString> file);
    ~InlineVideoNode() override;

    Offer offer() const { return m_offer; }

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    bool hits(QPointF point) const override;
    bool isInteractive() const override { return m_offer != Offer::badge; }
    std::optional<QUuid> hoverIdentity() const override;
    // One press per object: the offer changes under the pointer when the video starts.
    std::optional<QUuid> pressIdentity() const override;
    Qt::CursorShape cursorAt(QPointF point) const override;
    void pointerHovered(QPointF point) override;
    void pointerLeft() override;
    void pointerReleased(QPointF point, bool inside) override;
    QString accessibleName() const override;
    QString accessibleActionName() const override;
    void accessibleActivate() override;

private:
    void start();
    void toggle();
    void revealControls();
    void playingChanged();
    void controlsChanged();
    double controlTarget() const;

    CardBodyContext &m_context;
    QUuid m_objectID;
    std::optional<QUuid> m_noteID;
    FanVideoPlaybackController *m_controller = nullptr;
    std::optional<QString> m_file;
    bool m_reportsHover = false;
    Offer m_offer = Offer::badge;
    // Let go of by the controller a turn before the body is built again.
    QPointer<MediaPlayer> m_player;
    // The connections to the controller and the player end with the node; none for a badge.
    std::unique_ptr<QObject> m_receiver;
    std::shared_ptr<std::function<void()>> m_controlsListener;
    double m_controlOpacity = 1;
    // The opacity the control is fading to, or stands at.
    double m_controlHeading = 1;
    // Made for a playing video only.
    std::unique_ptr<ScheduledTween> m_controlFade;
};
