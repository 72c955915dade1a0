/*
 * Raises a window to the floating level and adjusts its desktop flags, writing them back only when
 * the result differs from what the window already has.
 */
#include "windows/surfacing/SurfacedWindowLevel.h"

#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

void SurfacedWindowLevel::lift(NoteWindow &window)
{
    window.setLevel(NoteWindow::Level::Floating);
    using namespace CollectionBehavior;
    const quint64 behavior =
        updated(window.collectionBehavior(), canJoinAllSpaces | fullScreenAuxiliary,
                moveToActiveSpace | fullScreenPrimary | fullScreenNone);
    if (behavior != window.collectionBehavior())
        window.setCollectionBehavior(behavior);
}
