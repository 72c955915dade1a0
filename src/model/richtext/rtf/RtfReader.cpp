/*
 * Turns RTF bytes into attributed text in one forward pass. An opening brace copies the current
 * group state and a closing brace pops it, so formatting falls back by itself while text collected
 * for a special destination is handed to the parent group. Body text moves through two buffers:
 * raw bytes wait until they can be decoded in the font's code page, then characters wait until
 * attributes may change, then both land in the output. The flushes must therefore run in that
 * order, before the state they depend on changes. Paragraph attributes are laid over the finished
 * text when its paragraph ends.
 */
#include "model/richtext/rtf/RtfReader.h"

#include "model/richtext/rtf/RtfCharsets.h"
#include "model/richtext/rtf/RtfSyntax.h"
#include "model/richtext/rtf/RtfTextDecoder.h"
#include "model/richtext/rtf/RtfWords.h"

#include <QtCore/QHash>
#include <algorithm>
#include <array>
#include <memory>

namespace {

using namespace RtfSyntax;
using namespace RtfWords;

// The reading state of one brace level. openGroup copies it from the parent, so formatting is
// inherited and changes made inside vanish when the group closes.
struct Group
{
    // Inherited too: a plain group nested in a special one keeps gathering for the same
    // destination.
    Destination destination = Destination::Body;
    TextAttributes characters;
    TextAttributes paragraph;
    // Paragraph values that combine several words; settled when the paragraph ends.
    std::optional<qint64> leftIndent;
    // Relative to leftIndent, so flushParagraph adds the two to get the position of the first
    // line.
    std::optional<qint64> firstIndent;
    std::optional<qint64> lineSpacing;
    // While this is false, lineSpacing is read but not applied.
    bool lineSpacingIsMultiple = false;
    // Holds for the next tab stop only; handling that stop sets it back to Left.
    TabStop::Kind tabKind = TabStop::Kind::Left;
    // How many fallback characters to drop after a Unicode word.
    int unicodeSkip = 1;
    // The font of \fN, whose code page decodes the group's bytes; none: the default font.
    std::optional<int> font;
    // No word or text seen yet: a destination word here names what the group holds.
    bool atStart = true;
    bool ignorable = false; // "\*" seen at the start
    // Set together with Destination::Value; finishGroup dereferences it without a check.
    std::optional<TextAttribute> valueKey;
    QLatin1StringView fieldWord;
    // Text gathered for a destination other than the body, used by finishGroup when the group
    // closes.
    QString content;
    std::optional<TextAttachment> attachment; // waiting for its U+FFFC, or being read
    QString attachmentEntry;
};

struct Font
{
    QString family;
    std::optional<int> codepage; // none: the document's
};

// A length in units of a standard word, in points, within the clamp for outside values.
double points(qint64 units, int perPoint)
{
    // Dividing as double keeps fractions: 25 half-points at 2 per point give 12.5, and 720 units
    // at 20 per point give 36.
    return std::clamp(double(units) / perPoint, -maxMagnitude, maxMagnitude);
}

// Reads one document and is then spent, since read() moves the results out of the members.
class Reader
{
public:
    // Keeps a view of the data and a reference to the limits, so both must outlive the reader.
    Reader(QByteArrayView data, const RichTextLimits &limits) : m_data(data), m_limits(limits) {}

    std::expected<RtfDocument, RichTextError> read()
    {
        if (m_data.size() > m_limits.maxRtfBytes)
            return std::unexpected(RichTextError::TooLarge);
        // The signature must be the very first bytes; even leading white space makes the input
        // NotRtf.
        if (!m_data.startsWith(QByteArrayView("{\\rtf")))
            return std::unexpected(RichTextError::NotRtf);
        m_groups.reserve(16);
        // A group below the document's own one, so that top() has something to return before the
        // first brace. closeGroup does not pop it, and a stack of two means that the document's
        // group is the current one.
        m_groups.emplace_back();
        // Bytes after the brace that closes the document are not looked at.
        while (m_position < m_data.size() && !m_finished) {
            const char c = m_data[m_position];
            if (c == '{') {
                ++m_position;
                if (!openGroup())
                    return std::unexpected(RichTextError::TooDeep);
            } else if (c == '}') {
                ++m_position;
                closeGroup();
            } else if (c == '\\') {
                ++m_position;
                readControl();
            } else if (c == '\r' || c == '\n') {
                // A raw line break is layout, not text. Pending bytes are not flushed here, so a
                // double-byte character whose two halves stand on different lines still decodes as
                // one.
                ++m_position;
            } else {
                readPlainText();
            }
        }
        if (!m_finished) {
            // Cut short: keep what was read.
            flushBytes();
            // Groups left open do not pass through finishGroup, so a half-read value or link is
            // dropped while the body text stays.
            flushParagraph(top());
        }
        m_document.text = std::move(m_output);
        m_document.attachmentEntries = std::move(m_entries);
        return std::move(m_document);
    }

private:
    // Pushing or popping a group invalidates this reference, so it must not be held across
    // openGroup, closeGroup or skipGroup.
    Group &top() { return m_groups.back(); }

