/*
 * Checks how a stored contact card is read from JSON and how its details become text, links and a
 * vCard. Most tests run a table of inputs through one function and print the input when a row
 * fails, so a new rule usually means a new row. The record tests go through `decoded`, so they see
 * defaults, limits and trimming together. The action tests build on that: they read a card first
 * and then ask which actions and links its details allow. Input that cannot be used comes back as
 * an empty optional or a default value.
 */
#include "JsonTestSupport.h"
#include "model/objects/cards/ContactActions.h"
#include "model/values/Date.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace {

// Draws a plain image and encodes it in memory, so avatar tests need no fixture files. A single
// colour compresses very well, so images of different sizes differ mainly in their pixel
// dimensions.
QString pngBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised; filling them makes the PNG the same on every run.
    image.fill(Qt::blue);
    QBuffer png;
    // The buffer has to be open for writing before `save`, or nothing is encoded and the result is
    // empty.
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
}

} // namespace

TEST(ContactCardTest, RecordReading)
{
    // Taken before decoding, so a card without `addedAt` can be checked against a lower bound; the
    // clock may move on between the two calls, which rules out equality.
    const Date before = Date::now();
    const auto card = decoded<FloatingContactCard>(R"({"kind": "phone"})");
    EXPECT_EQ(card.kind, FloatingContactCardKind::phone);
    EXPECT_EQ(card.name, QString());
    EXPECT_EQ(card.value, QString());
    EXPECT_EQ(card.widthPoints, 300);
    EXPECT_EQ(card.heightPoints, 64);
    EXPECT_GE(card.addedAt, before);
    EXPECT_EQ(card.extraPhone, std::nullopt);
    EXPECT_EQ(card.avatarData, std::nullopt);

    // Numbers out of range go to the nearest limit: a width of 1000 becomes 620 and 10 becomes
    // 160. A value of the wrong type, such as the height "tall", takes the default of 64 instead.
    const struct
    {
        const char *json;
        // These initialisers repeat the record's own defaults, so a row lists values just up to
        // the last one that differs.
        double width = 300, height = 64, x = 0;
    } cases[] = {
        {R"({"widthPoints": 1000})", 620},           {R"({"widthPoints": 10})", 160},
        {R"({"heightPoints": 500})", 300, 180},      {R"({"heightPoints": "tall"})"},
        {R"({"x": -5000000})", 300, 64, -1'000'000},
    };
    for (const auto &c : cases) {
        const auto read = decoded<FloatingContactCard>(c.json);
        EXPECT_EQ(read.widthPoints, c.width) << c.json;
        EXPECT_EQ(read.heightPoints, c.height) << c.json;
        EXPECT_EQ(read.x, c.x) << c.json;
    }
    // Optional text that is blank after trimming counts as absent, other text loses its outer
    // whitespace, and an unknown kind falls back to email.
    const auto blanks = decoded<FloatingContactCard>(
        R"({"extraPhone": "   ", "address": "  1 Main St \n", "kind": "fax"})");
    EXPECT_EQ(blanks.extraPhone, std::nullopt);
    EXPECT_EQ(blanks.address, QStringLiteral("1 Main St"));
    EXPECT_EQ(blanks.kind, FloatingContactCardKind::email);
    // An absent detail is left out of the written object altogether, not stored as null or empty
    // text.
    EXPECT_FALSE(encoded(blanks).contains(QStringLiteral("extraPhone")));
}

