/*
 * Draws the cards being dragged in a widget laid over the whole window. Changes to the dragged or
 * dropping note, the sidebar state or the items run Private::follow, which shows or hides the
 * overlay and moves its lift towards a target, by a tween or at once. Changes to the pointer
 * offset, the selection or the look only ask for a repaint. paintEvent works the scene out afresh
 * and takes each card's image from Private::snapshot, which grabs a hidden card again only when
 * its inputs or size have changed.
 */
#include "library/window/DraggedCardOverlay.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/window/DraggedCardScene.h"
#include "model/appearance/LibraryAnimations.h"
#include "model/library/LibrarySelection.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/CardFonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/painting/RoundedFillStamp.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <array>

namespace {

constexpr double overlayCardRadius = 12;
constexpr double overlayTrailingOpacity = 0.9;
constexpr RoundedRectShadow::Shape overlayTrailingShadow{10, overlayCardRadius, {0, 6}};
constexpr double overlayTrailingShadowOpacity = 0.18;
constexpr double overlaySidebarSeconds = 0.16;
constexpr double overlayBadgePoints = 13;
constexpr double overlayBadgePadX = 8;
constexpr double overlayBadgePadY = 3;
// The badge's frame sits this far right of and above the card's top-right corner.
constexpr double overlayBadgeOutset = 10;
// The corner radius of 0 is not used: paintBadge puts in half the badge's height.
constexpr RoundedRectShadow::Shape overlayBadgeShadowShape{4, 0, {0, 2}};
constexpr double overlayBadgeShadowOpacity = 0.3;

// A hidden note card and the image last taken of it.
struct OverlaySnapshot
{
    // A child of the overlay, which owns it; made when its layer is first drawn.
    LibraryNoteCard *card = nullptr;
    // Empty before the first image, and emptied again to force a new one.
    std::optional<LibraryNoteCardInputs> inputs;
    QSize size;
    QPixmap image;
};

} // namespace

class DraggedCardOverlay::Private
{
public:
    Private(DraggedCardOverlay &overlay, LibraryCardDragController &controller,
            LibrarySelection &selection, const LibraryCardServices &services)
        : q(overlay), controller(&controller), selection(&selection), services(services),
          liftTween(new ScheduledTween(
              services.scheduler,
              [this](double progress) {
                  // The tween itself runs from 0 to 1, and all the lift's values are mixed from
                  // that one progress.
                  lift = interpolated(liftFrom, liftTarget, progress);
                  q.update();
              },
              &overlay))
    {}

    // Shows or hides the image and moves its lift towards the state's.
    void follow();
    const QPixmap &snapshot(std::size_t layer, const LibraryItem &item, bool primary, QSize size);
    void paintBadge(QPainter &painter, const QRectF &card, qsizetype count) const;

    DraggedCardOverlay &q;
    // These two become null if their objects are destroyed before the overlay, so each use checks
    // them. The services are a plain reference and must outlive it.
    QPointer<LibraryCardDragController> controller;
    QPointer<LibrarySelection> selection;
    const LibraryCardServices &services;
    QList<LibraryItem> items;
    bool badgesOnLeft = false;
    bool isDark = false;
    double toolbarBand = 0;
    std::function<void(QMenu &, const QList<QUuid> &)> fillActionsMenu;
    // The primary card first, then the trailing ones by depth.
    std::array<OverlaySnapshot, 3> snapshots;
    ScheduledTween *liftTween;
    // The lift as drawn now; the next two are the ends of the running change.
    DraggedCardLift lift;
    DraggedCardLift liftFrom;
    DraggedCardLift liftTarget;
    bool wasDropping = false;
};

// Safe to call repeatedly: a tween starts only when the target differs from the one already being
// approached.
void DraggedCardOverlay::Private::follow()
{
    const std::optional<DraggedCardScene> scene =
        controller ? draggedCardScene(*controller, items) : std::nullopt;
    if (!scene) {
        liftTween->stop();
        q.hide();
        return;
    }
    const bool overSidebar = controller->overSidebar();
    const DraggedCardLift target = draggedCardLift(overSidebar, scene->dropping);
    // A drag that has just begun takes its target at once, so a card picked up in the grid appears
    // at scale 1.04 without growing into it.
    if (q.isHidden()) {
        liftTween->stop();
        lift = liftTarget = target;
        q.raise();
        q.show();
    } else if (target != liftTarget) {
        // Starts from what is drawn, which may be part-way through an earlier change, so the card
        // does not jump.
        liftFrom = lift;
        liftTarget = target;
        if (AccessibilitySettings::reduceMotion()) {
            liftTween->stop();
            lift = target;
        } else if (scene->dropping != wasDropping) {
            liftTween->start(0, 1, LibraryAnimations::curveDurationMs / 1000.0,
                             LibraryAnimations::cardCurve());
        } else {
            liftTween->start(0, 1, overlaySidebarSeconds, easeOutCurve());
        }
    }
    wasDropping = scene->dropping;
    // Needed even when the lift stays the same, since the items or the dragged card may have
    // changed.
    q.update();
}