    bool openGroup()
    {
        // Both flushes come before the copy: what was read so far belongs to the parent's font and
        // attributes.
        flushBytes();
        flushBodyText();
        // A brace ends the fallback of a Unicode character, even when fewer characters than
        // announced have come.
        m_skipFallback = 0;
        // The size includes the bottom group, so exactly maxGroupDepth nested groups are allowed:
        // with a limit of 2 the third brace finds a size of 3 and fails.
        if (qsizetype(m_groups.size()) > m_limits.maxGroupDepth)
            return false;
        Group group = top();
        group.atStart = true;
        group.ignorable = false;
        // What the parent has collected stays with the parent. A copied content would be added to
        // it twice on closing, and a copied attachment could be put out twice.
        group.content.clear();
        group.attachment.reset();
        group.attachmentEntry.clear();
        m_groups.push_back(std::move(group));
        return true;
    }

    void closeGroup()
    {
        // The closing group must still be on top here, as its font decodes the bytes and its
        // attributes dress the text.
        flushBytes();
        flushBodyText();
        m_skipFallback = 0;
        if (m_groups.size() <= 1)
            return; // an unmatched "}": nothing to close
        if (m_groups.size() == 2) {
            // The document's own group ends the document.
            flushParagraph(top());
            // Stops the loop in read(), which then skips its own flush for input that was cut
            // short.
            m_finished = true;
            return;
        }
        // Moved out before the pop, which destroys the element; top() then is the parent.
        Group closed = std::move(m_groups.back());
        m_groups.pop_back();
        finishGroup(closed, top());
    }

    // Passes on what a closed group collected. It runs after the pop, so changes to the parent
    // affect the text that follows the group.
    void finishGroup(Group &closed, Group &parent)
    {
        switch (closed.destination) {
        case Destination::Value:
            // A plain group nested in a value only adds its piece: "ab{cd}" reaches the parent as
            // "abcd", and the value is parsed once, when the outermost group closes.
            if (parent.destination == Destination::Value && parent.valueKey == closed.valueKey)
                parent.content += closed.content;
            else
                applyValue(*closed.valueKey, closed.content, parent);
            break;
        case Destination::Attachment:
            // A plain group inside the attachment group holds nothing of it.
            if (parent.destination != Destination::Attachment) {
                // The parent now waits for an object character; emitBodyText places the attachment
                // there.
                parent.attachment = std::move(closed.attachment);
                parent.attachmentEntry = closed.attachmentEntry;
            }
            break;
        case Destination::AttachmentField:
            // A plain group nested in a field has the field's group as its parent, which holds no
            // attachment, so nothing is applied.
            if (parent.attachment)
                applyAttachmentField(closed.fieldWord, closed.content, parent);
            break;
        case Destination::FieldInstruction:
            // Instructions are often split over nested groups; the pieces are joined first and
            // parsed when the outermost one closes. The link is set on the enclosing field group,
            // from which the result group that follows copies it.
            if (parent.destination == Destination::FieldInstruction)
                parent.content += closed.content;
            else if (const auto link = linkOf(closed))
                parent.characters.set(TextAttribute::Link, *link);
            break;
        case Destination::ExactColours:
            // Changes the colour table in place. Colours are looked up when their word is read, so
            // words handled before this point keep the plain table colours.
            applyExactColours(closed.content);
            break;
        case Destination::FormatMarker:
            // The presence of the marker is what counts; its text is not examined.
            m_document.marksRedactionExplicitly = true;
            break;
        case Destination::FontTable:
            // Catches an entry that had no ";" before the brace. After a ";" the font number is
            // already reset, so this second commit stores nothing.
            commitFont();
            break;
        case Destination::Body:
        case Destination::ColourTable:
            break;
        }
    }

    void applyValue(TextAttribute key, const QString &text, Group &target)
    {
        const AttributeSpec &spec = TextAttributeRegistry::spec(key);
        // Values name colours by table index, hence the lookup passed in.
        auto value = parseValue(spec.type, text, [this](int index) { return colourAt(index); });
        // Text that doesn't parse leaves the target's attribute as it was.
        if (!value)
            return;
        TextAttributes &attributes =
            spec.scope == AttributeScope::Paragraph ? target.paragraph : target.characters;
        attributes.set(key, std::move(*value));
    }

