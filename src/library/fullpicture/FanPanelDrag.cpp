#include "library/fullpicture/FanPanelDrag.h"

#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "model/fan/FanPointerInteractionState.h"
#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "platform/input/HapticFeedback.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

FanPanelDrag::FanPanelDrag(FullPictureState &state, FanPointerInteractionState &pointerInteraction,
                           GlobalPointer &pointer, HapticFeedback &haptics)
    : m_state(state), m_pointerInteraction(pointerInteraction), m_pointer(pointer),
      m_haptics(haptics)
{}

FanPanelDrag::~FanPanelDrag()
{
    m_heldCursor.release();
}

void FanPanelDrag::change(QPointF pressPoint, QPointF translation, bool startedOnSearchControl)
{
    // Back within the threshold of the press point the panel waits where it is.
    if (m_pointerInteraction.shouldMovePanel(startedOnSearchControl, translation.x(),
                                             translation.y(), moveThreshold))
        moveFanPanel(pressPoint);
}

void FanPanelDrag::end()
{
    if (m_state.isFanDragging || m_session)
        endFanPanelDrag();
    m_pointerInteraction.endPress();
}

void FanPanelDrag::moveFanPanel(QPointF pressPoint)
{
    auto *panel = qobject_cast<FullPicturePanel *>(m_state.hostPanel.data());
    if (m_state.isDismissing() || !panel)
        return;
    const ScreenLayout layout = DisplayLayout::current(m_pointer);
    const Point pointer = layout.pointer;
    std::optional<ScreenInfo> destination;
    for (const ScreenInfo &screen : layout.screens) {
        if (screen.frame.contains(pointer)) {
            destination = screen;
            break;
        }
    }
    if (!destination && panel->screen())
        destination = DisplayLayout::infoOf(*panel->screen());
    if (!destination)
        destination = layout.mainScreen();
    if (!destination)
        return;

    const Rect frame = panel->frame();
    // From the press itself: a move handled late finds the pointer further on than the move's
    // own translation says, and the panel would trail the pointer by the difference.
    if (!m_session)
        m_session = FanPanelDragSession{
            ScreenSpace::fromQt(pressPoint), frame.origin, *destination, std::nullopt, {}};
    m_heldCursor.hold(QCursor(Qt::ClosedHandCursor));
    m_state.isFanDragging = true;

    const FanPanelDragSession::Step step = m_session->step(pointer, *destination);
    if (step.snappedWithTap)
        m_haptics.performAlignment();
    panel->setFrame({step.origin, frame.size});
}

void FanPanelDrag::endFanPanelDrag()
{
    // The display the drag ended over, even when the panel still lies mostly on another; one
    // gone meanwhile is null, for the settling to replace.
    std::optional<QScreen *> display;
    const QWidget *panel = m_state.hostPanel.data();
    if (m_session)
        display = DisplayLayout::named(m_session->destinationScreen.name);
    else if (panel && panel->screen())
        display = panel->screen();
    else if (QGuiApplication::primaryScreen())
        display = QGuiApplication::primaryScreen();
    m_session.reset();
    m_state.isFanDragging = false;
    m_heldCursor.release();
    if (display && m_state.finishFanDrag)
        m_state.finishFanDrag(*display);
}
