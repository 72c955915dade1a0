#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

class AttributedText;
enum class CodeThemePreset;
struct MiniColorInputs;

// The code mini's text in the monospaced font, coloured by its theme's syntax colours unless
// it is plain text. Colouring is done once per object, theme, language and text and kept in a
// process-wide store of the most recently used results. Main thread only.
namespace MiniCodeHighlight {

inline constexpr qsizetype cacheLimit = 60;
inline constexpr double fontPoints = 10.5;

// What a colouring depends on. The text itself is part of it: two blocks whose texts merely hash
// alike never share a result. So is the base colour, which follows the note's colours under the
// default theme.
struct Key
{
    QUuid objectID;
    CodeThemePreset theme{};
    QString language;
    QString text;
    Rgb foreground;

    bool operator==(const Key &) const = default;
};
size_t qHash(const Key &key, size_t seed = 0);
Key keyOf(const MiniColorInputs &inputs);

AttributedText highlightedCode(const MiniColorInputs &inputs);
qsizetype cachedCount();

} // namespace MiniCodeHighlight
