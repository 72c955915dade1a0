/*
 * Works out what a contact card can do and turns its details into links, display text and a vCard;
 * it also recognises a phone number or e-mail address in plain text. The link builders run the
 * plausibility checks first and answer none when these fail. contactCardActions looks only at
 * whether a detail is present, so an action it lists can still have no URL. The phone and e-mail
 * lookups hide whether a detail is the card's main value or an extra one.
 */
#include "model/objects/cards/ContactActions.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <cmath>
#include <unicode/uchar.h>

namespace {

using TextCharacters::trimmedWhitespaceAndNewlines;

// The units differ: the phone's length is counted in graphemes, its minimum in number characters,
// and the e-mail limits in UTF-8 bytes.
constexpr qsizetype longestPhone = 80;
constexpr qsizetype fewestPhoneNumberCharacters = 5;
constexpr qsizetype longestEmailBytes = 254;
constexpr qsizetype longestLocalPartBytes = 64;

// Covers letter-like and other numbers as well as decimal digits, so "½" passes.
bool isNumberScalar(char32_t c)
{
    return QChar::isNumber(c);
}

bool isControlScalar(char32_t c)
{
    return QChar::category(c) == QChar::Other_Control;
}

bool anyScalar(QStringView text, bool (*test)(char32_t))
{
    // UCS-4 joins surrogate pairs, so a character outside the basic plane is tested whole.
    for (const char32_t c : text.toUcs4()) {
        if (test(c))
            return true;
    }
    return false;
}

// A character (grapheme cluster) whose first scalar has the number property.
bool isNumberCharacter(QStringView character)
{
    return !character.isEmpty() && isNumberScalar(character.toUcs4().constFirst());
}

QString upperCasedFirstCharacter(const QString &text)
{
    const QString first = TextCharacters::leadingGraphemes(text, 1);
    // The rest is cut by the length of the original first character, because upper-casing can
    // lengthen it: "ß" becomes "SS".
    return first.toUpper() + QStringView(text).sliced(first.size());
}

} // namespace

// On a phone card the main value wins and extraPhone is not consulted; the e-mail lookup below
// mirrors this.
std::optional<QString> contactCardPhone(const FloatingContactCard &card)
{
    if (card.kind == FloatingContactCardKind::phone)
        return card.value;
    return card.extraPhone;
}

std::optional<QString> contactCardEmail(const FloatingContactCard &card)
{
    if (card.kind == FloatingContactCardKind::email)
        return card.value;
    return card.extraEmail;
}

QList<FloatingContactCardAction> contactCardActions(const FloatingContactCard &card)
{
    QList<FloatingContactCardAction> actions;
    if (contactCardPhone(card))
        actions << FloatingContactCardAction::call << FloatingContactCardAction::text;
    if (contactCardEmail(card))
        actions << FloatingContactCardAction::email;
    if (card.address)
        actions << FloatingContactCardAction::map;
    return actions;
}

std::optional<QUrl> contactActionURL(const FloatingContactCard &card,
                                     FloatingContactCardAction action)
{
    switch (action) {
    case FloatingContactCardAction::call:
        // A missing detail becomes an empty string, which each of these builders rejects, so the
        // answer is none.
        return contactPhoneURL(u"tel", contactCardPhone(card).value_or(QString()));
    case FloatingContactCardAction::text:
        return contactPhoneURL(u"sms", contactCardPhone(card).value_or(QString()));
    case FloatingContactCardAction::email:
        return contactMailtoURL(contactCardEmail(card).value_or(QString()));
    case FloatingContactCardAction::map:
        return contactMapsURL(card.address.value_or(QString()));
    }
    return std::nullopt;
}

// Converts digits of other scripts to ASCII by their numeric value and drops fractions and
// everything without a value. A plus survives only at the very start: "+1 (212) 555-0100" becomes
// "+12125550100".
QString contactPhoneDigits(QStringView phone)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(phone);
    QString digits;
    for (const char32_t c : QStringView(trimmed).toUcs4()) {
        const double value = u_getNumericValue(UChar32(c));
        if (value == U_NO_NUMERIC_VALUE || value < 0 || value != std::floor(value))
            continue;
        digits += QString::number(qint64(value));
    }
    return trimmed.startsWith(u'+') ? u'+' + digits : digits;
}

