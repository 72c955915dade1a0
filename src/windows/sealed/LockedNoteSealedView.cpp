/*
 * Draws and arranges the face of a locked note: unlock control, title, drag strip, close button
 * and hairline. setInputs is the entry point for state: it derives the look, hands it to the child
 * widgets, settles the close button and lays everything out. Until it has run once, layout, close
 * button updates and painting do nothing. The press tracker turns clicks into unlock and collapse
 * requests, using zones that place() computes anew on each resize. Requests leave through the
 * callbacks in Actions, and an unset one is skipped.
 */
#include "windows/sealed/LockedNoteSealedView.h"

#include "editor/title/MirvoTitleCloseButton.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/sealed/LockedTitleDragSurface.h"
#include "windows/sealed/LockedUnlockPressTracker.h"
#include "windows/sealed/SealedTitleField.h"
#include "windows/sealed/SealedUnlockControl.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {

// The unlock control never rises into the title band.
constexpr double unlockTopWithTitle = 94.75;
// Like the value above, this is the least distance from the top of the face to the control's
// centre, not to its upper edge.
constexpr double unlockTopWithoutTitle = 48;

// A square place for the close button. The distance is kept free of left or right, and place()
// decides which edge it is measured from.
struct CloseSpot
{
    double side;
    double top;
    double outer; // from the window edge the button sits against
};

// With a title, the return arrow pushes the button 24 further in, from 13.5 to 37.5, and the badge
// side makes no difference to these numbers. Without a title the arrow isn't considered, since
// setInputs hides the button when the arrow shares its edge.
CloseSpot closeSpot(bool showsTitle, bool returnArrow, bool badgesOnLeft)
{
    if (showsTitle)
        return {MirvoTitleCloseButton::side, 15.875, returnArrow ? 37.5 : 13.5};
    return {15.2, 10.05, badgesOnLeft ? 14.6125 : 16.6125};
}

} // namespace