    void applyAttachmentField(QLatin1StringView word, const QString &text, Group &target)
    {
        // The caller has checked that the target holds an attachment.
        TextAttachment &attachment = *target.attachment;
        if (word == attachmentKind) {
            attachment.kind = AttachmentKinds::fromName(text);
        } else if (word == attachmentName) {
            attachment.fileName = text;
        } else if (word == attachmentFile) {
            target.attachmentEntry = text;
        } else if (word == attachmentBounds) {
            const auto numbers = parseReals(text);
            // Anything but exactly four numbers leaves the bounds untouched.
            if (numbers && numbers->size() == 4) {
                const auto clamp = [](double v) {
                    return std::clamp(v, -maxMagnitude, maxMagnitude);
                };
                attachment.bounds = Rect(clamp((*numbers)[0]), clamp((*numbers)[1]),
                                         clamp((*numbers)[2]), clamp((*numbers)[3]));
            }
        }
    }

    // HYPERLINK "url" (or unquoted), skipping switches; our exact link wins when present.
    static std::optional<QString> linkOf(const Group &instruction)
    {
        // startDestination removes an inherited link when the instruction starts, so a link found
        // here was set inside the instruction itself.
        if (const auto exact = instruction.characters.get<QString>(TextAttribute::Link))
            return exact;
        QStringView rest = QStringView(instruction.content).trimmed();
        if (!rest.startsWith(u"HYPERLINK", Qt::CaseInsensitive))
            return std::nullopt;
        // 9 is the length of "HYPERLINK". With \l "a" "b" left over, the loop below cuts at the
        // space, then drops "a", and leaves "b" as the address.
        rest = rest.sliced(9).trimmed();
        while (rest.startsWith(QLatin1Char('\\'))) {
            // A switch such as \l, \o "tip" or \t "frame": skip it and its argument.
            const qsizetype space = rest.indexOf(QLatin1Char(' '));
            // A switch that ends the instruction leaves no room for an address.
            if (space < 0)
                return std::nullopt;
            rest = rest.sliced(space).trimmed();
            if (rest.startsWith(QLatin1Char('"'))) {
                const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
                // An argument without its closing quote swallows the rest, so no link comes out.
                rest = close < 0 ? QStringView() : rest.sliced(close + 1).trimmed();
            }
        }
        if (rest.startsWith(QLatin1Char('"'))) {
            const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
            // Without a closing quote the address runs to the end of the instruction.
            return (close < 0 ? rest.sliced(1) : rest.sliced(1, close - 1)).toString();
        }
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        QStringView url = space < 0 ? rest : rest.first(space);
        // Reached when switches were all there was, as in HYPERLINK \l "top".
        if (url.isEmpty())
            return std::nullopt;
        return url.toString();
    }

    // Gives nothing both for an index outside the table and for an entry that is the automatic
    // colour; callers treat the two alike.
    std::optional<Rgb> colourAt(int index) const
    {
        if (index < 0 || index >= m_colours.size())
            return std::nullopt;
        return m_colours[index];
    }

    void applyExactColours(const QString &text)
    {
        const QList<QStringView> entries = QStringView(text).split(QLatin1Char(';'));
        // Entry i refines colour i. Surplus entries are ignored, and colours without an entry keep
        // their table value.
        for (qsizetype i = 0; i < entries.size() && i < m_colours.size(); ++i) {
            const auto channels = parseReals(entries[i]);
            // An automatic colour stays automatic, whatever the exact list says at its place.
            if (!channels || channels->size() != 4 || !m_colours[i])
                continue;
            const auto unit = [](double v) {
                return std::clamp(v, 0.0, 1.0);
            };
            m_colours[i] = Rgb{unit((*channels)[0]), unit((*channels)[1]), unit((*channels)[2]),
                               unit((*channels)[3])};
        }
    }

    // Text --------------------------------------------------------------------------------

