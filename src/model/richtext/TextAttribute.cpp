/*
 * Holds the table that gives an attribute its names, value type, scope, flags and property slot,
 * and answers lookups on it. spec() goes straight to an entry by the enum's number, while byName()
 * and byRtfWord() scan the table. accepts() uses the entry's type to decide which values
 * TextAttributes::set() may take. The table is constant, so the references and spans given out
 * stay valid while the program runs.
 */
#include "model/richtext/TextAttribute.h"

#include <QtGui/QTextFormat>
#include <array>
#include <cmath>

namespace {

using enum TextAttribute;
constexpr auto Boolean = AttributeType::Boolean;
constexpr auto Integer = AttributeType::Integer;
constexpr auto Real = AttributeType::Real;
constexpr auto Text = AttributeType::Text;
constexpr auto Colour = AttributeType::Colour;
// This name and TabStopList differ from their types' names because "using enum" already brings in
// the attributes Alignment and TabStops.
constexpr auto AlignmentValue = AttributeType::Alignment;
constexpr auto TabStopList = AttributeType::TabStops;
constexpr auto Char = AttributeScope::Character;
constexpr auto Para = AttributeScope::Paragraph;
constexpr quint8 TypingLeaving = Stored | StrippedFromTyping | StrippedWhenLeaving;
// Comes to 0x0D, without StrippedFromTyping: withoutFlag(StrippedFromTyping) keeps these ids, and
// a caller that wants them gone has to filter by InlineObjectId too.
constexpr quint8 InlineId = Stored | StrippedWhenLeaving | InlineObjectId;

#define L1(text) QLatin1StringView(text)

// Standard attributes keep their exact values in RTF through words of our own only where
// the standard words cannot hold them (see RtfWriter).
const std::array<AttributeSpec, 36> specs{{
    {FontFamily, L1("fontFamily"), Text, Char, Stored, 0, L1("mirvofontfamily")},
    {FontSize, L1("fontSize"), Real, Char, Stored, 1, L1("mirvofontsize")},
    {FontWeight, L1("fontWeight"), Integer, Char, Stored, 2, L1("mirvofontweight")},
    {Italic, L1("italic"), Boolean, Char, Stored, 3, L1("mirvoitalic")},
    {ForegroundColor, L1("foregroundColor"), Colour, Char, Stored, 4, L1("mirvoforeground")},
    {BackgroundColor, L1("backgroundColor"), Colour, Char, Stored, 5, L1("mirvobackground")},
    {UnderlineStyle, L1("underlineStyle"), Integer, Char, Stored, 6, L1("mirvounderline")},
    {UnderlineColor, L1("underlineColor"), Colour, Char, Stored, 7, L1("mirvounderlinecolor")},
    {StrikethroughStyle, L1("strikethroughStyle"), Integer, Char, Stored, 8, L1("mirvostrike")},
    {StrikethroughColor, L1("strikethroughColor"), Colour, Char, Stored, 9, L1("mirvostrikecolor")},
    {Link, L1("link"), Text, Char, Stored, 10, L1("mirvolink")},
    {Alignment, L1("alignment"), AlignmentValue, Para, Stored, 11, L1("mirvoalignment")},
    {FirstLineHeadIndent, L1("firstLineHeadIndent"), Real, Para, Stored, 12,
     L1("mirvofirstlineheadindent")},
    {HeadIndent, L1("headIndent"), Real, Para, Stored, 13, L1("mirvoheadindent")},
    {TailIndent, L1("tailIndent"), Real, Para, Stored, 14, L1("mirvotailindent")},
    {TabStops, L1("tabStops"), TabStopList, Para, Stored, 15, L1("mirvotabstops")},
    {DefaultTabInterval, L1("defaultTabInterval"), Real, Para, Stored, 16, L1("mirvodefaulttab")},
    {LineSpacing, L1("lineSpacing"), Real, Para, Stored, 17, L1("mirvolinespacing")},
    {LineHeightMultiple, L1("lineHeightMultiple"), Real, Para, Stored, 18,
     L1("mirvolineheightmultiple")},
    {ParagraphSpacing, L1("paragraphSpacing"), Real, Para, Stored, 19, L1("mirvospaceafter")},
    {ParagraphSpacingBefore, L1("paragraphSpacingBefore"), Real, Para, Stored, 20,
     L1("mirvospacebefore")},
    {FontChoice, L1("mirvoFontChoice"), Text, Char, Stored, 21, L1("mirvofontchoice")},
    {FontScale, L1("mirvoFontScale"), Real, Char, Stored, 22, L1("mirvofontscale")},
    {HeadingLevel, L1("mirvoHeadingLevel"), Integer, Char, Stored, 23, L1("mirvoheadinglevel")},
    {Blackout, L1("mirvoBlackout"), Integer, Char, Stored | StrippedFromTyping, 24,
     L1("mirvoblackout")},
    // Typing keeps a keyword only while the editor extends that one keyword.
    {Keyword, L1("mirvoKeyword"), Text, Char, Stored | StrippedFromTyping, 25, L1("mirvokeyword")},
    {ReminderAnchor, L1("mirvoReminderAnchor"), Text, Char, TypingLeaving, 26,
     L1("mirvoreminderanchor")},
    {LiveCalc, L1("mirvoLiveCalc"), Text, Char, TypingLeaving, 27, L1("mirvolivecalc")},
    {Rainbow, L1("mirvoRainbow"), Integer, Char, Stored | StrippedFromTyping, 28,
     L1("mirvorainbow")},
    {FootnoteId, L1("mirvoFootnoteID"), Text, Char, InlineId, 29, L1("mirvofootnoteid")},
    {ChecklistId, L1("mirvoChecklistID"), Text, Char, InlineId, 30, L1("mirvochecklistid")},
    {CodeBlockId, L1("mirvoCodeBlockID"), Text, Char, InlineId, 31, L1("mirvocodeblockid")},
    {TallyId, L1("mirvoTallyID"), Text, Char, InlineId, 32, L1("mirvotallyid")},
    {RatingId, L1("mirvoRatingID"), Text, Char, InlineId, 33, L1("mirvoratingid")},
    {CleanLinksOriginalDisplay, L1("mirvo.cleanLinks.originalDisplay"), Text, Char, Stored, 34,
     L1("mirvocleanlinksoriginaldisplay")},
    // Previews only: never stored.
    {PreviewFontScale, L1("mirvoPreviewFontScale"), Real, Char, NoFlags, 35,
     L1("mirvopreviewfontscale")},
}};

#undef L1

// Checks that entry i describes enum value i and uses slot i, as Link does with 10. An entry out
// of place would make spec() return another attribute's type and flags.
constexpr bool specsFollowEnumOrder()
{
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (static_cast<std::size_t>(specs[i].key) != i || specs[i].userPropertySlot != int(i))
            return false;
    }
    return true;
}
// PreviewFontScale is the last value, 35, so the table needs 36 entries. An attribute added after
// it has to be named here in its place.
static_assert(specs.size() == std::size_t(TextAttribute::PreviewFontScale) + 1);

