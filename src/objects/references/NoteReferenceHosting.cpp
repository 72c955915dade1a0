/*
 * Places cards on a note that stand for other notes, and turns what the user does on them into
 * record changes or calls to the host's handlers. install builds the hosting, wires the handlers
 * and then gives the slot its view callbacks, which lead back to makeView, layOut and frameFor. A
 * record names its target and may hold a size, so the title and look are asked of the host again
 * at each layout. Opening and renaming act on the target note and leave this note's records alone,
 * while inserting and deleting change them.
 */
#include "objects/references/NoteReferenceHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/references/NoteReferenceHostingReach.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <algorithm>

// Instantiates the slot here, where both the record and the view are complete types.
template class FloatingKindSlot<FloatingNoteReference, FloatingNoteReferenceView>;

namespace {

constexpr double newEmbedHeight = 60;

} // namespace

NoteReferenceHosting &NoteReferenceHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new NoteReferenceHosting(host, KindHostings::installSlot<Slot>(host));
    // The note's handlers, read when used: the kind may install after the editor set them.
    hosting->openHandler = [&host](const QUuid &noteID) {
        if (host.noteReferenceOpenHandler)
            host.noteReferenceOpenHandler(noteID);
    };
    hosting->renameHandler = [&host](const QUuid &noteID, const QString &title) {
        if (host.noteReferenceRenameHandler)
            host.noteReferenceRenameHandler(noteID, title);
    };
    // The callbacks given to the slot here call back into the hosting, so this comes after
    // construction and after the handlers are in place.
    hosting->hostViews();
    return *hosting;
}

NoteReferenceHosting *NoteReferenceHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<NoteReferenceHosting>(host, FloatingKind::noteReference);
}

NoteReferenceHosting::NoteReferenceHosting(FloatingObjectHost &host, Slot &slot)
    : CaptionedCardHosting(
          host, slot,
          {QStringLiteral("Move Note Embed"), QStringLiteral("Resize Note Embed"),
           ReferenceCardFrame::noteReference()})
{}

double NoteReferenceHosting::naturalWidth(const QString &title)
{
    return ReferenceCardGeometry::measuredTitleWidth(title, NoteFontStyle::System);
}

std::optional<QString> NoteReferenceHosting::targetTitle(const QUuid &noteID) const
{
    return m_host.noteReferenceTitle(noteID);
}

Rect NoteReferenceHosting::frameFor(const FloatingNoteReference &reference) const
{
    const std::optional<FloatingNoteReferenceInfo> info =
        m_host.noteReferenceInfo(reference.targetNoteID);
    // A target the host does not know is measured by the words "Missing note", so its card still
    // gets a width of its own.
    const double natural =
        info ? ReferenceCardGeometry::measuredTitleWidth(info->title, info->fontStyle)
             : naturalWidth(tr("Missing note"));
    // A stored width wins over the title's, within the range: a stored 30 becomes 48 and a stored
    // 700 becomes 520.
    const double width =
        std::clamp(reference.widthPoints.value_or(natural), narrowestBody, widestBody);
    const double height = reference.heightPoints
                              ? std::clamp(*reference.heightPoints, lowestBody, tallestBody)
                              : lowestBody;
    // The layout limit is applied after the range and wins over it: a body of 400 on a layout 300
    // wide becomes 318.
    return frameAround(reference,
                       {std::min(width, floatingLayoutWidth(m_host.textView()) + 18), height});
}

Rect NoteReferenceHosting::constrainedResizeFrame(const Rect &proposed, double stripWidth,
                                                  bool captioned) const
{
    const auto band = FloatingObjectsShared::contentBand(m_host.textView());
    // The widest body this band allows: a band 900 wide gives 520, and one 30 wide still gives 48.
    const double available = std::clamp(band.maxX - band.minX, narrowestBody, widestBody);
    double left = proposed.minX() + margin;
    // The width is settled before the shifts below, which move the body without shrinking it. A
    // drag that leaves 10 points for the body gives 48.
    const double width =
        std::min(std::max(proposed.maxX() - stripWidth - left, narrowestBody), available);
    if (left < band.minX)
        left = band.minX;
    // In a band of 0 ... 400, a body 48 wide with its left edge at 386 would end at 434, so it
    // moves to 352.
    if (left + width > band.maxX)
        left = band.maxX - width;
    // The view's top may lie one margin above the band, since the body starts a margin further
    // down.
    const double y = std::max(proposed.minY(), band.minY - margin);
    // The part of the frame's height that is not body. It comes off before the clamp and goes back
    // on after it, so the 44 ... 280 range binds the body alone: a proposal of chrome + 20 ends as
    // chrome + 44.
    const double chrome =
        2 * margin +
        ReferenceCardGeometry::captionStripHeight(ReferenceCardFrame::noteReference(), captioned);
    const double height = std::clamp(proposed.height() - chrome, lowestBody, tallestBody) + chrome;
    return {left - margin, y, width + margin + stripWidth, height};
}

