#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;
class UserDefaults;

// What the note's popovers and its editor's tests ask of its shapes, without the shapes'
// hosting: the selected shape, selecting one, a shape's colour (none for the note's foreground)
// and the user's defaults. A note without the kind installed has no shape to select or colour.
std::optional<QUuid> selectedFloatingShape(const MirvoTextView &textView);
void selectFloatingShape(MirvoTextView &textView, const std::optional<QUuid> &id);
void setFloatingShapeColor(MirvoTextView &textView, const QUuid &id,
                           const std::optional<QString> &hex);
// The user's defaults the emoji picker reads its sticker switches from; none without the
// hosting.
UserDefaults *floatingShapeUserDefaults(const MirvoTextView &textView);
