/*
 * Connects the editor's declared value with the text view's object host. Record changes travel out
 * through the mutation handler to the parent's callback; handlers, records, opacity and text
 * colour travel in through the apply methods. The last two methods only refresh views that are
 * already there.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/media/images/ImageHostingReach.h"
#include "objects/media/video/VideoHostingReach.h"
#include "objects/tables/TableHostingReach.h"

void RichTextEditor::Coordinator::attachFloatingObjects(MirvoTextView &view)
{
    // The host keeps the handler, so a strong pointer in it would keep the coordinator alive as
    // well.
    const std::weak_ptr<Coordinator> weak = weak_from_this();
    floatingObjectHost(view).setRecordMutationHandler(
        [weak](const FloatingKindSlotBase::RecordMutation &mutation) {
            // The lock holds the coordinator for the whole callback, even if the callback lets go
            // of the last other reference. m_parent is read at call time, so the current callback
            // is used.
            const auto self = weak.lock();
            if (self)
                callHeld(self->m_parent.onFloatingObjectsChange, mutation);
        });
}

void RichTextEditor::Coordinator::applyFloatingObjects(MirvoTextView &view,
                                                       const RichTextEditor &value)
{
    FloatingObjectHost &objects = floatingObjectHost(view);
    objects.noteReferenceInfoResolver = value.floatingNoteReferenceInfoResolver;
    objects.linkOpener = value.linkOpener;
    objects.noteReferenceOpenHandler = value.floatingNoteReferenceOpenHandler;
    objects.noteReferenceRenameHandler = value.floatingNoteReferenceRenameHandler;
    objects.surfaceNoteForFinishedTimer = value.onFloatingFocusTimerFinish;
    // The handlers are set first, so they are in place for whatever the load creates. Without a
    // value the present records stay, and the rest still applies.
    if (value.floatingObjects)
        objects.loadFrom(*value.floatingObjects);
    // Runs after the load because it reaches only the views that are live at that moment.
    floatingObjectViews(view).applyFloatingObjectAlpha(value.codeBlockOpacity);
}

void RichTextEditor::Coordinator::applyFloatingObjectsForeground(MirvoTextView &view,
                                                                 const RichTextEditor &value)
{
    floatingObjectHost(view).setForegroundHex(value.textColorHex);
}

void RichTextEditor::Coordinator::refreshFloatingTableAppearance(MirvoTextView &view)
{
    refreshFloatingObjectAppearance(floatingObjectHost(view));
}

void RichTextEditor::Coordinator::redrawFloatingMediaViews(MirvoTextView &view)
{
    const FloatingObjectHost &objects = floatingObjectHost(view);
    redrawImageViews(objects);
    redrawVideoViews(objects);
}