// Only a double, a colour and a tab list hold floating-point numbers, so the other types pass at
// once. An empty tab list passes too, as all_of() is true for no elements.
bool isFinite(const AttributeValue &value)
{
    if (const auto *real = std::get_if<double>(&value))
        return std::isfinite(*real);
    if (const auto *colour = std::get_if<Rgb>(&value)) {
        return std::isfinite(colour->red) && std::isfinite(colour->green) &&
               std::isfinite(colour->blue) && std::isfinite(colour->alpha);
    }
    if (const auto *tabs = std::get_if<QList<TabStop>>(&value)) {
        return std::all_of(tabs->begin(), tabs->end(),
                           [](const TabStop &tab) { return std::isfinite(tab.location); });
    }
    return true;
}

} // namespace

namespace TextAttributeRegistry {

const AttributeSpec &spec(TextAttribute key)
{
    // The order is checked only in builds with assertions on; elsewhere the index is used as it
    // is.
    Q_ASSERT(specsFollowEnumOrder());
    return specs[static_cast<std::size_t>(key)];
}

std::span<const AttributeSpec> all()
{
    return specs;
}

std::optional<TextAttribute> byName(QStringView name)
{
    // An exact, case-sensitive match on the program's name: "mirvoKeyword" is found here, while
    // "mirvokeyword" is found only by byRtfWord().
    for (const AttributeSpec &entry : specs) {
        if (name == entry.name)
            return entry.key;
    }
    return std::nullopt;
}

std::optional<TextAttribute> byRtfWord(QLatin1StringView word)
{
    for (const AttributeSpec &entry : specs) {
        if (word == entry.rtfWord)
            return entry.key;
    }
    return std::nullopt;
}

bool accepts(TextAttribute key, const AttributeValue &value)
{
    // The type test works because AttributeType lists its values in the order of the variant's
    // alternatives. Nothing is converted: FontSize takes 12.0 but refuses the integer 12. Ranges
    // are not checked, so a FontWeight of 5000 is accepted.
    return typeOf(value) == spec(key).type && isFinite(value);
}

int attachmentIdProperty()
{
    // Slots 0 to 63 belong to attributes, so slot 64 is the first one that cannot collide with an
    // attribute's value.
    return QTextFormat::UserProperty + userPropertySlotCount;
}

} // namespace TextAttributeRegistry
