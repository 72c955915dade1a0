#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/services/FullPictureOverview.h"

void NoteWindowManager::fullPictureDidDismiss()
{
    // The overview is still finishing its hide: it goes on the next turn.
    if (m_fullPictureController) {
        m_retiredFullPictureControllers.push_back(std::move(m_fullPictureController));
        const QPointer<NoteWindowManager> self(this);
        m_scheduler.post(this, [self] {
            if (self)
                self->m_retiredFullPictureControllers.clear();
        });
    }
}
