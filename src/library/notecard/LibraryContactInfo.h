#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// What a card's contact popover shows of one contact card, derived afresh each time it is
// built: the name, the detail rows, the action buttons with their links and the tint. Pure.

enum class LibraryContactInfoRowKind { phone, email, address };

struct LibraryContactInfoRow
{
    LibraryContactInfoRowKind kind = LibraryContactInfoRowKind::phone;
    // Trimmed; a phone number also formatted for display.
    QString value;

    bool operator==(const LibraryContactInfoRow &) const = default;
};

struct LibraryContactAction
{
    // "call", "text", "email" or "map".
    QString id;
    FloatingContactCardAction kind = FloatingContactCardAction::call;
    QString title;
    QString systemImage;
    QUrl url;

    bool operator==(const LibraryContactAction &) const = default;
};

namespace LibraryContactInfo {

// The trimmed name, or "Contact" when it is blank.
QString displayName(const FloatingContactCard &card);
// The card's value as its kind's row, then the extra phone, the extra e-mail and the address;
// blank details give no row and nothing is dropped as a duplicate.
QList<LibraryContactInfoRow> infoRows(const FloatingContactCard &card);
// The actions of the card's own kind first (call and text for a phone card, e-mail for an
// e-mail card), then the other kind's, then the map. An action whose value makes no link (a
// number without digits, a malformed address, a blank postal address) is left out.
QList<LibraryContactAction> contactActions(const FloatingContactCard &card);

QString rowTitle(LibraryContactInfoRowKind kind);
QString rowSymbol(LibraryContactInfoRowKind kind);
// What a screen reader says an action button does.
QString actionHint(FloatingContactCardAction kind);
// "Contact information for " and the display name.
QString accessibilityLabel(const FloatingContactCard &card);

// The tint of the popover: the accent's hue with its saturation kept between 0.3 and 0.62
// (greys stay grey), starting bright on dark and dark on light and stepped in brightness, then
// saturation, until it reaches a contrast ratio of 4.6 (6.5 with increased contrast) against
// the popover's background, 48 steps at most.
Rgb accentColor(QStringView accentHex, bool darkAppearance, bool increasedContrast);

// The first card with that id, if any.
std::optional<FloatingContactCard> contactCardWithID(const QUuid &id,
                                                     const QList<FloatingContactCard> &cards);

} // namespace LibraryContactInfo
