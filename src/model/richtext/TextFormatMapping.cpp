/*
 * Carries text attributes into Qt's character and block formats and back without losing what Qt
 * cannot express. Writing sets the matching Qt property through applyNative, then setExact stores
 * the unrounded value under a user property. Reading collects the stored values with exactOf,
 * builds a second format from them, and lets reconcile compare the two formats attribute by
 * attribute through readNative. The pairs of conversion functions must therefore agree with each
 * other: what one side writes, the other has to recognise.
 */
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QBrush>
#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextCharFormat>

namespace {

using namespace UnderlineStyleBits;

// Qt's own value of a standard attribute: absent, a value, or no Qt property at all.
struct Native
{
    // False when the attribute has no Qt counterpart, so the exact value is the only source. True
    // with an empty value means that Qt could hold it but this format does not.
    bool exists = true;
    std::optional<AttributeValue> value;
};

// setExact and exactOf both take the id from here, so a value is looked up where it was written.
int propertyOf(TextAttribute key)
{
    return QTextFormat::UserProperty + TextAttributeRegistry::spec(key).userPropertySlot;
}

// The stored type matters as much as the value, because fromVariant accepts only the types
// produced here: integers as 64-bit, alignment as a plain int, a colour as a list of four channels
// in the order red, green, blue, alpha.
QVariant toVariant(const AttributeValue &value)
{
    switch (typeOf(value)) {
    case AttributeType::Boolean:
        return std::get<bool>(value);
    case AttributeType::Integer:
        return std::get<qint64>(value);
    case AttributeType::Real:
        return std::get<double>(value);
    case AttributeType::Text:
        return std::get<QString>(value);
    case AttributeType::Colour: {
        const Rgb &colour = std::get<Rgb>(value);
        return QVariantList{colour.red, colour.green, colour.blue, colour.alpha};
    }
    case AttributeType::Alignment:
        return int(std::get<TextAlignment>(value));
    case AttributeType::TabStops: {
        QVariantList tabs;
        // The explicit QVariant keeps each tab as one nested entry. Appending a bare QVariantList
        // would splice its elements in, so two tabs would become four loose numbers instead of two
        // pairs.
        for (const TabStop &tab : std::get<QList<TabStop>>(value))
            tabs.append(QVariant(QVariantList{tab.location, int(tab.kind)}));
        return tabs;
    }
    }
    return {};
}

// Reverses toVariant for the type the registry expects. A variant of another type or shape gives
// nullopt rather than a converted value, and exactOf then treats the attribute as not stored.
std::optional<AttributeValue> fromVariant(AttributeType type, const QVariant &variant)
{
    const auto is = [&variant](QMetaType::Type wanted) {
        return variant.metaType().id() == wanted;
    };
    switch (type) {
    case AttributeType::Boolean:
        if (is(QMetaType::Bool))
            return variant.toBool();
        break;
    case AttributeType::Integer:
        if (is(QMetaType::LongLong))
            return variant.toLongLong();
        break;
    case AttributeType::Real:
        if (is(QMetaType::Double))
            return variant.toDouble();
        break;
    case AttributeType::Text:
        if (is(QMetaType::QString))
            return variant.toString();
        break;
    case AttributeType::Colour: {
        const QVariantList channels = variant.toList();
        if (is(QMetaType::QVariantList) && channels.size() == 4) {
            return Rgb{channels[0].toDouble(), channels[1].toDouble(), channels[2].toDouble(),
                       channels[3].toDouble()};
        }
        break;
    }
    case AttributeType::Alignment:
        // The range is checked before the cast so that a stray number cannot become an enum value
        // without a name.
        if (is(QMetaType::Int) && variant.toInt() >= 0 &&
            variant.toInt() <= int(TextAlignment::Justified))
            return static_cast<TextAlignment>(variant.toInt());
        break;
    case AttributeType::TabStops: {
        if (!is(QMetaType::QVariantList))
            break;
        QList<TabStop> tabs;
        // One malformed entry rejects the whole list, so a partial set of tabs is not returned. An
        // empty list passes and is a value of its own, distinct from having no tab stops
        // attribute.
        for (const QVariant &entry : variant.toList()) {
            const QVariantList pair = entry.toList();
            if (pair.size() != 2 || pair[1].toInt() < 0 ||
                pair[1].toInt() > int(TabStop::Kind::Decimal))
                return std::nullopt;
            tabs.append(TabStop{pair[0].toDouble(), static_cast<TabStop::Kind>(pair[1].toInt())});
        }
        return tabs;
    }
    }
    return std::nullopt;
}

Rgb rgbOf(const QColor &colour)
{
    return Rgb::fromQColor(colour);
}

// Only the pattern bits choose the Qt style; other bits are lost here and survive in the exact
// value alone.
QTextCharFormat::UnderlineStyle qtUnderline(qint64 style)
{
    // None has to be tested first: it carries no pattern bits either, and the switch would turn it
    // into a single underline.
    if (style == None)
        return QTextCharFormat::NoUnderline;
    switch (style & PatternMask) {
    case PatternDot:
        return QTextCharFormat::DotLine;
    case PatternDash:
        return QTextCharFormat::DashUnderline;
    case PatternDashDot:
        return QTextCharFormat::DashDotLine;
    case PatternDashDotDot:
        return QTextCharFormat::DashDotDotLine;
    default:
        return QTextCharFormat::SingleUnderline;
    }
}

// The reading side of qtUnderline. A dotted line comes back as Single | PatternDot, and Qt styles
// without a case of their own, such as the wave, come back as Single.
qint64 underlineOf(QTextCharFormat::UnderlineStyle style)
{
    switch (style) {
    case QTextCharFormat::NoUnderline:
        return None;
    case QTextCharFormat::DotLine:
        return Single | PatternDot;
    case QTextCharFormat::DashUnderline:
        return Single | PatternDash;
    case QTextCharFormat::DashDotLine:
        return Single | PatternDashDot;
    case QTextCharFormat::DashDotDotLine:
        return Single | PatternDashDotDot;
    default:
        return Single;
    }
}

// Qt mirrors left and right in right-to-left paragraphs unless AlignAbsolute is set, so the
// explicit sides carry it and Natural does not.
Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Natural:
        return Qt::AlignLeading;
    case TextAlignment::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Justified:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeading;
}

