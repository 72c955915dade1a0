#include "windows/export/NoteExport.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/media/video/FloatingVideoView.h"
#include "windows/export/capture/ExportPosterChain.h"

void NoteExport::prepareVideoPostersForExport(MirvoTextView &textView, std::function<void()> done)
{
    QList<FloatingVideoView *> videos;
    for (FloatingObjectView *view : textView.floatingObjectViews().allFloatingObjectViews())
        if (auto *video = dynamic_cast<FloatingVideoView *>(view); video && !video->isHidden())
            videos.append(video);
    ExportPosterChain::start(videos, std::move(done));
}
