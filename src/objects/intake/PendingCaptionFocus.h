#pragma once

#include <functional>

class MirvoTextView;
class QObject;
class QUuid;

// The caption of an image or video just attached takes the keyboard once its view exists: the
// intake names the new object, and the view made for it begins its caption.
namespace PendingCaptionFocus {

// When the intake named this object, forgets the name and runs `beginCaption` on a later
// turn, unless `view` is gone by then; else nothing.
void beginIfNamed(MirvoTextView &textView, const QUuid &objectID, QObject &view,
                  std::function<void()> beginCaption);

} // namespace PendingCaptionFocus
