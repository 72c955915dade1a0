#include "objects/references/links/LinkPreviewHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/network/LinkPreviewMetadata.h"

using LinkPreviewGeometry::margin;

LinkPreviewHosting &LinkPreviewHosting::install(FloatingObjectHost &host)
{
    auto made = std::make_unique<Slot>(host, floatingKindTraits<FloatingLinkPreview>());
    Slot &slot = *made;
    host.installSlot(std::move(made));
    auto *hosting = new LinkPreviewHosting(host, slot);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingLinkPreview &card) {
        return hosting->makeView(card);
    };
    adapter.didInsert = [hosting](FloatingLinkPreviewView &, const FloatingLinkPreview &card) {
        hosting->scheduleStaleCheck(card);
    };
    adapter.updateView = [](FloatingLinkPreviewView &view, const FloatingLinkPreview &card) {
        view.setCard(card);
    };
    adapter.holdsFrame = [&host](FloatingLinkPreviewView &view, const FloatingLinkPreview &card) {
        return view.isDragging() || view.isResizing() ||
               host.linkedDragInFlightIDs().contains(card.id);
    };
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
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            &LinkPreviewHosting::redrawViews);
    return *hosting;
}

LinkPreviewHosting *LinkPreviewHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::linkPreview)
        .lifetime()
        ->findChild<LinkPreviewHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

LinkPreviewHosting::LinkPreviewHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{
    hasAnchoredReminder = [&host](const QUuid &cardID) {
        return host.textView().hasEnabledReminderAt(
            ReminderAnchor{ReminderAnchor::Kind::floatingLinkPreview, cardID, {}});
    };
}

LinkPreviewHosting::~LinkPreviewHosting() = default;

FloatingLinkPreviewView *LinkPreviewHosting::makeView(const FloatingLinkPreview &card)
{
    FloatingLinkPreviewView::Delegate delegate;
    delegate.click = [this](FloatingLinkPreviewView &view) {
        select(view.linkID());
    };
    delegate.drag = [this](FloatingLinkPreviewView &view, Point origin) {
        dragView(view, origin);
    };
    delegate.resize = [this](FloatingLinkPreviewView &view, const Rect &frame) {
        resizeView(view, frame);
    };
    delegate.commit = [this](FloatingLinkPreviewView &view, bool resized) {
        commitGesture(view, resized);
    };
    delegate.command = [this](FloatingLinkPreviewView &view, LinkPreviewCommand which) {
        command(view, which);
    };
    auto *view = new FloatingLinkPreviewView(card, std::move(delegate));
    layOut(*view, card);
    return view;
}

void LinkPreviewHosting::layOut(FloatingLinkPreviewView &view, const FloatingLinkPreview &card)
{
    view.setBadgeCount(badgeCount(card));
    if (const Rect frame = frameFor(card); frame != view.frame())
        view.setFrame(frame);
}

int LinkPreviewHosting::badgeCount(const FloatingLinkPreview &card) const
{
    return int(card.footnoteID.has_value()) +
           int(hasAnchoredReminder && hasAnchoredReminder(card.id));
}

Point LinkPreviewHosting::clampedOrigin(Point origin, Size bodySize) const
{
    return FloatingObjectsShared::clampedOrigin(
        origin, Rect{{margin, margin}, bodySize},
        FloatingObjectsShared::contentBand(m_host.textView()));
}

Rect LinkPreviewHosting::frameFor(const FloatingLinkPreview &card) const
{
    const Size body = LinkPreviewGeometry::bodySize(card, m_host.textView().floatingLayoutWidth());
    const Point origin = clampedOrigin({card.x - margin, card.y - margin}, body);
    return {origin,
            {body.width + margin + FloatingObjectsShared::cardBadgeStripWidth(badgeCount(card)),
             body.height + 2 * margin + LinkPreviewGeometry::captionStrip(card)}};
}

