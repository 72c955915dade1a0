/*
 * Creates link cards and carries out edits to their address and caption. A new or re-addressed
 * card is first stored as loading and then handed to refreshMetadata, which finds the record again
 * by its id and starts the fetch, so storing has to come before fetching. The edits work on a copy
 * of the record looked up by id and write it back through update; an id that no longer names a
 * card makes them do nothing.
 */
#include "objects/references/links/LinkPreviewHosting.h"

#include "editor/links/TextLinks.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/objects/cards/LinkPreviewAddress.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/references/links/FloatingLinkPreviewView.h"
#include "objects/references/links/LinkAddressPrompt.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr double insertedLinkRevealMargin = 16;

} // namespace

QUuid LinkPreviewHosting::insert(const QUrl &url, const std::optional<Point> &position,
                                 const QString &actionName)
{
    using namespace LinkPreviewGeometry;
    MirvoTextView &textView = floatingTextView(m_host);
    // Either way the spot is a frame origin for the whole insertionArea. A given position is only
    // a wish: the helper searches near it, so the card can land elsewhere.
    const Point spot =
        position
            ? freeFloatingInsertionOriginNear(m_host, *position, insertionArea)
            : freeFloatingInsertionOrigin(m_host, insertionArea,
                                          fallbackFloatingInsertionOrigin(m_host, insertionArea));
    FloatingLinkPreview card;
    card.id = QUuid::createUuid();
    card.urlString = url.toString(QUrl::FullyEncoded);
    card.domain = LinkPreviewAddress::displayDomain(url);
    // The loading state and addedAt work together: scheduleStaleCheck and recheckStale measure a
    // loading card's age from this stamp.
    card.metadataState = FloatingLinkPreviewMetadataState::loading;
    card.addedAt = textViewScheduler(textView).clock().now();
    // The spot is the corner of the view's frame, but the record stores the corner of the body
    // inside it. The margin added here is taken off again by frameFor.
    card.x = FieldRules::clampedCoordinate(spot.x + margin);
    card.y = FieldRules::clampedCoordinate(spot.y + margin);
    card.widthPoints = newBody.width;
    card.heightPoints = newBody.height;

    QList<FloatingLinkPreview> cards = m_slot.records();
    cards.append(card);
    // The record must be in the slot before the next steps, since select, the view lookup and
    // refreshMetadata all go by its id.
    apply(cards, actionName);
    select(card.id);
    if (const FloatingLinkPreviewView *view = m_slot.view(card.id);
        view && TextScrollGuard::of(textView).scrollGuardAllowsScrolling()) {
        // The frame is grown by 16 on each side before scrolling, so a frame 100 wide asks for 132
        // to be visible and the card does not end up flush with the viewport's edge.
        constexpr double m = insertedLinkRevealMargin;
        TextScrollGuard::of(textView).scrollViewportRectToVisible(
            view->frame().toQRectF().adjusted(-m, -m, m, m));
    }
    refreshMetadata(card.id, false);
    return card.id;
}

void LinkPreviewHosting::promptAndInsert()
{
    QPointer<LinkPreviewHosting> self(this);
    const std::optional<QUrl> url = askForAddress
                                        ? askForAddress(tr("Insert Link"), std::nullopt)
                                        : LinkAddressPrompt::ask(tr("Insert Link"), std::nullopt);
    // The prompt ran its own event loop: the note may have closed.
    if (self && url)
        insert(*url, std::nullopt, QStringLiteral("Insert Link"));
}

void LinkPreviewHosting::editAddress(const QUuid &id)
{
    const auto current = card(id);
    if (!current)
        return;
    QPointer<LinkPreviewHosting> self(this);
    const std::optional<QUrl> url =
        askForAddress ? askForAddress(tr("Edit Link"), current->urlString)
                      : LinkAddressPrompt::ask(tr("Edit Link"), current->urlString);
    if (!self || !url)
        return;
    // The record is read again because it may have changed or gone while the prompt was open;
    // writing back the earlier copy would overwrite such changes.
    auto edited = card(id);
    if (!edited)
        return;
    edited->urlString = url->toString(QUrl::FullyEncoded);
    // mergedMetadata keeps a stored title or icon when the result brings none. Left in place, the
    // old page's title would stay on the new address and make a failed fetch count as ready.
    edited->title.reset();
    edited->domain = LinkPreviewAddress::displayDomain(*url);
    edited->iconData.reset();
    edited->metadataState = FloatingLinkPreviewMetadataState::loading;
    edited->metadataUpdatedAt.reset();
    // This stores the new address first, as refreshMetadata takes the address from the stored
    // record and not from this copy.
    update(*edited, QStringLiteral("Edit Link"));
    refreshMetadata(id, false);
}

void LinkPreviewHosting::open(const QUuid &id)
{
    const auto found = card(id);
    // A missing card and an address that does not normalize end alike: nothing opens and the
    // selection stays.
    const std::optional<QUrl> url =
        found ? LinkPreviewAddress::normalizedURL(found->urlString) : std::nullopt;
    if (!url)
        return;
    const MirvoTextView &textView = floatingTextView(m_host);
    if (TextLinks::of(textView).linkClickHandler)
        TextLinks::of(textView).linkClickHandler(url->toString(QUrl::FullyEncoded));
    select(std::nullopt);
}

void LinkPreviewHosting::setCaption(const QUuid &id, const std::optional<QString> &caption)
{
    auto found = card(id);
    if (!found)
        return;
    // The name compares the new caption with the stored one, so it is chosen before the record is
    // changed. No new caption gives Remove; "a" over none or over an empty one gives Add; "b" over
    // "a" gives Edit.
    const QString actionName = !caption ? QStringLiteral("Remove Caption")
                               : (!found->caption || found->caption->isEmpty())
                                   ? QStringLiteral("Add Caption")
                                   : QStringLiteral("Edit Caption");
    found->caption = caption;
    update(*found, actionName);
}
