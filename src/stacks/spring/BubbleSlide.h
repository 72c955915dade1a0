#pragma once

class QWidget;

// A bubble panel's running slide into place (StackController::slideBubblePanel) stops where it
// stands, so an origin set at once is not taken over by it. Nothing for a panel that is not
// sliding. Main thread.
void stopBubbleSlides(QWidget &panel);