LockedNoteSealedView::LockedNoteSealedView(Actions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)), m_tracker(new LockedUnlockPressTracker(this)),
      m_unlock(new SealedUnlockControl(this)), m_title(new SealedTitleField(this)),
      m_drag(new LockedTitleDragSurface(this)), m_close(new MirvoTitleCloseButton(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    // The control doesn't track the press itself here: the tracker reports it, and the control
    // only shows it.
    m_tracker->onPressChange = [this](bool pressed) { m_unlock->setPressed(pressed); };
    m_tracker->onUnlock = [this] {
        if (m_actions.requestUnlock)
            m_actions.requestUnlock();
    };
    m_tracker->onToggleCollapse = [this] {
        if (m_actions.toggleCollapse)
            m_actions.toggleCollapse();
    };
    // A button's clicked signal also comes from the keyboard or from code, so this path to the
    // unlock request stands beside the tracker's.
    connect(m_unlock, &QAbstractButton::clicked, this, [this] {
        if (m_actions.requestUnlock)
            m_actions.requestUnlock();
    });
    m_close->onClick = [this] {
        if (m_actions.close)
            m_actions.close();
    };
    // Both widgets get their own copy of the callback, so changing m_actions later would not reach
    // them.
    m_close->onWindowDrag = m_actions.windowDrag;
    m_drag->onWindowDrag = m_actions.windowDrag;
    // The button starts transparent, matching m_closeShown being unset; the first
    // updateCloseVisibility() then sets its real state without a fade.
    m_close->setAlphaValue(0);
    // The drag surface lies over the title, so it has to borrow the title's cursor for the pointer
    // to look right there.
    m_drag->setCursorSource(m_title);
}

// Half the height, but never above the least value. With a title, a height of 300 gives 150, while
// 160 would give 80 and is held at 94.75. Without a title, a height of 80 gives 48 instead of 40.
QPointF LockedNoteSealedView::unlockCentre(const QSizeF &size, bool showsTitle)
{
    return {size.width() / 2,
            std::max(size.height() / 2, showsTitle ? unlockTopWithTitle : unlockTopWithoutTitle)};
}

void LockedNoteSealedView::setInputs(const Inputs &inputs)
{
    // Stored first, because updateCloseVisibility(), place() and the painting further on read
    // m_inputs and not the argument.
    m_inputs = inputs;
    const NoteRecord &note = inputs.note;
    m_look = SealedFaceLook::derive(note, inputs.darkMode);
    m_unlock->setAccent(m_look.accent.toQColor());
    m_unlock->setAccessibleName(SealedFaceLook::accessibleLabel(note.title));
    m_unlock->setVisible(!inputs.isCollapsed);

    m_title->setVisible(inputs.showsTitle);
    if (inputs.showsTitle)
        m_title->setInputs({.text = note.title,
                            .placeholder = SealedFaceLook::placeholder(),
                            .font = SealedFaceLook::titleFont(note),
                            .color = m_look.titleColor,
                            .alignment = SealedFaceLook::alignment(inputs.titleAlignment),
                            .rainbowPalette = m_look.rainbowPalette,
                            .allowsTitleEditing = inputs.allowsTitleEditing},
                           m_actions.editTitle);
    // Without a title the strip only moves the window.
    if (inputs.showsTitle)
        m_drag->setTitleEditing(inputs.allowsTitleEditing, m_actions.editTitle);
    else
        m_drag->setTitleEditing(false, {});

    // Sorting the stack hides the button outright. Otherwise a title is enough to have it, and
    // without a title it gives way to a return arrow on the same edge.
    const bool showsClose =
        !inputs.customSortActive && (inputs.showsTitle || !inputs.returnArrowOnCloseEdge);
    // Visibility says whether the face has a close button at all; its alpha, set in
    // updateCloseVisibility(), says whether it can be seen at the moment.
    m_close->setVisible(showsClose);
    m_close->setTint(m_look.closeTint);
    m_close->setXStyle(inputs.closeButtonXStyle);
    m_close->setCompactGlyph(false);
    updateCloseVisibility();
    place();
    // The note window may have made a new native window since (a change of its level).
    m_tracker->followWindow();
    // The hairline is painted by this widget from m_look and showsTitle, so a change in either
    // needs a repaint.
    update();
}

void LockedNoteSealedView::updateCloseVisibility()
{
    if (!m_inputs)
        return;
    const Inputs &in = *m_inputs;
    // Being buried wins over hover and pinning alike. It is asked afresh on each call because it
    // isn't part of the inputs.
    const bool buried = m_actions.isBuriedCompressedMember && m_actions.isBuriedCompressedMember();
    // In a stack column, hovering the title area doesn't count, and only the stack's catcher can
    // reveal the button by hover.
    const bool hovered = (in.titleAreaHovered && !in.isStackColumnMember) || in.stackCatcherHovered;
    const bool shown = !buried && (hovered || in.closeButtonPinned);
    // Only a change of hover fades; pinning and burying show at once.
    const bool hoverChanged = m_closeHovered && *m_closeHovered != hovered;
    // Remembered before the early return below, so that the next call compares with the latest
    // hover even when the button did not change.
    m_closeHovered = hovered;
    // Stopping when nothing changed also keeps a repeated update from starting a fade again.
    if (!assignIfChanged(m_closeShown, shown))
        return;
    // Unpinning without hover takes the alpha to 0 at once, while the pointer leaving an unpinned
    // button fades it over 180 ms, passed as 0.18 seconds. The first call never fades, as there is
    // no earlier hover to compare with.
    if (!hoverChanged || AccessibilitySettings::reduceMotion())
        m_close->setAlphaValue(shown ? 1 : 0);
    else
        m_close->animateAlpha(shown ? 1 : 0, closeFadeMs / 1000.0);
}

void LockedNoteSealedView::updateTracker()
{
    if (!m_inputs)
        return;
    // Without a title both bands have no height, which leaves the tracker no title strip to
    // collapse from.
    const double band = m_inputs->showsTitle ? SealedFaceZones::titleBandHeight : 0;
    m_tracker->setSettings({.zoneSize = size(),
                            .closeXZone = m_zones.closeZone,
                            .badgeZone = m_zones.badgeZone,
                            .titleBandHeight = band,
                            .collapseBandHeight = band,
                            .isCollapsed = m_inputs->isCollapsed});
}

void LockedNoteSealedView::place()
{
    if (!m_inputs)
        return;
    const Inputs &in = *m_inputs;
    const double w = width();
    // The zones must be renewed before updateTracker(), which passes them on; otherwise the
    // tracker would work with those of the old width.
    m_zones = SealedFaceZones::of(w, in.badgesOnLeft, in.returnArrowOnCloseEdge,
                                  in.badgeStripWidth);
    updateTracker();

    // The control keeps its preferred size and is moved back by half of it: 100 by 40 around a
    // centre of (150, 150) starts at (100, 130).
    const QSize control = m_unlock->sizeHint();
    const QPointF centre = unlockCentre(size(), in.showsTitle);
    m_unlock->setGeometry(QRectF(centre.x() - control.width() / 2.0,
                                 centre.y() - control.height() / 2.0, control.width(),
                                 control.height())
                              .toRect());

    if (in.showsTitle) {
        const SealedTitleReserves reserves = SealedTitleReserves::of(
            in.rightReservedWidth, in.returnArrowOnCloseEdge, in.badgesOnLeft, in.titleAlignment);
        const double left = reserves.leading + titleInset;
        const double right = reserves.trailing + titleInset;
        // With reserves of 60 and 20 on a face 200 wide, the title starts at 81 and is 200 - 81 -
        // 41 = 78 wide. On a face too narrow for both sides the width stops at 0 and doesn't turn
        // negative.
        m_title->setGeometry(
            QRectF(left, 11, std::max(0.0, w - left - right), titleHeight).toRect());
        // Rounding outwards makes the surface cover the whole band even where its height is a
        // fraction.
        m_drag->setGeometry(QRectF(0, 0, w, SealedFaceZones::titleBandHeight).toAlignedRect());
    } else {
        m_drag->setGeometry(QRectF(0, 0, w, SealedFaceZones::titlelessDragHeight).toRect());
    }

    const CloseSpot spot = closeSpot(in.showsTitle, in.returnArrowOnCloseEdge, in.badgesOnLeft);
    // Badges on the left send the button to the right edge. On a face 300 wide without a title
    // that gives 300 - 14.6125 - 15.2 = 270.1875.
    const double x = in.badgesOnLeft ? w - spot.outer - spot.side : spot.outer;
    m_close->setGeometry(QRectF(x, spot.top, spot.side, spot.side).toRect());
    // Back to front: the drag surface under the close button.
    m_drag->raise();
    m_close->raise();
}

// Sizes that arrive before the first inputs are ignored by place(); setInputs lays the face out
// later with the size it has then.
void LockedNoteSealedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool LockedNoteSealedView::event(QEvent *event)
{
    // The tracker watches whatever window the face is in now.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
        event->type() == QEvent::WinIdChange)
        m_tracker->followWindow();
    return QWidget::event(event);
}