// The minimum of five number characters is counted with any extension included, while the check of
// allowed characters runs after the extension is removed. So "555-0100 ext. 12" passes, but
// "555-0100 home" fails on its letters.
bool isPlausibleContactPhone(QStringView text)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(text);
    if (trimmed.isEmpty() || TextCharacters::graphemeCount(trimmed) > longestPhone)
        return false;
    if (anyScalar(trimmed, isControlScalar))
        return false;
    const auto characters = TextCharacters::graphemes(trimmed);
    if (std::count_if(characters.begin(), characters.end(), isNumberCharacter) <
        fewestPhoneNumberCharacters)
        return false;
    static const QRegularExpression extension(
        QStringLiteral("\\s*(?:x|ext\\.?|extension)\\s*\\d+\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString withoutExtension = QString(trimmed).remove(extension);
    for (const char32_t c : QStringView(withoutExtension).toUcs4()) {
        // The ASCII test must precede the cast: U+0128 cut to one byte would be 0x28, an allowed
        // "(".
        const bool allowed = QChar::category(c) == QChar::Number_DecimalDigit ||
                             (c < 0x80 && QByteArrayView("+-()./#* ").contains(char(c)));
        if (!allowed)
            return false;
    }
    return true;
}

bool isPlausibleContactEmail(QStringView text)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(text);
    if (trimmed.isEmpty() || trimmed.toUtf8().size() > longestEmailBytes)
        return false;
    for (const char32_t c : QStringView(trimmed).toUcs4()) {
        if (TextCharacters::isWhitespaceOrNewline(c) || isControlScalar(c))
            return false;
    }
    // split keeps empty parts, so "@b" yields an empty local part that wellFormed refuses, and
    // "a@b@c" yields three parts.
    const QStringList parts = trimmed.split(u'@');
    if (parts.size() != 2)
        return false;
    const auto wellFormed = [](const QString &part) {
        return !part.isEmpty() && !part.startsWith(u'.') && !part.endsWith(u'.') &&
               !part.contains(QLatin1StringView(".."));
    };
    // The domain needs no dot here, so "a@localhost" passes; detectContactValue is stricter.
    return wellFormed(parts[0]) && parts[0].toUtf8().size() <= longestLocalPartBytes &&
           wellFormed(parts[1]);
}

