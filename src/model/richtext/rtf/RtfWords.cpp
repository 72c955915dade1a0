/*
 * Maps control words to what the reader should do with them. One hash table is built on the first
 * lookUp and stays unchanged afterwards; it joins the standard words, our own destinations, the
 * words of stored attributes and the destinations to skip. Each entry carries an action and, where
 * the action needs it, a fixed value, an attribute key or a field name, so that one action can
 * serve several words. Names are stored without their numeric parameter.
 */
#include "model/richtext/rtf/RtfWords.h"

#include "model/richtext/rtf/RtfSyntax.h"

#include <QtCore/QHash>
#include <array>

namespace RtfWords {

namespace {

using namespace RtfSyntax;

// Destinations whose content is never text of the document.
constexpr std::array<const char *, 40> skippedDestinations{
    "stylesheet", "info",         "pict",
    "object",     "header",       "headerl",
    "headerr",    "headerf",      "footer",
    "footerl",    "footerr",      "footerf",
    "footnote",   "listtable",    "listoverridetable",
    "revtbl",     "rsidtbl",      "xmlnstbl",
    "filetbl",    "themedata",    "colorschememapping",
    "datastore",  "latentstyles", "pgdsctbl",
    "generator",  "bkmkstart",    "bkmkend",
    "annotation", "atnid",        "atnauthor",
    "comment",    "doccomm",      "title",
    "author",     "operator",     "keywords",
    "shp",        "shpinst",      "nonshppict",
    "txe"};

// A word that stands for one UTF-16 unit; a character beyond U+FFFF would not fit.
struct SpecialCharacter
{
    const char *word;
    char16_t unit;
};

// "cell" gives a tab, and "row" ends a paragraph in the table below, so a table reads as lines of
// tab-separated cells. "line" gives U+2028, the unit the writer turns into \line.
constexpr std::array<SpecialCharacter, 18> specialCharacters{{
    {"tab", u'\t'},
    {"line", 0x2028},
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"emspace", 0x2003},
    {"enspace", 0x2002},
    {"qmspace", 0x2005},
    {"bullet", 0x2022},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"zwj", 0x200D},
    {"zwnj", 0x200C},
    {"ltrmark", 0x200E},
    {"rtlmark", 0x200F},
    {"cell", u'\t'},
    {"chftn", 0xFFFD},
}};

