/*
 * Builds a rail of action chips over a painted capsule, slides them, and turns presses on either
 * into calls on an owner. Where a chip stands is computed in steps: its slot follows from the
 * view's current height, then the chip's own offset and the shared content offset are added. The
 * backdrop gets its offsets while painting, so code that changes an offset must both re-place the
 * chips and request a repaint. Motions write the same offsets step by step, so whoever sets an
 * offset directly halts its motion first. The stack is held weakly and checked before each call
 * that passes it to the owner.
 */
#include "widgets/stackrail/StackActionRailView.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "widgets/popovers/ChipTooltipController.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailOwner.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double dragThreshold = StackPeekActionChipView::dragThreshold;

// Named for the appearance it serves, not for its own shade: this light glyph colour goes on the
// dark rail.
QString darkGlyphHex()
{
    return QStringLiteral("ECECF0");
}

QString lightGlyphHex()
{
    return QStringLiteral("292A30");
}

Point lerp(Point from, Point to, double t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// Each part of a cascade starts this long after the one before, and all end together.
struct Cascade
{
    double stagger = 0;
    double each = 0;
};

// Four chips over 0.22 s get a stagger of 0.0275 s and 0.22 - 3 * 0.0275 = 0.1375 s each, so the
// last one starts at 0.0825 s and finishes at 0.22 s. A single part gets the whole time.
Cascade cascadeTimes(int count, double total)
{
    // Zero times make slideLayer put its part at the end position at once.
    if (total <= 0 || count <= 0)
        return {};
    const double stagger = count >= 2 ? 0.125 * total : 0;
    return {stagger, std::max(0.0, total - (count - 1) * stagger)};
}

} // namespace

