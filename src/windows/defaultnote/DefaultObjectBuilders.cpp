/*
 * Adds objects to a text view, each at a free place for its size. The insert functions choose a
 * size, ask origin for a position, complete a record and hand the host its list of that kind with
 * the new record at the end; checklists go through their own hosting instead. The insert function
 * that takes an identifier picks among the kinds that need nothing more, while stickers, images
 * and files are called directly with their data.
 */
#include "windows/defaultnote/DefaultObjectBuilders.h"

#include "editor/textview/MirvoTextView.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"
#include "model/values/FiniteOr.h"
#include "model/values/Identifier.h"
#include "model/values/StringEnum.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double coordinateLimit = 1'000'000;

// Keeps stored positions finite: NaN and infinity become the fallback, and 2,000,000 becomes
// 1,000,000.
double placedCoordinate(double value, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, -coordinateLimit, coordinateLimit) : fallback;
}

// The text column's width less its insets; a column of 40 or less proposes the object's own.
double columnProposedWidth(const MirvoTextView &view, double natural)
{
    // With an inset of 10 on both sides, a view 320 wide leaves 300 and an object of 280 keeps its
    // width; a view 240 wide leaves 220 and narrows it to that.
    const double available = view.width() - 2 * view.textContainerInset().width();
    return available > 40 ? std::min(available, natural) : natural;
}

// Works on the full list because FloatingRecords reads and applies a kind as a whole. The action
// name goes along with the change.
template<class Record>
void appendInserted(MirvoTextView &view, const Record &record, const QString &actionName)
{
    FloatingObjectHost &host = view.floatingObjectHost();
    QList<Record> records = FloatingRecords<Record>::of(host);
    records.append(record);
    FloatingRecords<Record>::apply(host, records, actionName);
}

// Sets the identity, kind and place; the size and the look stay at the record's own defaults.
FloatingShape defaultShapeAt(Point origin, FloatingShapeKind kind)
{
    FloatingShape shape;
    shape.id = Identifier::make();
    shape.kind = kind;
    shape.x = placedCoordinate(origin.x, 0);
    shape.y = placedCoordinate(origin.y, 0);
    return shape;
}

} // namespace

// Takes the host's proposal and pulls it into the text column, which it may overhang by 9 on
// either side. A proposal that is not finite lands on the left or top limit.
Point DefaultObjectBuilders::origin(const MirvoTextView &view, Size size)
{
    const FloatingObjectHost &host = view.floatingObjectHost();
    const Point proposed =
        freeFloatingInsertionOrigin(host, size, fallbackFloatingInsertionOrigin(host, size));
    const double width = std::isfinite(size.width) ? std::max(0.0, size.width) : 0;
    const double inset = view.textContainerInset().width();
    const double layout = std::max(0.0, finiteOr(view.floatingLayoutWidth(), 0));
    const double minX = inset - 9;
    // With an inset of 20, a layout width of 400 and an object 120 wide, x may run from 11 to 309.
    // An object 500 wide would give -71, below the minimum; the max lifts it to 11, as std::clamp
    // needs its bounds in order.
    const double maxX = std::max(minX, inset + layout + 9 - width);
    const double minY = FloatingObjectsShared::floatingContentTopInset(view, -7, 0) - 8;
    const double x = std::isfinite(proposed.x) ? std::clamp(proposed.x, minX, maxX) : minX;
    // There is no lower edge to keep to, so y is limited at the top alone.
    const double y = std::isfinite(proposed.y) ? std::max(proposed.y, minY) : minY;
    return {x, y};
}

void DefaultObjectBuilders::insertChecklist(MirvoTextView &view, const UserDefaults &defaults)
{
    const double width = columnProposedWidth(view, 280);
    const Point at = origin(view, {width, 120});
    ChecklistHosting::of(view.floatingObjectHost())
        ->insertChecklist({placedCoordinate(at.x, 40), placedCoordinate(at.y, 60)}, defaults,
                          width);
}

void DefaultObjectBuilders::insertTable(MirvoTextView &view)
{
    const double width = columnProposedWidth(view, 300);
    const Point at = origin(view, {width, 100});
    appendInserted(view,
                   FloatingTableTemplates::makeTable(FloatingTableTemplate::blank2x2,
                                                     placedCoordinate(at.x, 0),
                                                     placedCoordinate(at.y, 0), width),
                   QStringLiteral("Insert Table"));
}