// Layer 0 is the primary card, and 1 and 2 are the trailing ones. The reference points into
// snapshots, so it holds only until that layer is taken again.
const QPixmap &DraggedCardOverlay::Private::snapshot(std::size_t layer, const LibraryItem &item,
                                                     bool primary, QSize size)
{
    LibraryNoteCardInputs inputs;
    inputs.item = item;
    // Only the primary card can look selected, and only it is drawn as hovered with its actions
    // showing.
    inputs.isSelected = primary && selection && selection->contains(item.id);
    inputs.badgesOnLeft = badgesOnLeft;
    inputs.forceActionsVisible = primary;
    inputs.forceHovered = primary;
    inputs.isDark = isDark;
    // A snapshot must show the card's settled look, not the first frame of a fade.
    inputs.reduceMotion = true;

    OverlaySnapshot &shot = snapshots[layer];
    if (!shot.card) {
        shot.card = new LibraryNoteCard(services, &q);
        shot.card->hide();
    }
    // A null image counts as missing, so a grab that gave nothing is tried again at the next
    // paint.
    if (shot.inputs && sameCard(*shot.inputs, inputs) && shot.size == size && !shot.image.isNull())
        return shot.image;
    LibraryNoteCard::Actions actions;
    if (fillActionsMenu) {
        // The id is copied into the callback, and the menu is filled for this one card even when
        // several are carried.
        actions.fillActionsMenu = [fill = fillActionsMenu, id = item.id](QMenu &menu) {
            fill(menu, {id});
        };
    }
    shot.card->setActions(std::move(actions));
    shot.card->setInputs(inputs);
    // Size limits left on the card would clamp the resize, and the image would then not match the
    // slot.
    shot.card->setMinimumSize(0, 0);
    shot.card->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    shot.card->resize(size);
    shot.inputs = inputs;
    shot.size = size;
    shot.image = shot.card->grab();
    return shot.image;
}

void DraggedCardOverlay::Private::paintBadge(QPainter &painter, const QRectF &card,
                                             qsizetype count) const
{
    const QString text = QString::number(count);
    const QFont font = CardFonts::digits(overlayBadgePoints, QFont::Bold);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * overlayBadgePadX,
                      metrics.height() + 2 * overlayBadgePadY);
    // The right edge lies 10 beyond the card's and the top 10 above it. With the card's right at
    // 200 and a badge 24 wide, the badge runs from 186 to 210, so more digits grow it leftwards.
    const QRectF badge(
        QPointF(card.right() + overlayBadgeOutset - size.width(), card.top() - overlayBadgeOutset),
        size);
    const double radius = size.height() / 2;
    RoundedRectShadow::paint(
        painter, badge,
        {overlayBadgeShadowShape.blurRadius, radius, overlayBadgeShadowShape.offset}, Qt::black,
        overlayBadgeShadowOpacity);
    RoundedFillStamp::fillSmooth(painter, badge, radius, q.palette().color(QPalette::Highlight));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
}

DraggedCardOverlay::DraggedCardOverlay(LibraryCardDragController &controller,
                                       LibrarySelection &selection,
                                       const LibraryCardServices &services, QWidget *window)
    : QWidget(window), d(std::make_unique<Private>(*this, controller, selection, services))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (window) {
        // The filter keeps this size right when the window is resized.
        setGeometry(window->rect());
        window->installEventFilter(this);
    }
    hide();

    const auto follow = [this] {
        d->follow();
    };
    connect(&controller, &LibraryCardDragController::draggedNoteIdChanged, this, follow);
    connect(&controller, &LibraryCardDragController::droppingNoteIdChanged, this, follow);
    connect(&controller, &LibraryCardDragController::overSidebarChanged, this, follow);
    connect(&controller, &LibraryCardDragController::topChromeInsetChanged, this,
            qOverload<>(&QWidget::update));
    // Runs for each pointer move, so it only repaints and leaves follow() out.
    connect(&controller.offsetModel(), &DragOffsetModel::offsetChanged, this,
            qOverload<>(&QWidget::update));
    connect(&selection, &LibrarySelection::changed, this, qOverload<>(&QWidget::update));
}

