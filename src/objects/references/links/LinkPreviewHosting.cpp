/*
 * Connects link cards to a note's floating object host and turns gestures, card commands and
 * deletion into changes of the stored records. Data runs in a circle: the slot's adapter lays
 * views out from records, a gesture moves only the view, and commitGesture reads the view's frame
 * back into the record. frameFor and the gesture code must therefore agree on how a body's
 * position and size relate to its frame.
 */
#include "objects/references/links/LinkPreviewHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/references/links/FloatingLinkPreviewView.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "objects/references/links/LinkPreviewHostingReach.h"
#include "platform/network/LinkPreviewMetadata.h"
#include "platform/time/Scheduler.h"

// The slot template's member definitions come from FloatingKindSlotImpl.h; instantiating them here
// gives this record and view pair its code in one place.
template class FloatingKindSlot<FloatingLinkPreview, FloatingLinkPreviewView>;

// The margin is named in two places. Stored body positions are turned into frames and back with
// it, so the build stops if the two values part.
static_assert(LinkPreviewGeometry::margin == LinkPreviewHosting::margin);

LinkPreviewHosting &LinkPreviewHosting::install(FloatingObjectHost &host)
{
    auto [slot, hosting, adapter] = KindInstall<LinkPreviewHosting>::start(host);
    // Runs for an inserted card whatever brought it in. A record that was stored while loading can
    // appear with no fetch running, and this check is what gets it fetched.
    adapter.didInsert = [hosting](FloatingLinkPreviewView &, const FloatingLinkPreview &card) {
        hosting->scheduleStaleCheck(card);
    };
    adapter.updateView = [](FloatingLinkPreviewView &view, const FloatingLinkPreview &card) {
        view.setCard(card);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(host);
    adapter.applyFrame = [hosting](FloatingLinkPreviewView &view, const FloatingLinkPreview &card) {
        hosting->layOut(view, card);
    };
    // A card that leaves the note (deleted, undone, reloaded away) takes its fetch along.
    adapter.willRemove = [hosting](FloatingLinkPreviewView &view) {
        hosting->forgetFetch(view.linkID());
    };
    slot.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, slot);
    host.setDeleteSelectedRule(FloatingKind::linkPreview,
                               [hosting] { return hosting->deleteSelected(); });
    // The hosting is the connection's receiver, so Qt drops the connection when the hosting is
    // destroyed.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            &LinkPreviewHosting::redrawViews);
    return *hosting;
}

LinkPreviewHosting *LinkPreviewHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<LinkPreviewHosting>(host, FloatingKind::linkPreview);
}

LinkPreviewHosting::LinkPreviewHosting(FloatingObjectHost &host, Slot &slot)
    : FramedCardHosting(host, slot, slot.lifetime(), ReminderAnchor::Kind::floatingLinkPreview)
{}

LinkPreviewHosting::~LinkPreviewHosting() = default;

FloatingLinkPreviewView *LinkPreviewHosting::makeView(const FloatingLinkPreview &card)
{
    FloatingLinkPreviewView::Delegate delegate;
    // The callbacks pass on just the id, so the operation works on the record as stored at that
    // moment and not on the one the view was made from.
    delegate.open = [this](FloatingLinkPreviewView &view) { open(view.linkID()); };
    delegate.edit = [this](FloatingLinkPreviewView &view) { editAddress(view.linkID()); };
    delegate.refresh = [this](FloatingLinkPreviewView &view) {
        // Refresh chosen on the card is the user's own change, hence true for an undo step; the
        // fetches after an insertion or an address edit pass false.
        refreshMetadata(view.linkID(), true);
    };
    delegate.copy = [this](FloatingLinkPreviewView &view) { copy(view.linkID()); };
    delegate.remove = [this](FloatingLinkPreviewView &view) { deleteCard(view.linkID()); };
    auto *view = new FloatingLinkPreviewView(card, textViewScheduler(m_host.textView()).clock(),
                                             std::move(delegate));
    view->setFrameHost(frameHost());
    layOut(*view, card);
    return view;
}

ReferenceCardFrameHost LinkPreviewHosting::frameHost()
{
    // The base class supplies the rest of the frame host; only saving a caption is replaced,
    // because it needs this kind's records and action names.
    ReferenceCardFrameHost frame = FramedCardHosting::frameHost();
    frame.setCaption = [this](ReferenceCardFrameView &view, const std::optional<QString> &caption) {
        setCaption(view.objectID(), caption);
    };
    return frame;
}

void LinkPreviewHosting::layOut(FloatingLinkPreviewView &view, const FloatingLinkPreview &card)
{
    // The reminder query is optional, and without it the card shows no reminder. The mark is set
    // before the caption test so that it stays current during editing.
    view.setHasEnabledReminder(hasAnchoredReminder && hasAnchoredReminder(card.id));
    // While a caption is being typed the frame is left alone, so a record change does not move or
    // resize the card under the editor.
    if (view.isEditingCaption())
        return;
    if (const Rect frame = frameFor(card); frame != view.frame())
        view.setFrame(frame);
}