    void readPlainText()
    {
        // Takes the run of bytes up to the next brace, backslash or line break in one piece, then
        // sends it to a table, to the decoder's buffer or directly on as ASCII.
        const qsizetype start = m_position;
        const char *data = m_data.data();
        qsizetype end = start;
        const qsizetype size = m_data.size();
        while (end < size && !endsPlainText(data[end]))
            ++end;
        m_position = end;
        QByteArrayView bytes = m_data.sliced(start, m_position - start);
        if (m_skipFallback > 0) {
            const qsizetype skipped = std::min<qsizetype>(m_skipFallback, bytes.size());
            m_skipFallback -= int(skipped);
            bytes = bytes.sliced(skipped);
        }
        const Destination destination = top().destination;
        if (destination == Destination::FontTable || destination == Destination::ColourTable) {
            // A raw ";" ends an entry of these tables.
            for (char c : bytes) {
                if (c == ';') {
                    // The name must be decoded and complete before the entry is stored.
                    flushBytes();
                    endTableEntry();
                } else {
                    m_pendingBytes.append(c);
                }
            }
            return;
        }
        // Once bytes are pending, ASCII has to join them, both to keep the order and because it
        // may be the second half of a character: in Shift-JIS the bytes 0x83 0x41 are one
        // character, although 0x41 alone is "A".
        if (!m_pendingBytes.isEmpty() || std::any_of(bytes.begin(), bytes.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            })) {
            m_pendingBytes.append(bytes);
            return;
        }
        // Shortcut for the common case. With an attachment waiting, the text must go through
        // emitBodyText instead, which looks for the object character.
        if (destination == Destination::Body && !top().attachment) {
            m_bodyText.append(QLatin1StringView(bytes.data(), bytes.size()));
            // Blanks after the brace leave it to the first word to say what the group holds.
            if (!isBlank(bytes))
                top().atStart = false;
            return;
        }
        m_latin1.truncate(0);
        m_latin1.append(QLatin1StringView(bytes.data(), bytes.size()));
        emitText(m_latin1);
    }

    static bool isBlank(QByteArrayView bytes)
    {
        // An empty run counts as blank too.
        return std::all_of(bytes.begin(), bytes.end(),
                           [](char c) { return c == ' ' || c == '\t'; });
    }

    static bool endsPlainText(char c)
    {
        // Built at compile time, so the scan costs one lookup per byte.
        static constexpr auto stops = [] {
            std::array<bool, 256> table{};
            for (unsigned char stop : {'\\', '{', '}', '\r', '\n'})
                table[stop] = true;
            return table;
        }();
        // char may be signed; without the cast, bytes from 0x80 up would give a negative index.
        return stops[static_cast<unsigned char>(c)];
    }

    void endTableEntry()
    {
        if (top().destination == Destination::FontTable) {
            commitFont();
            return;
        }
        if (m_colours.size() >= m_limits.maxColourTableEntries) {
            // Past the cap: indices there read as the automatic colour.
        } else if (m_red || m_green || m_blue) {
            // One channel is enough to make a colour, and the missing ones count as 0: \red255;
            // gives 255, 0, 0. An entry with none still takes a place in the list below, because
            // body words refer to colours by position.
            m_colours.append(
                Rgb::fromBytes(m_red.value_or(0), m_green.value_or(0), m_blue.value_or(0)));
        } else {
            m_colours.append(std::nullopt); // the automatic colour
        }
        m_red.reset();
        m_green.reset();
        m_blue.reset();
    }

    void commitFont()
    {
        // An entry without a number is not stored. When the table is full, new numbers are
        // ignored, but a known one can still be replaced.
        if (m_fontNumber &&
            (m_fonts.size() < m_limits.maxFontTableEntries || m_fonts.contains(*m_fontNumber)))
            m_fonts.insert(*m_fontNumber, Font{m_fontName, fontEntryCodepage()});
        startFontEntry();
    }

    void startFontEntry()
    {
        m_fontNumber.reset();
        m_fontName.clear();
        m_fontCharsetCodepage.reset();
        m_fontCpg.reset();
    }

    // A font's own \cpg wins over the code page of its \fcharset.
    std::optional<int> fontEntryCodepage() const
    {
        return m_fontCpg ? m_fontCpg : m_fontCharsetCodepage;
    }

    // The code page of the current text: its font's, else the document's. A font's name is
    // in the font's own code page.
    int activeCodepage() const
    {
        const Group &group = m_groups.back();
        if (group.destination == Destination::FontTable)
            return fontEntryCodepage().value_or(m_codepage);
        // Looked up by number at decoding time, so the default font may be named before the font
        // table is read. A font that is unknown or has no code page falls through to the
        // document's.
        const std::optional<int> number = group.font ? group.font : m_defaultFont;
        if (number) {
            if (const auto font = m_fonts.find(*number); font != m_fonts.end() && font->codepage)
                return *font->codepage;
        }
        return m_codepage;
    }

    // Decodes the gathered bytes as one piece, so that double-byte characters written as separate
    // escapes stay whole. Must run before the font, the code page or the destination changes,
    // since all three decide what becomes of the bytes.
    void flushBytes()
    {
        if (m_pendingBytes.isEmpty())
            return;
        const QString text = m_decoder.decode(m_pendingBytes, activeCodepage());
        m_pendingBytes.clear();
        emitText(text);
    }

