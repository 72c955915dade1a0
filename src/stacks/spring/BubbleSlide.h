#pragma once

class QWidget;

// The name of the tweens that fan a bubble out of the Spring's anchor or fold it back in.
inline constexpr char bubbleFoldMotionName[] = "springFoldMotion";

// A bubble panel's running motion into place (a slide of StackController::slideBubblePanel, or a
// fan-out or fold of the Spring) stops where it stands, so an origin set at once, or a newer
// motion, is not taken over by it. Nothing for a panel that is not moving. Main thread.
void stopBubbleSlides(QWidget &panel);
