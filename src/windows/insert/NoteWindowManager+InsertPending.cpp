// Stand-ins for the chooser-based inserts (file, image and video panels, the link step) until
// their own implementation lands; this file goes away with it.
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/links/LinkPreviewHosting.h"

void NoteWindowManager::insertFile(const QUuid &noteID)
{
    qCInfo(lcWindows).noquote() << "inserting a file is not available yet" << noteID.toString();
}

void NoteWindowManager::insertImage(const QUuid &noteID)
{
    qCInfo(lcWindows).noquote() << "inserting an image is not available yet" << noteID.toString();
}

void NoteWindowManager::insertVideo(const QUuid &noteID)
{
    qCInfo(lcWindows).noquote() << "inserting a video is not available yet" << noteID.toString();
}

// Asks for the address and inserts its card, as the Insert menu did so far.
void NoteWindowManager::insertLink(const QUuid &noteID)
{
    MirvoTextView *textView = noteTextView(noteID);
    if (LinkPreviewHosting *links =
            textView ? LinkPreviewHosting::of(textView->floatingObjectHost()) : nullptr)
        links->promptAndInsert();
}
