/*
 * Writes attributed text as RTF in two passes. The first collects the fonts and colours of all
 * runs into tables, since the header must list them before the body refers to them by index. The
 * second writes the header and then each paragraph: its own attributes, then segments of equal
 * character attributes, grouped into link fields where they share a link. Each attribute goes out
 * as a standard word where there is one, and where that word loses precision an ignorable group of
 * ours follows with the exact value. All output is appended to one buffer, in text order.
 */
#include "model/richtext/rtf/RtfWriter.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfSyntax.h"

#include <QtCore/QHash>
#include <cmath>
#include <unordered_map>

namespace {

using namespace RtfSyntax;

// Covers the same four channels that tell colours apart, so colours differing just in alpha get
// table entries of their own.
struct RgbHash
{
    std::size_t operator()(const Rgb &colour) const
    {
        return qHashMulti(0, colour.red, colour.green, colour.blue, colour.alpha);
    }
};

// True when \red, \green and \blue hold the colour without loss. 0.5 fails, as it would need byte
// 127.5; an alpha other than 1 fails because those words have no place for it.
bool isByteExact(const Rgb &colour)
{
    const auto exact = [](double channel) {
        return channelByte(channel) / 255.0 == channel;
    };
    return exact(colour.red) && exact(colour.green) && exact(colour.blue) && colour.alpha == 1;
}

// A length in whole units and whether reading those units back gives the value again.
struct Units
{
    qint64 count;
    bool exact;
};

// Compares with the value as given, not the clamped one, so a clamped length counts as inexact.
// With 2 units per point, 12.5 gives 25 and is exact; 12.3 gives 24.6, rounded to 25, which reads
// back as 12.5 and is not.
Units toUnits(double value, int perPoint)
{
    const double clamped = std::clamp(value, -maxMagnitude, maxMagnitude);
    const qint64 count = std::llround(clamped * perPoint);
    return {count, double(count) / perPoint == value};
}

// Good for one write() call, which moves the buffer out. The text, the entries and the comment are
// referred to, not copied, and must outlive the object.
class Writer
{
public:
    Writer(const AttributedText &text, const QStringList &entries, QStringView comment)
        : m_text(text), m_entries(entries), m_comment(comment)
    {
        collectTables();
    }

    QByteArray write()
    {
        // A guess to save reallocations: one byte per character, an eighth more for markup, and
        // some room for the header. The buffer still grows when needed.
        m_out.reserve(m_text.length() + m_text.length() / 8 + 256);
        writeHeader();
        writeBody();
        m_out.append('}');
        // A member is not moved on return by itself; without std::move the whole buffer would be
        // copied.
        return std::move(m_out);
    }

private:
    // Runs in the constructor, so the indices are fixed before anything is written. Each colour
    // and font written later must be found here, or its lookup has no index to give.
    void collectTables()
    {
        for (const AttributeRun &run : m_text.runs()) {
            for (const TextAttributes::Entry &entry : run.attributes.entries()) {
                if (!TextAttributeRegistry::spec(entry.key).has(Stored))
                    continue;
                if (entry.key == TextAttribute::FontFamily)
                    addFont(std::get<QString>(entry.value));
                else if (const Rgb *colour = std::get_if<Rgb>(&entry.value))
                    addColour(*colour);
            }
        }
    }

    void addFont(const QString &family)
    {
        // Families are numbered from 0 by first appearance, the same numbers writeHeader gives
        // them as \fN.
        if (!m_fontIndex.contains(family)) {
            m_fontIndex.insert(family, int(m_fonts.size()));
            m_fonts.append(family);
        }
    }

    void addColour(const Rgb &colour)
    {
        // The first colour gets 1, the next 2, so m_colours[k] has index k + 1.
        if (!m_colourIndex.contains(colour)) {
            // Index 0 is the "automatic" colour of RTF.
            m_colourIndex.emplace(colour, int(m_colours.size()) + 1);
            m_colours.append(colour);
        }
    }

    // at() throws for a colour that collectTables has not seen.
    int colourIndex(const Rgb &colour) const { return m_colourIndex.at(colour); }

