#pragma once

#include "model/objects/cards/FloatingContactCard.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// The text operations every place that shows or acts on a contact uses. All are pure.

// The actions a card can offer, in this order.
enum class FloatingContactCardAction { call, text, email, map };

struct DetectedContactValue
{
    QString value;
    FloatingContactCardKind kind = FloatingContactCardKind::email;
    bool operator==(const DetectedContactValue &) const = default;
};

// A phone card's number is its value and its e-mail the extra one; an e-mail card the other
// way round. A detail set to an empty text still counts as there.
std::optional<QString> contactCardPhone(const FloatingContactCard &card);
std::optional<QString> contactCardEmail(const FloatingContactCard &card);

// The actions a card offers, in order: call and text for its phone number, mail for its
// e-mail address, map for its postal address.
QList<FloatingContactCardAction> contactCardActions(const FloatingContactCard &card);
// The link an action opens (through the one link opener); none when its value does not make
// one.
std::optional<QUrl> contactActionURL(const FloatingContactCard &card,
                                     FloatingContactCardAction action);

// "tel:" or "sms:" followed by the dial digits; none for another scheme or an implausible
// number.
std::optional<QUrl> contactPhoneURL(QStringView scheme, QStringView phone);
std::optional<QUrl> contactMailtoURL(QStringView email);
// The web map search an address is appended to, percent-encoded.
inline constexpr char contactMapSearchBase[] = "https://www.openstreetmap.org/search?query=";
// A web map search for the address.
std::optional<QUrl> contactMapsURL(QStringView address);

// The digits to dial: every character with a whole-number value as ASCII digits, after a
// leading "+" when the number has one.
QString contactPhoneDigits(QStringView phone);
bool isPlausibleContactPhone(QStringView text);
bool isPlausibleContactEmail(QStringView text);
// The phone number grouped with hyphens ("+1-555-123-4567", "+44-207-946-0958").
QString formatPhoneNumberForDisplay(QStringView text);

// The upper-cased first letters of the first two words ("AL" for "ada lovelace byron").
QString contactInitials(QStringView name);
// The translated "New Contact", looked up once.
QString defaultContactName();
// "john.doe@example.com" gives "John.doe".
QString contactNameFromEmail(QStringView email);
// True when the name is blank or is the one a new card of that kind would get.
bool isPlaceholderContactName(QStringView name, QStringView value, FloatingContactCardKind kind);

// A typed or pasted text that is exactly one phone number or one e-mail address.
std::optional<DetectedContactValue> detectContactValue(QStringView text);

// The card as vCard 3.0 text, lines ended by CR LF.
QString contactVCardText(const std::optional<QString> &name, QStringView value,
                         FloatingContactCardKind kind, const std::optional<QString> &extraPhone,
                         const std::optional<QString> &extraEmail,
                         const std::optional<QString> &address);
QString escapeVCardValue(QStringView text);