    void emitUnit(char16_t unit)
    {
        // Earlier bytes go first, or this character would overtake them.
        flushBytes();
        const QChar c(unit);
        emitText(QStringView(&c, 1));
    }

    // Sends decoded text to wherever the current group collects it. Any text, even for a
    // destination that drops it, ends the group's start, so a later word can no longer name a
    // destination.
    void emitText(QStringView text)
    {
        if (text.isEmpty())
            return;
        Group &group = top();
        group.atStart = false;
        switch (group.destination) {
        case Destination::Body:
            emitBodyText(text, group);
            break;
        case Destination::FontTable:
            m_fontName += text;
            break;
        case Destination::ColourTable:
        case Destination::Attachment:
            break;
        default:
            // A piece that would pass the limit is dropped whole, not cut.
            if (group.content.size() + text.size() > m_limits.maxRtfBytes)
                return;
            group.content += text;
        }
    }

    // Body text gathers until the group's attributes may change, then goes out as one piece.
    void emitBodyText(QStringView text, Group &group)
    {
        if (group.attachment) {
            // The first object character takes the attachment. Text before it is flushed first to
            // keep the order, and text after it goes on as usual.
            const qsizetype at = text.indexOf(AttributedText::attachmentCharacter);
            if (at >= 0) {
                m_bodyText += text.first(at);
                flushBodyText();
                m_output.appendAttachment(*group.attachment, characterAttributes());
                // Added in step with appendAttachment, so entries follow the order of the
                // attachments in the text.
                m_entries.append(group.attachmentEntry);
                group.attachment.reset();
                group.attachmentEntry.clear();
                text = text.sliced(at + 1);
            }
        }
        m_bodyText += text;
    }

    // Writes the gathered text with the attributes in force now, so it has to run before they
    // change.
    void flushBodyText()
    {
        if (m_bodyText.isEmpty())
            return;
        m_output.append(m_bodyText, characterAttributes());
        m_bodyText.truncate(0);
    }

    // characterAttributes takes the last run once the cap is reached, which relies on a limit of
    // at least 1.
    bool atRunCap() const { return m_output.runs().size() >= m_limits.maxAttributeRuns; }

    // Past the run cap new text continues the last run, so it adds no run.
    TextAttributes characterAttributes()
    {
        return atRunCap() ? m_output.runs().last().attributes : top().characters;
    }

    void endParagraph()
    {
        // The line feed is put out before the paragraph is settled, so it carries the attributes
        // of the paragraph it ends.
        emitUnit(u'\n');
        flushParagraph(top());
    }

    void flushParagraph(const Group &group)
    {
        // The length below counts only what is in the output, so gathered text has to be there
        // first.
        flushBodyText();
        const qsizetype length = m_output.length() - m_paragraphStart;
        if (length == 0)
            return;
        TextAttributes paragraph = group.paragraph;
        // A head indent set directly wins over the one from the indent words; the first-line
        // indent and line height below follow the same rule.
        if (group.leftIndent && !paragraph.contains(TextAttribute::HeadIndent))
            paragraph.set(TextAttribute::HeadIndent, points(*group.leftIndent, twipsPerPoint));
        if (group.firstIndent && !paragraph.contains(TextAttribute::FirstLineHeadIndent)) {
            // With a left indent of 720 twips and a first indent of -360, the first line starts at
            // 360 twips, or 18 points.
            paragraph.set(TextAttribute::FirstLineHeadIndent,
                          points(group.leftIndent.value_or(0) + *group.firstIndent, twipsPerPoint));
        }
        if (group.lineSpacing && group.lineSpacingIsMultiple &&
            !paragraph.contains(TextAttribute::LineHeightMultiple)) {
            // Here points() serves as a clamped division; the result is a factor, not a length.
            paragraph.set(TextAttribute::LineHeightMultiple,
                          points(*group.lineSpacing, lineMultipleUnit));
        }
        // At the cap these attributes are left out, since laying them over part of a run could
        // split it.
        if (!paragraph.isEmpty() && !atRunCap()) {
            m_output.editAttributes(m_paragraphStart, length, [&](TextAttributes &attributes) {
                attributes.merge(paragraph);
            });
        }
        // Moves on even when no attributes were applied, or the next paragraph would include this
        // one.
        m_paragraphStart = m_output.length();
    }

    // Control words and symbols ----------------------------------------------------------

