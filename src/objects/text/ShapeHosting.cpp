/*
 * Connects shape records to the views that draw them. The adapter filled in by install styles and
 * lays out a view from its record. Edits to an existing record, apart from deletion, go through
 * change, which works on a copy of the list and hands it to apply with an action name. Gestures
 * run the other way: a preview moves the live view alone, and a commit reads the view's geometry
 * back into the record. The free functions taking a text view do nothing, or return an empty
 * result, when it has no shape hosting.
 */
#include "objects/text/ShapeHosting.h"

#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/text/FloatingShapeView.h"
#include "objects/text/ShapeReach.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtWidgets/QTextEdit>
#include <cmath>

// Instantiates the slot's members here, where the record type, the view type and the template's
// implementation header are all included.
template class FloatingKindSlot<FloatingShape, FloatingShapeView>;

namespace {

// The record keeps the body's top-left; the view's frame may be larger, around the body.
void placeBodyAtFrameCentre(FloatingShape &record, const FloatingShapeView &view)
{
    // The margin is equal on all sides, so body and frame share a centre at any rotation. A 100 by
    // 60 body at a quarter turn has a 120 by 160 frame; with that frame at (0, 0) the centre is
    // (60, 80) and the record gets (10, 50).
    const Size body = view.bodySize();
    const Rect frame = view.frame();
    record.x = FieldRules::clampedCoordinate(frame.midX() - body.width / 2);
    record.y = FieldRules::clampedCoordinate(frame.midY() - body.height / 2);
}

} // namespace

ShapeHosting &ShapeHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<ShapeHosting>::start(host);
    adapter.updateView = [hosting](FloatingShapeView &view, const FloatingShape &record) {
        view.setRecord(record);
        hosting->styleView(view);
    };
    // During a drag the view's frame is ahead of the record, which catches up when the gesture is
    // committed.
    adapter.holdsFrame = [](FloatingShapeView &view, const FloatingShape &) {
        return view.isDragging();
    };
    adapter.applyFrame = [hosting](FloatingShapeView &view, const FloatingShape &record) {
        hosting->layoutView(view, record);
    };
    installed.setAdapter(std::move(adapter));
    // An open label edit is committed when the note's edits end.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        for (FloatingObjectView *view : installed.liveViews())
            static_cast<FloatingShapeView *>(view)->finishLabelEditing(true, false);
    };
    // The QPointer becomes null once the hosting is destroyed, and the rule then answers false
    // instead of calling into a dead object.
    host.setDeleteSelectedRule(
        FloatingKind::shape, [weak = QPointer(hosting)] { return weak && weak->deleteSelected(); });
    return *hosting;
}

ShapeHosting *ShapeHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ShapeHosting>(host, FloatingKind::shape);
}

ShapeHosting *ShapeHosting::of(const MirvoTextView &textView)
{
    return of(floatingObjectHost(textView));
}

std::optional<QUuid> selectedFloatingShape(const MirvoTextView &textView)
{
    const ShapeHosting *shapes = ShapeHosting::of(textView);
    return shapes ? shapes->selectedID() : std::nullopt;
}

void selectFloatingShape(MirvoTextView &textView, const std::optional<QUuid> &id)
{
    if (ShapeHosting *shapes = ShapeHosting::of(textView))
        shapes->selectFloatingShape(id);
}

void setFloatingShapeColor(MirvoTextView &textView, const QUuid &id,
                           const std::optional<QString> &hex)
{
    if (ShapeHosting *shapes = ShapeHosting::of(textView))
        shapes->setFloatingShapeColor(id, hex);
}

UserDefaults *floatingShapeUserDefaults(const MirvoTextView &textView)
{
    const ShapeHosting *shapes = ShapeHosting::of(textView);
    return shapes ? shapes->userDefaults : nullptr;
}

ShapeHosting::ShapeHosting(FloatingObjectHost &host, Slot &slot) : KindSlotHosting(host, slot)
{
    // Read once from the host at construction. It may be null, which insertShape checks before
    // reading the sticker defaults.
    userDefaults = host.userDefaults;
    // Passing this as the context ends the connection with the hosting. The records are untouched;
    // the live views are just styled again with the new foreground.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, this, [this] {
        for (FloatingObjectView *view : m_slot.liveViews())
            styleView(*static_cast<FloatingShapeView *>(view));
    });
}

MirvoTextView &ShapeHosting::textView() const
{
    return m_host.textView();
}

FloatingShapeView *ShapeHosting::makeView(const FloatingShape &record)
{
    // Style, rotation, size and frame are set before show, so the view first appears in its final
    // place.
    auto *view = new FloatingShapeView(record, this, m_host.objectLayer());
    styleView(*view);
    layoutView(*view, record);
    view->show();
    return view;
}