Rect NoteReferenceHosting::resizedFrame(const FloatingNoteReferenceView &view,
                                        const Rect &proposed) const
{
    const ReferenceCardMarks marks = view.marks();
    return constrainedResizeFrame(
        proposed,
        ReferenceCardGeometry::badgeStripWidth(ReferenceCardFrame::noteReference(), marks.badgeCount()),
        marks.captioned);
}

FloatingNoteReferenceView *NoteReferenceHosting::makeView(const FloatingNoteReference &reference)
{
    // The callbacks capture this hosting, so it must outlive the views made here. They read the id
    // from the view when they fire.
    FloatingNoteReferenceView::Delegate delegate;
    delegate.open = [this](FloatingNoteReferenceView &view) { openTarget(view.objectID()); };
    delegate.remove = [this](FloatingNoteReferenceView &view) {
        deleteReference(view.objectID());
    };
    delegate.missingTargetClicked = [this](FloatingNoteReferenceView &view) {
        askToDeleteMissing(view.objectID());
    };
    delegate.rename = [this](FloatingNoteReferenceView &view, const QString &title) {
        renameTarget(view.objectID(), title);
    };
    return new FloatingNoteReferenceView(
        reference, m_host.noteReferenceInfo(reference.targetNoteID),
        textViewScheduler(m_host.textView()).clock(), std::move(delegate));
}

void NoteReferenceHosting::layOut(FloatingNoteReferenceView &view,
                                  const FloatingNoteReference &reference)
{
    view.setReference(reference);
    // Asked for again instead of kept from makeView, which is how a card comes to show a target
    // renamed or deleted since the last layout.
    view.setInfo(m_host.noteReferenceInfo(reference.targetNoteID));
    markReminder(view, reference);
}

bool NoteReferenceHosting::holdsFrame(const FloatingNoteReferenceView &view) const
{
    // While a new title is being typed the frame is held as it is during a gesture, so a layout
    // does not resize the card around the text being edited.
    return CaptionedCardHosting::holdsFrame(view) || view.isEditingNewTitle();
}

QUuid NoteReferenceHosting::insert(const QUuid &targetNoteID)
{
    // The area is the room to look for, the title's width plus a margin on either side. The record
    // itself is given no width or height, which is why frameFor goes on following the title.
    const double width = naturalWidth(targetTitle(targetNoteID).value_or(tr("Untitled")));
    const Size area{width >= narrowestBody ? std::min(width, widestBody) + 2 * margin : 64,
                    newEmbedHeight};
    FloatingNoteReference reference;
    reference.targetNoteID = targetNoteID;
    return insertAtFreeSpot(reference, area, QStringLiteral("Insert Note Embed"));
}

void NoteReferenceHosting::renameTarget(const QUuid &id, const QString &title)
{
    const FloatingNoteReference *reference = m_slot.record(id);
    if (!reference || !renameHandler)
        return;
    // The rename changes no record of this note, so the cards are laid out again explicitly to
    // pick up the new title and its width.
    renameHandler(reference->targetNoteID, title);
    refreshViews();
}

void NoteReferenceHosting::refreshViews()
{
    m_slot.reconcile();
}

void NoteReferenceHosting::openTarget(const QUuid &id)
{
    if (const FloatingNoteReference *reference = m_slot.record(id); reference && openHandler)
        openHandler(reference->targetNoteID);
}

void NoteReferenceHosting::deleteReference(const QUuid &id)
{
    deleteAfterConfirmation(id, QStringLiteral("Delete Note Embed"));
}

void NoteReferenceHosting::askToDeleteMissing(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    select(id);
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("This note no longer exists");
    alert.informativeText = tr("The note this embed points to was deleted. Remove the embed?");
    alert.buttons = {tr("Delete Embed"), tr("Cancel")};
    // The answer comes through a callback that may run after the hosting is gone, hence the
    // QPointer. Button 0 is "Delete Embed" by its place in the list above, so the two must change
    // together.
    alert.finished = [self = QPointer(this), id](int button) {
        if (self && button == 0)
            self->deleteReference(id);
    };
    showAlert(alert);
}

QUuid insertNoteReference(FloatingObjectHost &host, const QUuid &targetNoteID)
{
    return NoteReferenceHosting::of(host)->insert(targetNoteID);
}

void refreshNoteReferenceViews(const FloatingObjectHost &host)
{
    NoteReferenceHosting::of(host)->refreshViews();
}
