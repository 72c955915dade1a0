/*
 * Builds random attributed texts from a seeded engine and predicts what storing them leaves. Text
 * is put together piece by piece from fixed lists of awkward strings, with attribute sets and
 * attachments drawn at random between them. Every draw advances the same engine, so a seed repeats
 * its text only while the order of calls stays the same. The printer at the end makes a failed
 * comparison readable.
 */
#include "RichTextGenerator.h"

namespace {

const QStringList &textPieces()
{
    // Besides ordinary words, the list holds characters that RTF must escape, surrogate pairs, a
    // lone surrogate, control characters, and an object replacement character with no attachment
    // behind it.
    static const QStringList pieces{
        QStringLiteral("Hello"),
        QStringLiteral(" "),
        QStringLiteral("world"),
        QStringLiteral("\n"),
        QStringLiteral("\t"),
        QStringLiteral(u"\u00A0"),
        QStringLiteral(u"\u2028"),
        QStringLiteral(u"\U0001F600"),
        QStringLiteral(u"\U0001D11E"),
        QStringLiteral(u"e\u0301"),
        QStringLiteral(u"\u0915\u094D\u0937"),
        QStringLiteral(u"\u65E5\u672C"),
        QStringLiteral(u"\u0645\u0631"),
        QStringLiteral("\\{}"),
        QStringLiteral(u"\u0001\u001E"),
        QStringLiteral("\r"),
        QStringLiteral(u"\uFFFC"),
        QStringLiteral(u"\u2029"),
        QStringLiteral("0123456789"),
        QStringLiteral("caf\u00E9"),
        QString(QChar(0xD800)),
        QStringLiteral(";\"'"),
    };
    return pieces;
}

const QStringList &strings()
{
    // Values chosen to collide with RTF syntax: a semicolon, which also ends font table entries,
    // quotes inside a link, backslashes, a leading space that could pass for a delimiter, and an
    // empty string.
    static const QStringList values{
        QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F"),
        QStringLiteral("Helvetica Neue"),
        QStringLiteral("Noto; Sans"),
        QStringLiteral(u"\u65E5\u672C\u8A9E"),
        QStringLiteral("https://example.org/a?b=\"c\""),
        QStringLiteral(u"stored\u001Een_US\u001D1+2\u001F3"),
        QStringLiteral("{\"preset\":\"serif\"}"),
        QStringLiteral(" leading"),
        QStringLiteral("\\back\\slash"),
        QString(),
        QStringLiteral(u"\U0001F600 x"),
    };
    return values;
}

} // namespace

double RichTextGenerator::real(double limit)
{
    // With a limit of 100 the cases give whole numbers from 0 to 99, halves from 0 to 99.5, or any
    // fraction between -100 and 100. Only the last can be negative, so callers that need a size or
    // position take the absolute value. The limit must be at least 1, or pick would get an empty
    // range.
    switch (pick(3)) {
    case 0:
        return double(pick(int(limit)));
    case 1:
        return pick(int(limit) * 2) / 2.0;
    default:
        return std::uniform_real_distribution<double>(-limit, limit)(m_random);
    }
}

QString RichTextGenerator::string()
{
    return strings()[pick(int(strings().size()))];
}

AttributeValue RichTextGenerator::valueFor(const AttributeSpec &spec)
{
    switch (spec.type) {
    case AttributeType::Boolean:
        return chance(50);
    case AttributeType::Integer: {
        // Includes a negative number and one too large for 32 bits.
        static const QList<qint64> integers{0,   1,     2,      3,     9,  400,         500,
                                            700, 0x101, 0x8001, 0x209, -4, 123456789012};
        return integers[pick(int(integers.size()))];
    }
    case AttributeType::Real:
        return real(2000);
    case AttributeType::Text:
        return string();
    case AttributeType::Colour:
        // Half of the colours are whole bytes, which a standard colour table holds exactly; the
        // rest have fractions and sometimes an alpha of 0.25, which it can't hold.
        if (chance(50))
            return Rgb::fromBytes(pick(256), pick(256), pick(256));
        return Rgb{std::uniform_real_distribution<double>(0, 1)(m_random), pick(2) * 1.0,
                   std::uniform_real_distribution<double>(0, 1)(m_random), chance(50) ? 1.0 : 0.25};
    case AttributeType::Alignment:
        // The bound has to stay within the number of enumerators, as the cast checks nothing; the
        // other casts from pick depend on this too.
        return static_cast<TextAlignment>(pick(5));
    case AttributeType::TabStops: {
        QList<TabStop> tabs;
        // The count is drawn once, when the loop starts, giving zero to three tabs.
        for (int i = pick(4); i > 0; --i)
            tabs.append(TabStop{std::abs(real(500)), static_cast<TabStop::Kind>(pick(4))});
        return tabs;
    }
    }
    return false;
}

