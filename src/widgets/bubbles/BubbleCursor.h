#pragma once

#include <QtCore/Qt>
#include <optional>

class QWidget;

// A desktop bubble's cursor where the pointer is: the shape it asks for, or the one of what
// lies below where it asks for none. Set only when it changes, so following every move of the
// pointer costs nothing.
void showBubbleCursor(QWidget &bubble, std::optional<Qt::CursorShape> shape);
