/*
 * Draws and fades the corner, and holds the frame arithmetic shared by drags and accessibility
 * steps. setInputs() takes hover, pulse and accent and drives a fader whose value scales both the
 * painted dot and the pulse layer. A resize goes from sizeLimits(), which gathers the context,
 * through limitedFrame(), which fits the proposed size, to applyFrame(), which sets the window and
 * informs the stack, the gesture or the stored frames. In a window that is not a NoteWindow, only
 * the plain geometry is changed.
 */
#include "windows/chrome/NoteResizeCornerOverlay.h"

#include "platform/desktop/ScreenSpace.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/chrome/PulsingHighlightLayer.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>

NoteResizeCornerOverlay::NoteResizeCornerOverlay(QWidget *parent)
    : QWidget(parent), m_fader(new OpacityFader(0, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(side, side);
    setCursor(Qt::SizeFDiagCursor);
    setAccessibleName(tr("Resize note"));
    setAccessibleDescription(tr("Changes the note window size"));
    installAccessibility();
    // The pulse is a separate child, so it is handed the fader's value; update() repaints the
    // corner's own dot.
    connect(m_fader, &OpacityFader::valueChanged, this, [this] {
        if (m_pulse)
            m_pulse->setOpacityScale(m_fader->value());
        update();
    });
}

NoteResizeCornerOverlay::~NoteResizeCornerOverlay()
{
    // A corner destroyed in mid-drag would otherwise leave its resize cursor on the stack.
    popResizeCursor();
}

void NoteResizeCornerOverlay::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    // Kept because the fade and the repaint below depend on which input changed.
    const Inputs old = m_inputs;
    m_inputs = inputs;
    if (inputs.pulsing && !m_pulse) {
        m_pulse = new PulsingHighlightLayer(inputs.accent, {15, 0.16, 0.62, 0.8}, this);
        m_pulse->setGeometry(2, 2, 30, 30);
        // The fader reports only later changes, so a new layer is given the current value here.
        m_pulse->setOpacityScale(m_fader->value());
        // A child added to a parent that is already visible stays hidden until it is shown.
        m_pulse->show();
    } else if (!inputs.pulsing && m_pulse) {
        delete m_pulse;
        m_pulse = nullptr;
    }
    if (m_pulse)
        m_pulse->setColor(inputs.accent);
    // A pulse keeps the corner visible without hover. Only a hover change fades: a pulse that
    // starts with the hover unchanged jumps straight to 1.
    const double target = inputs.cornerHovered || inputs.pulsing ? 1 : 0;
    // A corner not shown yet appears as the fade would end.
    if (inputs.cornerHovered != old.cornerHovered && isVisible())
        m_fader->animateTo(target, 180, QEasingCurve::InOutQuad);
    else
        m_fader->jumpTo(target);
    // A fade repaints as it goes; a corner not shown has nothing to repaint.
    if (inputs.accent != old.accent && m_fader->value() > 0)
        update();
}

double NoteResizeCornerOverlay::cornerOpacity() const
{
    return m_fader->value();
}

double NoteResizeCornerOverlay::targetOpacity() const
{
    return m_fader->target();
}

void NoteResizeCornerOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fader->value());
    // A near-invisible fill keeps the corner a hit area without showing a colour.
    painter.fillRect(rect(), QColor(0, 0, 0, 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_inputs.accent.withAlpha(0.26).toQColor());
    // Centred in the 34-point side: 10 + 14 + 10.
    painter.drawEllipse(QRectF(10, 10, 14, 14));
}

void NoteResizeCornerOverlay::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeArrangementMenu();
    // popup() returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

NoteWindow *NoteResizeCornerOverlay::noteWindow() const
{
    // Null in any other kind of window; the callers check for it.
    return qobject_cast<NoteWindow *>(window());
}

std::optional<StackMemberPlacement> NoteResizeCornerOverlay::stackPlacement() const
{
    const NoteWindow *note = noteWindow();
    if (!note || !note->noteID || !note->windowManager)
        return std::nullopt;
    return note->windowManager->stackPlacement(*note->noteID);
}

Rect NoteResizeCornerOverlay::windowFrame() const
{
    if (const NoteWindow *note = noteWindow())
        return note->frame();
    return ScreenSpace::fromQt(QRectF(window()->geometry()));
}

NoteFrameRules::SizeLimits NoteResizeCornerOverlay::sizeLimits() const
{
    const NoteWindow *note = noteWindow();
    const std::optional<StackMemberPlacement> placement = stackPlacement();
    NoteFrameRules::CornerResizeContext context;
    // The manager's answer for the note comes first, then the window's screen, and a fixed
    // rectangle if there is neither.
    if (note && note->windowManager)
        context.visibleFrame = note->windowManager->visibleFrameOf(note->frame());
    else if (const QScreen *screen = window()->screen())
        context.visibleFrame = ScreenSpace::visibleFrameOf(*screen);
    else
        context.visibleFrame = Rect(0, 0, 1400, 900);
    // A band height not known yet counts as 0.
    context.titleBandHeight = note ? note->currentTitleBandHeight.value_or(0) : 0;
    context.stackMember = placement.has_value();
    context.peekedOut = placement && placement->peekedOut;
    return NoteFrameRules::cornerResizeLimits(context);
}

// Keeps the top-left corner where `from` has it.
Rect NoteResizeCornerOverlay::limitedFrame(const Rect &from, Size proposed) const
{
    const Size size = NoteFrameRules::limitedSize(proposed, sizeLimits());
    // The top edge is maxY, as y grows upward: a frame from y = 100 to 300 made 250 tall starts at
    // y = 50, with its top still at 300.
    return Rect(from.minX(), from.maxY() - size.height, size.width, size.height);
}

void NoteResizeCornerOverlay::applyFrame(const Rect &frame, bool singleStep)
{
    NoteWindow *note = noteWindow();
    if (!note) {
        window()->setGeometry(ScreenSpace::toQt(frame).toRect());
        return;
    }
    // Looked up before the frame is set, so the choices below rest on where the note stood before
    // this step. A placement implies a note with an id and a manager, which is why `stack` alone
    // guards the later dereferences.
    const std::optional<StackMemberPlacement> placement = stackPlacement();
    StackServices *stack = placement ? &note->windowManager->stack() : nullptr;
    note->setFrame(frame);
    // The stack hears of each step, in a drag as well.
    if (stack)
        stack->memberWindowDidResize(*note->noteID);
    // A peeked-out member stops here: neither the gesture's frame nor the stored frames take its
    // size. A single step is finished at once, while a drag goes on.
    if (stack && placement->peekedOut) {
        if (singleStep)
            stack->finishPeekedMemberResize(*note->noteID);
        return;
    }
    if (note->isHotspotResizing) {
        // The stack may have sized a pile's front again: the gesture ends where it stands.
        note->setHotspotResizeFrame(note->frame());
        return;
    }
    // A step outside a gesture is final at once.
    if (note->noteID && note->windowManager)
        note->windowManager->room<NoteFrames>().noteWindowFrameDidChange(*note->noteID,
                                                                         note->frame());
    // Reached only outside a gesture, after the final frame has been reported.
    if (stack)
        stack->finishMemberResize(*note->noteID);
}
