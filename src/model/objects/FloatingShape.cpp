/*
 * Compares shapes and reads and writes them as JSON objects. The read side puts values right as
 * they arrive, such as sizes, rotation and sticker text, while the write side passes on what the
 * shape holds. A new member has to be added to the field tuple, the reader and the writer, or it
 * is ignored by comparison or lost on saving.
 */
#include "model/objects/FloatingShape.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/EmojiText.h"

#include <cmath>
#include <numbers>

namespace {

// The tuple holds references into the shape, so it must not outlive it.
auto fields(const FloatingShape &shape)
{
    return std::tie(shape.colorTheme, shape.customColorHex, shape.id, shape.x, shape.y, shape.width,
                    shape.height, shape.kind, shape.filled, shape.lineWidth, shape.colorHex,
                    shape.isBehindText, shape.isInvisible, shape.rotation, shape.text,
                    shape.stickerBorderEnabled, shape.isFlippedHorizontally,
                    shape.isFlippedVertically);
}

} // namespace

bool FloatingShape::operator==(const FloatingShape &other) const
{
    return sameFields(fields(*this), fields(other));
}

double FloatingShape::normalizedRotation(double radians)
{
    // The remainder of an infinity is NaN, which would slip past every comparison below.
    if (!std::isfinite(radians))
        return 0;
    constexpr double pi = std::numbers::pi;
    // fmod keeps the sign of its input and stays within one full turn of 0, so a single correction
    // is enough: 3π/2 becomes -π/2.
    double r = std::fmod(radians, 2 * pi);
    if (r > pi)
        r -= 2 * pi;
    // Including -π itself turns it into π, which leaves a half turn with one stored form.
    if (r <= -pi)
        r += 2 * pi;
    // Clears the rounding residue of whole turns, and also turns a negative zero into plain 0.
    if (std::abs(r) < 0.0000001)
        r = 0;
    return r;
}

QString FloatingShape::stickerEmoji(const QString &text)
{
    return EmojiText::firstEmoji(text).value_or(QStringLiteral("\U0001F642"));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingShape &shape)
{
    using namespace FieldRules;
    FloatingObjectJson::readPosition(reader, shape);
    shape.width = positiveClamped(reader, "width", 120, 1, sizeCeiling);
    shape.height = positiveClamped(reader, "height", 90, 1, sizeCeiling);
    shape.kind = reader.lenient("kind", FloatingShapeKind::rectangle);
    shape.filled = reader.lenient("filled", true);
    shape.lineWidth = positiveClamped(reader, "lineWidth", 2, 0.5, 12);
    shape.colorHex = FloatingObjectColors::readCustomHex(reader, "colorHex");
    shape.isBehindText = reader.lenient("isBehindText", false);
    shape.isInvisible = reader.lenient("isInvisible", false);
    shape.rotation = FloatingShape::normalizedRotation(reader.lenient("rotation", 0.0));
    shape.text = reader.lenient<QString>("text", {});
    // Needs both kind and text, so it has to follow their reads. Text of the other kinds is kept
    // as read.
    if (shape.kind == FloatingShapeKind::emoji)
        shape.text = FloatingShape::stickerEmoji(shape.text);
    shape.isFlippedHorizontally = reader.lenient("isFlippedHorizontally", false);
    shape.isFlippedVertically = reader.lenient("isFlippedVertically", false);
    shape.stickerBorderEnabled = reader.lenient("stickerBorderEnabled", true);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingShape &shape)
{
    FloatingObjectJson::writePosition(writer, shape);
    // The defaults given here repeat those in readOwnKeys and in the struct, so change them
    // together.
    writer.write("width", shape.width, 120.0);
    writer.write("height", shape.height, 90.0);
    writer.write("kind", shape.kind);
    writer.write("filled", shape.filled);
    writer.write("lineWidth", shape.lineWidth, 2.0);
    writer.writeOptional("colorHex", shape.colorHex);
    writer.write("isBehindText", shape.isBehindText);
    writer.write("isInvisible", shape.isInvisible);
    writer.write("rotation", shape.rotation);
    writer.write("text", shape.text);
    writer.write("isFlippedHorizontally", shape.isFlippedHorizontally);
    writer.write("isFlippedVertically", shape.isFlippedVertically);
    writer.write("stickerBorderEnabled", shape.stickerBorderEnabled);
}

// The two functions above are static, so the record code that uses them has to be instantiated in
// this file.
template struct FloatingObjectRecord<FloatingShape>;
