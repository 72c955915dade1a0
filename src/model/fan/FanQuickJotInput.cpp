/*
 * Filters typed text by its first character and turns a measured height into a line count.
 */
#include "model/fan/FanQuickJotInput.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QChar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace FanQuickJotInput {

std::optional<QString> typedText(const std::optional<QString> &characters, bool controlOrSuperHeld,
                                 bool isSpecialKey)
{
    if (!characters || characters->isEmpty() || controlOrSuperHeld || isSpecialKey)
        return std::nullopt;
    // Decoded to a full code point, so a surrogate pair is judged as one character.
    const char32_t first = characters->toUcs4().constFirst();
    if (QChar::category(first) == QChar::Other_Control ||
        TextCharacters::isWhitespaceOrNewline(first))
        return std::nullopt;
    return characters;
}

int lineCount(double usedHeight, double lineHeight)
{
    if (!std::isfinite(usedHeight) || !std::isfinite(lineHeight))
        return 1;
    // A started line counts whole: 41 at 20 gives 3. The floor of 1 prevents division by zero.
    const double lines = std::ceil(std::max(usedHeight, 0.0) / std::max(lineHeight, 1.0));
    // Clamped before the cast, since converting an out-of-range double to int is undefined.
    return int(std::clamp(lines, 1.0, double(INT_MAX)));
}

} // namespace FanQuickJotInput