    void readControl()
    {
        // A backslash as the last byte is dropped.
        if (m_position >= m_data.size())
            return;
        const char c = m_data[m_position];
        if (!isLetter(c)) {
            ++m_position;
            readSymbol(c);
            return;
        }
        const qsizetype start = m_position;
        while (m_position < m_data.size() && isLetter(m_data[m_position]))
            ++m_position;
        // A longer word is cut to 32 letters for the lookup, but all its letters have been
        // consumed.
        const QLatin1StringView word(m_data.data() + start,
                                     std::min<qsizetype>(m_position - start, 32));
        bool negative = false;
        // A "-" belongs to the word only when a digit follows; otherwise it stays as text.
        if (m_position < m_data.size() && m_data[m_position] == '-' &&
            m_position + 1 < m_data.size() && isDigit(m_data[m_position + 1])) {
            negative = true;
            ++m_position;
        }
        qint64 parameter = 0;
        bool hasParameter = false;
        while (m_position < m_data.size() && isDigit(m_data[m_position])) {
            // Further digits are consumed but not added, so the value stays below 10^12 and cannot
            // overflow.
            if (parameter < 100'000'000'000)
                parameter = parameter * 10 + (m_data[m_position] - '0');
            hasParameter = true;
            ++m_position;
        }
        // One space ends the word and is part of it; a second one is text.
        if (m_position < m_data.size() && m_data[m_position] == ' ')
            ++m_position;
        // Brought into int range for the cast in the next line.
        parameter = std::clamp<qint64>(negative ? -parameter : parameter, INT_MIN, INT_MAX);
        handleWord(word, int(parameter), hasParameter);
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void readSymbol(char c)
    {
        if (c == '\'') {
            const auto hex = [](char h) -> int {
                if (h >= '0' && h <= '9')
                    return h - '0';
                if (h >= 'a' && h <= 'f')
                    return h - 'a' + 10;
                if (h >= 'A' && h <= 'F')
                    return h - 'A' + 10;
                return -1;
            };
            // Joins two hex digits into a byte: \'e4 gives 14 * 16 + 4 = 228. If either is no hex
            // digit, the position stays put and both characters are read as ordinary input.
            if (m_position + 1 < m_data.size()) {
                const int high = hex(m_data[m_position]);
                const int low = hex(m_data[m_position + 1]);
                if (high >= 0 && low >= 0) {
                    m_position += 2;
                    // A whole escape counts as one fallback character.
                    if (m_skipFallback > 0) {
                        --m_skipFallback;
                        return;
                    }
                    // Kept as a raw byte, because it may be half of a character.
                    m_pendingBytes.append(char(high * 16 + low));
                    top().atStart = false;
                }
            }
            return;
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emitUnit(char16_t(c));
            break;
        case '~':
            // A no-break space; the two cases below give a soft hyphen and a non-breaking hyphen.
            emitUnit(0x00A0);
            break;
        case '-':
            emitUnit(0x00AD);
            break;
        case '_':
            emitUnit(0x2011);
            break;
        case '*':
            // Leaves atStart alone, so the word that follows can still name the destination.
            top().ignorable = true;
            break;
        // An escaped line break ends a paragraph. After "\r" a following "\n" is skipped by the
        // main loop, so the pair counts once.
        case '\n':
        case '\r':
            flushBytes();
            if (top().destination == Destination::Body)
                endParagraph();
            break;
        default:
            break;
        }
    }

    void handleWord(QLatin1StringView name, int parameter, bool hasParameter)
    {
        // Any word may change the font or the code page, so waiting bytes are decoded under the
        // old ones.
        flushBytes();
        const WordInfo word = lookUp(name);
        Group &group = top();
        // Tested before the fallback skip, so a Unicode word is not swallowed as fallback of the
        // one before it and starts its own count.
        if (word.kind == Word::Unicode) {
            emitUnit(char16_t(parameter < 0 ? parameter + 0x10000 : parameter));
            m_skipFallback = group.unicodeSkip;
            return;
        }
        // Any other word counts as one fallback character and has no effect.
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        if (word.kind == Word::Binary) {
            // Raw bytes follow; never text.
            m_position = std::min<qsizetype>(m_position + std::max(parameter, 0), m_data.size());
            return;
        }
        if (group.atStart && startDestination(word)) {
            // Only blanks can have been gathered since the group opened: layout, not text.
            m_bodyText.truncate(0);
            return;
        }
        // A special character changes no attributes, so the gathered text can go on; other words
        // may change them.
        if (word.kind != Word::Special)
            flushBodyText();
        group.atStart = false;
        // For switches such as bold, a bare word or a nonzero parameter means on, and 0 means off.
        const bool on = !hasParameter || parameter != 0;
        TextAttributes &characters = group.characters;
        TextAttributes &paragraph = group.paragraph;
        const bool inBody = group.destination == Destination::Body;
        switch (word.kind) {
        case Word::UnicodeSkip:
            group.unicodeSkip = std::clamp(parameter, 0, 16);
            break;
        case Word::Plain:
            characters = characters.filtered(AttributeScope::Paragraph);
            // Later bytes decode in the default font's code page again.
            group.font.reset();
            break;
        case Word::Font:
            if (group.destination == Destination::FontTable) {
                if (!m_fontName.isEmpty())
                    commitFont(); // a table without ";" between its entries
                startFontEntry();
                m_fontNumber = parameter;
            } else {
                // The number is kept even when the table lacks it; the family then stays as it
                // was.
                group.font = parameter;
                if (const auto font = m_fonts.find(parameter); font != m_fonts.end())
                    characters.set(TextAttribute::FontFamily, font->family);
            }
            break;
        case Word::DefaultFont:
            m_defaultFont = parameter;
            break;
        case Word::FontCharset:
            if (group.destination == Destination::FontTable)
                m_fontCharsetCodepage = RtfCharsets::codepageOf(parameter);
            break;
        case Word::FontCodepage:
            // A code page of 0 is ignored, which leaves the charset's to decide.
            if (group.destination == Destination::FontTable && parameter > 0)
                m_fontCpg = parameter;
            break;
        case Word::FontSize:
            // Even a size of 0 reads as written, so that what is read writes back the same.
            characters.set(TextAttribute::FontSize, points(parameter, halfPointsPerPoint));
            break;
        case Word::Bold:
            characters.set(TextAttribute::FontWeight, qint64(on ? 700 : 400));
            break;
        case Word::Italic:
            characters.set(TextAttribute::Italic, on);
            break;
        case Word::ColourWord:
            setColour(characters, word.key, parameter);
            break;
        case Word::Underline:
            characters.set(TextAttribute::UnderlineStyle, on ? word.value : qint64(0));
            break;
        case Word::Strikethrough:
            characters.set(TextAttribute::StrikethroughStyle, on ? word.value : qint64(0));
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue:
            if (group.destination == Destination::ColourTable) {
                auto &channel = word.kind == Word::Red     ? m_red
                                : word.kind == Word::Green ? m_green
                                                           : m_blue;
                channel = std::clamp(parameter, 0, 255);
            }
            break;
        case Word::Special:
            emitUnit(char16_t(word.value));
            break;
        case Word::ParagraphEnd:
            // A paragraph mark outside the body adds nothing.
            if (inBody)
                endParagraph();
            break;
        case Word::ParagraphReset:
            // Clears the direct values and the raw ones together, or an old indent would come back
            // when the paragraph is settled. Character attributes stay.
            paragraph = {};
            group.leftIndent.reset();
            group.firstIndent.reset();
            group.lineSpacing.reset();
            group.lineSpacingIsMultiple = false;
            group.tabKind = TabStop::Kind::Left;
            break;
        case Word::AlignmentWord:
            paragraph.set(TextAttribute::Alignment, static_cast<TextAlignment>(word.value));
            break;
        case Word::LeftIndent:
            group.leftIndent = parameter;
            break;
        case Word::FirstIndent:
            group.firstIndent = parameter;
            break;
        case Word::Spacing:
            paragraph.set(word.key, points(parameter, twipsPerPoint));
            break;
        case Word::LineSpacingWord:
            group.lineSpacing = parameter;
            break;
        case Word::LineSpacingMultiple:
            group.lineSpacingIsMultiple = parameter == 1;
            break;
        case Word::TabKind:
            group.tabKind = static_cast<TabStop::Kind>(word.value);
            break;
        case Word::Tab: {
            // No paragraph needs more; the cap keeps hostile input from copying long lists.
            constexpr qsizetype maxTabStops = 64;
            // The list is copied, extended and set again, as the stored value is reached through a
            // const pointer.
            const AttributeValue *current = paragraph.value(TextAttribute::TabStops);
            QList<TabStop> tabs = current ? std::get<QList<TabStop>>(*current) : QList<TabStop>();
            if (tabs.size() < maxTabStops) {
                tabs.append(TabStop{points(parameter, twipsPerPoint), group.tabKind});
                paragraph.set(TextAttribute::TabStops, tabs);
            }
            // Reset even when the cap kept the stop out.
            group.tabKind = TabStop::Kind::Left;
            break;
        }
        case Word::Codepage:
            // A word that stands for a fixed code page carries it in its value; otherwise the
            // parameter names it.
            if (word.value > 0)
                m_codepage = int(word.value);
            else if (parameter > 0)
                m_codepage = parameter;
            break;
        default:
            break;
        }
    }

    // Words that start a destination when they open a group; true when handled.
    bool startDestination(const WordInfo &word)
    {
        // After skipGroup this reference points to a popped group, so the branches that call it
        // return at once, as does the caller.
        Group &group = top();
        const auto become = [&](Destination destination) {
            group.destination = destination;
            group.atStart = false;
            return true;
        };
        switch (word.kind) {
        case Word::Destination:
            if (word.value == qint64(Destination::Attachment))
                group.attachment = TextAttachment{};
            if (word.value == qint64(Destination::FieldInstruction))
                group.characters.remove(TextAttribute::Link); // only this field's own link counts
            return become(static_cast<Destination>(word.value));
        case Word::AttachmentField:
            // Such a field counts only directly inside an attachment group; elsewhere its group is
            // dropped.
            if (m_groups.size() < 2 ||
                m_groups[m_groups.size() - 2].destination != Destination::Attachment) {
                skipGroup();
                return true;
            }
            group.fieldWord = word.field;
            return become(Destination::AttachmentField);
        case Word::OwnValue:
            group.valueKey = word.key;
            return become(Destination::Value);
        case Word::SkippedDestination:
            skipGroup();
            return true;
        default:
            // After "\*", a first word that starts no known destination drops the whole group.
            // Without it, the word is left to handleWord as ordinary formatting.
            if (group.ignorable) {
                skipGroup();
                return true;
            }
            return false;
        }
    }

    // Skips to the end of the current group, which is then dropped.
    void skipGroup()
    {
        // Braces are counted without interpreting the content. Escapes still have to be parsed:
        // "\{" is no brace, and binary data may contain bytes that look like one.
        int depth = 1;
        while (m_position < m_data.size() && depth > 0) {
            const char c = m_data[m_position++];
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            } else if (c == '\\' && m_position < m_data.size()) {
                if (!isLetter(m_data[m_position])) {
                    ++m_position;
                    continue;
                }
                const qsizetype start = m_position;
                while (m_position < m_data.size() && isLetter(m_data[m_position]))
                    ++m_position;
                const bool isBin =
                    QByteArrayView(m_data.data() + start, m_position - start) == "bin";
                qint64 count = 0;
                while (m_position < m_data.size() && isDigit(m_data[m_position])) {
                    // The bound keeps the addition to the position below from overflowing.
                    if (count < 100'000'000'000)
                        count = count * 10 + (m_data[m_position] - '0');
                    ++m_position;
                }
                if (m_position < m_data.size() && m_data[m_position] == ' ')
                    ++m_position;
                if (isBin)
                    m_position = std::min<qsizetype>(m_position + count, m_data.size());
            }
        }
        // The closing brace is already consumed, so the group is popped here and not by
        // closeGroup; finishGroup does not run and the parent receives nothing.
        m_groups.pop_back();
    }

    void setColour(TextAttributes &attributes, TextAttribute key, int index)
    {
        if (const auto colour = colourAt(index))
            attributes.set(key, *colour);
        else
            attributes.remove(key); // the automatic colour
    }

    QByteArrayView m_data;
    const RichTextLimits &m_limits;
    // The next unread byte.
    qsizetype m_position = 0;
    bool m_finished = false;
    std::vector<Group> m_groups;
    // Fallback characters still to be dropped after the last Unicode word.
    int m_skipFallback = 0;
    RtfTextDecoder m_decoder;
    int m_codepage = 1252; // the document's: \ansicpg and the like
    // Undecoded text bytes, waiting for flushBytes.
    QByteArray m_pendingBytes;
    QString m_latin1; // reused for plain ASCII text

    QHash<int, Font> m_fonts;
    std::optional<int> m_defaultFont;
    // The font table entry being read.
    std::optional<int> m_fontNumber;
    QString m_fontName;
    std::optional<int> m_fontCharsetCodepage;
    std::optional<int> m_fontCpg;
    // An empty entry is the automatic colour; it keeps its index.
    QList<std::optional<Rgb>> m_colours;
    // The channels seen since the last ";" of the colour table.
    std::optional<int> m_red, m_green, m_blue;

    QString m_bodyText;
    qsizetype m_paragraphStart = 0; // where the paragraph being read starts in m_output
    AttributedText m_output;
    QStringList m_entries;
    RtfDocument m_document;
};

} // namespace

namespace RtfReader {

// Uses a new reader for each call, so nothing carries over from one document to the next.
std::expected<RtfDocument, RichTextError> read(QByteArrayView data, const RichTextLimits &limits)
{
    return Reader(data, limits).read();
}

} // namespace RtfReader
