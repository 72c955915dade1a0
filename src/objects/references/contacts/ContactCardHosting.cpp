/*
 * Connects contact cards to the floating object host: it builds and refreshes their views, turns
 * drags, resizes and menu commands into changed records, and answers where a photo drop lands. A
 * record becomes a view frame through frameFor; gestures then move only that frame, and
 * commitGesture turns it back into a record for update. Frame and body differ by a margin at the
 * left, top and bottom and by the badge strip at the right, so every conversion between them has
 * to account for these. The free functions at the end reach the hosting through
 * ContactCardHosting::of, which installs the kind when needed.
 */
#include "objects/references/contacts/ContactCardHosting.h"

#include "editor/intake/ContactPhotos.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/references/contacts/ContactCardGeometry.h"
#include "objects/references/contacts/ContactCardHostingReach.h"
#include "objects/references/contacts/FloatingContactCardView.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>

// Generates the slot template's members for this pair of card and view, which needs the slot's
// implementation header and both complete types included above.
template class FloatingKindSlot<FloatingContactCard, FloatingContactCardView>;

namespace {
// frameFor and commitGesture shift by this margin; the build stops if it ever differs from the one
// the class itself exposes.
constexpr double contactMargin = ContactCardGeometry::margin;
static_assert(contactMargin == ContactCardHosting::margin);
}

ContactCardHosting &ContactCardHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<ContactCardHosting>::start(host);
    // Only the content is handed over here. Position and size go through applyFrame and layOut,
    // since they also depend on the note's width and the card's badges.
    adapter.updateView = [](FloatingContactCardView &view, const FloatingContactCard &card) {
        view.setCard(card);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(host);
    adapter.applyFrame = [hosting](FloatingContactCardView &view, const FloatingContactCard &card) {
        hosting->layOut(view, card);
    };
    // The adapter is moved into the slot here, so its callbacks are filled in before this line.
    installed.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    host.setDeleteSelectedRule(FloatingKind::contactCard,
                               [hosting] { return hosting->deleteSelected(); });
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            &ContactCardHosting::redrawViews);
    // The hosting is the connection's context object, so Qt drops the connection with it and the
    // captured pointer is not used afterwards. The id may belong to a card that has no view, hence
    // the null check.
    connect(&host.textView(), &MirvoTextView::avatarDropHighlightChanged, hosting,
            [hosting](const QUuid &cardID, bool highlighted) {
                if (FloatingContactCardView *view = hosting->view(cardID))
                    view->setDropHighlighted(highlighted);
            });
    return *hosting;
}

