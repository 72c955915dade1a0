/*
 * Builds the callbacks the overview reports through: a view's request to close starts a timed
 * hide, while onDismiss runs the manager's own clearing up.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/FullPictureOverview.h"

FullPictureOverviewCallbacks NoteWindowManager::fullPictureCallbacks()
{
    const QPointer<NoteWindowManager> self(this);
    FullPictureOverview::Callbacks callbacks;
    callbacks.onDismiss = [self] {
        if (self)
            self->fullPictureDidDismiss();
    };
    callbacks.onViewDismiss = [self] {
        if (self)
            self->hideFullPicture(fullPictureViewHideSeconds, {});
    };
    callbacks.cardActions = this;
    return callbacks;
}