    void writeHeader()
    {
        m_out.append("{\\rtf1\\ansi\\ansicpg1252\\uc0\n");
        if (!m_fonts.isEmpty()) {
            m_out.append("{\\fonttbl");
            for (qsizetype i = 0; i < m_fonts.size(); ++i) {
                m_out.append("{\\f" + QByteArray::number(i) + "\\fnil ");
                appendFontName(m_fonts[i]);
                m_out.append(";}");
            }
            m_out.append("}\n");
        }
        if (!m_colours.isEmpty()) {
            // The lone ";" is the empty entry 0, which shifts the first real colour to index 1.
            m_out.append("{\\colortbl;");
            for (const Rgb &colour : m_colours) {
                m_out.append("\\red" + QByteArray::number(channelByte(colour.red)) + "\\green" +
                             QByteArray::number(channelByte(colour.green)) + "\\blue" +
                             QByteArray::number(channelByte(colour.blue)) + ';');
            }
            m_out.append("}\n");
            // One inexact colour is enough to write the second table, and it then lists all
            // colours, so that positions match in both.
            if (!std::all_of(m_colours.begin(), m_colours.end(), isByteExact))
                writeExactColours();
        }
        // Written even for text without attributes, as its presence tells the reader that
        // redaction is marked explicitly.
        m_out.append("{\\*\\" + QByteArray(formatMarker.data()) + ' ' +
                     QByteArray::number(formatVersion) + "}\n");
        if (!m_comment.isEmpty()) {
            // "info" is among the destinations our reader skips, so the comment doesn't turn into
            // text.
            m_out.append("{\\info{\\doccomm ");
            appendEscapedValue(m_out, m_comment);
            m_out.append("}}\n");
        }
    }

    // Channels and alpha as doubles, in colour-table order, for what bytes cannot hold.
    void writeExactColours()
    {
        // The ";" again stands for entry 0. A half-red opaque colour follows as "0.5 0 0 1;".
        m_out.append("{\\*\\" + QByteArray(exactColourTable.data()) + " ;");
        for (const Rgb &colour : m_colours) {
            m_out.append(formatReal(colour.red) + ' ' + formatReal(colour.green) + ' ' +
                         formatReal(colour.blue) + ' ' + formatReal(colour.alpha) + ';');
        }
        m_out.append("}\n");
    }

    // A ";" would end the name, so it goes as a hex byte.
    void appendFontName(const QString &name)
    {
        for (QChar c : name) {
            if (c == QLatin1Char(';'))
                m_out.append("\\'3b");
            else
                appendEscapedValue(m_out, QStringView(&c, 1));
        }
    }

    void writeBody()
    {
        const QString &text = m_text.text();
        qsizetype start = 0;
        while (start < text.size()) {
            const qsizetype newline = text.indexOf(AttributedText::paragraphSeparator, start);
            // The separator belongs to the paragraph it ends: "a" and "b" with one between them
            // give [0, 2) and [2, 3). Text that ends in a separator gets no extra empty paragraph.
            const qsizetype end = newline < 0 ? text.size() : newline + 1;
            writeParagraph(start, end);
            start = end;
        }
    }

    struct Segment
    {
        qsizetype from;
        qsizetype to;
        TextAttributes attributes; // stored character attributes
    };

    void writeParagraph(qsizetype start, qsizetype end)
    {
        // \pard drops the settings of the paragraph before, so only what this one has needs
        // writing. They are taken from its first character.
        m_out.append("\\pard");
        writeParagraphAttributes(m_text.attributesAt(start).filtered(AttributeScope::Paragraph));

        // Maximal pieces with equal stored character attributes, then one field per link.
        QList<Segment> segments;
        // Starts at the run that covers start, which may begin before the paragraph or reach
        // beyond its end; from and to cut it to size.
        for (qsizetype i = m_text.runIndexAt(start); i < m_text.runs().size(); ++i) {
            const AttributeRun &run = m_text.runs()[i];
            if (run.location >= end)
                break;
            const qsizetype from = std::max(run.location, start);
            const qsizetype to = std::min(run.end(), end);
            TextAttributes attributes =
                run.attributes.filtered(AttributeScope::Character).onlyWithFlag(Stored);
            // Runs that differ just in attributes left out of the filter become equal here, and
            // joining them avoids needless groups.
            if (!segments.isEmpty() && segments.last().attributes == attributes)
                segments.last().to = to;
            else
                segments.append(Segment{from, to, std::move(attributes)});
        }
        for (qsizetype i = 0; i < segments.size();) {
            const auto link = segments[i].attributes.get<QString>(TextAttribute::Link);
            qsizetype last = i + 1;
            // Takes in the following segments with the same address. For links A, A, B the first
            // field covers two segments and the second one. Without a link the loop stops at once.
            while (link && last < segments.size() &&
                   segments[last].attributes.get<QString>(TextAttribute::Link) == link)
                ++last;
            if (link)
                writeLink(*link, segments.mid(i, last - i));
            else
                writeSegment(segments[i]);
            i = last;
        }
    }