// The slot is asked for before the search because a hosting can be found only once it is a direct
// child of the host. Callers check the result for null.
ContactCardHosting *ContactCardHosting::of(const FloatingObjectHost &host)
{
    host.slot(FloatingKind::contactCard); // installs the kind on first need
    return host.findChild<ContactCardHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

ContactCardHosting::ContactCardHosting(FloatingObjectHost &host, Slot &slot)
    : FramedCardHosting(host, slot, &host, ReminderAnchor::Kind::floatingContactCard)
{
    beep = [] {
        QApplication::beep();
    };
    openHandoff = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
}

FloatingContactCardView *ContactCardHosting::makeView(const FloatingContactCard &card)
{
    FloatingContactCardView::Delegate delegate;
    // The callback passes the card's id, not the record the view was made from, so performAction
    // works on the card as it is at the click.
    delegate.action = [this](FloatingContactCardView &view, FloatingContactCardAction action) {
        performAction(view.cardID(), action);
    };
    delegate.command = [this](FloatingContactCardView &view, ContactCardCommand which) {
        command(view, which);
    };
    auto *view = new FloatingContactCardView(card, m_host.textView().scheduler().clock(),
                                             std::move(delegate));
    view->setFrameHost(frameHost());
    layOut(*view, card);
    // The signal connected in install reports only later changes, so a view made while a photo is
    // already held over its card takes the current highlight here.
    view->setDropHighlighted(m_host.textView().contactPhotos().avatarDropHighlightedCardID() ==
                             card.id);
    return view;
}

// Keeps the shared frame services and sets only the resize limits. They are computed from the
// view's present card when asked for, not from a captured one, and the cast relies on this
// hosting's views being contact card views.
ReferenceCardFrameHost ContactCardHosting::frameHost()
{
    ReferenceCardFrameHost frame = FramedCardHosting::frameHost();
    // The limits follow the card's details and the note's column at every step.
    frame.resizeLimits = [this](const ReferenceCardFrameView &view) {
        const auto &card = static_cast<const FloatingContactCardView &>(view).card();
        return ContactCardGeometry::resizeLimits(card, m_host.textView().floatingLayoutWidth());
    };
    return frame;
}

// With no hasAnchoredReminder callback the card counts as having no reminder. The frame is set
// only when it differs, so laying out an unchanged card does not move or resize its view.
void ContactCardHosting::layOut(FloatingContactCardView &view, const FloatingContactCard &card)
{
    view.setHasEnabledReminder(hasAnchoredReminder && hasAnchoredReminder(card.id));
    if (const Rect frame = frameFor(card); frame != view.frame())
        view.setFrame(frame);
}

Rect ContactCardHosting::frameFor(const FloatingContactCard &card) const
{
    return frameFor(card, badgeCount(card));
}

// The origin is clamped with the body size alone, so more badges widen the frame to the right
// without shifting the card. For a margin m, a card at x 100 with a body 200 wide gets a frame
// starting at 100 - m, if the clamp leaves it there, and 200 + m plus the badge strip wide.
Rect ContactCardHosting::frameFor(const FloatingContactCard &card, int badges) const
{
    const Size body = ContactCardGeometry::bodySize(card, m_host.textView().floatingLayoutWidth());
    const Point origin = clampedOrigin({card.x - contactMargin, card.y - contactMargin}, body);
    return {origin,
            {body.width + contactMargin +
                 ReferenceCardGeometry::badgeStripWidth(ReferenceCardFrame::contactCard(), badges),
             body.height + 2 * contactMargin}};
}

// Keeps the frame's size and clamps by the body, so the badge strip does not count against the
// note's bounds. The text wrap is refreshed last, after the view has its new frame.
void ContactCardHosting::dragView(FloatingContactCardView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    view.setFrame({clampedOrigin(proposedOrigin, view.bodyInFrame().size), frame.size});
    view.update();
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.cardID());
    m_host.refreshWrapAndContentHeight();
}

void ContactCardHosting::resizeView(FloatingContactCardView &view, const Rect &proposedFrame)
{
    // The frame holds the body within the card's limits; the origin stays within the note.
    const Rect body = ReferenceCardGeometry::bodyRect(ReferenceCardFrame::contactCard(),
                                                      proposedFrame.size, view.marks());
    // The body was computed from the proposed size because the view still has its old frame until
    // this call.
    view.setFrame({clampedOrigin(proposedFrame.origin, body.size), proposedFrame.size});
    view.update();
    m_host.refreshWrapAndContentHeight();
}

void ContactCardHosting::commitGesture(FloatingContactCardView &view, bool resized)
{
    // This runs before the record is looked up, so a group drag is ended even when the card has
    // gone meanwhile. A resize skips endMultiDrag altogether.
    const bool ledGroup = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.cardID());
    const auto found = card(view.cardID());
    if (!found)
        return;
    FloatingContactCard moved = *found;
    const Rect frame = view.frame();
    // A card left where its record puts it keeps its exact numbers: nothing to record.
    const Rect shown = frameFor(*found);
    // Two things must hold: the view was not moved, and the record's position was not clamped when
    // shown. A card stored at x 500 but shown at 460 fails the second test, so even a release
    // without movement stores 460.
    const bool inPlace = frame.origin == shown.origin &&
                         shown.origin == Point{found->x - contactMargin, found->y - contactMargin};
    if (!inPlace) {
        moved.x = frame.minX() + contactMargin;
        moved.y = frame.minY() + contactMargin;
    }
    if (resized) {
        // Unresized, the card is stored as shown: its own numbers when within its limits, else
        // the limits it was shown at.
        const Size body =
            frame.size == shown.size
                ? ContactCardGeometry::bodySize(*found, m_host.textView().floatingLayoutWidth())
                : view.bodyInFrame().size;
        // The body's size is stored, not the frame's; otherwise the margins and badge strip would
        // be added to the card again at each resize.
        moved.widthPoints = body.width;
        moved.heightPoints = body.height;
    }
    update(moved, resized    ? QStringLiteral("Resize Contact")
                  : ledGroup ? QStringLiteral("Move Items")
                             : QStringLiteral("Move Contact"));
}

