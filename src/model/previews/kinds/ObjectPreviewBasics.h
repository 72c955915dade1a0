#pragma once

#include "model/previews/kinds/ObjectPreviews.h"

// What every object preview builder starts from: the kind, the object, its place in the column
// and the reminder mark, and the small conversions several kinds share.
namespace ObjectPreviews {

struct ObjectIdentity
{
    Kind kind;
    QUuid id;
    double y = 0;
    FloatingObjectColorTheme colorTheme{};
    std::optional<QString> customColorHex;
};

// The common values with the body-rectangle fractions, `sourceY` and the reminder mark set.
StructuredCardPreview startedPreview(const ObjectIdentity &object, const NoteInputs &note);
// The same for a record that carries its own id, top and colour.
template<class Object>
StructuredCardPreview startedPreview(Kind kind, const Object &object, const NoteInputs &note)
{
    return startedPreview({kind, object.id, object.y, object.colorTheme, object.customColorHex},
                          note);
}
void setFootnote(StructuredCardPreview &preview, const std::optional<QUuid> &footnoteID);
// The column fraction at the object's horizontal middle: (x + width / 2 − inset) / column.
double centredSourceX(double x, double width, const NoteInputs &note);
// An already trimmed text, absent when empty.
std::optional<QString> nonEmpty(const std::optional<QString> &text);

} // namespace ObjectPreviews