const QHash<QByteArrayView, WordInfo> &wordTable()
{
    // A function-local static: built once, even when several threads make the first call. The keys
    // are views and copy nothing, so each name must live as long as the program, as string
    // literals do.
    static const QHash<QByteArrayView, WordInfo> table = [] {
        QHash<QByteArrayView, WordInfo> words;
        // The length is found from the terminating zero, so each name must have one. insert
        // replaces an earlier entry of the same word, so where two groups below share a word, the
        // later one wins.
        const auto add = [&words](const char *name, WordInfo info) {
            words.insert(QByteArrayView(name), info);
        };
        const auto kind = [](Word word, qint64 value = 0) {
            return WordInfo{word, value};
        };
        const auto keyed = [](Word word, TextAttribute key) {
            return WordInfo{word, 0, key};
        };
        add("u", kind(Word::Unicode));
        add("bin", kind(Word::Binary));
        add("uc", kind(Word::UnicodeSkip));
        add("plain", kind(Word::Plain));
        add("f", kind(Word::Font));
        add("deff", kind(Word::DefaultFont));
        add("fcharset", kind(Word::FontCharset));
        add("cpg", kind(Word::FontCodepage));
        add("fs", kind(Word::FontSize));
        add("b", kind(Word::Bold));
        add("i", kind(Word::Italic));
        // One action covers these words; the key says which colour attribute is set. Three
        // different words lead to BackgroundColor.
        add("cf", keyed(Word::ColourWord, TextAttribute::ForegroundColor));
        add("cb", keyed(Word::ColourWord, TextAttribute::BackgroundColor));
        add("chcbpat", keyed(Word::ColourWord, TextAttribute::BackgroundColor));
        add("highlight", keyed(Word::ColourWord, TextAttribute::BackgroundColor));
        add("ulc", keyed(Word::ColourWord, TextAttribute::UnderlineColor));
        add("strikec", keyed(Word::ColourWord, TextAttribute::StrikethroughColor));
        // Each name must also be in the underline table of RtfSyntax, as the result is
        // dereferenced without a test. A word added in one place needs adding in the other.
        for (const char *name :
             {"ulnone", "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulw", "ulwave", "ulldash", "ulhwave"})
            add(name, kind(Word::Underline, *underlineStyleOfWord(QLatin1StringView(name))));
        // The value is the style when the line is on. "strike0" and "striked1" are found under
        // these names, with the 0 or 1 as parameter.
        add("strike", kind(Word::Strikethrough, UnderlineStyleBits::Single));
        add("striked", kind(Word::Strikethrough, UnderlineStyleBits::Double));
        add("red", kind(Word::Red));
        add("green", kind(Word::Green));
        add("blue", kind(Word::Blue));
        for (const SpecialCharacter &special : specialCharacters)
            add(special.word, kind(Word::Special, special.unit));
        for (const char *name : {"par", "sect", "page", "row"})
            add(name, kind(Word::ParagraphEnd));
        add("pard", kind(Word::ParagraphReset));
        // Natural alignment has no word here; the writer puts \ql and adds our own alignment
        // group.
        add("ql", kind(Word::AlignmentWord, qint64(TextAlignment::Left)));
        add("qr", kind(Word::AlignmentWord, qint64(TextAlignment::Right)));
        add("qc", kind(Word::AlignmentWord, qint64(TextAlignment::Center)));
        add("qj", kind(Word::AlignmentWord, qint64(TextAlignment::Justified)));
        add("li", kind(Word::LeftIndent));
        add("fi", kind(Word::FirstIndent));
        // These lengths differ just in the attribute they set, so they share an action. \li and
        // \fi have their own, since \fi is relative to \li.
        add("ri", keyed(Word::Spacing, TextAttribute::TailIndent));
        add("sa", keyed(Word::Spacing, TextAttribute::ParagraphSpacing));
        add("sb", keyed(Word::Spacing, TextAttribute::ParagraphSpacingBefore));
        add("sl", kind(Word::LineSpacingWord));
        add("slmult", kind(Word::LineSpacingMultiple));
        // A kind word comes before the \tx it applies to. Left has none: it is a plain \tx.
        add("tqr", kind(Word::TabKind, qint64(TabStop::Kind::Right)));
        add("tqc", kind(Word::TabKind, qint64(TabStop::Kind::Center)));
        add("tqdec", kind(Word::TabKind, qint64(TabStop::Kind::Decimal)));
        add("tx", kind(Word::Tab));
        add("tb", kind(Word::Tab));
        add("ansicpg", kind(Word::Codepage));
        // These three name their code page by themselves, so it is stored here; \ansicpg has it as
        // its parameter.
        add("mac", kind(Word::Codepage, 10000));
        add("pc", kind(Word::Codepage, 437));
        add("pca", kind(Word::Codepage, 850));
        add("fonttbl", kind(Word::Destination, qint64(Destination::FontTable)));
        add("colortbl", kind(Word::Destination, qint64(Destination::ColourTable)));
        // The instruction of a field is kept apart from its result: "field" and "fldrslt" count as
        // body, so the visible text of a link is read like any other.
        add("fldinst", kind(Word::Destination, qint64(Destination::FieldInstruction)));
        add("fldrslt", kind(Word::Destination, qint64(Destination::Body)));
        add("field", kind(Word::Destination, qint64(Destination::Body)));
        add(formatMarker.data(), kind(Word::Destination, qint64(Destination::FormatMarker)));
        add(exactColourTable.data(), kind(Word::Destination, qint64(Destination::ExactColours)));
        add(attachment.data(), kind(Word::Destination, qint64(Destination::Attachment)));
        // The four fields share one action and are told apart by the field name. The key is just a
        // filler to reach that member.
        for (QLatin1StringView field :
             {attachmentKind, attachmentName, attachmentFile, attachmentBounds})
            add(field.data(), WordInfo{Word::AttachmentField, 0, TextAttribute::FontFamily, field});
        // Attributes that are never stored are never read either.
        for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
            if (spec.has(Stored))
                add(spec.rtfWord.data(), keyed(Word::OwnValue, spec.key));
        }
        for (const char *name : skippedDestinations)
            add(name, kind(Word::SkippedDestination));
        return words;
    }();
    return table;
}

} // namespace

WordInfo lookUp(QLatin1StringView name)
{
    // A missing word gives a default WordInfo, whose kind is Word::Unknown, so no separate test is
    // needed. The match is case-sensitive, and name needs no terminating zero because its size is
    // passed.
    return wordTable().value(QByteArrayView(name.data(), name.size()));
}

} // namespace RtfWords
