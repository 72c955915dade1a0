/*
 * Works out a card face as plain values, with nothing painted and no state kept between calls. The
 * colours come first, since the line runs and the rich preview both take them as input and fall
 * back to their text colour. A code line becomes coloured runs one line at a time, while a text
 * block's stored RTF becomes one list of runs for the whole preview. The fade rule decides whether
 * the layout holds a fade rectangle at all.
 */
#include "objects/code/CodeBlockFace.h"

#include "model/appearance/ColorMath.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/SyntaxHighlighter.h"
#include "model/codeblocks/SyntaxTheme.h"
#include "model/richtext/rtf/RtfReader.h"
#include "objects/code/CodeBlockFaceRenderer.h"
#include "objects/code/CodeColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontInfo>

namespace CodeBlockFace {

static Rgb paletteColor(const QString &hex)
{
    return CodeThemePalette::colorFromHex(hex);
}

// A preset with a palette supplies the card colours directly, with a clear tint and no rainbow.
// Without one they derive from the note's block theme, and a black or white contrast colour is
// chosen by how dark the header is.
Colors colors(const CodeBlockFaceInputs &inputs)
{
    Colors c;
    if (const auto palette = CodeThemes::palette(inputs.snippet.codeTheme)) {
        c.cardFill = paletteColor(palette->backgroundHex);
        c.tint = {0, 0, 0, 0};
        c.border = paletteColor(palette->borderHex);
        c.text = paletteColor(palette->foregroundHex);
        c.hint = paletteColor(palette->lineNumberHex);
    } else {
        const CodeBlockTheme &theme = inputs.theme;
        const Rgb header = ColorMath::colorFromHex(theme.headerHex);
        const Rgb text = ColorMath::colorFromHex(theme.textHex);
        const Rgb contrast = CodeBlockColors::isDarkBlockColor(header) ? Rgb{1, 1, 1, 1}
                                                                        : Rgb{0, 0, 0, 1};
        // The floors keep a faint theme readable: an opacity of 0.5 gives a fill of 0.82, one of
        // 0.9 stays. std::max returns its first argument when that is NaN, so a NaN opacity passes
        // through here and is caught by the range check at the end.
        c.cardFill = header.withAlpha(std::max(theme.opacity, 0.82));
        c.tint = contrast.withAlpha(0.14);
        c.border = contrast.withAlpha(0.2);
        c.text = text.withAlpha(std::max(theme.textOpacity, 0.85));
        // At full text opacity the hint gets 0.65; at 0.5 the product is 0.325 and the floor of
        // 0.55 applies.
        c.hint = text.withAlpha(std::max(theme.textOpacity * 0.65, 0.55));
        if (theme.rainbowTextHexes)
            for (const QString &hex : *theme.rainbowTextHexes)
                c.rainbow.append(
                    ColorMath::colorFromHex(hex).withAlpha(std::max(theme.textOpacity, 0.9)));
    }
    c.titleFill = c.text.withAlpha(c.text.alpha * 0.08);
    // A NaN opacity from a damaged theme must not reach the painter.
    for (Rgb *color : {&c.cardFill, &c.text, &c.hint, &c.titleFill})
        if (!(color->alpha >= 0 && color->alpha <= 1))
            color->alpha = 1;
    return c;
}

bool showsFade(const CodeBlockFaceInputs &inputs)
{
    // With a budget of 5 lines the limit is 600 characters, so 600 show no fade and 601 do. The
    // product is taken in 64 bits because a large line budget would overflow an int.
    if (inputs.isTextBlock())
        return qint64(inputs.maxPreviewLines) * charactersPerTextLine < inputs.snippet.code.size();
    return inputs.maxPreviewLines < inputs.totalLineCount;
}

// Colours advance per visible character and wrap round. Whitespace takes the current colour
// without using it up: in "a b" the space and the b both get the second colour. The list must not
// be empty, as its size is the divisor; the caller checks that.
static QList<StyledRun> rainbowLine(QStringView line, const QList<Rgb> &colors)
{
    QList<StyledRun> runs;
    qsizetype k = 0;
    for (qsizetype i = 0; i < line.size();) {
        // A surrogate pair stays together in one run, since splitting it would leave two invalid
        // halves. A lone surrogate counts as one unit.
        const qsizetype width = line[i].isHighSurrogate() && i + 1 < line.size() &&
                                        line[i + 1].isLowSurrogate()
                                    ? 2
                                    : 1;
        const QStringView scalar = line.mid(i, width);
        runs.append({scalar.toString(), colors[k % colors.size()]});
        if (!(width == 1 && scalar[0].isSpace()))
            ++k;
        i += width;
    }
    return runs;
}

QList<StyledRun> styledLine(const CodeBlockFaceInputs &inputs, const Colors &colors, QStringView line)
{
    const QString text = line.isEmpty() ? QStringLiteral(" ") : line.toString();
    if (inputs.snippet.codeTheme == CodeThemePreset::mirvoDefault && !colors.rainbow.isEmpty())
        return rainbowLine(text, colors.rainbow);
    // The language is resolved and the tokens are found from this line alone, so a construct
    // opened on an earlier line, such as a block comment, is not carried over.
    const auto language = HighlightLanguages::resolve(inputs.resolvedLanguage, text);
    if (!language)
        return {{text, colors.text}};
    const auto palette = CodeThemes::palette(inputs.snippet.codeTheme);
    const SyntaxTheme syntax =
        palette ? SyntaxTheme::fromPalette(*palette) : SyntaxTheme::forTextColor(colors.text);
    QList<StyledRun> runs;
    for (const SyntaxSpan &span : SyntaxHighlighter::tokenize(text, *language)) {
        // A span that reaches past the text is dropped whole instead of being cut by mid().
        if (span.location + span.length > text.size())
            continue;
        const Rgb color =
            span.token == SyntaxToken::plain ? colors.text : syntax.colorOf(span.token);
        runs.append({text.mid(span.location, span.length), color});
    }
    return runs;
}

std::optional<RichPreview> richPreview(const CodeBlockFaceInputs &inputs, const Colors &colors)
{
    const auto &data = inputs.snippet.richTextData;
    if (!inputs.isTextBlock() || !data || data->isEmpty())
        return std::nullopt;
    const auto document = RtfReader::read(*data);
    if (!document || document->text.isEmpty())
        return std::nullopt;
    const AttributedText &text = document->text;
    std::optional<Rgb> base;
    if (inputs.snippet.richTextBaseColorHex)
        base = ColorMath::colorFromHex(*inputs.snippet.richTextBaseColorHex);
    // A run in the family the system font resolves to keeps an empty family, so it is treated as
    // system text and not as a font of its own.
    const QString referenceFamily = QFontInfo(Fonts::system(13)).family();

    RichPreview preview;
    for (const AttributeRun &source : text.runs()) {
        const TextAttributes &a = source.attributes;
        StyledRun run;
        run.text = text.text().mid(source.location, source.length);
        const std::optional<QString> family = a.get<QString>(TextAttribute::FontFamily);
        if (family && !family->isEmpty() && *family != referenceFamily)
            run.family = *family;
        run.bold = a.get<qint64>(TextAttribute::FontWeight).value_or(400) >= 600;
        run.italic = a.get<bool>(TextAttribute::Italic).value_or(false);
        run.underline = a.get<qint64>(TextAttribute::UnderlineStyle).value_or(0) != 0;
        run.strikethrough = a.get<qint64>(TextAttribute::StrikethroughStyle).value_or(0) != 0;
        run.background = a.get<Rgb>(TextAttribute::BackgroundColor);
        const std::optional<Rgb> own = a.get<Rgb>(TextAttribute::ForegroundColor);
        // A run keeps its own colour only when a base colour was saved and the run differs from
        // it. Without a saved base, every run takes the card's text colour.
        run.color = own && base && !codeColorsEqual(own->toQColor(), base->toQColor()) ? *own
                                                                                         : colors.text;
        preview.runs.append(run);
    }
    // The first character's alignment stands for the whole preview. Reading index 0 relies on the
    // empty text having been turned away above.
    switch (text.attributesAt(0).get<TextAlignment>(TextAttribute::Alignment)
                .value_or(TextAlignment::Natural)) {
    case TextAlignment::Right:
        preview.alignment = Alignment::trailing;
        break;
    case TextAlignment::Center:
        preview.alignment = Alignment::center;
        break;
    default:
        break;
    }
    return preview;
}

Layout layout(const CodeBlockFaceInputs &inputs, double width, double height,
              double shownPreviewHeight)
{
    Layout l;
    l.card = QRectF(0, 0, width, height);
    double top = 0;
    if (inputs.isTextBlock()) {
        l.titleRow = QRectF(0, 0, width, titleRowHeight);
        l.titleLine = QRectF(0, titleRowHeight, width, titleLineHeight);
        top = titleRowHeight + titleLineHeight;
    }
    const double inner = std::max(width - 2 * sideInset, 0.0);
    // A code card 150 high puts the hint at 124 and gives the preview 10 to 124. On a text card
    // the preview starts at 40.5. When the card is too low, the hint stops at the preview's top
    // and the preview height becomes 0.
    const double hintTop = std::max(height - bottomInset - hintHeight, top + topInset);
    l.hint = QRectF(sideInset, hintTop, inner, hintHeight);
    l.preview = QRectF(sideInset, top + topInset, inner, std::max(hintTop - top - topInset, 0.0));
    if (showsFade(inputs)) {
        // The fade ends where the rows end, or at the preview's bottom if they run further: rows
        // 80 high from 10 put it at 68 to 90.
        const double bottom = l.preview.top() + std::min(shownPreviewHeight, l.preview.height());
        l.fade = QRectF(l.preview.left(), bottom - fadeHeight, inner, fadeHeight);
    }
    return l;
}

} // namespace CodeBlockFace
