#include "widgets/fan/cards/FanCardSlot.h"

#include "widgets/fan/cards/FanCardFace.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsProxyWidget>
#include <utility>

namespace {

// The face's proxy takes the pointer over the card only, never over the shadow round it, which
// lies over the neighbouring cards.
class FanCardFaceProxy final : public QGraphicsProxyWidget
{
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

    QPainterPath shape() const override
    {
        QPainterPath path;
        if (const auto *face = static_cast<const FanCardFace *>(widget()))
            path.addRect(face->cardRect());
        return path;
    }
};

} // namespace

FanCardSlot::FanCardSlot(FanCardFace *face, Inputs inputs, Callbacks callbacks,
                         Scheduler &scheduler, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_inputs(std::move(inputs)), m_callbacks(std::move(callbacks)),
      m_scheduler(scheduler), m_face(face), m_faceProxy(new FanCardFaceProxy(this))
{
    setAcceptHoverEvents(true);
    // The face's own hovers and presses pass by the card on their way to the face.
    setFiltersChildEvents(true);
    m_faceProxy->setWidget(m_face);
    // Posed, tilted and faded frames draw the face from its picture.
    m_faceProxy->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    auto centreFace = [this] {
        const QSizeF size = m_faceProxy->size();
        m_faceProxy->setPos((cardSize.width() - size.width()) / 2,
                            (cardSize.height() - size.height()) / 2);
    };
    connect(m_faceProxy, &QGraphicsObject::widthChanged, this, centreFace);
    connect(m_faceProxy, &QGraphicsObject::heightChanged, this, centreFace);
    centreFace();
    applyFaceInputs();
    updateQuickJotOverlay();
    initMotion();
}

FanCardSlot::~FanCardSlot()
{
    // The scene lets go of the card only after this part of it is gone, so a card still on
    // screen tells the fan here that the pointer left its controls; one that went off screen
    // told it then.
    if (scene() && isVisible())
        releaseEmbeddedHovers();
    // The box is the fan's, and the face goes while the card can still hear from it.
    releaseQuickJot();
    delete m_faceProxy;
}

void FanCardSlot::setInputs(Inputs inputs, std::optional<PoseMotion> motion)
{
    const bool feedbackWasOn = hoverFeedbackOn();
    const Inputs old = std::exchange(m_inputs, std::move(inputs));
    if (old.distance != m_inputs.distance) {
        distanceChanged(old.distance, m_inputs.distance);
        movePose(motion);
    }
    applyFaceInputs();
    updateQuickJotOverlay();
    if (old.hasAppeared != m_inputs.hasAppeared)
        startAppearance();
    retarget(hoverFeedbackOn() != feedbackWasOn ? PointerChange::Hover : PointerChange::Instant);
    updateTransform();
}

QRectF FanCardSlot::boundingRect() const
{
    return {QPointF(0, 0), cardSize};
}

void FanCardSlot::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

void FanCardSlot::applyFaceInputs()
{
    FanCardFaceInputs face;
    face.note = m_inputs.note;
    face.isCentered = m_inputs.distance == 0;
    face.scale = faceScale;
    face.fullBody = m_inputs.fullBody;
    face.fullBodyActive = m_inputs.fullBodyActive;
    face.bodyScroll = m_inputs.bodyScroll;
    face.videoPlayback = m_inputs.videoPlayback;
    face.searchQuery = m_inputs.searchQuery;
    face.hidesFooter = m_inputs.quickJotBoxActive;
    face.objectReferenceWidth = objectReferenceWidth;
    face.onChecklistItemToggle = m_callbacks.onChecklistItemToggle;
    face.onStructuredControlHover = [this](const QUuid &objectID, bool hovering) {
        handleStructuredControlHover(objectID, hovering);
    };
    m_face->setFaceInputs(face);
}

void FanCardSlot::distanceChanged(qint64 oldDistance, qint64 newDistance)
{
    Q_UNUSED(oldDistance)
    if (newDistance == 0)
        return;
    // No longer the selected card: the fan must not think the pointer still rests on a control.
    const QSet<QUuid> hovered = std::exchange(m_hoveredStructuredControlIDs, {});
    if (m_callbacks.onEmbeddedHover) {
        for (const QUuid &objectID : hovered)
            m_callbacks.onEmbeddedHover(objectID, false);
    }
    m_structuredControlPressActive = false;
}
