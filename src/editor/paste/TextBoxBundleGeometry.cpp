/*
 * Works out where a copied text box lands and builds the new box. preferredOrigin proposes a spot,
 * and offset turns the spot finally used into the shift for the carried objects.
 */
#include "editor/paste/TextBoxBundleGeometry.h"

namespace {

constexpr double textBoxBundleFallbackWidth = 200;
constexpr double textBoxBundleFallbackHeight = 100;

} // namespace

namespace TextBoxBundleGeometry {

Point preferredOrigin(const FloatingTextBox &copied)
{
    return {FieldRules::clampedCoordinate(copied.x + pasteStep),
            FieldRules::clampedCoordinate(copied.y + pasteStep)};
}

Size pastedSize(const FloatingTextBox &copied)
{
    return {FieldRules::positiveSize(copied.width, textBoxBundleFallbackWidth),
            FieldRules::positiveSize(copied.height, textBoxBundleFallbackHeight)};
}

Point offset(Point spot, const FloatingTextBox &copied)
{
    // A box copied at (100, 50) and placed at (124, 74) gives (24, 24), so an object at (110, 60)
    // goes to (134, 84) and keeps its place on the box.
    return {spot.x - copied.x, spot.y - copied.y};
}

FloatingTextBox pastedBox(const FloatingTextBox &copied, Point spot,
                          const std::optional<QUuid> &footnoteID)
{
    // Built from a default record, not from a copy, so a field not set below keeps its default
    // instead of a value from the bundle.
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = copied.text;
    box.hyperlinks = TextHyperlink::sanitized(copied.hyperlinks, copied.text);
    box.x = FieldRules::clampedCoordinate(spot.x);
    box.y = FieldRules::clampedCoordinate(spot.y);
    const Size size = pastedSize(copied);
    box.width = size.width;
    box.height = size.height;
    box.hasBorder = copied.hasBorder;
    box.title = copied.title;
    box.caption = copied.caption;
    box.footnoteID = footnoteID;
    return box;
}

} // namespace TextBoxBundleGeometry