    void writeLink(const QString &url, const QList<Segment> &segments)
    {
        m_out.append("{\\field{\\*\\fldinst{HYPERLINK \"");
        appendEscapedValue(m_out, url);
        m_out.append("\"}");
        // A quote in the address would end the quoted string early for a reader of the
        // instruction, so the exact address is added in our own group.
        if (url.contains(QLatin1Char('"')))
            writeGroup(TextAttribute::Link, url);
        m_out.append("}{\\fldrslt ");
        for (const Segment &segment : segments)
            writeSegment(segment);
        m_out.append("}}");
    }

    void writeSegment(const Segment &segment)
    {
        TextAttributes attributes = segment.attributes;
        // The enclosing field already carries the link; left in, it would be written again as a
        // group of its own.
        attributes.remove(TextAttribute::Link);
        // The braces confine the attributes to this segment, so nothing has to be switched off
        // afterwards.
        m_out.append('{');
        writeCharacterAttributes(attributes);
        endWord();
        writeText(segment.from, segment.to);
        m_out.append('}');
    }

    // The characters that can be copied as they are, the same set appendEscapedValue leaves
    // unescaped.
    static bool isPlainAscii(char16_t unit)
    {
        return unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'{' && unit != u'}';
    }

    // Must be called with rising positions, as writeBody does, because m_nextAttachment moves
    // forward only. Stretches of plain ASCII are copied in one go; any other unit is handled
    // singly by the switch.
    void writeText(qsizetype from, qsizetype to)
    {
        const char16_t *units = reinterpret_cast<const char16_t *>(m_text.text().constData());
        const QList<PlacedAttachment> &attachments = m_text.attachments();
        for (qsizetype i = from; i < to;) {
            qsizetype plainEnd = i;
            while (plainEnd < to && isPlainAscii(units[plainEnd]))
                ++plainEnd;
            if (plainEnd > i) {
                const qsizetype start = m_out.size();
                // Grows the buffer once for the whole stretch and fills it in place, instead of
                // appending each character.
                m_out.resize(start + (plainEnd - i));
                char *out = m_out.data() + start;
                for (qsizetype k = i; k < plainEnd; ++k)
                    *out++ = char(units[k]);
                i = plainEnd;
                continue;
            }
            const char16_t unit = units[i];
            switch (unit) {
            case u'\\':
            case u'{':
            case u'}':
                m_out.append('\\');
                m_out.append(char(unit));
                break;
            case u'\n':
                // The line break after \par ends the word and is not text itself.
                m_out.append("\\par\n");
                break;
            case u'\t':
                m_out.append("\\tab ");
                break;
            case 0x2028:
                m_out.append("\\line ");
                break;
            case 0x00A0:
                // A control symbol, not a word, so it needs no blank; one would show up as text.
                m_out.append("\\~");
                break;
            case 0xFFFC:
                // Passes over attachments whose position lies before i. This relies on the list
                // being sorted by position.
                while (m_nextAttachment < attachments.size() &&
                       attachments[m_nextAttachment].position < i)
                    ++m_nextAttachment;
                if (m_nextAttachment < attachments.size() &&
                    attachments[m_nextAttachment].position == i) {
                    // The entries run parallel to the attachments; value() gives an empty string
                    // when the list is shorter, and then no file field is written.
                    writeAttachment(attachments[m_nextAttachment].attachment,
                                    m_entries.value(m_nextAttachment));
                }
                Q_FALLTHROUGH();
            default:
                appendUnicodeWord(m_out, unit);
            }
            ++i;
        }
    }

    // Kind is always written; name, file and bounds are left out when absent. The parameter hides
    // the destination word of the same name, hence the RtfSyntax:: below.
    void writeAttachment(const TextAttachment &attachment, const QString &entry)
    {
        m_out.append("{\\*\\" + QByteArray(RtfSyntax::attachment.data()));
        writeField(attachmentKind, QString(AttachmentKinds::name(attachment.kind)));
        if (!attachment.fileName.isEmpty())
            writeField(attachmentName, attachment.fileName);
        if (!entry.isEmpty())
            writeField(attachmentFile, entry);
        // Four numbers separated by blanks, a form parseReals can read.
        if (const auto &bounds = attachment.bounds) {
            m_out.append("{\\*\\" + QByteArray(attachmentBounds.data()) + ' ' +
                         formatReal(bounds->x()) + ' ' + formatReal(bounds->y()) + ' ' +
                         formatReal(bounds->width()) + ' ' + formatReal(bounds->height()) + '}');
        }
        m_out.append('}');
    }