void LockedNoteSealedView::paintEvent(QPaintEvent *)
{
    if (!m_inputs || !m_inputs->showsTitle)
        return;
    QPainter painter(this);
    QColor hairline = m_look.accent.toQColor();
    // The accent's own alpha is scaled and not replaced: an opaque accent is drawn at 0.1, one at
    // 0.5 comes out at 0.05.
    hairline.setAlphaF(float(hairline.alphaF() * hairlineOpacity));
    // The line lies inside the band, filling its lowest 0.75, so it doesn't reach into the body.
    painter.fillRect(QRectF(0, SealedFaceZones::titleBandHeight - hairlineHeight, width(),
                            hairlineHeight),
                     hairline);
}

// The face's left clicks belong to the press tracker: none moves the window or reaches the
// note below. Other buttons go on to the window (its menu of a locked note).
void LockedNoteSealedView::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LockedNoteSealedView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LockedNoteSealedView::mouseReleaseEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LockedNoteSealedView::mouseMoveEvent(QMouseEvent *event)
{
    // The hover is worked out from the control's geometry, and a hidden control, as on a collapsed
    // note, is never marked as hovered.
    m_unlock->setHovered(m_unlock->isVisible() && m_unlock->geometry().contains(event->pos()));
    QWidget::mouseMoveEvent(event);
}

void LockedNoteSealedView::leaveEvent(QEvent *event)
{
    // No move event follows once the pointer has left, so the hover has to be cleared here.
    m_unlock->setHovered(false);
    QWidget::leaveEvent(event);
}