void DefaultObjectBuilders::insertDivider(MirvoTextView &view)
{
    FloatingDivider divider;
    divider.id = Identifier::make();
    // A free place is sought for the full width of the view, but just the height is kept: x is not
    // set here.
    const double y = origin(view, {double(view.width()), 44}).y;
    divider.y = std::isnan(y) || std::isinf(y) ? 0 : std::clamp(y, 0.0, coordinateLimit);
    appendInserted(view, divider, QStringLiteral("Insert Divider"));
}

void DefaultObjectBuilders::insertShape(MirvoTextView &view, FloatingShapeKind kind)
{
    const FloatingShape shape = defaultShapeAt(origin(view, {120, 90}), kind);
    appendInserted(view, shape, QStringLiteral("Insert Shape"));
}

// storedShapes is the caller's count of shapes, stickers included, since a sticker is a shape of
// the emoji kind. At the limit it beeps and returns false before anything is built.
bool DefaultObjectBuilders::insertSticker(MirvoTextView &view, const UserDefaults &defaults,
                                          const QString &picked, qsizetype storedShapes)
{
    if (storedShapes >= DefaultFloatingObjectSet::objectLimitPerKind) {
        QApplication::beep();
        return false;
    }
    const QString emoji = FloatingShape::stickerEmoji(picked);
    const bool border = EmojiStickerDefaults::borderEnabled(defaults);
    const Size fitted = EmojiStickerRenderer::fittedSize(emoji, border, 112);
    // A measured side that is zero, negative or not finite takes the fallback, which gives 120 by
    // 90 like a plain shape. Usable values are held between 1 and 100,000, so 0.4 becomes 1.
    const auto side = [](double value, double fallback) {
        return std::isfinite(value) && value > 0 ? std::clamp(value, 1.0, 100'000.0) : fallback;
    };
    const Size size{side(fitted.width, 120), side(fitted.height, 90)};
    FloatingShape sticker = defaultShapeAt(origin(view, size), FloatingShapeKind::emoji);
    sticker.width = size.width;
    sticker.height = size.height;
    sticker.text = emoji;
    sticker.stickerBorderEnabled = border;
    sticker.isBehindText = EmojiStickerDefaults::removesTextWrapping(defaults);
    appendInserted(view, sticker, QStringLiteral("Insert Sticker"));
    return true;
}

// The image comes by value because its position is filled in here. Its height is worked out at the
// width it will have in this column, so the free place is sought for the size on screen.
void DefaultObjectBuilders::insertImage(MirvoTextView &view, FloatingImage image)
{
    const double layoutWidth = view.floatingLayoutWidth();
    const double width = FloatingImageGeometry::bodyWidth(image, layoutWidth);
    const double height =
        FloatingImageGeometry::imageHeight(FloatingImageGeometry::displaySize(image), width);
    const Point at = origin(view, {width, height});
    image.x = placedCoordinate(at.x, 0);
    image.y = placedCoordinate(at.y, 0);
    appendInserted(view, image, QStringLiteral("Insert Image"));
}

void DefaultObjectBuilders::insertFile(MirvoTextView &view, FloatingFileAttachment file)
{
    // The 220 by 60 is used to find a place; the record's own size is not changed.
    const Point at = origin(view, {220, 60});
    file.x = placedCoordinate(at.x, 0);
    file.y = placedCoordinate(at.y, 0);
    appendInserted(view, file, QStringLiteral("Insert File"));
}

// Returns false with nothing inserted for an unknown identifier or shape. It checks no limit on
// the number of objects, so that is up to the caller.
bool DefaultObjectBuilders::insert(MirvoTextView &view, const UserDefaults &defaults,
                                   const QString &identifier)
{
    if (identifier == QLatin1String("checklist"))
        insertChecklist(view, defaults);
    else if (identifier == QLatin1String("table"))
        insertTable(view);
    else if (identifier == QLatin1String("divider"))
        insertDivider(view);
    else if (identifier.startsWith(QLatin1String("shape:"))) {
        // Skips the six characters of "shape:", so "shape:ellipse" is looked up as "ellipse".
        const auto kind = Enums::fromRaw<FloatingShapeKind>(QStringView(identifier).mid(6));
        // The emoji kind is refused because a sticker needs a picked emoji and the count check,
        // which insertSticker takes care of.
        if (!kind || *kind == FloatingShapeKind::emoji)
            return false;
        insertShape(view, *kind);
    } else
        return false;
    return true;
}