void ContactCardHosting::deleteCard(const QUuid &id)
{
    FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Remove Contact"));
}

void ContactCardHosting::insertFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

// A card without a photo returns early, so no undo step is recorded for a removal that changes
// nothing.
void ContactCardHosting::removePhoto(const QUuid &id)
{
    if (m_host.textView().isReadOnly())
        return;
    auto found = card(id);
    if (!found || !found->avatarData)
        return;
    found->avatarData.reset();
    update(*found, QStringLiteral("Remove Contact Photo"));
}

std::optional<QUuid> ContactCardHosting::cardWithAvatarAt(const QWidget &layer,
                                                          const QPointF &point) const
{
    // Siblings stack in child order: the last drawn lies on top, and only it may take the drop.
    const QObjectList &children = layer.children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        const auto *card = qobject_cast<const FloatingContactCardView *>(*child);
        // Skips children that are not contact cards, and a card view that is not the one the slot
        // holds for its id.
        if (!card || view(card->cardID()) != card)
            continue;
        if (card->avatarRect().contains(card->mapFrom(&layer, point)))
            return card->cardID();
    }
    return std::nullopt;
}

void ContactCardHosting::performAction(const QUuid &id, FloatingContactCardAction action)
{
    const auto found = card(id);
    const auto url = found ? contactActionURL(*found, action) : std::nullopt;
    if (!url)
        return;
    const MirvoTextView &textView = m_host.textView();
    // A missing handler counts the same as one that refuses the link: both lead to the beep.
    const bool opened = textView.textLinks().linkClickHandler &&
                        textView.textLinks().linkClickHandler(url->toString(QUrl::FullyEncoded));
    if (!opened) {
        if (beep)
            beep();
        return;
    }
    // Selecting nothing clears a kind's selection. The kinds are listed by hand, so a kind left
    // out of this list is not cleared here.
    for (const FloatingKind kind :
         {FloatingKind::contactCard, FloatingKind::clicker, FloatingKind::progress,
          FloatingKind::mindMap, FloatingKind::focusTimer, FloatingKind::countdown,
          FloatingKind::shortcut})
        m_host.select(kind, std::nullopt);
}

void ContactCardHosting::command(FloatingContactCardView &view, ContactCardCommand which)
{
    // The id is copied first because a command such as remove can take the view away while it
    // runs. The switch has no default, so a compiler can warn about a command without a case.
    const QUuid id = view.cardID();
    switch (which) {
    case ContactCardCommand::rename:
        return rename(id);
    case ContactCardCommand::addInfo:
        return addInfo(id);
    case ContactCardCommand::choosePhoto:
        return choosePhoto(id);
    case ContactCardCommand::removePhoto:
        return removePhoto(id);
    case ContactCardCommand::addToContacts:
        return addToContacts(id);
    case ContactCardCommand::copy:
        return copy(id);
    case ContactCardCommand::remove:
        return deleteCard(id);
    }
}

std::optional<QUuid> contactCardWithAvatarAt(const FloatingObjectHost &host, const QWidget &layer,
                                             const QPointF &point)
{
    const ContactCardHosting *hosting = ContactCardHosting::of(host);
    return hosting ? hosting->cardWithAvatarAt(layer, point) : std::nullopt;
}

// Null without a hosting, and otherwise whatever record answers, so callers check before reading
// the card.
const FloatingContactCard *contactCard(const FloatingObjectHost &host, const QUuid &id)
{
    const ContactCardHosting *hosting = ContactCardHosting::of(host);
    return hosting ? hosting->record(id) : nullptr;
}

void updateContactCard(FloatingObjectHost &host, const FloatingContactCard &card,
                       const QString &actionName)
{
    if (ContactCardHosting *hosting = ContactCardHosting::of(host))
        hosting->update(card, actionName);
}
