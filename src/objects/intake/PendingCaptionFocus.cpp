/*
 * Starts the caption of a newly attached object once, when its view asks.
 */
#include "objects/intake/PendingCaptionFocus.h"

#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "platform/time/Scheduler.h"

namespace PendingCaptionFocus {

void beginIfNamed(MirvoTextView &textView, const QUuid &objectID, QObject &view,
                  std::function<void()> beginCaption)
{
    std::optional<QUuid> &named = AttachmentIntake::of(textView).pendingCaptionFocusID;
    if (named != objectID)
        return;
    // Cleared before posting, so a second call for the same object does not start its caption
    // again.
    named.reset();
    textViewScheduler(textView).post(&view, std::move(beginCaption));
}

} // namespace PendingCaptionFocus