TextAlignment alignmentOf(Qt::Alignment alignment)
{
    // The mask drops vertical flags but keeps AlignAbsolute, which the test for Left below needs.
    const Qt::Alignment horizontal = alignment & (Qt::AlignHorizontal_Mask);
    if (horizontal & Qt::AlignHCenter)
        return TextAlignment::Center;
    if (horizontal & Qt::AlignJustify)
        return TextAlignment::Justified;
    if (horizontal & Qt::AlignRight)
        return TextAlignment::Right;
    // AlignLeading and AlignLeft are the same bit in Qt, so AlignAbsolute is all that tells an
    // explicit Left from Natural. A left alignment without it reads as Natural.
    if ((horizontal & Qt::AlignLeft) && (horizontal & Qt::AlignAbsolute))
        return TextAlignment::Left;
    return TextAlignment::Natural;
}

QTextOption::TabType qtTab(TabStop::Kind kind)
{
    switch (kind) {
    case TabStop::Kind::Right:
        return QTextOption::RightTab;
    case TabStop::Kind::Center:
        return QTextOption::CenterTab;
    case TabStop::Kind::Decimal:
        return QTextOption::DelimiterTab;
    case TabStop::Kind::Left:
        break;
    }
    return QTextOption::LeftTab;
}

// The delimiter character is not looked at: a delimiter tab reads as Decimal whatever character it
// stops on.
TabStop::Kind tabKindOf(QTextOption::TabType type)
{
    switch (type) {
    case QTextOption::RightTab:
        return TabStop::Kind::Right;
    case QTextOption::CenterTab:
        return TabStop::Kind::Center;
    case QTextOption::DelimiterTab:
        return TabStop::Kind::Decimal;
    case QTextOption::LeftTab:
        break;
    }
    return TabStop::Kind::Left;
}

