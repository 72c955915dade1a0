/*
 * Converts a peek side to its stored text and back; the match is exact and minds case.
 */
#include "model/chrome/PeekSide.h"

QString peekSideText(PeekSide side)
{
    return side == PeekSide::Left ? QStringLiteral("left") : QStringLiteral("right");
}

std::optional<PeekSide> peekSideFromText(QStringView text)
{
    if (text == u"left")
        return PeekSide::Left;
    if (text == u"right")
        return PeekSide::Right;
    return std::nullopt;
}