void ShapeHosting::styleView(FloatingShapeView &view) const
{
    view.setForegroundHex(m_host.foregroundHex());
    const MirvoTextView &text = textView();
    view.setLabelFont(noteBaseFont(text));
}

// Rotation, body size and frame are derived from the same record and must be set together, since
// the commits later work back from the view's frame and body size to a position. The body size is
// the one fitted to the text view, which can be smaller than the stored one.
void ShapeHosting::layoutView(FloatingShapeView &view, const FloatingShape &record) const
{
    view.setRotation(record.rotation);
    view.setBodyShapeSize(floatingShapeBodySize(record));
    if (FloatingViewFrames::follow(view, floatingShapeFrame(record)))
        view.update();
}

void ShapeHosting::selectFloatingShape(const std::optional<QUuid> &id)
{
    if (!id) {
        // Only the shape's own selection ends: select-all and the multi-selection stay.
        m_slot.setSelectedID(std::nullopt);
        return;
    }
    // Dropping the slot's selection first means the host's select starts with no shape selected,
    // even when this id was the selected one.
    m_slot.setSelectedID(std::nullopt);
    m_host.select(FloatingKind::shape, id);
    if (FloatingShapeView *view = this->view(*id))
        view->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focused = asTextEdit(textView()).window()->focusWidget();
             focused && qobject_cast<FloatingShapeView *>(focused))
        asTextEdit(textView()).setFocus(Qt::OtherFocusReason);
}

// Runs the callback on a copy of the matching record. A returned name applies the whole list under
// that name; nullopt means nothing changed, and the copy is dropped along with anything the
// callback wrote to it. An unknown id does nothing. Callbacks therefore compare before they
// assign, so that setting an equal value applies nothing.
template<class Change> void ShapeHosting::change(const QUuid &id, Change &&change)
{
    QList<FloatingShape> list = m_slot.records();
    for (FloatingShape &record : list) {
        if (record.id != id)
            continue;
        if (const std::optional<QString> actionName = change(record))
            apply(list, actionName);
        return;
    }
}

void ShapeHosting::setFloatingShapeText(const QUuid &id, const QString &text)
{
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        if (record.text == text)
            return std::nullopt;
        record.text = text;
        return QStringLiteral("Edit Shape Text");
    });
}

void ShapeHosting::setFloatingShapeColor(const QUuid &id, const std::optional<QString> &hex)
{
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        // Normalised before the comparison, so another spelling of the present colour does not
        // count as a change. An input that normalises to none resets the colour.
        const std::optional<QString> normalized = normalizedFloatingObjectHex(hex);
        if (record.colorHex == normalized)
            return std::nullopt;
        record.colorHex = normalized;
        return normalized ? QStringLiteral("Shape Color") : QStringLiteral("Reset Shape Color");
    });
}

void ShapeHosting::toggleFloatingShapeFill(const QUuid &id)
{
    // The flag is flipped first and the name chosen from the new state, so the action says what
    // the user just did. A toggle has no unchanged case, so it applies on each call that finds the
    // record.
    change(id, [](FloatingShape &record) -> std::optional<QString> {
        record.filled = !record.filled;
        return record.filled ? QStringLiteral("Fill Shape") : QStringLiteral("Outline Shape");
    });
}

void ShapeHosting::setFloatingShapeLineSize(const QUuid &id, double width)
{
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        // Compared after clamping: asking for 20 on a shape already at 12 changes nothing.
        const double normalized = ShapeGeometry::normalizedLineWidth(width);
        if (record.lineWidth == normalized)
            return std::nullopt;
        record.lineWidth = normalized;
        return QStringLiteral("Shape Line Size");
    });
}

void ShapeHosting::toggleFloatingShapeInvisible(const QUuid &id)
{
    change(id, [](FloatingShape &record) -> std::optional<QString> {
        record.isInvisible = !record.isInvisible;
        return record.isInvisible ? QStringLiteral("Make Shape Invisible")
                                  : QStringLiteral("Show Shape");
    });
}

void ShapeHosting::toggleFloatingShapeBehindText(const QUuid &id)
{
    change(id, [](FloatingShape &record) -> std::optional<QString> {
        record.isBehindText = !record.isBehindText;
        return record.isBehindText ? QStringLiteral("Send Shape to Back")
                                   : QStringLiteral("Bring Shape to Front");
    });
}

