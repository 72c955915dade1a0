/*
 * Makes a contact card from text that is detected as a contact, and leaves the note unchanged
 * otherwise.
 */
#include "objects/paste/PastedObjects.h"

#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/paste/PastedObjectPlacement.h"

namespace PastedObjects {

std::optional<QUuid> insertContactCard(FloatingObjectHost &host, QStringView pasted, Date now)
{
    const std::optional<DetectedContactValue> contact = detectContactValue(pasted);
    if (!contact)
        return std::nullopt;
    FloatingContactCard card;
    card.id = QUuid::createUuid();
    card.kind = contact->kind;
    card.value = contact->value;
    // An e-mail address supplies a name of its own; other kinds get the default one.
    card.name = contact->kind == FloatingContactCardKind::email
                    ? contactNameFromEmail(contact->value)
                    : defaultContactName();
    card.addedAt = now;
    // Uses the new card's initial size and passes no fallback corner. The position has to be set
    // before append, which copies the card.
    const Point origin = PastedObjectPlacement::bodyOrigin<FloatingContactCard>(
        host, {card.widthPoints, card.heightPoints});
    card.x = origin.x;
    card.y = origin.y;
    PastedObjectPlacement::append(host, card, QStringLiteral("Insert Contact"));
    return card.id;
}

} // namespace PastedObjects
