/*
 * Defines the card template's colour lookup, which needs the full selection type, and instantiates
 * the template for the record kinds listed at the end.
 */
#include "objects/references/frame/RecordReferenceCardView.h"

#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "objects/color/ObjectColorSelection.h"

template<class Record>
FloatingObjectColorSelection RecordReferenceCardView<Record>::colorSelection() const
{
    // Built from the record on each call, so it follows whatever takeRecord stored last.
    return FloatingObjectColorSelection::of(m_record);
}

// The kinds drawn as reference cards. A new one that is missing here fails to link.
template class RecordReferenceCardView<FloatingContactCard>;
template class RecordReferenceCardView<FloatingFileAttachment>;
template class RecordReferenceCardView<FloatingFolderShortcut>;
template class RecordReferenceCardView<FloatingLinkPreview>;
template class RecordReferenceCardView<FloatingNoteReference>;
template class RecordReferenceCardView<FloatingShortcut>;