Rect LinkPreviewHosting::frameFor(const FloatingLinkPreview &card) const
{
    // The stored corner is the body's, so the margin comes off to get the frame's. The width gives
    // up one margin and gains the badge strip: with a frame size of 266, a margin of 8 and a strip
    // of 20 it is 266 - 8 + 20 = 278. resizeView builds its width the same way, so a committed
    // resize does not jump at the next layout.
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    const Size body = LinkPreviewGeometry::bodySize(card, floatingLayoutWidth(m_host.textView()));
    const Point origin = clampedOrigin({card.x - margin, card.y - margin}, body);
    const Size size = ReferenceCardGeometry::frameSize(link, body, LinkPreviewGeometry::hasCaption(card));
    return {origin,
            {size.width - margin + ReferenceCardGeometry::badgeStripWidth(link, badgeCount(card)),
             size.height}};
}

void LinkPreviewHosting::dragView(FloatingLinkPreviewView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    // The origin is clamped by the body's size, so the margin and the badge strip do not enter
    // into the limit.
    const Size body = Rect::from(view.bodyRect()).size;
    view.setFrame({clampedOrigin(proposedOrigin, body), frame.size});
    view.update();
    // Lets the other items of a group drag follow this card; the hook is optional. The refresh
    // after it keeps the text wrap in step during the drag.
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.linkID());
    m_host.refreshWrapAndContentHeight();
}

void LinkPreviewHosting::resizeView(FloatingLinkPreviewView &view, const Rect &proposedFrame)
{
    const ReferenceCardFrame link = ReferenceCardFrame::link();
    const ReferenceCardMarks marks = view.marks();
    const Rect proposedBody = ReferenceCardGeometry::bodyRect(link, proposedFrame.size, marks);
    Size body = ReferenceCardGeometry::clampedBody(link, proposedBody.size);
    // The layout width plus an allowance caps the body, but the minimum wins over the cap. With a
    // minimum of 100, a clamped width of 500 becomes 300 under a cap of 300, and 100 under a cap
    // of 80.
    body.width = std::max(std::min(body.width, floatingLayoutWidth(m_host.textView()) +
                                                   LinkPreviewGeometry::widthBeyondLayout),
                          std::min(link.minimumBody.width, proposedBody.width()));
    body.width = std::max(body.width, link.minimumBody.width);
    const Size framed = ReferenceCardGeometry::frameSize(link, body, marks.captioned);
    const double strip = ReferenceCardGeometry::badgeStripWidth(link, marks.badgeCount());
    // The corner that did not move stays: a west or north drag moved the origin with it.
    const double x = proposedFrame.minX() + proposedBody.width() - body.width;
    // These origins keep the opposite edge in place after clamping. If the left edge is dragged
    // from 100 to 50 with a proposed body 350 wide that is clamped to 300, x is 50 + 350 - 300 =
    // 100, and the right side stays at 400.
    const double y = proposedFrame.minY() + proposedBody.height() - body.height;
    // An edge counts as dragged when the proposed origin differs from the view's present one, so
    // this must be read before setFrame.
    const bool west = proposedFrame.minX() != view.frame().minX();
    const bool north = proposedFrame.minY() != view.frame().minY();
    const Point origin{west ? x : proposedFrame.minX(), north ? y : proposedFrame.minY()};
    view.setFrame({clampedOrigin(origin, body), {framed.width - margin + strip, framed.height}});
    view.update();
    m_host.refreshWrapAndContentHeight();
}

void LinkPreviewHosting::commitGesture(FloatingLinkPreviewView &view, bool resized)
{
    // The group drag is ended before the card is looked up, so it ends even if the card has gone.
    // A resize never asks, and the answer only decides the undo name.
    const bool ledGroup = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.linkID());
    auto moved = card(view.linkID());
    if (!moved)
        return;
    const Rect frame = view.frame();
    moved->x = frame.minX() + margin;
    moved->y = frame.minY() + margin;
    // The size is stored only after a resize. The body shown depends on the layout width as well,
    // so a plain move must not write it over the stored size.
    if (resized) {
        const Rect body = view.bodyInFrame();
        moved->widthPoints = body.width();
        moved->heightPoints = body.height();
    }
    update(*moved, resized    ? QStringLiteral("Resize Link")
                   : ledGroup ? QStringLiteral("Move Items")
                              : QStringLiteral("Move Link"));
    m_host.updateFloatingExclusionPaths();
}

void LinkPreviewHosting::deleteCard(const QUuid &id)
{
    // The fetch is forgotten through the callback handed to deleteObject, and the text's exclusion
    // paths are updated only when that call reports true.
    if (FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Link"),
                                            [this, id] { forgetFetch(id); }))
        m_host.updateFloatingExclusionPaths();
}

void LinkPreviewHosting::insertFootnote(const QUuid &id)
{
    auto found = card(id);
    if (!found)
        return;
    // Opening an existing footnote changes no record, so this path ends before the insertion
    // steps.
    if (found->footnoteID) {
        m_host.openFootnoteBalloon(*found->footnoteID);
        return;
    }
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void promptAndInsertLinkPreview(FloatingObjectHost &host)
{
    LinkPreviewHosting::of(host)->promptAndInsert();
}