void ShapeHosting::resetFloatingShapeRotation(const QUuid &id)
{
    change(id, [](FloatingShape &record) -> std::optional<QString> {
        // Clearing the angle is enough, because the stored corner and size describe the unrotated
        // body and its centre stays put.
        if (record.rotation == 0)
            return std::nullopt;
        record.rotation = 0;
        return QStringLiteral("Reset Rotation");
    });
}

void ShapeHosting::flipFloatingShape(const QUuid &id, bool horizontal)
{
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        if (horizontal) {
            record.isFlippedHorizontally = !record.isFlippedHorizontally;
            return QStringLiteral("Flip Horizontally");
        }
        record.isFlippedVertically = !record.isFlippedVertically;
        return QStringLiteral("Flip Vertically");
    });
}

// Resizes a sticker about its centre, taking the larger side as the target so that a change of
// proportion does not shift it. From 96 by 80 at (10, 20) the centre is (58, 60); if the fitted
// size is 96 by 96, the corner moves to (10, 12). The text and border flag are left for the caller
// to set.
void ShapeHosting::refitSticker(FloatingShape &record, const QString &emoji, bool border)
{
    const Point centre{record.x + record.width / 2, record.y + record.height / 2};
    const double side = std::max(record.width, record.height);
    const Size size = EmojiStickerRenderer::fittedSize(emoji, border, side);
    record.width = size.width;
    record.height = size.height;
    record.x = FieldRules::clampedCoordinate(centre.x - size.width / 2);
    record.y = FieldRules::clampedCoordinate(centre.y - size.height / 2);
}

void ShapeHosting::changeFloatingEmoji(const QUuid &id, const QString &text)
{
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        if (record.kind != FloatingShapeKind::emoji)
            return std::nullopt;
        // The typed text is reduced to the sticker's emoji before the comparison, so input that
        // reduces to the present emoji applies nothing.
        const QString emoji = FloatingShape::stickerEmoji(text);
        if (record.text == emoji)
            return std::nullopt;
        refitSticker(record, emoji, record.stickerBorderEnabled);
        record.text = emoji;
        return QStringLiteral("Change Emoji");
    });
}

void ShapeHosting::toggleFloatingShapeStickerBorder(const QUuid &id)
{
    change(id, [](FloatingShape &record) -> std::optional<QString> {
        if (record.kind != FloatingShapeKind::emoji)
            return std::nullopt;
        const bool border = !record.stickerBorderEnabled;
        // The border is an input to the fitted size, so the sticker must be measured again with
        // the new setting, or its box would belong to the old one.
        refitSticker(record, record.text, border);
        record.stickerBorderEnabled = border;
        return border ? QStringLiteral("Show Sticker Border")
                      : QStringLiteral("Hide Sticker Border");
    });
}

void ShapeHosting::deleteFloatingShape(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    QList<FloatingShape> list = m_slot.records();
    list.removeIf([&id](const FloatingShape &shape) { return shape.id == id; });
    // Done before the list is applied, so the selection does not name a record that is no longer
    // in it. A selection of another shape is kept.
    if (m_slot.selectedID() == id)
        m_slot.setSelectedIDQuietly(std::nullopt);
    // A shape carries no footnote or reminder: nothing to confirm.
    apply(list, QStringLiteral("Delete Shape"));
}

// Installed in the host as the delete rule for shapes; each deletion goes through
// deleteFloatingShape and so gets its action name and selection handling.
bool ShapeHosting::deleteSelected()
{
    return deleteSelectedBy([this](const QUuid &id) { deleteFloatingShape(id); });
}

// Stores what the live view shows, so nothing happens without a view. The size comes from the view
// too: a body stored 800 wide but shown at 600 is stored at 600 after the commit. There is no
// comparison with the old values, so call it when a gesture has really changed the frame.
void ShapeHosting::commitFloatingShapeFrame(const QUuid &id, const QString &actionName)
{
    const FloatingShapeView *live = view(id);
    if (!live)
        return;
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        placeBodyAtFrameCentre(record, *live);
        const Size body = live->bodySize();
        record.width = body.width;
        record.height = body.height;
        return actionName;
    });
}

void ShapeHosting::commitFloatingShapeRotation(const QUuid &id)
{
    const FloatingShapeView *live = view(id);
    if (!live)
        return;
    change(id, [&](FloatingShape &record) -> std::optional<QString> {
        record.rotation = FloatingShape::normalizedRotation(live->rotation());
        // The position is stored with the angle because the preview keeps the frame within the
        // bounds and may have moved the centre. Width and height are left as stored.
        placeBodyAtFrameCentre(record, *live);
        return QStringLiteral("Rotate Shape");
    });
}

