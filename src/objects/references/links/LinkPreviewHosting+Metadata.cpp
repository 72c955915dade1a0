/*
 * Fetches the title, domain and icon of link cards and merges the answers into the stored records.
 * refreshMetadata marks a card loading and calls startFetch, whose fetch answers through fetched,
 * which stores what mergedMetadata returns. m_fetches owns the running fetches and m_generations
 * holds the token that the current fetch of a card must present; the two are filled and cleared
 * together. A separate timed check restarts cards that are still loading with no fetch running.
 */
#include "objects/references/links/LinkPreviewHosting.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "model/objects/cards/LinkPreviewAddress.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "platform/network/LinkPreviewMetadata.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

void LinkPreviewHosting::refreshMetadata(const QUuid &id, bool registerUndo)
{
    auto found = card(id);
    if (!found)
        return;
    const std::optional<QUrl> url = LinkPreviewAddress::normalizedURL(found->urlString);
    if (!url)
        return;
    // The lookup gave a copy, so these changes count only once the copy has replaced its record in
    // the list below.
    found->metadataState = FloatingLinkPreviewMetadataState::loading;
    found->domain = LinkPreviewAddress::displayDomain(*url);
    QList<FloatingLinkPreview> cards = m_slot.records();
    std::ranges::replace_if(
        cards, [&](const FloatingLinkPreview &c) { return c.id == id; }, *found);
    // Without undo the list is restored only when it differs. A card just inserted is usually
    // loading with this domain already, so nothing is stored again, yet the fetch below still
    // starts.
    if (registerUndo)
        apply(cards, QStringLiteral("Refresh Link Preview"));
    else if (cards != m_slot.records())
        m_slot.restore(cards);
    startFetch(id, *url);
}

void LinkPreviewHosting::startFetch(const QUuid &id, const QUrl &url)
{
    // Erasing the owning pointer destroys the fetch still running for this card, so a card has at
    // most one.
    forgetFetch(id);
    const QUuid token = QUuid::createUuid();
    // A fresh token marks this fetch as the current one; an answer carrying an older token is
    // dropped in fetched.
    m_generations.insert(id, token);
    LinkPreviewMetadataSource &source =
        metadataSource ? *metadataSource : LinkPreviewMetadataSource::shared();
    std::unique_ptr<LinkPreviewFetch> fetch = source.fetchMetadata(url);
    // The address is captured with the token, so the answer can be compared with the address the
    // card has when it arrives.
    connect(fetch.get(), &LinkPreviewFetch::finished, this,
            [this, id, token, address = url.toString(QUrl::FullyEncoded)](
                const LinkPreviewMetadataResult &result) { fetched(id, token, address, result); });
    m_fetches[id] = std::move(fetch);
}

void LinkPreviewHosting::fetched(const QUuid &id, const QUuid &token, const QString &address,
                                 const LinkPreviewMetadataResult &result)
{
    // A card without an entry yields a null id here, which a created token does not equal, so an
    // answer for a forgotten fetch stops here too.
    if (m_generations.value(id) != token)
        return;
    m_generations.remove(id);
    // The fetch is reporting from its own signal: it goes once that has returned.
    if (const auto running = m_fetches.find(id); running != m_fetches.end()) {
        // Ownership is released before the erase; otherwise the erase would delete the sender in
        // the middle of its own signal.
        running->second.release()->deleteLater();
        m_fetches.erase(running);
    }
    const auto found = card(id);
    // An answer for a deleted card, or for an address that has since been edited, is dropped.
    if (!found || found->urlString != address)
        return;
    const FloatingLinkPreview merged =
        mergedMetadata(result, *found, textViewScheduler(floatingTextView(m_host)).clock().now());
    QList<FloatingLinkPreview> cards = m_slot.records();
    std::ranges::replace_if(
        cards, [&](const FloatingLinkPreview &c) { return c.id == id; }, merged);
    // A fetched result is never an undo step.
    if (cards != m_slot.records())
        m_slot.restore(cards);
}

// The record comes in by value and is changed in place, with a copy kept for comparison. A result
// without title and icon leaves stored ones alone, so a card titled "A" stays ready with "A" and
// only its domain is replaced.
FloatingLinkPreview LinkPreviewHosting::mergedMetadata(const LinkPreviewMetadataResult &result,
                                                       FloatingLinkPreview record, Date now)
{
    const FloatingLinkPreview before = record;
    if (result.title)
        record.title = result.title;
    record.domain = LinkPreviewAddress::displayDomain(result.answeredURL);
    if (result.iconData)
        record.iconData = result.iconData;
    record.metadataState = record.title || record.iconData
                               ? FloatingLinkPreviewMetadataState::ready
                               : FloatingLinkPreviewMetadataState::failed;
    // The state is left out of this comparison: a card that goes from loading to ready with the
    // same title, domain and icon keeps its old stamp.
    if (record.title != before.title || record.domain != before.domain ||
        record.iconData != before.iconData)
        record.metadataUpdatedAt = now;
    return record;
}

void LinkPreviewHosting::forgetFetch(const QUuid &id)
{
    m_fetches.erase(id);
    m_generations.remove(id);
}

void LinkPreviewHosting::scheduleStaleCheck(const FloatingLinkPreview &card)
{
    if (card.metadataState != FloatingLinkPreviewMetadataState::loading)
        return;
    Scheduler &scheduler = textViewScheduler(floatingTextView(m_host));
    // The wait is what is left of the 60 seconds plus one, since only an age above 60 counts as
    // stale. A card added 20 s ago waits 60 - 20 + 1 = 41 s; one exactly 60 s old waits 1 s.
    const double elapsed = scheduler.clock().now().secondsSince(card.addedAt);
    if (elapsed > staleLoadingSeconds) {
        // Not inside the reconcile that is making the view.
        scheduler.post(this, [this, id = card.id] { recheckStale(id); });
        return;
    }
    // A stamp from a device whose clock runs ahead lies in the future: counted as just added,
    // so the card is looked at again within 61 s rather than years from now.
    const double delay = std::max(1.0, staleLoadingSeconds - std::max(elapsed, 0.0) + 1);
    scheduler.schedule(Clock::seconds(delay), this, [this, id = card.id] { recheckStale(id); });
}

void LinkPreviewHosting::recheckStale(const QUuid &id)
{
    // A running fetch will deliver its own result, and restarting it would throw that work away.
    if (isFetching(id))
        return;
    const auto found = card(id);
    // The timer kept only the id, so the card may have been deleted or have finished loading
    // since.
    if (!found || found->metadataState != FloatingLinkPreviewMetadataState::loading)
        return;
    const double elapsed =
        textViewScheduler(floatingTextView(m_host)).clock().now().secondsSince(found->addedAt);
    // Still in the future: the wait already ran its full length from when it was seen.
    if (elapsed > staleLoadingSeconds || elapsed < 0)
        refreshMetadata(id, false);
}
