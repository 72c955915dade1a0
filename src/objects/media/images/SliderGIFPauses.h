#pragma once

// The popover's opacity sliders hold every animated image of every note still for a drag.
// Counted: overlapping drags let the images go on only when the last of them ends; a resume
// without a suspension does nothing. Apart from the images' hosting, so the sliders need not
// know it.
void suspendGIFAnimations();
void resumeGIFAnimations();
int sliderGIFSuspensions();