// Turns the live view without touching its record; commitFloatingShapeRotation stores the result.
// The new frame is built around the centre of the present one, so the shape turns on the spot
// unless the bounds push it back.
void ShapeHosting::previewFloatingShapeRotation(const QUuid &id, double angle)
{
    FloatingShapeView *live = view(id);
    if (!live)
        return;
    // An angle that is no number turns the view upright, as its commit will store it.
    angle = std::isfinite(angle) ? angle : 0;
    const Rect frame = live->frame();
    const Size body = live->bodySize();
    live->setRotation(angle);
    live->setFrame(
        ShapeGeometry::frameFor({frame.midX(), frame.midY()}, body, angle, frameBounds()));
    live->update();
    viewChangedFrame(*live);
}

double ShapeHosting::maximumFloatingShapeBodyWidth(FloatingShapeKind kind, double width,
                                                   double height, double rotation) const
{
    // A sticker is limited by its rotated box against the full width of the text view. The
    // positive sides are required because widestStickerBody divides by the width; a sticker
    // without them falls back to the layout width like the other kinds.
    if (kind == FloatingShapeKind::emoji && width > 0 && height > 0)
        return ShapeGeometry::widestStickerBody(asTextEdit(textView()).width(), {width, height},
                                                rotation);
    return floatingLayoutWidth(textView());
}

Size ShapeHosting::floatingShapeBodySize(const FloatingShape &record) const
{
    const MirvoTextView &text = textView();
    // Stickers may use the whole text view, other kinds the layout width plus 18. With a layout
    // width of 600, an upright 700 by 100 rectangle is shown at 618 by about 88.
    const double available = record.kind == FloatingShapeKind::emoji
                                 ? double(asTextEdit(text).width())
                                 : floatingLayoutWidth(text) + 18;
    return ShapeGeometry::displayedBodySize(record, available);
}

ShapeGeometry::Bounds ShapeHosting::frameBounds() const
{
    const MirvoTextView &text = textView();
    const double title = EmbeddedTitleBand::of(text).height();
    // A title height of zero or less puts the top limit at the text view's own top edge.
    return {0, double(asTextEdit(text).width()), title > 0 ? title : 0};
}

Rect ShapeHosting::floatingShapeFrame(const FloatingShape &record) const
{
    return ShapeGeometry::recordFrame(record, floatingShapeBodySize(record), frameBounds());
}

QUuid ShapeHosting::insertShape(FloatingShapeKind kind, const QString &emoji)
{
    FloatingShape record;
    record.id = QUuid::createUuid();
    record.kind = kind;
    const bool sticker = kind == FloatingShapeKind::emoji;
    if (sticker) {
        record.text = FloatingShape::stickerEmoji(emoji);
        // Without defaults the record keeps its initial flags. The border must be read before the
        // size is measured below, since fittedSize depends on it.
        if (userDefaults) {
            record.stickerBorderEnabled = EmojiStickerDefaults::borderEnabled(*userDefaults);
            record.isBehindText = EmojiStickerDefaults::removesTextWrapping(*userDefaults);
        }
        const Size size =
            EmojiStickerRenderer::fittedSize(record.text, record.stickerBorderEnabled, 96);
        record.width = size.width;
        record.height = size.height;
    }
    // Room is sought for the whole frame, margins included, and the margin is then added back to
    // reach the body's corner. A 96 by 96 sticker asks for 156 by 156, and a spot at (100, 200)
    // stores (130, 230).
    const Size frame{record.width + 2 * ShapeGeometry::margin,
                     record.height + 2 * ShapeGeometry::margin};
    const Point spot = m_host.freeInsertionOrigin(frame, m_host.fallbackInsertionOrigin(frame));
    record.x = FieldRules::clampedCoordinate(spot.x + ShapeGeometry::margin);
    record.y = FieldRules::clampedCoordinate(spot.y + ShapeGeometry::margin);
    QList<FloatingShape> list = m_slot.records();
    list.append(record);
    apply(list, sticker ? QStringLiteral("Insert Sticker") : QStringLiteral("Insert Shape"));
    // Selected after the list is applied, because selecting looks for the new shape's view to give
    // it the focus.
    selectFloatingShape(record.id);
    return record.id;
}

void ShapeHosting::viewChangedFrame(const FloatingShapeView &view)
{
    m_host.updateFloatingContentHeight();
    // A shape behind the text does not push the text aside, so moving it leaves the exclusion
    // paths as they are; the content height is updated in both cases.
    if (!view.record().isBehindText)
        m_host.updateFloatingExclusionPaths();
}

void ShapeHosting::raiseForGesture(FloatingShapeView &view)
{
    FloatingObjectsShared::raiseForGesture(textView(), view);
}
