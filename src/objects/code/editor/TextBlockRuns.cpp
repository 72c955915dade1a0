/*
 * Compares the character formats in a rich text document with the editor's font and text colour.
 * followEditorDefaults removes run properties that merely repeat the defaults, so those runs take
 * the editor's current look, using the colour baseColor reads from a hex string. hasOwnFormatting
 * then tells whether anything distinct is left. Sizes and colours match within a tolerance, and
 * font families by their first entry.
 */
#include "objects/code/editor/TextBlockRuns.h"

#include "objects/code/CodeColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <cmath>

namespace {

constexpr double baseColorTolerance = 0.02;
constexpr double ownColorTolerance = 0.001;
// Where Fonts::points gives 13 for the editor font, a run of 13.2 counts as the same size and one
// of 13.3 as its own.
constexpr double sizeTolerance = 0.25;

// Weights below normal do not count, and a stretch of 0 means none was set.
bool hasTraits(const QFont &font)
{
    return font.weight() > QFont::Normal || font.italic()
           || (font.stretch() != 0 && font.stretch() != QFont::Unstretched);
}

// The point size wins when both are set. No value means that the run inherits its size, and
// callers then skip the size comparison.
std::optional<double> sizeOf(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::FontPointSize))
        return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize))
        return format.intProperty(QTextFormat::FontPixelSize);
    return std::nullopt;
}

bool hasFontProperty(const QTextCharFormat &format)
{
    for (int property : {int(QTextFormat::FontFamilies), int(QTextFormat::FontPointSize),
                         int(QTextFormat::FontPixelSize), int(QTextFormat::FontWeight),
                         int(QTextFormat::FontItalic), int(QTextFormat::FontStretch)})
        if (format.hasProperty(property))
            return true;
    return false;
}

bool runIsFormatted(const QTextCharFormat &format, const QFont &editorFont, const QColor &textColor)
{
    if (format.isAnchor() || format.isImageFormat() || format.objectType() != QTextFormat::NoObject)
        return true;
    if (format.fontWeight() > QFont::Normal || format.fontItalic()
        || (format.hasProperty(QTextFormat::FontStretch) && format.fontStretch() != 0
            && format.fontStretch() != QFont::Unstretched))
        return true;
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.fontFamilies().toStringList();
        if (families.isEmpty() || families.front() != editorFont.family())
            return true;
    }
    if (const auto size = sizeOf(format); size && std::abs(*size - Fonts::points(editorFont)) > sizeTolerance)
        return true;
    // With a bold editor font, a run set to normal weight passes the checks above although it
    // looks different, so here having a font property at all is enough.
    if (hasTraits(editorFont) && hasFontProperty(format))
        return true;
    if (format.hasProperty(QTextFormat::ForegroundBrush)
        && !codeColorsEqual(format.foreground().color(), textColor, ownColorTolerance))
        return true;
    // Presence alone counts here, whatever the colour.
    if (format.hasProperty(QTextFormat::BackgroundBrush) || format.hasProperty(QTextFormat::TextUnderlineColor))
        return true;
    if (format.fontUnderline() || format.fontStrikeOut() || format.fontOverline()
        || format.verticalAlignment() == QTextCharFormat::AlignSuperScript
        || format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        return true;
    return format.hasProperty(QTextFormat::TextBaselineOffset) || format.hasProperty(QTextFormat::FontLetterSpacing)
           || format.hasProperty(QTextFormat::FontWordSpacing);
}

// Unset, leading and left alignment, absolute or not, are the default; centred, right-aligned and
// justified blocks count as aligned.
bool blockIsAligned(const QTextBlock &block)
{
    const Qt::Alignment horizontal = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    return horizontal != Qt::AlignLeft && horizontal != Qt::AlignLeading
           && horizontal != (Qt::AlignLeft | Qt::AlignAbsolute) && horizontal != 0;
}

} // namespace

namespace TextBlockRuns {

// No string gives no colour, while one that cannot be read gives mid grey. The difference matters
// to followEditorDefaults, which clears every run's text colour when there is no base, but only
// matching ones when there is.
std::optional<QColor> baseColor(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    QString digits = *hex;
    digits.remove(u'#');
    bool ok = false;
    // "#1A2B3C" becomes 0x1A2B3C and splits into 26, 43 and 60. Any other digit count leaves ok
    // false and falls back to grey.
    const uint value = digits.size() == 6 ? digits.toUInt(&ok, 16) : 0;
    if (!ok)
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    return QColor(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

void followEditorDefaults(QTextDocument &document, const QFont &editorFont,
                          const std::optional<QColor> &base)
{
    QTextCursor cursor(&document);
    // The edit block joins the changes to all runs into one undo step.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (format.hasProperty(QTextFormat::ForegroundBrush)
                && (!base || codeColorsEqual(format.foreground().color(), *base, baseColorTolerance))) {
                format.clearForeground();
                changed = true;
            }
            // The same tolerance as in runIsFormatted, so a size kept here is one that counts as
            // formatting there.
            if (const auto size = sizeOf(format);
                size && std::abs(*size - Fonts::points(editorFont)) <= sizeTolerance) {
                format.clearProperty(QTextFormat::FontPointSize);
                format.clearProperty(QTextFormat::FontPixelSize);
                changed = true;
            }
            if (format.hasProperty(QTextFormat::FontFamilies)
                && format.fontFamilies().toStringList().value(0) == editorFont.family()) {
                format.clearProperty(QTextFormat::FontFamilies);
                format.clearProperty(QTextFormat::FontFamily);
                changed = true;
            }
            // Runs without a default to remove are not rewritten.
            if (!changed)
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // This replaces the whole format; merging could not take the cleared properties away.
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

bool hasOwnFormatting(const QTextDocument &document, const QFont &editorFont, const QColor &textColor)
{
    // Stops at the first difference. An empty block has no fragments, so only its alignment can
    // count.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (blockIsAligned(block))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (runIsFormatted(it.fragment().charFormat(), editorFont, textColor))
                return true;
    }
    return false;
}

} // namespace TextBlockRuns
