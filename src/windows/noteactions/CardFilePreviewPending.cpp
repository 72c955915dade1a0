// PENDING: stands in until the shared preview panel lands; removed with that merge, when
// CardFilePreview::toggle goes to GridQuickLookController (isShowing, close, present).
#include "windows/noteactions/CardFilePreview.h"

#include "model/values/Logging.h"

namespace CardFilePreview {

void toggle(const QString & /*file*/, std::function<void()> closed)
{
    qCInfo(lcLifecycle) << "card preview: the preview panel is not available yet";
    if (closed)
        closed();
}

} // namespace CardFilePreview