std::optional<FloatingLinkPreview> LinkPreviewHosting::card(const QUuid &id) const
{
    const FloatingLinkPreview *found = m_slot.record(id);
    return found ? std::optional(*found) : std::nullopt;
}

void LinkPreviewHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::linkPreview, id);
}

void LinkPreviewHosting::apply(const QList<FloatingLinkPreview> &cards,
                               const std::optional<QString> &actionName)
{
    m_slot.apply(cards, actionName);
}

void LinkPreviewHosting::update(const FloatingLinkPreview &card, const QString &actionName)
{
    QList<FloatingLinkPreview> cards = m_slot.records();
    for (FloatingLinkPreview &c : cards) {
        if (c.id == card.id) {
            c = card;
            apply(cards, actionName);
            return;
        }
    }
}

void LinkPreviewHosting::dragView(FloatingLinkPreviewView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    const Size body = Rect::from(view.bodyRect()).size;
    view.setFrame({clampedOrigin(proposedOrigin, body), frame.size});
    view.update();
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.linkID());
    m_host.refreshWrapAndContentHeight();
}

void LinkPreviewHosting::resizeView(FloatingLinkPreviewView &view, const Rect &proposedFrame)
{
    const Size size = LinkPreviewGeometry::resizedFrameSize(
        proposedFrame.size, view.stripWidth(), view.captionStrip(),
        m_host.textView().floatingLayoutWidth());
    const Size body =
        LinkPreviewGeometry::bodyInFrame(size, view.stripWidth(), view.captionStrip()).size;
    view.setFrame({clampedOrigin(proposedFrame.origin, body), size});
    view.update();
    m_host.refreshWrapAndContentHeight();
}

void LinkPreviewHosting::commitGesture(FloatingLinkPreviewView &view, bool resized)
{
    const bool ledGroup = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.linkID());
    auto moved = card(view.linkID());
    if (!moved)
        return;
    const Rect frame = view.frame();
    moved->x = frame.minX() + margin;
    moved->y = frame.minY() + margin;
    if (resized) {
        const Size body =
            LinkPreviewGeometry::bodyInFrame(frame.size, view.stripWidth(), view.captionStrip())
                .size;
        moved->widthPoints = body.width;
        moved->heightPoints = body.height;
    }
    update(*moved, resized    ? QStringLiteral("Resize Link")
                   : ledGroup ? QStringLiteral("Move Items")
                              : QStringLiteral("Move Link"));
    m_host.updateFloatingExclusionPaths();
}

bool LinkPreviewHosting::deleteSelected()
{
    const auto selected = m_slot.selectedID();
    if (!selected || !m_slot.record(*selected))
        return false;
    deleteCard(*selected);
    return true;
}

void LinkPreviewHosting::deleteCard(const QUuid &id)
{
    if (FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Link"),
                                            [this, id] { forgetFetch(id); }))
        m_host.updateFloatingExclusionPaths();
}

void LinkPreviewHosting::insertFootnote(const QUuid &id)
{
    auto found = card(id);
    if (!found)
        return;
    if (found->footnoteID) {
        m_host.openFootnoteBalloon(*found->footnoteID);
        return;
    }
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void LinkPreviewHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

void LinkPreviewHosting::redrawViews()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        view->update();
}

void LinkPreviewHosting::command(FloatingLinkPreviewView &view, LinkPreviewCommand which)
{
    const QUuid id = view.linkID();
    switch (which) {
    case LinkPreviewCommand::open:
        return open(id);
    case LinkPreviewCommand::edit:
        return editAddress(id);
    case LinkPreviewCommand::refresh:
        return refreshMetadata(id, true);
    case LinkPreviewCommand::editCaption:
        return editCaption(id);
    case LinkPreviewCommand::removeCaption:
        return setCaption(id, std::nullopt);
    case LinkPreviewCommand::addFootnote:
        return insertFootnote(id);
    case LinkPreviewCommand::removeFootnote:
        return removeFootnote(id);
    case LinkPreviewCommand::remove:
        return deleteCard(id);
    }
}