StackActionRailView::StackActionRailView(StackActionRailOwner &owner, QObject *stack,
                                         QWidget *parent)
    : QWidget(parent), m_owner(owner), m_stack(stack),
      m_contentMotion(new RailMotion(this)), m_recallClip(new QWidget(this))
{
    setObjectName(QStringLiteral("stack-action-rail"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::OpenHandCursor);
    // Moves without a button come too: they show a release that went elsewhere.
    setMouseTracking(true);
    // Starts with the recall slot closed: 2 * 6 + 37 * 4 = 160 points tall. The chips do not exist
    // yet, but Qt holds back the resize event of a widget that is not shown, so layoutChips does
    // not run on null pointers here.
    resize(int(railWidth), int(railHeight(kindCount - 1)));
    m_backdrop.motion = new RailMotion(this);
    m_recallClip->setObjectName(QStringLiteral("recall-slot"));
    for (Kind kind : fullOrder) {
        const int i = indexOf(kind);
        // The recall chip is a child of the clip, and Qt cuts a child off at its parent's edges;
        // that is how the chip is uncovered while the slot opens.
        QWidget *host = kind == Kind::RecallStackNotes ? m_recallClip : this;
        auto *chipView = new StackPeekActionChipView(kind, PeekSide::Right, QStringLiteral("FFFFFF"),
                                                     [] {}, 1.0, chipDiameter, host);
        chipView->setDrawsShadow(false);
        m_chips[i] = chipView;
        m_chipLayers[i].motion = new RailMotion(this);
        installChipCallbacks(*chipView);
    }
    // Set by hand to match m_recallShown, because setRecallShown(false) would return early on an
    // unchanged value.
    chip(Kind::RecallStackNotes).hide();
    chip(Kind::RecallStackNotes).setActionEnabled(false);
    layoutChips();
    installChipActions();
}

// A drag may still have its cursor on the shared stack, and nobody else would pop it.
StackActionRailView::~StackActionRailView()
{
    popTrayCursor();
}

// The same index serves fullOrder, m_chips and m_chipLayers. The kind must be in fullOrder: for
// another one this returns kindCount, which is past the end of both arrays.
int StackActionRailView::indexOf(Kind kind)
{
    return int(std::find(fullOrder.begin(), fullOrder.end(), kind) - fullOrder.begin());
}

StackPeekActionChipView &StackActionRailView::chip(Kind kind) const
{
    return *m_chips[indexOf(kind)];
}

RailMotion &StackActionRailView::chipMotion(Kind kind) const
{
    return *m_chipLayers[indexOf(kind)].motion;
}

Point StackActionRailView::chipOffset(Kind kind) const
{
    return m_chipLayers[indexOf(kind)].offset;
}

// A chip's index here depends on the recall slot: the library chip is 1 while it is closed and 2
// while it is open. Use indexOf for the arrays.
QList<StackActionRailView::Kind> StackActionRailView::presentedChipKinds() const
{
    QList<Kind> kinds;
    for (Kind kind : fullOrder) {
        if (kind != Kind::RecallStackNotes || m_recallShown)
            kinds.append(kind);
    }
    return kinds;
}

QList<StackPeekActionChipView *> StackActionRailView::chipsInPresentedOrder() const
{
    QList<StackPeekActionChipView *> chips;
    for (Kind kind : presentedChipKinds())
        chips.append(&chip(kind));
    return chips;
}

// The callbacks look up the view and the stack when they run, not when they are installed. A drag
// that begins after either has gone is refused with false.
void StackActionRailView::installChipCallbacks(StackPeekActionChipView &chipView)
{
    QPointer<StackActionRailView> self(this);
    chipView.pressFollowsMenuDismissal = [self] {
        return self && self->pressFollowsMenuDismissal();
    };
    chipView.stackDragBegan = [self](Point at) { return self && self->beginStackDrag(at); };
    chipView.stackDragChanged = [self](Point at) {
        if (self && self->m_stack)
            self->m_owner.moveStackDrag(*self->m_stack, at);
    };
    chipView.stackDragEnded = [self](Point at) {
        if (self && self->m_stack)
            self->m_owner.endStackDrag(*self->m_stack, at);
    };
}

// Each action holds the view weakly, so a chip outliving its rail's stack does nothing.
void StackActionRailView::installChipActions()
{
    QPointer<StackActionRailView> self(this);
    // The view is tested before its m_stack is read, since that pointer is a member of the view.
    const auto onStack = [self](auto act) {
        return [self, act] {
            if (self && self->m_stack)
                act(*self, *self->m_stack);
        };
    };
    chip(Kind::CloseStack).action = onStack([](StackActionRailView &view, QObject &stack) {
        view.m_owner.showStackCloseMenu(stack, view.chip(Kind::CloseStack));
    });
    chip(Kind::RecallStackNotes).action = onStack([](StackActionRailView &view, QObject &stack) {
        view.m_owner.recallPeekedNotes(stack);
    });
    chip(Kind::CollapseStack).action = onStack([](StackActionRailView &view, QObject &stack) {
        view.m_owner.collapseOrPeekStack(stack);
    });
    // Needs no stack itself, but goes through onStack too, so it stops working with the others
    // once the stack has gone.
    chip(Kind::Library).action = onStack(
        [](StackActionRailView &view, QObject &) { view.m_owner.openLibrary(); });
    chip(Kind::StackMore).action = onStack([](StackActionRailView &view, QObject &stack) {
        view.m_owner.showStackMenu(stack, view.chip(Kind::StackMore));
    });
}

bool StackActionRailView::pressFollowsMenuDismissal() const
{
    return m_owner.stackMenuOpenOrClosedWithin(menuDismissalGrace);
}

bool StackActionRailView::beginStackDrag(Point at)
{
    return m_stack && m_owner.beginStackDrag(*m_stack, at);
}

// Changes which chips are presented but not the height. The slot gets its room only when the view
// is resized, and the other chips stay where they are at the moment of the switch.
void StackActionRailView::setRecallShown(bool shown)
{
    if (!assignIfChanged(m_recallShown, shown))
        return;
    StackPeekActionChipView &recall = chip(Kind::RecallStackNotes);
    Layer &layer = m_chipLayers[indexOf(Kind::RecallStackNotes)];
    // A cascade still running would go on moving the chip away from its slot.
    layer.motion->halt();
    layer.offset = {};
    // Shown when closing as well: the chip must stay visible while the shrinking clip covers it,
    // so only its action is switched off.
    recall.show();
    recall.setActionEnabled(shown);
    layoutChips();
}

// Qt's y runs down: slot i of the full height stands 6 + 37 i from the top.
QRectF StackActionRailView::slotFrame(Kind kind) const
{
    const QList<Kind> kinds = presentedChipKinds();
    const double w = width();
    const double h = height();
    const int count = int(kinds.size());
    const int i = int(kinds.indexOf(kind));
    // Answered before the index is used, because a closed recall slot is not among the presented
    // kinds and its index would be -1.
    if (kind == Kind::RecallStackNotes)
        return {0, endInset + slotHeight * recallSlotIndex, w, slotHeight};
    if (indexOf(kind) < recallSlotIndex)
        return {0, endInset + slotHeight * i, w, slotHeight};
    // Counted from the bottom, so count - i is the same with the recall slot open or closed. The
    // library chip has three slots from its own down: its top is 160 - 6 - 111 = 43 when closed
    // and 197 - 6 - 111 = 80 when open.
    return {0, h - endInset - slotHeight * (count - i), w, slotHeight};
}

void StackActionRailView::layoutChips()
{
    // The slot is the room between the chips above and below it: none at rest while closed,
    // opening and closing with the rail's height between.
    const double clipTop = endInset + slotHeight * recallSlotIndex;
    // This is the library chip's top. At a height of 180 on the way it is 63, and with the clip's
    // top at 43 the slot is 20 points open.
    const double clipBottom = slotFrame(fullOrder[recallSlotIndex + 1]).top();
    // The lower bound keeps the clip from getting a negative height when the view is shorter than
    // its closed size.
    m_recallClip->setGeometry(
        QRectF(0, clipTop, width(), std::max(0.0, clipBottom - clipTop)).toRect());
    // Must follow the clip's geometry, since the recall chip's position is taken from the clip's
    // height.
    placeChipWidgets();
    update();
}

// Works from the resting slots each time instead of moving the chips from where they are, so
// rounding to whole pixels does not add up over a slide. Offsets have y up and widgets y down,
// hence the negated y.
void StackActionRailView::placeChipWidgets()
{
    const QPointF content(m_contentOffset.x, -m_contentOffset.y);
    for (Kind kind : fullOrder) {
        const Layer &layer = m_chipLayers[indexOf(kind)];
        const QPointF shift = QPointF(layer.offset.x, -layer.offset.y) + content;
        QRectF frame = slotFrame(kind);
        // The recall chip sits at the bottom of its clip and shows as the clip opens.
        if (kind == Kind::RecallStackNotes)
            frame.moveTop(m_recallClip->height() - slotHeight);
        // The recall chip's frame is in the clip's coordinates: in a clip 20 points tall its top
        // is at -17, so its lower 20 points show.
        chip(kind).setGeometry(frame.translated(shift).toRect());
    }
}

// Each step of a height change passes through here, which is what opens and closes the recall
// slot.
void StackActionRailView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChips();
}