TextAttributes RichTextGenerator::attributes()
{
    TextAttributes attributes;
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        // Each attribute is drawn independently, so unusual combinations turn up together.
        if (chance(25))
            attributes.set(spec.key, valueFor(spec));
    }
    return attributes;
}

TextAttachment RichTextGenerator::attachment()
{
    TextAttachment attachment;
    attachment.kind = static_cast<AttachmentKind>(pick(8));
    if (chance(60))
        attachment.fileName = pick(2) ? QStringLiteral("image.png") : string();
    // Missing and empty contents are different states: 40% have none, 12% are present but empty,
    // and the rest hold six bytes. The explicit length keeps the leading NUL.
    if (chance(60))
        attachment.contents = chance(20) ? QByteArray() : QByteArray("\0\x01\xFFpng", 6);
    if (chance(50))
        attachment.bounds = Rect(real(100), real(100), std::abs(real(400)), std::abs(real(400)));
    return attachment;
}

AttributedText RichTextGenerator::text(int pieces)
{
    AttributedText text;
    TextAttributes current = attributes();
    for (int i = 0; i < pieces; ++i) {
        // Attributes usually carry over to the next piece, so runs span several pieces and can
        // cross paragraph breaks.
        if (chance(30))
            current = attributes();
        if (chance(8))
            text.appendAttachment(attachment(), current);
        else
            text.append(textPieces()[pick(int(textPieces().size()))], current);
    }
    return text;
}

AttributedText RichTextGenerator::storedForm(const AttributedText &text)
{
    AttributedText fixed = text.withParagraphAttributesFixed();
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        // Clears the attribute over the whole length, since the writer leaves out whatever lacks
        // the Stored flag.
        if (!spec.has(Stored))
            fixed.removeAttribute(spec.key, 0, fixed.length());
    }
    return fixed;
}

// GoogleTest finds this overload by argument lookup and uses it to print both sides of a failed
// comparison.
void PrintTo(const AttributedText &text, std::ostream *out)
{
    for (const AttributeRun &run : text.runs()) {
        *out << "\n  [" << run.location << "+" << run.length << "] \""
             << text.text().mid(run.location, run.length).toStdString() << "\"";
        for (const TextAttributes::Entry &entry : run.attributes.entries()) {
            *out << " " << TextAttributeRegistry::spec(entry.key).name.data() << "=";
            std::visit(
                [out](const auto &value) {
                    using T = std::decay_t<decltype(value)>;
                    // The branches must be resolved at compile time, because types such as QString
                    // have no operator for a standard stream and the last branch wouldn't compile
                    // for them.
                    if constexpr (std::is_same_v<T, QString>)
                        *out << '"' << value.toStdString() << '"';
                    else if constexpr (std::is_same_v<T, Rgb>)
                        *out << "rgba(" << value.red << "," << value.green << "," << value.blue
                             << "," << value.alpha << ")";
                    else if constexpr (std::is_same_v<T, QList<TabStop>>)
                        *out << value.size() << " tabs";
                    else if constexpr (std::is_same_v<T, TextAlignment>)
                        *out << int(value);
                    else
                        *out << value;
                },
                entry.value);
        }
    }
    // A size of -1 marks missing contents, so they can't be mistaken for empty ones, which print
    // 0.
    for (const PlacedAttachment &placed : text.attachments()) {
        *out << "\n  attachment@" << placed.position << " kind " << int(placed.attachment.kind)
             << " name \"" << placed.attachment.fileName.toStdString() << "\" contents "
             << (placed.attachment.contents ? placed.attachment.contents->size() : -1);
    }
}
