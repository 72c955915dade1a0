#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>

class MirvoTextView;
class UserDefaults;
enum class FloatingShapeKind;
struct FloatingFileAttachment;
struct FloatingImage;

// Builds the objects the sample note's menu adds to what new notes start with and inserts
// them into the sample's text view as one named undo step each; the text view reports the new
// list, which becomes the default content. The menu keeps a kind from being chosen at its
// limit; only the sticker checks the count itself.
namespace DefaultObjectBuilders {

// Where an object of `size` goes: a free spot of the visible text, held 9 pt at most past
// either side of the text column and no higher than 8 pt above the objects' top.
Point origin(const MirvoTextView &view, Size size);

// One empty row in the look new checklists start with; the row takes the typing next turn.
void insertChecklist(MirvoTextView &view, const UserDefaults &defaults);
// An empty 2 × 2 table.
void insertTable(MirvoTextView &view);
// A divider at the note's width.
void insertDivider(MirvoTextView &view);
void insertShape(MirvoTextView &view, FloatingShapeKind kind);
// The first emoji among the picked text's first characters ("🙂" without one) as a sticker;
// false (a beep) when the default content already holds `shapeLimit` shapes.
bool insertSticker(MirvoTextView &view, const UserDefaults &defaults, const QString &picked,
                   qsizetype storedShapes);

// A picked image or a file already copied into the attachment store, placed like the others.
void insertImage(MirvoTextView &view, FloatingImage image);
void insertFile(MirvoTextView &view, FloatingFileAttachment file);

// By the menu identifier ("checklist", "table", "divider", "shape:ellipse", ...); false for
// one this namespace does not build.
bool insert(MirvoTextView &view, const UserDefaults &defaults, const QString &identifier);

} // namespace DefaultObjectBuilders
