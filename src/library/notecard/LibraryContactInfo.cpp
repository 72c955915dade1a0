/*
 * Turns a contact card and an accent colour into what the popover displays, with no state kept
 * between calls. Details pass through one helper that trims them and drops blanks, while actions
 * exist just when their value yields a URL, so a card can have a row without a matching action.
 * Titles, symbols and hints are looked up by kind. The tint is a bounded search that keeps the
 * accent's hue and trades brightness, then saturation, for contrast against the popover's
 * background.
 */
#include "library/notecard/LibraryContactInfo.h"

#include "model/appearance/ColorMath.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace {

// The view looks up its "Contact" caption under this same context name, so a rename has to cover
// both.
constexpr TranslationContext contactInfoText("LibraryContactInfo");

void contactInfoAddRow(QList<LibraryContactInfoRow> &rows, LibraryContactInfoRowKind kind,
                       const std::optional<QString> &text)
{
    if (!text)
        return;
    // Trimmed before the blank test and the phone formatting, so a value made of spaces gives no
    // row.
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*text);
    if (trimmed.isEmpty())
        return;
    rows.append({kind, kind == LibraryContactInfoRowKind::phone
                           ? formatPhoneNumberForDisplay(trimmed)
                           : trimmed});
}

QList<LibraryContactAction> contactInfoPhoneActions(const std::optional<QString> &phone)
{
    QList<LibraryContactAction> actions;
    if (!phone)
        return actions;
    // Call and text are checked separately, so a number that gives no URL for one scheme can still
    // keep the other.
    if (const auto url = contactPhoneURL(u"tel", *phone)) {
        actions.append({QStringLiteral("call"), FloatingContactCardAction::call,
                        contactInfoText("Call"), QStringLiteral("phone.fill"), *url});
    }
    if (const auto url = contactPhoneURL(u"sms", *phone)) {
        actions.append({QStringLiteral("text"), FloatingContactCardAction::text,
                        contactInfoText("Text"), QStringLiteral("message.fill"), *url});
    }
    return actions;
}

QList<LibraryContactAction> contactInfoEmailActions(const std::optional<QString> &email)
{
    if (!email)
        return {};
    const auto url = contactMailtoURL(*email);
    if (!url)
        return {};
    return {{QStringLiteral("email"), FloatingContactCardAction::email, contactInfoText("Email"),
             QStringLiteral("envelope.fill"), *url}};
}

// The contrast search's limits.
constexpr double contactTintGreySaturation = 0.08;
constexpr double contactTintLeastSaturation = 0.3;
constexpr double contactTintMostSaturation = 0.62;
// A backstop, as the search runs out of moves sooner: on dark, brightness goes from 0.92 to 1.0 in
// three steps and saturation from 0.62 to 0 in eleven, 14 in all.
constexpr int contactTintMostSteps = 48;
constexpr double contactTintBrightnessStep = 0.03;
constexpr double contactTintSaturationStep = 0.06;

} // namespace

namespace LibraryContactInfo {

QString displayName(const FloatingContactCard &card)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(card.name);
    return trimmed.isEmpty() ? contactInfoText("Contact") : trimmed;
}

QList<LibraryContactInfoRow> infoRows(const FloatingContactCard &card)
{
    QList<LibraryContactInfoRow> rows;
    contactInfoAddRow(rows,
                      card.kind == FloatingContactCardKind::phone
                          ? LibraryContactInfoRowKind::phone
                          : LibraryContactInfoRowKind::email,
                      card.value);
    contactInfoAddRow(rows, LibraryContactInfoRowKind::phone, card.extraPhone);
    contactInfoAddRow(rows, LibraryContactInfoRowKind::email, card.extraEmail);
    contactInfoAddRow(rows, LibraryContactInfoRowKind::address, card.address);
    return rows;
}

QList<LibraryContactAction> contactActions(const FloatingContactCard &card)
{
    const QList<LibraryContactAction> phone = contactInfoPhoneActions(contactCardPhone(card));
    const QList<LibraryContactAction> email = contactInfoEmailActions(contactCardEmail(card));
    // Swapping the two lists sets the order: a phone card with an e-mail and an address gives
    // call, text, email, map, and an e-mail card with a phone and an address gives email, call,
    // text, map.
    QList<LibraryContactAction> actions =
        card.kind == FloatingContactCardKind::phone ? phone + email : email + phone;
    if (card.address) {
        if (const auto url = contactMapsURL(*card.address)) {
            actions.append({QStringLiteral("map"), FloatingContactCardAction::map,
                            contactInfoText("Map"), QStringLiteral("map.fill"), *url});
        }
    }
    return actions;
}