// Sets Qt's property for one character attribute; a key without a case is left to its exact value.
// The cases must match those of readNative: a key set here but unknown there would keep its old
// exact value after the editor changed it. Each std::get relies on the value having the type that
// belongs to its key.
void applyNative(QTextCharFormat &format, TextAttribute key, const AttributeValue &value)
{
    switch (key) {
    case TextAttribute::FontFamily:
        format.setFontFamilies({std::get<QString>(value)});
        break;
    case TextAttribute::FontSize:
        // Qt refuses sizes that are not positive; the exact value still travels.
        if (std::get<double>(value) > 0)
            format.setFontPointSize(std::get<double>(value));
        break;
    case TextAttribute::FontWeight:
        // A weight of 1200 is shown as 1000, yet reads back as 1200: the format rebuilt from the
        // exact value is clamped in the same way, so the two still agree.
        format.setFontWeight(int(std::clamp<qint64>(std::get<qint64>(value), 1, 1000)));
        break;
    case TextAttribute::Italic:
        format.setFontItalic(std::get<bool>(value));
        break;
    case TextAttribute::ForegroundColor:
        format.setForeground(std::get<Rgb>(value).toQColor());
        break;
    case TextAttribute::BackgroundColor:
        format.setBackground(std::get<Rgb>(value).toQColor());
        break;
    case TextAttribute::UnderlineStyle:
        format.setUnderlineStyle(qtUnderline(std::get<qint64>(value)));
        break;
    case TextAttribute::UnderlineColor:
        format.setUnderlineColor(std::get<Rgb>(value).toQColor());
        break;
    case TextAttribute::StrikethroughStyle:
        // Qt has only on and off here, so a style other than None becomes a plain strike-out.
        format.setFontStrikeOut(std::get<qint64>(value) != None);
        break;
    case TextAttribute::Link:
        format.setAnchor(true);
        format.setAnchorHref(std::get<QString>(value));
        break;
    default:
        break;
    }
}

// Tells what Qt's property says now, in the model's own types. Presence is tested with hasProperty
// in most cases because Qt's getters return a default for a missing property, which would look
// like a value that had been set.
Native readNative(const QTextCharFormat &format, TextAttribute key)
{
    // The value argument is evaluated even when the property is absent, so it must be harmless to
    // compute. Its type selects the variant's alternative, hence the qint64 conversions below.
    const auto when = [](bool present, auto value) -> Native {
        return present ? Native{true, AttributeValue(value)} : Native{};
    };
    switch (key) {
    case TextAttribute::FontFamily: {
        // Only the first family is taken. value(0) gives an empty string for an empty list, where
        // indexing would be out of bounds.
        const QStringList families = format.fontFamilies().toStringList();
        return when(format.hasProperty(QTextFormat::FontFamilies) && !families.isEmpty(),
                    families.value(0));
    }
    case TextAttribute::FontSize:
        return when(format.hasProperty(QTextFormat::FontPointSize), format.fontPointSize());
    case TextAttribute::FontWeight:
        return when(format.hasProperty(QTextFormat::FontWeight), qint64(format.fontWeight()));
    case TextAttribute::Italic:
        return when(format.hasProperty(QTextFormat::FontItalic), format.fontItalic());
    case TextAttribute::ForegroundColor:
        // A brush without a style paints nothing, so it counts as no colour even though the
        // property is present.
        return when(format.hasProperty(QTextFormat::ForegroundBrush) &&
                        format.foreground().style() != Qt::NoBrush,
                    rgbOf(format.foreground().color()));
    case TextAttribute::BackgroundColor:
        return when(format.hasProperty(QTextFormat::BackgroundBrush) &&
                        format.background().style() != Qt::NoBrush,
                    rgbOf(format.background().color()));
    case TextAttribute::UnderlineStyle:
        return when(format.hasProperty(QTextFormat::TextUnderlineStyle),
                    underlineOf(format.underlineStyle()));
    case TextAttribute::UnderlineColor:
        return when(format.hasProperty(QTextFormat::TextUnderlineColor),
                    rgbOf(format.underlineColor()));
    case TextAttribute::StrikethroughStyle:
        return when(format.hasProperty(QTextFormat::FontStrikeOut),
                    qint64(format.fontStrikeOut() ? Single : None));
    case TextAttribute::Link:
        // An anchor can also be a mere named target, so a link needs an address as well.
        return when(format.isAnchor() && !format.anchorHref().isEmpty(), format.anchorHref());
    default:
        return Native{false, std::nullopt};
    }
}