    void writeField(QLatin1StringView word, const QString &value)
    {
        m_out.append("{\\*\\" + QByteArray(word.data()) + ' ');
        appendEscapedValue(m_out, value);
        m_out.append('}');
    }

    // The exact form of a value under the attribute's own word. The \* lets programs that don't
    // know the word skip the group, so they keep the standard word's approximation.
    void writeGroup(TextAttribute key, const AttributeValue &value)
    {
        m_out.append("{\\*\\" + QByteArray(TextAttributeRegistry::spec(key).rtfWord.data()) + ' ');
        m_out.append(formatValue(value, [this](const Rgb &colour) { return colourIndex(colour); }));
        m_out.append('}');
    }

    // A control word written last needs its delimiter before text follows.
    void endWord()
    {
        // After \b, the text "old" would read as the word \bold, so a blank goes between. After
        // "{" or "}" no word is open, and a blank there would become part of the text.
        const char last = m_out.isEmpty() ? '{' : m_out.back();
        if ((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') ||
            (last >= '0' && last <= '9'))
            m_out.append(' ');
    }

    // Adds no delimiter: another backslash, a brace or a line break ends the word, and before text
    // endWord does.
    void word(const char *name, qint64 parameter)
    {
        m_out.append('\\');
        m_out.append(name);
        appendNumber(m_out, parameter);
    }

    void word(QLatin1StringView name)
    {
        m_out.append('\\');
        m_out.append(name.data(), name.size());
    }

    // A standard word in whole units, and the exact value alongside when the units lose it.
    void lengthWord(const char *name, TextAttribute key, double value, int perPoint)
    {
        const Units units = toUnits(value, perPoint);
        // A 12.3 point font gives \fs25 and then a group with 12.3, while 12.5 gives \fs25 alone.
        word(name, units.count);
        if (!units.exact)
            writeGroup(key, value);
    }

    void writeCharacterAttributes(const TextAttributes &attributes)
    {
        for (const TextAttributes::Entry &entry : attributes.entries()) {
            const AttributeValue &value = entry.value;
            switch (entry.key) {
            case TextAttribute::FontFamily:
                word("f", m_fontIndex.value(std::get<QString>(value)));
                break;
            case TextAttribute::FontSize:
                lengthWord("fs", entry.key, std::get<double>(value), halfPointsPerPoint);
                break;
            case TextAttribute::FontWeight: {
                const qint64 weight = std::get<qint64>(value);
                // Bold begins at 600, but the words stand for just 400 and 700: 500 becomes \b0
                // and 600 becomes \b, each with its number in a group.
                word(QLatin1StringView(weight >= 600 ? "b" : "b0"));
                if (weight != 400 && weight != 700)
                    writeGroup(entry.key, value);
                break;
            }
            case TextAttribute::Italic:
                word(QLatin1StringView(std::get<bool>(value) ? "i" : "i0"));
                break;
            case TextAttribute::ForegroundColor:
                word("cf", colourIndex(std::get<Rgb>(value)));
                break;
            case TextAttribute::BackgroundColor:
                // Both words are written for one background, as programs differ in which they
                // honour; our reader maps both to the same attribute.
                word("cb", colourIndex(std::get<Rgb>(value)));
                word("chcbpat", colourIndex(std::get<Rgb>(value)));
                break;
            case TextAttribute::UnderlineStyle: {
                const qint64 style = std::get<qint64>(value);
                const QLatin1StringView name = underlineWord(style);
                word(name);
                // Reads the chosen word back and compares, so the group appears exactly when
                // underlineWord had to settle for a near match.
                if (underlineStyleOfWord(name) != style)
                    writeGroup(entry.key, value);
                break;
            }
            case TextAttribute::UnderlineColor:
                word("ulc", colourIndex(std::get<Rgb>(value)));
                break;
            case TextAttribute::StrikethroughStyle: {
                const qint64 style = std::get<qint64>(value);
                word(strikethroughWord(style));
                if (style != 0 && style != UnderlineStyleBits::Single &&
                    style != UnderlineStyleBits::Double)
                    writeGroup(entry.key, value);
                break;
            }
            case TextAttribute::StrikethroughColor:
                word("strikec", colourIndex(std::get<Rgb>(value)));
                break;
            // Attributes without a standard word are carried by our group alone.
            default:
                writeGroup(entry.key, value);
            }
        }
    }

    void writeParagraphAttributes(const TextAttributes &attributes)
    {
        // Fetched ahead of the loop because \fi needs it whatever the order of the entries.
        const auto head = attributes.get<double>(TextAttribute::HeadIndent);
        for (const TextAttributes::Entry &entry : attributes.entries()) {
            const AttributeValue &value = entry.value;
            switch (entry.key) {
            case TextAttribute::Alignment:
                writeAlignment(std::get<TextAlignment>(value));
                break;
            case TextAttribute::FirstLineHeadIndent: {
                // \fi is relative to \li.
                const Units first = toUnits(std::get<double>(value), twipsPerPoint);
                word("fi", first.count - (head ? toUnits(*head, twipsPerPoint).count : 0));
                if (!first.exact)
                    writeGroup(entry.key, value);
                break;
            }
            case TextAttribute::HeadIndent:
                lengthWord("li", entry.key, std::get<double>(value), twipsPerPoint);
                break;
            case TextAttribute::TailIndent:
                lengthWord("ri", entry.key, std::get<double>(value), twipsPerPoint);
                break;
            case TextAttribute::TabStops:
                writeTabStops(std::get<QList<TabStop>>(value));
                break;
            case TextAttribute::LineHeightMultiple:
                lengthWord("sl", entry.key, std::get<double>(value), lineMultipleUnit);
                // Makes \sl a multiple of single spacing, in units of 1/240, instead of a length:
                // 1.5 becomes \sl360.
                word(QLatin1StringView("slmult1"));
                break;
            case TextAttribute::ParagraphSpacing:
                lengthWord("sa", entry.key, std::get<double>(value), twipsPerPoint);
                break;
            case TextAttribute::ParagraphSpacingBefore:
                lengthWord("sb", entry.key, std::get<double>(value), twipsPerPoint);
                break;
            default:
                writeGroup(entry.key, value);
            }
        }
        // Ends the last word; a raw line break is not text in RTF.
        m_out.append('\n');
    }

    void writeAlignment(TextAlignment alignment)
    {
        switch (alignment) {
        case TextAlignment::Natural:
            word(QLatin1StringView("ql"));
            // RTF has no word for natural alignment, so other programs see left and our group
            // keeps the difference.
            writeGroup(TextAttribute::Alignment, alignment);
            break;
        case TextAlignment::Left:
            word(QLatin1StringView("ql"));
            break;
        case TextAlignment::Right:
            word(QLatin1StringView("qr"));
            break;
        case TextAlignment::Center:
            word(QLatin1StringView("qc"));
            break;
        case TextAlignment::Justified:
            word(QLatin1StringView("qj"));
            break;
        }
    }

    void writeTabStops(const QList<TabStop> &tabs)
    {
        // An empty list writes no \tx at all, so it starts as inexact and goes out as an empty
        // group, which keeps it apart from having no tab stops attribute.
        bool exact = !tabs.isEmpty();
        for (const TabStop &tab : tabs) {
            switch (tab.kind) {
            case TabStop::Kind::Left:
                break;
            case TabStop::Kind::Right:
                word(QLatin1StringView("tqr"));
                break;
            case TabStop::Kind::Center:
                word(QLatin1StringView("tqc"));
                break;
            case TabStop::Kind::Decimal:
                word(QLatin1StringView("tqdec"));
                break;
            }
            const Units units = toUnits(tab.location, twipsPerPoint);
            word("tx", units.count);
            // One inexact location puts the whole list in the group: 36.03 points give 720.6,
            // rounded to 721, which is 36.05.
            exact = exact && units.exact;
        }
        if (!exact)
            writeGroup(TextAttribute::TabStops, tabs);
    }

    const AttributedText &m_text;
    const QStringList &m_entries;
    QByteArray m_out;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<Rgb> m_colours;
    std::unordered_map<Rgb, int, RgbHash> m_colourIndex;
    // Index of the first attachment not yet passed; shared by all writeText calls, so each search
    // goes on where the last one stopped.
    qsizetype m_nextAttachment = 0;
    QStringView m_comment;
};

} // namespace

namespace RtfWriter {

QByteArray write(const AttributedText &text, const QStringList &attachmentEntries,
                 QStringView documentComment)
{
    return Writer(text, attachmentEntries, documentComment).write();
}

} // namespace RtfWriter