void StackActionRailView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyAppearance();
}

void StackActionRailView::applyAppearance()
{
    if (!m_stack)
        return;
    StackPeekActionChipView &collapse = chip(Kind::CollapseStack);
    const bool peeks = !m_owner.springEnabled();
    // Handled before the dark-mode test below, which returns early; a changed Spring preference
    // must get through when the appearance stays the same.
    if (collapse.usesPeekAction() != peeks) {
        collapse.setUsesPeekAction(peeks);
        collapse.refreshCollapseTexts();
    }
    const bool dark = m_owner.isDarkMode();
    // m_appliedDark is empty until the first call, so that call colours the chips in either mode.
    if (!assignIfChanged(m_appliedDark, dark))
        return;
    for (Kind kind : {Kind::Library, Kind::RecallStackNotes, Kind::CollapseStack,
                      Kind::StackMore, Kind::CloseStack}) {
        StackPeekActionChipView &chipView = chip(kind);
        chipView.setTextHex(dark ? darkGlyphHex() : lightGlyphHex());
        chipView.setNoteHex(QString());
        chipView.setNoteOpacity(1);
        chipView.setForcedDarkNote(dark);
    }
    // The repaint finds that the cached capsule has the other appearance and draws it anew.
    update();
}

QColor StackActionRailView::backdropFill() const
{
    return m_appliedDark.value_or(false) ? QColor::fromRgbF(0, 0, 0, 0.45)
                                         : QColor::fromRgbF(1, 1, 1, 0.7);
}

QColor StackActionRailView::backdropBorder() const
{
    return m_appliedDark.value_or(false) ? QColor::fromRgbF(1, 1, 1, 0.1)
                                         : QColor::fromRgbF(0, 0, 0, 0.1);
}

