/*
 * Rebuilds rectangles for a note's floating objects in a column's own coordinates, and works out
 * the band of text one rectangle displaces. A Placer created for each call holds the column's
 * width and origin and collects the results, while the place functions settle each kind's size and
 * hand it over through addStored, addWidget or add. All three end in add, which shifts nothing
 * itself and drops rectangles that are not finite or have no area. The order of the calls in
 * reconstructedBodies is the order of the result. The band calculation is independent of this and
 * takes a rectangle already in body coordinates.
 */
#include "model/previews/fan/FanObjectPlacement.h"

#include "model/note/record/NoteRecord.h"

#include <cmath>

namespace FanObjectPlacement {

namespace {

constexpr double coordinateLimit = 1'000'000;
// Widgets may overhang the text column by this much on either side.
constexpr double widgetOverhang = 9;

double heldCoordinate(double value)
{
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

// min and max pass a NaN over silently, so stored sizes they work on are checked first.
bool allFinite(std::initializer_list<double> values)
{
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

double clampedScale(double scale, double low, double high)
{
    // A scale that is not finite falls back to 1, so the widget still appears, at its natural
    // size.
    return std::isfinite(scale) ? std::clamp(scale, low, high) : 1.0;
}

class Placer
{
public:
    Placer(double bodyWidth, Point origin) : m_width(bodyWidth), m_origin(origin) {}

    double width() const { return m_width; }
    // The 18 is the widget overhang of 9 on both sides together.
    double widenedWidth() const { return m_width + 18; }
    double widgetWidthLimit() const { return std::max(80.0, m_width + 18); }

    // An object at its stored note-window position.
    void addStored(const QUuid &id, double x, double y, double width, double height)
    {
        add(id, heldCoordinate(x) - m_origin.x, heldCoordinate(y) - m_origin.y, width, height);
    }

    // A widget whose left edge stays within the overhanging band of the column.
    void addWidget(const QUuid &id, double x, double y, double width, double height)
    {
        // std::max would return the column's left limit for a NaN, placing the widget at the edge
        // as if that were its stored position, so the value is rejected before the clamping.
        if (!std::isfinite(x))
            return;
        // The right limit is applied last and wins when a widget is wider than the band. For a
        // column at 0 of width 200, a widget 100 wide stored at 150 moves to 200 + 9 - 100 = 109.
        const double left = std::min(m_origin.x + m_width + widgetOverhang - width,
                                     std::max(m_origin.x - widgetOverhang, heldCoordinate(x)));
        add(id, left - m_origin.x, heldCoordinate(y) - m_origin.y, width, height);
    }

    // An object already in body coordinates.
    void add(const QUuid &id, double x, double y, double width, double height)
    {
        const Rect rect(x, y, width, height);
        // Written as "not greater than 0" so that a NaN size fails as well as a zero or negative
        // one.
        if (!isFinite(rect.origin) || !isFinite(rect.size) || !(width > 0) || !(height > 0))
            return;
        m_bodies.append({id, rect});
    }

    Point origin() const { return m_origin; }
    // Moves the list out, so it is to be called once, after the last object has been added.
    QList<ReconstructedObjectBody> takeBodies() { return std::move(m_bodies); }

private:
    double m_width;
    Point m_origin;
    QList<ReconstructedObjectBody> m_bodies;
};

void placeDividers(const NoteRecord &record, Placer &placer)
{
    for (const FloatingDivider &divider : record.floatingDividers) {
        // A divider without a stored x starts at the column's left edge. The origin is subtracted
        // below, so the result goes to add; addStored would subtract it a second time.
        const double x = divider.x ? heldCoordinate(*divider.x) : placer.origin().x;
        placer.add(divider.id, x - placer.origin().x,
                   heldCoordinate(divider.y) + 20 - placer.origin().y,
                   divider.widthPoints.value_or(placer.width()), 8);
    }
}

void placeImages(const NoteRecord &record, Placer &placer)
{
    for (const FloatingImage &image : record.floatingImages) {
        const Rect crop = image.cropRect.value_or(Rect(0, 0, 1, 1));
        if (!allFinite({image.widthPoints.value_or(0), image.widthFraction, image.naturalWidth,
                        image.naturalHeight, crop.width(), crop.height()}))
            continue;
        // The width is a stored point width or else a share of the column, held between 60 points,
        // or the column's width if that is less, and the column plus its overhang. In a column of
        // 300, a fraction of 0.5 gives 150, and a natural size of 400 by 200 then gives a height
        // of 75.
        const double stored = image.widthPoints.value_or(image.widthFraction * placer.width());
        const double width =
            std::max(std::min(placer.width(), 60.0), std::min(stored, placer.widenedWidth()));
        double naturalWidth = std::max(1.0, image.naturalWidth);
        double naturalHeight = image.naturalHeight;
        // The crop rectangle is a fraction of the natural size, so the height follows the aspect
        // of the part that shows. Cropping 400 by 200 to its left half gives 200 by 200, and a
        // width of 150 then gets a height of 150. The floors of 1 avoid division by zero and keep
        // a very thin crop from losing its height.
        if (image.cropRect) {
            naturalWidth = std::max(1.0, image.cropRect->width() * image.naturalWidth);
            naturalHeight = image.cropRect->height() * image.naturalHeight;
            if (naturalHeight < 1)
                naturalHeight = 1;
        }
        placer.addStored(image.id, image.x, image.y, width, width * naturalHeight / naturalWidth);
    }
}

void placeVideos(const NoteRecord &record, Placer &placer)
{
    for (const FloatingVideo &video : record.floatingVideos) {
        if (!allFinite({video.widthPoints.value_or(0), video.naturalWidth, video.naturalHeight}))
            continue;
        const double least = std::min(placer.width(), 180.0);
        const double stored = video.widthPoints.value_or(video.isAudioOnly ? 240 : 360);
        // The column's limits override the stored width. In a column of 300, an uncropped 1920 by
        // 1080 video with a caption and no stored width goes from 360 to 318 wide and gets a
        // height of 178.875 + 26 = 204.875. Audio has a fixed height instead.
        const double width =
            std::max(least, std::min(std::max(stored, least), placer.widenedWidth()));
        const bool hasCaption = video.caption.has_value();
        const double height =
            video.isAudioOnly ? (hasCaption ? 68 : 42)
                              : std::max(48.0, std::max(1.0, video.naturalHeight) /
                                                       std::max(1.0, video.naturalWidth) * width +
                                                   (hasCaption ? 26 : 0));
        placer.addStored(video.id, video.x, video.y, width, height);
    }
}

void placeShapes(const NoteRecord &record, Placer &placer)
{
    for (const FloatingShape &shape : record.floatingShapes) {
        if (shape.isBehindText)
            continue;
        // Takes the upright box around the shape turned about its centre. A 100 by 40 shape at (0,
        // 0), turned a quarter, needs a box of 40 by 100, moved by (30, -30) so that the centre
        // stays at (50, 20).
        const double c = std::abs(std::cos(shape.rotation));
        const double s = std::abs(std::sin(shape.rotation));
        const double boundsWidth = shape.width * c + shape.height * s;
        const double boundsHeight = shape.width * s + shape.height * c;
        placer.addStored(shape.id, (shape.width - boundsWidth) * 0.5 + heldCoordinate(shape.x),
                         (shape.height - boundsHeight) * 0.5 + heldCoordinate(shape.y), boundsWidth,
                         boundsHeight);
    }
}

// A widget drawn at its natural size times a clamped scale, no wider than the column allows,
// its height following the natural aspect.
void placeScaledWidget(Placer &placer, const QUuid &id, double x, double y, double scale,
                       Size natural)
{
    // A clicker at scale 3 wants 552 by 330; in a column of 300 its width is cut to 318 and its
    // height shrinks in proportion to about 190. The scale must not be 0, as it is part of the
    // divisor; callers pass it through clampedScale.
    const double width = std::min(natural.width * scale, placer.widgetWidthLimit());
    placer.addWidget(id, x, y, width, natural.height * scale * width / (natural.width * scale));
}

void placeWidgets(const NoteRecord &record, Placer &placer)
{
    for (const FloatingClicker &clicker : record.floatingClickers)
        placeScaledWidget(placer, clicker.id, clicker.x, clicker.y,
                          clampedScale(clicker.scale, 0.75, 3), {184, 110});
    // Unlike the scaled widgets, a progress widget keeps its height when the column narrows it.
    for (const FloatingProgress &progress : record.floatingProgress) {
        const double stored =
            std::isfinite(progress.width) ? std::clamp(progress.width, 176.0, 1200.0) : 280;
        placer.addWidget(progress.id, progress.x, progress.y,
                         std::min(placer.widgetWidthLimit(), stored), 122);
    }
}

} // namespace

QList<ReconstructedObjectBody> reconstructedBodies(const NoteRecord &record, double bodyWidth,
                                                   Point textOrigin)
{
    Placer placer(bodyWidth, textOrigin);
    placeDividers(record, placer);
    placeImages(record, placer);
    for (const FloatingTextBox &box : record.floatingTextBoxes) {
        // Text boxes behind the text are left out, as shapes are, because the text runs over them
        // and need not make room.
        if (!box.isBehindText)
            placer.addStored(box.id, box.x, box.y, box.width, box.height);
    }
    for (const FloatingCodeBlock &code : record.floatingCodeBlocks)
        placer.addStored(code.id, code.x, code.y, code.width, code.height);
    for (const FloatingLinkPreview &link : record.floatingLinkPreviews)
        placer.addStored(link.id, link.x, link.y, link.widthPoints, link.heightPoints);
    placeVideos(record, placer);
    placeShapes(record, placer);
    for (const FloatingNoteReference &reference : record.floatingNoteReferences)
        placer.addStored(reference.id, reference.x, reference.y,
                         reference.widthPoints.value_or(100), reference.heightPoints.value_or(44));
    for (const FloatingFolderShortcut &folder : record.floatingFolderShortcuts)
        placer.addStored(folder.id, folder.x, folder.y, folder.widthPoints.value_or(132),
                         folder.heightPoints.value_or(44));
    placeWidgets(record, placer);
    for (const FloatingMindMap &map : record.floatingMindMaps)
        placer.addStored(map.id, map.x, map.y, map.width, map.height);
    for (const FloatingFocusTimer &timer : record.floatingFocusTimers)
        placeScaledWidget(placer, timer.id, timer.x, timer.y, clampedScale(timer.scale, 0.8, 1),
                          {203.49, 223.839});
    for (const FloatingCountdown &countdown : record.floatingCountdowns)
        placeScaledWidget(placer, countdown.id, countdown.x, countdown.y,
                          clampedScale(countdown.scale, 0.75, 3), {205, 102});
    for (const FloatingShortcut &shortcut : record.floatingShortcuts)
        placer.addStored(shortcut.id, shortcut.x, shortcut.y, 208, 52);
    for (const FloatingContactCard &contact : record.floatingContactCards)
        placer.addStored(contact.id, contact.x, contact.y, contact.widthPoints,
                         contact.heightPoints);
    for (const FloatingFileAttachment &file : record.floatingFileAttachments)
        placer.addStored(file.id, file.x, file.y, 60, 75);
    // Heights are estimated from the number of entries, with an empty list counted as one: three
    // items give 3 * 28 + 44 = 128, none gives 72. The table below does likewise with one row
    // added, so three rows give 112 and none gives 56.
    for (const FloatingChecklist &checklist : record.floatingChecklists)
        placer.addStored(checklist.id, checklist.x, checklist.y, checklist.width,
                         std::max<qsizetype>(checklist.items.size(), 1) * 28 + 44);
    for (const FloatingTable &table : record.floatingTables)
        placer.addStored(table.id, table.x, table.y, table.width,
                         (std::max<qsizetype>(table.rows.size(), 1) + 1) * 28);
    return placer.takeBodies();
}

Rect textExclusionRect(const Rect &rect, double bodyWidth)
{
    const double left = rect.minX();
    const double right = bodyWidth - rect.maxX();
    // Without 80 points of room on either side the band spans the whole width.
    double x0 = 0;
    double width = bodyWidth;
    // Text goes to the right of the object unless the left side is more than 30 points roomier. In
    // a width of 300, an object from 200 to 280 gives a band from 192 to the right edge, while one
    // from 0 to 100 gives a band from 0 to 108. The 8 points are the gap between object and text.
    if (std::max(left, right) >= 80) {
        if (left > right + 30) {
            x0 = std::max(0.0, rect.minX() - 8);
            width = std::max(0.0, bodyWidth - x0);
        } else {
            width = std::max(0.0, rect.maxX() + 8);
        }
    }
    // An object from y 10 to 50 gives a band from 0 to 58, so no text is squeezed in above it. The
    // height is floored at 0 for an object lying wholly above the body.
    const double y0 = rect.minY() < 24 ? 0 : rect.minY();
    return {x0, y0, width, std::max(0.0, rect.maxY() + 8 - y0)};
}

} // namespace FanObjectPlacement
