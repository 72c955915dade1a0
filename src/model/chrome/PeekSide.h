#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>

// The screen side a stack member is peeked out to.
enum class PeekSide { Left, Right };

// As records store it: "left" or "right".
QString peekSideText(PeekSide side);
// None for any other text, which fails the record holding it.
std::optional<PeekSide> peekSideFromText(QStringView text);
