/*
 * Sets up the inline objects of a text view: it makes their controllers, registers a layout
 * handler for ratings, tallies, footnotes and files, and installs the steps that follow text
 * changes. The controllers are stored in m_rooms before the handlers are made from the same view.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/footnotes/FootnoteBridgeSteps.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/footnotes/FootnoteMarkerHandler.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/InlineObjectHandler.h"
#include "editor/inline/RatingObjectHandler.h"
#include "editor/inline/TallyObjectHandler.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/inline/files/FileChipBridgeSteps.h"
#include "editor/inline/files/FileChipHandler.h"
#include "editor/smartcalc/LiveCalcBridgeSteps.h"
#include "editor/textview/MirvoTextViewRooms.h"
#include "editor/textview/ReminderOrphanBridgeSteps.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "model/richtext/TextAttachment.h"

void MirvoTextView::installInlineItems()
{
    // A second call would replace these three, so references to the earlier ones would no longer
    // hold.
    m_rooms->inlineItems = std::make_unique<InlineItems>(*this);
    m_rooms->footnoteController = std::make_unique<FootnoteController>(*this);
    m_rooms->fileAttachmentController = std::make_unique<FileAttachmentController>(*this);
    NoteDocumentLayout *layout = noteLayout();
    // Qt's text layout picks a handler by the object type in a character's format, so a handler
    // has to be registered under the type its kind of attachment carries.
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Rating),
                            makeRatingObjectHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Tally),
                            makeTallyObjectHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::Footnote),
                            makeFootnoteMarkerHandler(*this));
    layout->registerHandler(AttachmentKinds::objectType(AttachmentKind::File),
                            makeFileChipHandler(*this));
    // The chips follow the text before the footnotes do.
    FileChipBridgeSteps::install();
    FootnoteBridgeSteps::install();
    LiveCalcBridgeSteps::install();
    ReminderOrphanBridgeSteps::install();
    installCodeBlockCards();
}
