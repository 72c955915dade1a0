#include "library/fullpicture/FanPanelDrag.h"

FanPanelDrag::FanPanelDrag(FullPictureState &state, FanPointerInteractionState &pointerInteraction,
                           GlobalPointer &pointer, HapticFeedback &haptics)
    : m_state(state), m_pointerInteraction(pointerInteraction), m_pointer(pointer),
      m_haptics(haptics)
{}

FanPanelDrag::~FanPanelDrag() = default;

void FanPanelDrag::change(QPointF, bool) {}

void FanPanelDrag::end() {}

void FanPanelDrag::moveFanPanel(QPointF) {}

void FanPanelDrag::endFanPanelDrag() {}
