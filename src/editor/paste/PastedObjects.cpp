/*
 * Creates floating objects from pasted content: a contact card, a link preview or a code block.
 * Each insert function fills a new record under a fresh id, places it, adds it through the host's
 * slot for that record type and returns the id. The search for a free spot depends on the body's
 * size, so the size must be final before the origin is worked out.
 */
#include "editor/paste/PastedObjects.h"

#include "model/objects/ContactActions.h"
#include "model/objects/FloatingCodeBlock.h"
#include "model/objects/FloatingContactCard.h"
#include "model/objects/FloatingLinkPreview.h"
#include "model/objects/LinkPreviewAddress.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

namespace {

constexpr double pastedCodeBlockHeight = 150;

// Where the body of a new object goes: a free spot for its view's frame (the body with the
// kind's inset around it), the body the inset inside it.
template<class Record> Point pastedObjectOrigin(FloatingObjectHost &host, Size body)
{
    // The host looks for room for whole frames while records store the body, so the inset is added
    // on both sides for the search and once to the spot found. With an inset of 8, a 250 x 56 body
    // asks for 266 x 72, and a frame at (100, 40) puts the body at (108, 48).
    const double inset = host.slotFor<Record>().traits().nudge.bodyInset;
    const Size frame{body.width + 2 * inset, body.height + 2 * inset};
    const Point spot = host.freeInsertionOrigin(frame, host.fallbackInsertionOrigin(frame));
    // Clamped after the inset is added, so the stored coordinate itself is within the limits.
    return {FieldRules::clampedCoordinate(spot.x + inset),
            FieldRules::clampedCoordinate(spot.y + inset)};
}

template<class Record>
void appendPastedObject(FloatingObjectHost &host, const Record &record, const QString &actionName)
{
    FloatingKindSlot<Record> &slot = host.slotFor<Record>();
    // The slot is handed the complete list under one action name, the existing records first and
    // the new one last.
    QList<Record> records = slot.records();
    records.append(record);
    slot.apply(records, actionName);
}

} // namespace

namespace PastedObjects {

std::optional<QUuid> insertContactCard(FloatingObjectHost &host, QStringView pasted, Date now)
{
    // Detection comes before anything is made, so text that is no contact leaves the note
    // unchanged.
    const std::optional<DetectedContactValue> contact = detectContactValue(pasted);
    if (!contact)
        return std::nullopt;
    FloatingContactCard card;
    card.id = QUuid::createUuid();
    card.kind = contact->kind;
    card.value = contact->value;
    // A name can be derived only from an email address; the other kinds take the default name.
    card.name = contact->kind == FloatingContactCardKind::email
                    ? contactNameFromEmail(contact->value)
                    : defaultContactName();
    card.addedAt = now;
    const Point origin =
        pastedObjectOrigin<FloatingContactCard>(host, {card.widthPoints, card.heightPoints});
    card.x = origin.x;
    card.y = origin.y;
    appendPastedObject(host, card, QStringLiteral("Insert Contact"));
    return card.id;
}

QUuid insertLinkPreview(FloatingObjectHost &host, const QUrl &url,
                        const std::optional<Point> &position, const QString &actionName, Date now)
{
    FloatingLinkPreview card;
    card.id = QUuid::createUuid();
    // Stored in encoded form, so the string can be parsed back into the same URL.
    card.urlString = url.toString(QUrl::FullyEncoded);
    card.domain = LinkPreviewAddress::displayDomain(url);
    card.addedAt = now;
    card.widthPoints = 250;
    card.heightPoints = 56;
    // A given position is the body's origin itself: it is clamped, but no inset is added and no
    // free spot is sought.
    const Point origin =
        position
            ? Point{FieldRules::clampedCoordinate(position->x),
                    FieldRules::clampedCoordinate(position->y)}
            : pastedObjectOrigin<FloatingLinkPreview>(host, {card.widthPoints, card.heightPoints});
    card.x = origin.x;
    card.y = origin.y;
    appendPastedObject(host, card, actionName);
    return card.id;
}

QUuid insertCodeBlock(FloatingObjectHost &host, const QString &text, const QString &language)
{
    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    block.code = text;
    block.language = language;
    block.height = pastedCodeBlockHeight;
    const Point origin = pastedObjectOrigin<FloatingCodeBlock>(host, {block.width, block.height});
    block.x = origin.x;
    block.y = origin.y;
    appendPastedObject(host, block,
                       block.isTextBlock() ? QStringLiteral("Insert Text Block")
                                           : QStringLiteral("Insert Code Block"));
    // Selected only after the append, once the slot has been given a record with this id. The two
    // card functions leave the selection alone.
    host.select(FloatingKind::codeBlock, block.id);
    return block.id;
}

} // namespace PastedObjects
