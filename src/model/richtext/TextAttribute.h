#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <span>
#include <variant>

// Every attribute that note text can carry, standard and custom. The order is the order in
// which attributes are kept and written, so it never changes for an existing entry.
enum class TextAttribute : quint8 {
    // Character attributes.
    FontFamily,
    FontSize,   // points
    FontWeight, // 100...1000, 400 regular, 700 bold
    Italic,
    ForegroundColor,
    BackgroundColor,
    UnderlineStyle, // see UnderlineStyleBits
    UnderlineColor,
    StrikethroughStyle, // same bits as UnderlineStyle
    StrikethroughColor,
    Link,
    // Paragraph attributes: one value per paragraph, taken from its first character.
    Alignment,
    FirstLineHeadIndent, // points from the leading edge
    HeadIndent,          // points from the leading edge, for the lines after the first
    TailIndent,          // points from the trailing edge
    TabStops,
    DefaultTabInterval,
    LineSpacing, // extra points between lines
    LineHeightMultiple,
    ParagraphSpacing,       // points after the paragraph
    ParagraphSpacingBefore, // points before the paragraph
    // The program's own attributes.
    FontChoice,
    FontScale,
    HeadingLevel,
    Blackout,
    Keyword,
    ReminderAnchor,
    LiveCalc,
    Rainbow,
    FootnoteId,
    ChecklistId,
    CodeBlockId,
    TallyId,
    RatingId,
    CleanLinksOriginalDisplay,
    PreviewFontScale,
};

// Underline and strikethrough styles: a line style in the low byte, a dash pattern above it.
namespace UnderlineStyleBits {
inline constexpr qint64 None = 0;
inline constexpr qint64 Single = 0x01;
inline constexpr qint64 Thick = 0x02;
inline constexpr qint64 Double = 0x09;
inline constexpr qint64 PatternDot = 0x0100;
inline constexpr qint64 PatternDash = 0x0200;
inline constexpr qint64 PatternDashDot = 0x0300;
inline constexpr qint64 PatternDashDotDot = 0x0400;
inline constexpr qint64 PatternMask = 0x0700;
inline constexpr qint64 ByWord = 0x8000;
} // namespace UnderlineStyleBits

enum class TextAlignment : quint8 { Natural, Left, Right, Center, Justified };

struct TabStop
{
    enum class Kind : quint8 { Left, Right, Center, Decimal };
    double location = 0; // points
    Kind kind = Kind::Left;

    bool operator==(const TabStop &) const = default;
};

// The kinds of value an attribute holds; the index of each alternative of AttributeValue.
enum class AttributeType : quint8 { Boolean, Integer, Real, Text, Colour, Alignment, TabStops };
using AttributeValue =
    std::variant<bool, qint64, double, QString, Rgb, TextAlignment, QList<TabStop>>;

inline AttributeType typeOf(const AttributeValue &value)
{
    return static_cast<AttributeType>(value.index());
}

enum class AttributeScope : quint8 { Character, Paragraph };

// How an attribute behaves beyond its value.
enum AttributeFlag : quint8 {
    NoFlags = 0,
    Stored = 0x01,              // written into stored rich text
    StrippedFromTyping = 0x02,  // never carried into the typing attributes
    StrippedWhenLeaving = 0x04, // removed when text leaves the note (copy to a new note, export)
    InlineObjectId = 0x08, // names the inline object at its U+FFFC; never copied onto new objects
};

struct AttributeSpec
{
    TextAttribute key;
    QLatin1StringView name; // the attribute name the rest of the program uses
    AttributeType type;
    AttributeScope scope;
    quint8 flags;
    int userPropertySlot;      // QTextFormat::UserProperty + this slot holds the exact value
    QLatin1StringView rtfWord; // control word of the value in RTF; standard ones have their own

    bool has(AttributeFlag flag) const { return (flags & flag) != 0; }
};

namespace TextAttributeRegistry {

const AttributeSpec &spec(TextAttribute key);
std::span<const AttributeSpec> all();
std::optional<TextAttribute> byName(QStringView name);
std::optional<TextAttribute> byRtfWord(QLatin1StringView word);

// True when the value has the attribute's type and holds only finite numbers.
bool accepts(TextAttribute key, const AttributeValue &value);

// QTextFormat property numbers owned by the registry: UserProperty + slot for the slots below.
inline constexpr int firstUserPropertySlot = 0;
inline constexpr int userPropertySlotCount = 0x40;
// The property that names the attachment of an object character.
int attachmentIdProperty();

} // namespace TextAttributeRegistry

// Short names used across the program.
inline constexpr QLatin1StringView fontChoiceAttributeName("mirvoFontChoice");