QString rowTitle(LibraryContactInfoRowKind kind)
{
    switch (kind) {
    case LibraryContactInfoRowKind::phone:
        return contactInfoText("Phone");
    case LibraryContactInfoRowKind::email:
        return contactInfoText("Email");
    case LibraryContactInfoRowKind::address:
        return contactInfoText("Address");
    }
    // Reached just by a value outside the enum; the switch has no default, so compilers can flag a
    // missing kind.
    return {};
}

QString rowSymbol(LibraryContactInfoRowKind kind)
{
    switch (kind) {
    case LibraryContactInfoRowKind::phone:
        return QStringLiteral("phone.fill");
    case LibraryContactInfoRowKind::email:
        return QStringLiteral("envelope.fill");
    case LibraryContactInfoRowKind::address:
        return QStringLiteral("mappin.and.ellipse");
    }
    return {};
}

QString actionHint(FloatingContactCardAction kind)
{
    switch (kind) {
    case FloatingContactCardAction::call:
        return contactInfoText("Starts a call to this contact");
    case FloatingContactCardAction::text:
        return contactInfoText("Starts a message to this contact");
    case FloatingContactCardAction::email:
        return contactInfoText("Starts an email to this contact");
    case FloatingContactCardAction::map:
        return contactInfoText("Opens this address in Maps");
    }
    return {};
}

QString accessibilityLabel(const FloatingContactCard &card)
{
    // The prefix carries its own trailing space, which a translation has to keep.
    return contactInfoText("Contact information for ") + displayName(card);
}

Rgb accentColor(QStringView accentHex, bool darkAppearance, bool increasedContrast)
{
    const Rgb base = ColorMath::colorFromHex(accentHex);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(base.red, base.green, base.blue);
    // A near grey such as 0.05 goes to 0, since its hue means little and lifting it would invent a
    // colour; 0.1 is raised to 0.3 and 1.0 lowered to 0.62.
    double saturation =
        hsv.saturation < contactTintGreySaturation
            ? 0
            : std::clamp(hsv.saturation, contactTintLeastSaturation, contactTintMostSaturation);
    // LibraryContactInfoView fills its background with the same 0.16 and 0.97. Change them
    // together, or the ratio reached here no longer describes what is on screen.
    const double backgroundWhite = darkAppearance ? 0.16 : 0.97;
    const Rgb background{backgroundWhite, backgroundWhite, backgroundWhite};
    double brightness = darkAppearance ? 0.92 : 0.3;
    const double target = increasedContrast ? 6.5 : 4.6;

    Rgb candidate = ColorMath::rgbFromHsv(hsv.hue, saturation, brightness);
    const auto ratio = [&background](const Rgb &color) {
        return ColorMath::lowestContrastRatio(color, {background}, ColorMath::LuminanceCurve::Wcag);
    };
    // Pure blue on dark with the target 4.6 starts near 2.8. Brightness climbs from 0.92 over 0.95
    // and 0.98 to 1.0, then saturation falls from 0.62 over 0.56 and 0.50 to 0.44, where the ratio
    // is about 5.2 and the loop ends after six steps.
    for (int step = 0; step < contactTintMostSteps && ratio(candidate) < target; ++step) {
        if (darkAppearance && brightness < 0.995) {
            brightness = std::min(brightness + contactTintBrightnessStep, 1.0);
        } else if (!darkAppearance && brightness > 0.035) {
            brightness = std::max(brightness - contactTintBrightnessStep, 0.0);
        } else if (saturation > 0) {
            saturation = std::max(saturation - contactTintSaturationStep, 0.0);
        } else {
            break;
        }
        candidate = ColorMath::rgbFromHsv(hsv.hue, saturation, brightness);
    }
    return candidate;
}

std::optional<FloatingContactCard> contactCardWithID(const QUuid &id,
                                                     const QList<FloatingContactCard> &cards)
{
    const auto found = std::ranges::find(cards, id, &FloatingContactCard::id);
    if (found == cards.end())
        return std::nullopt;
    // A copy, so it stays valid when the list goes.
    return *found;
}

} // namespace LibraryContactInfo