TEST(ContactCardTest, AvatarsAreChecked)
{
    // Sends the text through the whole record reader, so the result shows what a stored card would
    // keep. The expectations below test presence, not the decoded bytes.
    const auto avatarOf = [](const QString &base64) {
        return decoded<FloatingContactCard>(
                   QJsonValue(QJsonObject{{QStringLiteral("avatarData"), base64}}))
            .avatarData;
    };
    EXPECT_TRUE(avatarOf(pngBase64(256, 256)));
    EXPECT_FALSE(avatarOf(pngBase64(512, 512)));
    // This and the next case are well-formed Base64 whose bytes are no image: 300,000 letters
    // here, three zero bytes there.
    EXPECT_FALSE(avatarOf(QString::fromLatin1(QByteArray(300'000, 'x').toBase64())));
    EXPECT_FALSE(avatarOf(QStringLiteral("AAAA")));
}

TEST(ContactCardTest, ExtraDetailCount)
{
    // A phone number counts for two and an email or address for one, in line with the call, text,
    // email and map actions. The main value counts by kind even while it is empty, so this card
    // starts at 2.
    FloatingContactCard phone;
    phone.kind = FloatingContactCardKind::phone;
    EXPECT_EQ(phone.extraDetailCount(), 2);
    // The card already has a phone number by its kind, so a second one adds nothing.
    phone.extraPhone = QStringLiteral("555 0100");
    EXPECT_EQ(phone.extraDetailCount(), 2);
    phone.extraEmail = QStringLiteral("a@b");
    phone.address = QStringLiteral("1 Main St");
    EXPECT_EQ(phone.extraDetailCount(), 4);

    // An email card starts at 1; the extra phone adds two and the address one, which gives 4.
    FloatingContactCard email;
    EXPECT_EQ(email.extraDetailCount(), 1);
    email.extraPhone = QStringLiteral("555 0100");
    email.address = QStringLiteral("1 Main St");
    EXPECT_EQ(email.extraDetailCount(), 4);
}

TEST(ContactCardTest, PhoneDisplayForm)
{
    // Bare digits are grouped from the right: ten as 3-3-4, nine as 2-3-4, eight as 4-4, and five
    // or fewer stay as they are. A leading 1 before ten digits is dropped unless a plus precedes
    // it. After a plus the country code is split off, so +5551234567 is 55 and then 5123-4567.
    // Spaces typed in an international number keep their grouping, which is why the two +44 rows
    // differ.
    const struct
    {
        const char16_t *input;
        const char16_t *expected;
    } cases[] = {
        {u"5551234567", u"555-123-4567"},
        {u"(555) 123-4567", u"555-123-4567"},
        {u"1 555 123 4567", u"555-123-4567"},
        {u"+1 555 123 4567", u"+1-555-123-4567"},
        {u"0551234567", u"055-123-4567"},
        {u"+5551234567", u"+55-5123-4567"},
        {u"+442079460958", u"+44-207-946-0958"},
        {u"+79161234567", u"+7-916-123-4567"},
        {u"+44 20 7946 0958", u"+44-20-7946-0958"},
        {u"555.1234", u"555-1234"},
        {u"555-1234", u"555-1234"},
        {u"1234", u"1234"},
        {u"12345", u"12345"},
        {u"123456", u"12-3456"},
        {u"12345678", u"1234-5678"},
        {u"123456789", u"12-345-6789"},
        {u"", u""},
        {u"  5551234567 ", u"555-123-4567"},
    };
    // Wrapping the pointers in views makes the comparison go by text instead of by address.
    for (const auto &c : cases)
        EXPECT_EQ(formatPhoneNumberForDisplay(QStringView(c.input)), QStringView(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

TEST(ContactCardTest, Plausibility)
{
    // Four digits are too few and five are enough, including Arabic-Indic ones. The length limit
    // lies between 80 and 81 characters. An extension marker is accepted, but other words and tabs
    // are not.
    const struct
    {
        QString text;
        bool phone;
    } phones[] = {
        {QStringLiteral("12 34"), false},
        {QStringLiteral("555-123-4567 ext. 12"), true},
        {QStringLiteral("5551234567#1"), true},
        {QStringLiteral("555-CALL-NOW"), false},
        {QString(81, u'1'), false},
        {QString(80, u'1'), true},
        {QStringLiteral("12 x 345"), true},
        {QStringLiteral("555\t1234567"), false},
        {QStringLiteral("\u0665\u0665\u0665\u0661\u0662"), true},
    };
    for (const auto &c : phones)
        EXPECT_EQ(isPlausibleContactPhone(c.text), c.phone) << c.text.toStdString();

    // The part before the @ may have 64 characters but not 65. Outer whitespace is ignored, inner
    // whitespace is not, and the domain needs no dot.
    const struct
    {
        QString text;
        bool email;
    } emails[] = {
        {QStringLiteral("a@b"), true},
        {QStringLiteral(".a@b"), false},
        {QStringLiteral("a..b@c"), false},
        {QStringLiteral("a@b@c"), false},
        {QString(65, u'a') + QStringLiteral("@b"), false},
        {QString(64, u'a') + QStringLiteral("@b"), true},
        {QStringLiteral("a b@c"), false},
        {QStringLiteral("a@.b"), false},
        {QStringLiteral(" a@b\n"), true},
        {QStringLiteral(""), false},
    };
    for (const auto &c : emails)
        EXPECT_EQ(isPlausibleContactEmail(c.text), c.email) << c.text.toStdString();
}

TEST(ContactCardTest, ActionLinks)
{
    EXPECT_EQ(contactPhoneURL(u"tel", u"+1 (555) 123-4567"),
              QUrl(QStringLiteral("tel:+15551234567")));
    EXPECT_EQ(contactPhoneURL(u"sms", u"+49 151 1234 5678"),
              QUrl(QStringLiteral("sms:+4915112345678")));
    // A scheme other than the two above is refused even though the number itself is usable.
    EXPECT_EQ(contactPhoneURL(u"facetime", u"+49 151 1234 5678"), std::nullopt);
    EXPECT_EQ(contactPhoneURL(u"tel", u"call me maybe"), std::nullopt);
    // Digits of other scripts become ASCII. The last character is the Roman numeral twelve, which
    // contributes "12", so six characters give seven digits.
    EXPECT_EQ(contactPhoneDigits(u"\u0665\u0665\u0665\uFF11\uFF12\u216B"),
              QStringLiteral("5551212"));

    EXPECT_EQ(contactMailtoURL(u" ada@example.com ")->toString(),
              QStringLiteral("mailto:ada@example.com"));
    EXPECT_EQ(contactMailtoURL(u"not an address"), std::nullopt);

    const auto map = contactMapsURL(u" Tom & Jerry St 5 ");
    // Stops the test here when there is no link, so the dereference below has a value.
    ASSERT_TRUE(map);
    // The encoded form is compared because escaping is the point: a raw & would end the query
    // parameter and cut the address to "Tom".
    EXPECT_EQ(map->toEncoded(),
              QByteArray("https://www.openstreetmap.org/search?query=Tom%20%26%20Jerry%20St%205"));
    EXPECT_EQ(contactMapsURL(u"a=b+c?d")->toEncoded(),
              QByteArray("https://www.openstreetmap.org/search?query=a%3Db%2Bc%3Fd"));
    EXPECT_EQ(contactMapsURL(u"   "), std::nullopt);
}

TEST(ContactCardTest, CardActionsFollowItsDetails)
{
    using Action = FloatingContactCardAction;
    // The main number serves both calling and texting, and the address adds the map. An action
    // without a matching detail has no link, as the email check shows.
    auto card = decoded<FloatingContactCard>(
        R"({"kind": "phone", "value": "+1 555 123 4567", "address": "1 Main St"})");
    EXPECT_EQ(contactCardActions(card), (QList{Action::call, Action::text, Action::map}));
    EXPECT_EQ(contactActionURL(card, Action::text), QUrl(QStringLiteral("sms:+15551234567")));
    EXPECT_EQ(contactActionURL(card, Action::email), std::nullopt);

    // On an email card the extra phone supplies the call and text links. The order stays call,
    // text, email although the email is the main value.
    card = decoded<FloatingContactCard>(
        R"({"kind": "email", "value": "ada@example.com", "extraPhone": "555 123 4567"})");
    EXPECT_EQ(contactCardActions(card), (QList{Action::call, Action::text, Action::email}));
    EXPECT_EQ(contactActionURL(card, Action::call), QUrl(QStringLiteral("tel:5551234567")));
    EXPECT_EQ(contactActionURL(card, Action::email),
              QUrl(QStringLiteral("mailto:ada@example.com")));
}

TEST(ContactCardTest, NamesAndInitials)
{
    // Just the first two words count, so the third name adds no letter.
    EXPECT_EQ(contactInitials(u"ada lovelace byron"), QStringLiteral("AL"));
    EXPECT_EQ(contactInitials(u"  ada  "), QStringLiteral("A"));
    // Upper-casing the sharp s gives "SS", so initials can be longer than two characters; layouts
    // must not assume two.
    EXPECT_EQ(contactInitials(u"\u00DFig Tree"), QStringLiteral("SST"));
    EXPECT_EQ(contactInitials(u""), QString());

    EXPECT_EQ(defaultContactName(), QStringLiteral("New Contact"));
    // The name is the text before the @ with its first letter raised. With nothing before the @
    // the default name is used, and without an @ the whole text is.
    EXPECT_EQ(contactNameFromEmail(u"john.doe@example.com"), QStringLiteral("John.doe"));
    EXPECT_EQ(contactNameFromEmail(u"@example.com"), defaultContactName());
    EXPECT_EQ(contactNameFromEmail(u"plain"), QStringLiteral("Plain"));

    using Kind = FloatingContactCardKind;
    EXPECT_TRUE(isPlaceholderContactName(u"  ", u"x", Kind::email));
    EXPECT_TRUE(isPlaceholderContactName(u"New Contact", u"555", Kind::phone));
    // The comparison with the derived name is exact: "John.doe" is what the address yields, while
    // "john.doe" must have been typed and is kept.
    EXPECT_TRUE(isPlaceholderContactName(u"John.doe", u"john.doe@example.com", Kind::email));
    EXPECT_FALSE(isPlaceholderContactName(u"john.doe", u"john.doe@example.com", Kind::email));
    // For this address the derived name would be "A", so the default name does not count as a
    // placeholder here.
    EXPECT_FALSE(isPlaceholderContactName(u"New Contact", u"a@b.c", Kind::email));
}

TEST(ContactCardTest, RecognisingPastedValues)
{
    using Kind = FloatingContactCardKind;
    // The whole text must be one value: trailing words or a second line make it unrecognised. A
    // mailto prefix is dropped whatever its case, while a number keeps its punctuation. Detection
    // is stricter than the plausibility check, which accepts five digits.
    const struct
    {
        const char16_t *text;
        std::optional<DetectedContactValue> expected;
    } cases[] = {
        {u"ada@example.com", DetectedContactValue{QStringLiteral("ada@example.com"), Kind::email}},
        {u" MAILTO:ada@example.com ",
         DetectedContactValue{QStringLiteral("ada@example.com"), Kind::email}},
        {u"+1 (555) 123-4567",
         DetectedContactValue{QStringLiteral("+1 (555) 123-4567"), Kind::phone}},
        {u"555-123-4567 call me", std::nullopt},
        {u"555-123-4567\nada@example.com", std::nullopt},
        {u"https://example.com", std::nullopt},
        {u"example.com", std::nullopt},
        {u"12345", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detectContactValue(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ContactCardTest, VCardText)
{
    // The full name goes unsplit into the second N field, with the family name left empty. Its
    // comma is escaped so that it does not separate values.
    const QString card =
        contactVCardText(QStringLiteral("Doe, Jane"), u"+1 555 123 4567",
                         FloatingContactCardKind::phone, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(card, QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Doe\\, Jane;;;\r\n"
                                   "FN:Doe\\, Jane\r\nTEL:+1 555 123 4567\r\nEND:VCARD\r\n"));

    // Without a name the N line stays, empty, and FN is left out. The blank extra email writes no
    // line. The address goes whole into the street field, its line break becoming a single \n and
    // its semicolon escaped so that it does not start a new field.
    const QString full = contactVCardText(std::nullopt, u" a@b.c ", FloatingContactCardKind::email,
                                          QStringLiteral("555 0100"), QStringLiteral("  "),
                                          QStringLiteral("1 Main St\r\nSpringfield; US"));
    EXPECT_EQ(full, QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;;;;\r\n"
                                   "EMAIL;TYPE=INTERNET:a@b.c\r\nTEL:555 0100\r\n"
                                   "ADR;TYPE=HOME:;;1 Main St\\nSpringfield\\; US;;;;\r\n"
                                   "END:VCARD\r\n"));

    // A backslash is doubled, the tab is dropped, the colon stays, and a lone carriage return
    // becomes an escaped line break.
    EXPECT_EQ(escapeVCardValue(u"a\\b\tc:d\re,f"), QStringLiteral("a\\\\bc:d\\ne\\,f"));
}
