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

// The text itself is part of the key: two blocks whose texts merely hash alike never share a
// result. So is the base colour, which follows the note's colours under the default theme.
struct CacheKey
{
    QUuid objectID;
    QString theme;
    QString language;
    QString text;
    Rgb foreground;

    bool operator==(const CacheKey &) const = default;
};

size_t qHash(const CacheKey &key, size_t seed = 0)
{
    const Rgb &c = key.foreground;
    return qHashMulti(seed, key.objectID, key.theme, key.language, key.text, c.red, c.green, c.blue,
                      c.alpha);
}

// Least recently used entries leave first.
QCache<CacheKey, AttributedText> &cache()
{
    static QCache<CacheKey, AttributedText> store(cacheLimit);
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
        if (span.token == SyntaxToken::plain || span.location < 0 || span.length <= 0 ||
            span.length > text.size() - span.location)
            continue;
        result.setAttribute(TextAttribute::ForegroundColor, theme.colorOf(span.token),
                            span.location, span.length);
    }
    return result;
}

} // namespace

AttributedText highlightedCode(const MiniColorInputs &inputs)
{
    const StructuredCardPreview &preview = inputs.preview;
    const QString text = preview.codeText.value_or(QString());
    const Rgb foreground = MiniColors::codeForeground(inputs);
    CacheKey key{preview.objectID, Enums::rawValue(preview.codeTheme),
                 preview.codeLanguage.value_or(QString()), text, foreground};
    if (const AttributedText *hit = cache().object(key))
        return *hit;
    AttributedText result = colored(inputs, text, foreground);
    cache().insert(std::move(key), new AttributedText(result));
    return result;
}

qsizetype cachedCount()
{
    return cache().size();
}

} // namespace MiniCodeHighlight
