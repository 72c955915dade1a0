/*
 * Colours a code mini's text and keeps the results in one static cache. A request builds its key
 * first and returns a copy on a hit. On a miss the text gets its base font and colour, the
 * language is resolved, and token colours are laid over the base before the result is stored.
 */
#include "model/previews/minis/MiniCodeHighlight.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/codeblocks/SyntaxHighlighter.h"
#include "model/codeblocks/SyntaxTheme.h"
#include "model/previews/minis/MiniColors.h"
#include "model/richtext/AttributedText.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCache>

namespace MiniCodeHighlight {

namespace {

// Least recently used entries leave first.
QCache<Key, AttributedText> &cache()
{
    // Entries go in at QCache's default cost of 1, so the limit counts results, not bytes.
    static QCache<Key, AttributedText> store(cacheLimit);
    return store;
}

SyntaxTheme syntaxTheme(const MiniColorInputs &inputs, const Rgb &foreground)
{
    if (const auto palette = CodeThemes::palette(inputs.preview.codeTheme))
        return SyntaxTheme::fromPalette(*palette);
    return SyntaxTheme::forTextColor(foreground);
}

AttributedText colored(const MiniColorInputs &inputs, const QString &text, const Rgb &foreground)
{
    // The base covers the whole text, so a result without a language is already complete in font
    // and colour.
    TextAttributes base;
    base.set(TextAttribute::FontFamily, Fonts::monospaced(fontPoints).family());
    base.set(TextAttribute::FontSize, fontPoints);
    base.set(TextAttribute::FontWeight, qint64(400));
    base.set(TextAttribute::ForegroundColor, foreground);
    AttributedText result(text, base);

    const std::optional<HighlightLanguage> language = HighlightLanguages::resolve(
        CodeBlockLanguages::explicitLanguage(inputs.preview.codeLanguage), text,
        [](const QString &code) {
            return CodeBlockLanguages::resolvedLanguage(std::nullopt, code);
        });
    if (!language)
        return result;
    const SyntaxTheme theme = syntaxTheme(inputs, foreground);
    for (const SyntaxSpan &span : SyntaxHighlighter::tokenize(text, *language)) {
        // Plain spans keep the base colour, and spans reaching outside the text are skipped.
        // Comparing the length with what remains avoids an overflowing sum: in a text of 10,
        // location 8 with length 3 is skipped, as only 2 remain.
        if (span.token == SyntaxToken::plain || span.location < 0 || span.length <= 0 ||
            span.length > text.size() - span.location)
            continue;
        result.setAttribute(TextAttribute::ForegroundColor, theme.colorOf(span.token),
                            span.location, span.length);
    }
    return result;
}

} // namespace

// Equal keys must hash alike, so a value that equality does not compare must not be added here.
size_t qHash(const Key &key, size_t seed)
{
    const Rgb &c = key.foreground;
    return qHashMulti(seed, key.objectID, int(key.theme), key.language, key.text, c.red, c.green, c.blue,
                      c.alpha);
}

Key keyOf(const MiniColorInputs &inputs)
{
    const StructuredCardPreview &preview = inputs.preview;
    return {preview.objectID, preview.codeTheme,
            preview.codeLanguage.value_or(QString()), preview.codeText.value_or(QString()),
            MiniColors::codeForeground(inputs)};
}

AttributedText highlightedCode(const MiniColorInputs &inputs)
{
    Key key = keyOf(inputs);
    // The cache owns the hit and may delete it on a later insert, hence the copy.
    if (const AttributedText *hit = cache().object(key))
        return *hit;
    // Must run before the insert, which moves the key away. Text and foreground come from the key,
    // so the stored result matches what it is filed under.
    AttributedText result = colored(inputs, key.text, key.foreground);
    // The cache takes ownership of the new object and the caller gets its own value.
    cache().insert(std::move(key), new AttributedText(result));
    return result;
}

qsizetype cachedCount()
{
    return cache().size();
}

} // namespace MiniCodeHighlight
