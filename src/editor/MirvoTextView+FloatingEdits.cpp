/*
 * Passes both flags, in order, to the view's FloatingEditFinisher together with the floating
 * object host.
 */
#include "editor/MirvoTextView.h"

#include "objects/hosting/FloatingEditFinishing.h"

void MirvoTextView::finishFloatingObjectEdits(bool ending, bool endLabelEditors)
{
    FloatingEditFinisher::of(*this).run({ending, endLabelEditors}, floatingObjectHost());
}