// The capsule is drawn once per size and appearance: the stroked rounded edge costs far more
// than placing the finished image, and the rail repaints on every frame of its slides.
void StackActionRailView::paintEvent(QPaintEvent *)
{
    const bool dark = m_appliedDark.value_or(false);
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels, so a new pixel ratio also renews the image: 40 by 160 points at a
    // ratio of 2 need 80 by 320.
    if (m_backdropImage.size() != size() * ratio || m_backdropImageDark != dark) {
        m_backdropImageDark = dark;
        m_backdropImage = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_backdropImage.setDevicePixelRatio(ratio);
        m_backdropImage.fill(Qt::transparent);
        QPainter capsulePainter(&m_backdropImage);
        capsulePainter.setRenderHint(QPainter::Antialiasing);
        // The inset leaves room for the stroke, which lies half outside its path. At 40 points
        // wide the capsule is 39 and the radius 19.5, which makes the ends half circles.
        const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = capsule.width() / 2;
        capsulePainter.setPen(QPen(backdropBorder(), 0.5));
        capsulePainter.setBrush(backdropFill());
        capsulePainter.drawRoundedRect(capsule, radius, radius);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(m_backdrop.offset.x + m_contentOffset.x,
                              -(m_backdrop.offset.y + m_contentOffset.y)),
                      m_backdropImage);
}

// Includes the recall chip while its slot is closed, so it already has the right side when the
// slot opens.
void StackActionRailView::setChipsRailSide(bool onLeft)
{
    for (StackPeekActionChipView *chipView : m_chips)
        chipView->setRailOnLeft(onLeft);
}

void StackActionRailView::hideChipTooltips()
{
    for (StackPeekActionChipView *chipView : m_chips)
        chipView->cancelTooltip();
    ChipTooltipController::shared().hide();
}

void StackActionRailView::setContentOffset(Point offset)
{
    // Otherwise the next step of a running slide would overwrite the new offset.
    m_contentMotion->halt();
    m_contentOffset = offset;
    placeChipWidgets();
    update();
}

void StackActionRailView::slideContent(Point to, double seconds, const QEasingCurve &curve)
{
    // Read first, because setContentOffset replaces it. That call also halts an earlier slide, so
    // a new one picks up from the position reached so far.
    const Point from = m_contentOffset;
    setContentOffset(to);
    if (seconds <= 0 || from == to)
        return;
    m_contentMotion->run(0, seconds, curve, [this, from, to](double t) {
        m_contentOffset = lerp(from, to, t);
        placeChipWidgets();
        update();
    });
}

// The part ends at `to`; when it has time and starts elsewhere, it is drawn at `from` until
// its delay has passed and then slides.
void StackActionRailView::slideLayer(Layer &layer, Point from, Point to, double delay,
                                     double seconds, const QEasingCurve &curve)
{
    layer.motion->halt();
    layer.offset = to;
    if (seconds > 0 && from != to) {
        // The step writes to the layer by reference, so callers must pass one of the view's own
        // layers, not a copy.
        layer.motion->run(delay, seconds, curve, [this, &layer, from, to](double t) {
            layer.offset = lerp(from, to, t);
            placeChipWidgets();
            update();
        });
    }
    placeChipWidgets();
    update();
}

// With four chips over 0.22 s the chips start at 0, 0.0275, 0.055 and 0.0825 s, top first, and the
// backdrop moves together with the first. Without `fromOffset` each part goes on from its present
// offset, which lets a half-finished slide out turn round without a jump.
void StackActionRailView::cascadeChipsIn(bool railOnLeft, bool fromOffset, double totalSeconds)
{
    const QList<Kind> kinds = presentedChipKinds();
    const Cascade times = cascadeTimes(int(kinds.size()), totalSeconds);
    // Positive x is to the right, which is toward the note when the rail is on its left.
    const Point offset{railOnLeft ? cascadeOffset : -cascadeOffset, 0};
    slideLayer(m_backdrop, fromOffset ? offset : m_backdrop.offset, {}, 0, times.each,
               easeOutCurve());
    for (int i = 0; i < kinds.size(); ++i) {
        Layer &layer = m_chipLayers[indexOf(kinds[i])];
        slideLayer(layer, fromOffset ? offset : layer.offset, {}, i * times.stagger, times.each,
                   easeOutCurve());
    }
}

// Runs through the chips from the bottom up and starts the backdrop one stagger after the top
// chip. The parts keep their end offsets afterwards, until cascadeChipsIn or resetChipTransforms
// brings them back.
void StackActionRailView::cascadeChipsOut(bool railOnLeft, double totalSeconds)
{
    const QList<Kind> kinds = presentedChipKinds();
    const int count = int(kinds.size());
    const Cascade times = cascadeTimes(count, totalSeconds);
    const Point end{railOnLeft ? cascadeOffset : -cascadeOffset, 0};
    const QEasingCurve easeIn = easeInCurve();
    for (int i = 0; i < count; ++i) {
        Layer &layer = m_chipLayers[indexOf(kinds[count - 1 - i])];
        slideLayer(layer, layer.offset, end, i * times.stagger, times.each, easeIn);
    }
    slideLayer(m_backdrop, m_backdrop.offset, end, count * times.stagger, times.each, easeIn);
}