// Takes the whole paragraph set rather than one key, because some attributes share a Qt property
// or are relative to another: the first line depends on the head indent, and the two line height
// attributes compete for one setting.
void applyNative(QTextBlockFormat &format, const TextAttributes &paragraph)
{
    const auto head = paragraph.get<double>(TextAttribute::HeadIndent);
    const auto first = paragraph.get<double>(TextAttribute::FirstLineHeadIndent);
    if (head)
        format.setLeftMargin(*head);
    // Qt measures the text indent from the left margin, while the attribute counts from the same
    // origin as the head indent. A head of 36 and a first line of 18 give a margin of 36 and an
    // indent of -18.
    if (first)
        format.setTextIndent(*first - head.value_or(0));
    if (const auto alignment = paragraph.get<TextAlignment>(TextAttribute::Alignment))
        format.setAlignment(qtAlignment(*alignment));
    if (const auto tail = paragraph.get<double>(TextAttribute::TailIndent))
        format.setRightMargin(*tail);
    if (const auto tabs = paragraph.get<QList<TabStop>>(TextAttribute::TabStops)) {
        QList<QTextOption::Tab> qtTabs;
        // Only decimal tabs need a delimiter; the others get a null character.
        for (const TabStop &tab : *tabs)
            qtTabs.append(
                QTextOption::Tab(tab.location, qtTab(tab.kind),
                                 tab.kind == TabStop::Kind::Decimal ? QLatin1Char('.') : QChar()));
        format.setTabPositions(qtTabs);
    }
    // Qt holds one line height: the multiple wins over extra spacing.
    if (const auto multiple = paragraph.get<double>(TextAttribute::LineHeightMultiple))
        format.setLineHeight(*multiple * 100, QTextBlockFormat::ProportionalHeight);
    else if (const auto spacing = paragraph.get<double>(TextAttribute::LineSpacing))
        format.setLineHeight(*spacing, QTextBlockFormat::LineDistanceHeight);
    if (const auto after = paragraph.get<double>(TextAttribute::ParagraphSpacing))
        format.setBottomMargin(*after);
    if (const auto before = paragraph.get<double>(TextAttribute::ParagraphSpacingBefore))
        format.setTopMargin(*before);
}

// The paragraph counterpart of the character version, undoing the conversions of applyNative. Keys
// without a Qt property fall to the default, where only the exact value counts.
Native readNative(const QTextBlockFormat &format, TextAttribute key)
{
    const auto when = [](bool present, auto value) -> Native {
        return present ? Native{true, AttributeValue(value)} : Native{};
    };
    const bool hasLeft = format.hasProperty(QTextFormat::BlockLeftMargin);
    switch (key) {
    case TextAttribute::Alignment:
        return when(format.hasProperty(QTextFormat::BlockAlignment),
                    alignmentOf(format.alignment()));
    case TextAttribute::HeadIndent:
        return when(hasLeft, format.leftMargin());
    // Adds the margin back: 36 + -18 gives 18 again. If the editor moves the margin to 50, this
    // reads 32, which no longer matches the exact 18, so the first line moves along with the
    // margin.
    case TextAttribute::FirstLineHeadIndent:
        return when(format.hasProperty(QTextFormat::TextIndent),
                    (hasLeft ? format.leftMargin() : 0.0) + format.textIndent());
    case TextAttribute::TailIndent:
        return when(format.hasProperty(QTextFormat::BlockRightMargin), format.rightMargin());
    case TextAttribute::TabStops: {
        QList<TabStop> tabs;
        for (const QTextOption::Tab &tab : format.tabPositions())
            tabs.append(TabStop{tab.position, tabKindOf(tab.type)});
        return when(format.hasProperty(QTextFormat::TabPositions), tabs);
    }
    // A multiple of 1.5 is held as 150 percent. Rounding in this round trip does no harm, since
    // reconcile compares two values that went through the same arithmetic.
    case TextAttribute::LineHeightMultiple:
        return when(format.lineHeightType() == QTextBlockFormat::ProportionalHeight,
                    format.lineHeight() / 100);
    // When a multiple is also set, spacing is absent both here and in the format rebuilt from the
    // exact values, so its exact value is still kept.
    case TextAttribute::LineSpacing:
        return when(format.lineHeightType() == QTextBlockFormat::LineDistanceHeight,
                    format.lineHeight());
    case TextAttribute::ParagraphSpacing:
        return when(format.hasProperty(QTextFormat::BlockBottomMargin), format.bottomMargin());
    case TextAttribute::ParagraphSpacingBefore:
        return when(format.hasProperty(QTextFormat::BlockTopMargin), format.topMargin());
    default:
        return Native{false, std::nullopt};
    }
}

