#include "library/notecard/LibraryNoteCard.h"

#include "library/cardbody/CardBodyView.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryCardNotices.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryContactInfo.h"
#include "library/notecard/LibraryContactInfoPopover.h"
#include "library/notecard/LibraryNoteCard+Private.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/previews/fan/FanObjectControl.h"
#include "model/previews/StructuredCardPreview.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/LibraryServices.h"

void LibraryNoteCard::Private::handleObjectTap(const StructuredCardPreview &preview)
{
    if (interceptsCardSelectionClick())
        return;
    suppressNextTap();
    if (preview.kind == StructuredCardPreview::Kind::contact) {
        if (const std::optional<FloatingContactCard> contact = noteContactCard(preview.objectID)) {
            showInlineContact(*contact);
            return;
        }
    }
    // A contact card gone from the note is revealed there like any other object.
    services.library.libraryRevealObject(inputs.item.id, preview.objectID);
}

void LibraryNoteCard::Private::handleObjectControl(const QUuid &objectID,
                                                   const FanObjectControl &control)
{
    using Kind = FanObjectControl::Kind;
    switch (control.kind) {
    case Kind::checklistSetText:
    case Kind::checklistAppendText:
        break; // typing into a checklist is never a selection click
    case Kind::clickerRepeat:
    case Kind::progressRepeat:
        // A held stepper repeats: a selection click stops it without selecting again.
        if (isSelectionModifierClick())
            return;
        break;
    default:
        if (interceptsCardSelectionClick())
            return;
        break;
    }
    suppressNextTap();
    // The control may change the note and the window rebuild this card: nothing of the card is
    // touched past this call.
    services.library.libraryCardActions().performPreviewObjectControl(inputs.item.id, objectID,
                                                                      control);
    LibraryCardNotices::shared().postObjectControlDidRun();
}

std::optional<FloatingContactCard>
LibraryNoteCard::Private::noteContactCard(const QUuid &objectID) const
{
    const std::optional<NoteRecord> note = services.library.libraryStore().noteByID(inputs.item.id);
    if (!note)
        return std::nullopt;
    return LibraryContactInfo::contactCardWithID(objectID, note->floatingContactCards);
}

void LibraryNoteCard::Private::showInlineContact(const FloatingContactCard &contact)
{
    if (!bodyView)
        return;
    if (!inlineContact) {
        // A child of the body it hangs from, gone with it.
        inlineContact = new LibraryContactInfoPopover(
            *bodyView, services.scheduler, [this](const QUrl &url) { openContactURL(url); });
        inlineContact->setOnClosed([this] { inlineContactPresentation.reset(); });
    }
    // One popover of the card at a time.
    chips->closePopovers();
    inlineContactPresentation = LibraryInlineContactPresentation{contact.id};
    // Anchored on the whole body.
    inlineContact->show(contact, inputs.item.accentHex, QRect());
}

void LibraryNoteCard::Private::refreshInlineContact()
{
    if (!inlineContactPresentation)
        return;
    // The details follow the stored contact while it is there.
    if (body == Body::structured) {
        if (const std::optional<FloatingContactCard> contact =
                noteContactCard(inlineContactPresentation->id)) {
            showInlineContact(*contact);
            return;
        }
    }
    closeInlineContact();
}

void LibraryNoteCard::Private::closeInlineContact()
{
    inlineContactPresentation.reset();
    if (inlineContact)
        inlineContact->close();
}

void LibraryNoteCard::Private::openContactURL(const QUrl &url)
{
    chips->closePopovers();
    closeInlineContact();
    // The popover the link was chosen in defers it to the next turn already.
    if (services.openLink)
        services.openLink(url);
}