DraggedCardOverlay::~DraggedCardOverlay() = default;

// Goes through follow() because the dragged card may have left the items, which hides the overlay.
void DraggedCardOverlay::setItems(const QList<LibraryItem> &items)
{
    d->items = items;
    d->follow();
}

void DraggedCardOverlay::setBadgesOnLeft(bool onLeft)
{
    d->badgesOnLeft = onLeft;
    update();
}

void DraggedCardOverlay::setDark(bool isDark)
{
    d->isDark = isDark;
    update();
}

void DraggedCardOverlay::setToolbarBand(double height)
{
    if (assignIfChanged(d->toolbarBand, height))
        update();
}

double DraggedCardOverlay::maskTop() const
{
    // The lower of the two edges wins: a band of 50 and an inset of 80 give 80. Without a
    // controller only the band counts.
    return std::max(d->toolbarBand, d->controller ? d->controller->topChromeInset() : 0.0);
}

void DraggedCardOverlay::setFillActionsMenu(
    std::function<void(QMenu &menu, const QList<QUuid> &ids)> fill)
{
    // The menu callback is not part of the compared inputs, so snapshot() cannot notice a new one
    // by itself.
    d->fillActionsMenu = std::move(fill);
    for (OverlaySnapshot &shot : d->snapshots)
        shot.inputs.reset(); // the next paint hands the cards their new menus
    update();
}

DraggedCardLift DraggedCardOverlay::lift() const
{
    return d->lift;
}

bool DraggedCardOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // A child widget moves along with its parent, so only the size has to be followed. The event
    // is passed on, not consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DraggedCardOverlay::paintEvent(QPaintEvent *)
{
    if (!d->controller)
        return;
    const std::optional<DraggedCardScene> scene = draggedCardScene(*d->controller, d->items);
    if (!scene)
        return;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Slots and the chrome inset are library-window coordinates.
    const QPointF windowOrigin = mapFrom(window(), QPointF(0, 0));
    // Set before the painter is moved and scaled, so the edge stays fixed in the window while the
    // card slides under it.
    painter.setClipRect(QRectF(0, windowOrigin.y() + maskTop(), width(), height()));
    const Size offset = d->controller->offsetModel().offset();
    // Puts the origin at the card's centre, so that scaling and rotating turn about it. A slot
    // centred at x 300 with an offset of 40 is drawn around 340, a card 200 wide running from -100
    // to 100.
    painter.translate(windowOrigin.x() + scene->slot.midX() + offset.width,
                      windowOrigin.y() + scene->slot.midY() + offset.height);
    painter.scale(d->lift.scale, d->lift.scale);
    painter.setOpacity(d->lift.opacity);

    const QSizeF slotSize = scene->slot.size.toQSizeF();
    const QRectF card(QPointF(-slotSize.width() / 2, -slotSize.height() / 2), slotSize);
    const QSize pixels = slotSize.toSize();
    // Painted first, so the primary card's shadow falls beneath the trailing cards too.
    if (d->lift.shadowOpacity > 0) {
        RoundedRectShadow::paint(
            painter, card, {d->lift.shadowRadius, overlayCardRadius, {0, d->lift.shadowOffsetY}},
            Qt::black, d->lift.shadowOpacity);
    }
    // Goes from the deepest card to the nearest, so nearer ones cover those behind. Depths 0 and 1
    // become layers 1 and 2.
    for (auto layer = scene->trailing.crbegin(); layer != scene->trailing.crend(); ++layer) {
        const QPixmap &image =
            d->snapshot(std::size_t(layer->depth) + 1, layer->item, false, pixels);
        painter.save();
        painter.translate(layer->offset.width, layer->offset.height);
        painter.rotate(layer->rotationDegrees);
        painter.scale(layer->scale, layer->scale);
        // setOpacity replaces the painter's value, so the lift's must be multiplied in: 0.5 over
        // the sidebar gives 0.45.
        painter.setOpacity(d->lift.opacity * overlayTrailingOpacity);
        RoundedRectShadow::paint(painter, card, overlayTrailingShadow, Qt::black,
                                 overlayTrailingShadowOpacity);
        // The source rectangle is in the image's own pixels, which can outnumber the card's points
        // on a dense screen.
        painter.drawPixmap(card, image, QRectF(image.rect()));
        painter.restore();
    }
    const QPixmap &primary = d->snapshot(0, scene->primary, true, pixels);
    painter.drawPixmap(card, primary, QRectF(primary.rect()));
    // Drawn under the lift's transform and opacity, so the badge shrinks and fades with the card.
    if (scene->badgeCount > 0)
        d->paintBadge(painter, card, scene->badgeCount);
}