// Writes every entry it is given, so callers filter by scope first.
void setExact(QTextFormat &format, const TextAttributes &attributes)
{
    for (const TextAttributes::Entry &entry : attributes.entries())
        format.setProperty(propertyOf(entry.key), toVariant(entry.value));
}

// Goes by the registry, not by the format's properties, so unrelated user properties are ignored.
// A stored value that fromVariant refuses is skipped, and Qt's property then decides.
TextAttributes exactOf(const QTextFormat &format, AttributeScope scope)
{
    TextAttributes exact;
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        if (spec.scope != scope)
            continue;
        const QVariant stored = format.property(propertyOf(spec.key));
        if (!stored.isValid())
            continue;
        if (auto value = fromVariant(spec.type, stored))
            exact.set(spec.key, std::move(*value));
    }
    return exact;
}

// The exact value while Qt's property still agrees with it, else what Qt's property says.
template<class Format, class ReadNative>
TextAttributes reconcile(const Format &format, const Format &fromExact, AttributeScope scope,
                         const TextAttributes &exact, ReadNative readNative)
{
    TextAttributes result;
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        if (spec.scope != scope)
            continue;
        const Native current = readNative(format, spec.key);
        const AttributeValue *exactValue = exact.value(spec.key);
        // With no Qt property to contradict it, the exact value stands.
        if (!current.exists) {
            if (exactValue)
                result.set(spec.key, *exactValue);
            continue;
        }
        // Both sides are compared as Qt sees them, not against the exact value, which may be
        // finer. If both read 1000, an exact weight of 1200 is kept; if the editor set 400, the
        // result is 400; if the editor cleared the property, neither branch applies and the
        // attribute is gone.
        if (exactValue && readNative(fromExact, spec.key).value == current.value)
            result.set(spec.key, *exactValue);
        else if (current.value)
            result.set(spec.key, *current.value);
    }
    return result;
}

} // namespace

namespace TextFormatMapping {

// Paragraph attributes in the set are ignored, so a mixed set may be passed.
QTextCharFormat charFormat(const TextAttributes &characters)
{
    QTextCharFormat format;
    for (const TextAttributes::Entry &entry : characters.entries()) {
        if (TextAttributeRegistry::spec(entry.key).scope == AttributeScope::Character)
            applyNative(format, entry.key, entry.value);
    }
    setExact(format, characters.filtered(AttributeScope::Character));
    return format;
}

// Filters before applying, since the block version of applyNative reads the whole set at once.
QTextBlockFormat blockFormat(const TextAttributes &paragraph)
{
    QTextBlockFormat format;
    const TextAttributes attributes = paragraph.filtered(AttributeScope::Paragraph);
    applyNative(format, attributes);
    setExact(format, attributes);
    return format;
}

TextAttributes characterAttributes(const QTextCharFormat &format)
{
    const TextAttributes exact = exactOf(format, AttributeScope::Character);
    // Holds the Qt properties the exact values would produce now. For a format without exact
    // values it stays empty, and Qt's own properties are read as they are.
    QTextCharFormat fromExact;
    for (const TextAttributes::Entry &entry : exact.entries())
        applyNative(fromExact, entry.key, entry.value);
    // The lambda picks the overload; the bare name readNative is ambiguous as a template argument.
    return reconcile(
        format, fromExact, AttributeScope::Character, exact,
        [](const QTextCharFormat &f, TextAttribute key) { return readNative(f, key); });
}

// Rebuilds the comparison format in one call, because paragraph attributes depend on one another.
TextAttributes paragraphAttributes(const QTextBlockFormat &format)
{
    const TextAttributes exact = exactOf(format, AttributeScope::Paragraph);
    QTextBlockFormat fromExact;
    applyNative(fromExact, exact);
    return reconcile(
        format, fromExact, AttributeScope::Paragraph, exact,
        [](const QTextBlockFormat &f, TextAttribute key) { return readNative(f, key); });
}

} // namespace TextFormatMapping
