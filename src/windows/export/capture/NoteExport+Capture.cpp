/*
 * Picks the note's videos that are not hidden and has their posters prepared one by one; with none
 * to prepare, the callback runs before the call returns.
 */
#include "windows/export/NoteExport.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "objects/media/video/VideoExportReach.h"
#include "windows/export/capture/ExportPosterChain.h"

void NoteExport::prepareVideoPostersForExport(MirvoTextView &textView, std::function<void()> done)
{
    QList<FloatingObjectView *> videos;
    for (FloatingObjectView *view : textView.floatingObjectViews().allFloatingObjectViews())
        if (isVideoView(*view) && !floatingViewWidget(view)->isHidden())
            videos.append(view);
    ExportPosterChain::start(videos, std::move(done));
}