std::optional<QUrl> contactPhoneURL(QStringView scheme, QStringView phone)
{
    if (scheme != QLatin1StringView("tel") && scheme != QLatin1StringView("sms"))
        return std::nullopt;
    if (!isPlausibleContactPhone(phone))
        return std::nullopt;
    // Only digits and a leading plus go into the link: "(212) 555-0100" with "tel" gives
    // "tel:2125550100".
    const QString digits = contactPhoneDigits(phone);
    if (digits.isEmpty())
        return std::nullopt;
    const QUrl url(scheme.toString() + u':' + digits, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

std::optional<QUrl> contactMailtoURL(QStringView email)
{
    const QString address = trimmedWhitespaceAndNewlines(email);
    if (!isPlausibleContactEmail(address))
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode takes the address literally, so a "%" in it is encoded and not read as the
    // start of an escape, and a "?" does not begin a query.
    url.setPath(address, QUrl::DecodedMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

std::optional<QUrl> contactMapsURL(QStringView address)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(address);
    if (trimmed.isEmpty())
        return std::nullopt;
    // What a query may hold, except "&", "=", "+" and "?", stays as it is.
    const QByteArray encoded = QUrl::toPercentEncoding(trimmed, "!$'()*,;:@/");
    // The text is already percent-encoded; reading it as encoded keeps "%20" from becoming
    // "%2520".
    const QUrl url =
        QUrl::fromEncoded(QByteArrayView(contactMapSearchBase) + encoded, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

// Tries the forms in order: North American grouping, then the typed text if it holds other
// characters, then the typed groups joined by hyphens, and last a grouping of its own for an
// unbroken run of digits. Digits keep their own script, unlike in contactPhoneDigits.
QString formatPhoneNumberForDisplay(QStringView text)
{
    const QString t = trimmedWhitespaceAndNewlines(text);
    const bool plus = t.startsWith(u'+');
    QStringList digits;
    for (const QStringView character : TextCharacters::graphemes(t)) {
        if (isNumberCharacter(character))
            digits.append(character.toString());
    }
    const bool leadingOne = digits.size() == 11 && digits.first() == QLatin1StringView("1");
    const QStringList national = leadingOne ? digits.mid(1) : digits;

    // Ten digits after a plus are taken as some other country's number. When this holds, national
    // has ten entries, so first() and the three slices below are in range.
    const bool northAmerican = (digits.size() == 10 && !plus) || leadingOne;
    if (northAmerican && national.first() != QLatin1StringView("0") &&
        national.first() != QLatin1StringView("1")) {
        const QString grouped = national.mid(0, 3).join(QString()) + u'-' +
                                national.mid(3, 3).join(QString()) + u'-' +
                                national.mid(6, 4).join(QString());
        // The leading 1 is shown only after a plus: "12125550100" becomes "212-555-0100", and
        // "+12125550100" becomes "+1-212-555-0100".
        return plus ? QStringLiteral("+1-") + grouped : grouped;
    }

    for (const QStringView character : TextCharacters::graphemes(t)) {
        const bool accepted = isNumberCharacter(character) || character == u"+" ||
                              character == u" " || character == u".";
        // Brackets, letters or hyphens mean the text already has a form of its own, so it is
        // returned merely trimmed.
        if (!accepted)
            return t;
    }
    static const QRegularExpression separators(QStringLiteral("[ .]"));
    const QStringList pieces = t.split(separators, Qt::SkipEmptyParts);
    // Spaces and dots mark the typed groups, which are kept: "+49 30 123456" becomes
    // "+49-30-123456".
    if (pieces.size() >= 2)
        return pieces.join(u'-');
    // Also protects the subtraction of 4 below: at least five digits remain, since a country code
    // of at most two is split off only from seven or more.
    if (digits.size() < 5)
        return t;

    QStringList rest = digits;
    QString countryCode;
    if (plus && digits.size() >= 7) {
        // The code's length is judged by the first digit alone: one digit for 1 and 7, two for the
        // rest.
        const bool oneDigitCode =
            digits.first() == QLatin1StringView("1") || digits.first() == QLatin1StringView("7");
        const qsizetype codeLength = oneDigitCode ? 1 : 2;
        countryCode = digits.mid(0, codeLength).join(QString());
        rest = digits.mid(codeLength);
    }
    // Groups from the right: four, then threes while four or more remain.
    QStringList groups;
    groups.prepend(rest.mid(rest.size() - 4).join(QString()));
    rest.resize(rest.size() - 4);
    while (rest.size() >= 4) {
        groups.prepend(rest.mid(rest.size() - 3).join(QString()));
        rest.resize(rest.size() - 3);
    }
    // A single leftover digit joins the group after it. "+4930123456" splits into 49 and 30123456,
    // then 3456, then 012 with 3 left over, giving "+49-3012-3456".
    if (rest.size() == 1)
        groups.first().prepend(rest.first());
    else if (!rest.isEmpty())
        groups.prepend(rest.join(QString()));

    QString result = groups.join(u'-');
    if (!countryCode.isEmpty())
        result = countryCode + u'-' + result;
    return plus ? u'+' + result : result;
}

QString contactInitials(QStringView name)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // Empty parts are skipped, so leading or repeated spaces don't use up one of the two words: "
    // north side clinic" gives "NS". A blank name gives an empty string.
    const QStringList words = name.toString().split(whiteSpace, Qt::SkipEmptyParts);
    QString initials;
    for (const QString &word : words.mid(0, 2))
        initials += TextCharacters::leadingGraphemes(word, 1).toUpper();
    return initials;
}

QString defaultContactName()
{
    // Translated on the first call and then kept, so the translator must be installed before that,
    // and a later change of language has no effect on it.
    static const QString name = QCoreApplication::translate("ContactActions", "New Contact");
    return name;
}

QString contactNameFromEmail(QStringView email)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(email);
    const QString local = trimmed.section(u'@', 0, 0);
    if (local.isEmpty())
        return defaultContactName();
    return upperCasedFirstCharacter(local);
}

// Tells whether a name is blank or just what would be generated. For an e-mail card, value must be
// the address the name was made from, since the name is derived again and compared.
bool isPlaceholderContactName(QStringView name, QStringView value, FloatingContactCardKind kind)
{
    const QString trimmed = trimmedWhitespaceAndNewlines(name);
    if (trimmed.isEmpty())
        return true;
    if (kind == FloatingContactCardKind::phone)
        return trimmed == defaultContactName();
    return trimmed == contactNameFromEmail(value);
}

std::optional<DetectedContactValue> detectContactValue(QStringView text)
{
    const QString t = trimmedWhitespaceAndNewlines(text);
    if (t.isEmpty() || t.contains(u'\n'))
        return std::nullopt;

    // An address alone, optionally as a mail link, is an e-mail card.
    static const QRegularExpression emailAddress(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
    const bool mailLink = t.startsWith(QLatin1StringView("mailto:"), Qt::CaseInsensitive);
    const QString address = mailLink ? t.mid(7) : t;
    // Both tests are needed: the pattern demands a dotted domain ending in letters but lets "a..b"
    // through as a local part, which the plausibility check refuses.
    if (emailAddress.match(address).hasMatch() && isPlausibleContactEmail(address))
        return DetectedContactValue{address, FloatingContactCardKind::email};
    // A mail link that fails as an address is given up here and not tried as a phone number.
    if (mailLink)
        return std::nullopt;

    // A phone number alone: digits with the usual separators, 7 to 15 digits, and nothing
    // else but an extension.
    static const QRegularExpression phoneNumber(
        QStringLiteral("^\\+?[0-9(][0-9 ().-]*[0-9](?:\\s*(?:x|ext\\.?)\\s*[0-9]+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // An extension's digits are counted too.
    const qsizetype digitCount =
        std::count_if(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (phoneNumber.match(t).hasMatch() && digitCount >= 7 && digitCount <= 20 &&
        isPlausibleContactPhone(t))
        return DetectedContactValue{t, FloatingContactCardKind::phone};
    return std::nullopt;
}

QString escapeVCardValue(QStringView text)
{
    QString unified = text.toString();
    // CRLF must be replaced before the lone CR, or one line break would turn into two.
    unified.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    unified.replace(u'\r', u'\n');
    QString escaped;
    escaped.reserve(unified.size());
    // A single pass over the characters keeps the added backslashes from being escaped again.
    for (const QChar c : std::as_const(unified)) {
        switch (c.unicode()) {
        case u'\n':
            escaped += QLatin1StringView("\\n");
            break;
        case u'\\':
            escaped += QLatin1StringView("\\\\");
            break;
        case u';':
            escaped += QLatin1StringView("\\;");
            break;
        case u',':
            escaped += QLatin1StringView("\\,");
            break;
        default:
            // Other control characters, tabs included, are dropped.
            if (c.category() != QChar::Other_Control)
                escaped += c;
        }
    }
    return escaped;
}

QString contactVCardText(const std::optional<QString> &name, QStringView value,
                         FloatingContactCardKind kind, const std::optional<QString> &extraPhone,
                         const std::optional<QString> &extraEmail,
                         const std::optional<QString> &address)
{
    // A present detail that is not blank, trimmed and escaped.
    const auto field = [](const std::optional<QString> &text) -> std::optional<QString> {
        if (!text)
            return std::nullopt;
        const QString trimmed = trimmedWhitespaceAndNewlines(*text);
        if (trimmed.isEmpty())
            return std::nullopt;
        // Escaped after trimming, while line breaks at the ends are still real characters that
        // trimming can remove.
        return escapeVCardValue(trimmed);
    };
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:3.0")};
    if (const auto fullName = field(name)) {
        // N has five parts, family name first. The name isn't split, so all of it goes into the
        // second part, the given name.
        lines.append(QStringLiteral("N:;") + *fullName + QStringLiteral(";;;"));
        lines.append(QStringLiteral("FN:") + *fullName);
    } else {
        lines.append(QStringLiteral("N:;;;;"));
    }
    // The main value is written even when blank, unlike the extra details below.
    const QString primary = escapeVCardValue(trimmedWhitespaceAndNewlines(value));
    lines.append(kind == FloatingContactCardKind::phone
                     ? QStringLiteral("TEL:") + primary
                     : QStringLiteral("EMAIL;TYPE=INTERNET:") + primary);
    if (const auto phone = field(extraPhone))
        lines.append(QStringLiteral("TEL:") + *phone);
    if (const auto email = field(extraEmail))
        lines.append(QStringLiteral("EMAIL;TYPE=INTERNET:") + *email);
    // Of ADR's seven parts, the third is the street and takes the whole address. Its own
    // semicolons and commas are escaped, so they don't shift the parts.
    if (const auto postal = field(address))
        lines.append(QStringLiteral("ADR;TYPE=HOME:;;") + *postal + QStringLiteral(";;;;"));
    lines.append(QStringLiteral("END:VCARD"));
    // join puts breaks only between lines, so the last line gets its CRLF here.
    return lines.join(QLatin1StringView("\r\n")) + QLatin1StringView("\r\n");
}