// Leaves the content offset alone; that one is reset through setContentOffset.
void StackActionRailView::resetChipTransforms()
{
    m_backdrop.motion->halt();
    m_backdrop.offset = {};
    for (Layer &layer : m_chipLayers) {
        layer.motion->halt();
        layer.offset = {};
    }
    placeChipWidgets();
    update();
}

// Joins the slots, not the chip widgets, so a presented recall chip counts with its full slot
// while its clip is still opening. For a rail 160 points tall at (100, 200) without offsets, the
// slots reach from 6 to 154 above the bottom edge, giving (100, 206) and 40 by 148.
Rect StackActionRailView::visibleChipArea(const Rect &panelFrame) const
{
    const Point origin{panelFrame.x() + m_contentOffset.x, panelFrame.y() + m_contentOffset.y};
    std::optional<QRectF> area;
    for (Kind kind : presentedChipKinds()) {
        const Point shift = chipOffset(kind);
        // Into the rail's own space, y up from its bottom edge.
        const QRectF slot = slotFrame(kind);
        const QRectF up(slot.x() + shift.x, height() - slot.bottom() + shift.y, slot.width(),
                        slot.height());
        area = area ? area->united(up) : up;
    }
    if (!area)
        return {origin, panelFrame.size};
    return {area->x() + origin.x, area->y() + origin.y, area->width(), area->height()};
}

void StackActionRailView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press only notes where it began; the drag starts in mouseMoveEvent once the pointer has
    // gone far enough.
    m_trayPress.live = true;
    m_trayPress.start = ScreenSpace::fromQt(event->globalPosition());
    m_trayPress.dragActive = false;
    // A press that merely dismissed the stack menu counts as having tried already, so moving on
    // with it does not start a drag.
    m_trayPress.didAttemptDrag = pressFollowsMenuDismissal();
}

void StackActionRailView::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking delivers moves without a press as well, and `live` tells them apart.
    if (!m_stack || !m_trayPress.live)
        return;
    // Screen coordinates, because the rail can move along with the drag and positions inside it
    // would shift.
    const Point at = ScreenSpace::fromQt(event->globalPosition());
    // A release lost to another window ends the drag at the next move that finds the button up.
    if (m_trayPress.dragActive && !(event->buttons() & Qt::LeftButton)) {
        // didAttemptDrag stays set, so later moves cannot start another drag from the same press.
        m_trayPress.dragActive = false;
        popTrayCursor();
        m_owner.endStackDrag(*m_stack, at);
        return;
    }
    if (!m_trayPress.dragActive && !m_trayPress.didAttemptDrag &&
        std::hypot(at.x - m_trayPress.start.x, at.y - m_trayPress.start.y) > dragThreshold) {
        // Set before the owner is asked, so a refused drag is not asked for again on each further
        // move.
        m_trayPress.didAttemptDrag = true;
        // Begins at the press point, not at the current one; the move sent below then covers the
        // distance already travelled, so the threshold is not lost.
        m_trayPress.dragActive = m_owner.beginStackDrag(*m_stack, m_trayPress.start);
        if (m_trayPress.dragActive && !m_trayPress.pushedCursor) {
            m_trayPress.pushedCursor = true;
            CursorStack::push(QCursor(Qt::ClosedHandCursor));
        }
    }
    if (m_trayPress.dragActive)
        m_owner.moveStackDrag(*m_stack, at);
}

void StackActionRailView::mouseReleaseEvent(QMouseEvent *event)
{
    m_trayPress.live = false;
    // The state is cleared before the owner is called, so an event handled during that call finds
    // no drag running.
    const bool wasActive = std::exchange(m_trayPress.dragActive, false);
    m_trayPress.didAttemptDrag = false;
    if (wasActive && m_stack)
        m_owner.endStackDrag(*m_stack, ScreenSpace::fromQt(event->globalPosition()));
    // Done even when the stack has gone during the drag and the owner is not told.
    popTrayCursor();
}

// A hidden rail gets no release, so it lets go of its cursor now; a drag that runs keeps the
// stack's own.
void StackActionRailView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    popTrayCursor();
}

// Release, hiding, a lost release and destruction all come through here. Clearing the flag while
// reading it gives one pop for each push, whichever comes first.
void StackActionRailView::popTrayCursor()
{
    if (std::exchange(m_trayPress.pushedCursor, false))
        CursorStack::pop();
}
