#pragma once

#include "model/objects/FloatingShape.h"
#include "objects/hosting/KindSlotHosting.h"
#include "objects/text/ShapeGeometry.h"

#include <optional>

class FloatingObjectHost;
class FloatingShapeView;
class MirvoTextView;
class UserDefaults;

// The text view's side of shapes and emoji stickers: the kind's slot (the list last applied,
// the live views, the selection), every operation the shape views call, each one named undo
// step, the commits of a finished move, resize or rotation, the live rotation preview and the
// geometry that turns a record into a view frame.
class ShapeHosting final : public KindSlotHosting<FloatingShape, FloatingShapeView>
{
    Q_OBJECT

public:
    // Replaces the host's plain shape slot with one that shows shapes.
    static ShapeHosting &install(FloatingObjectHost &host);
    static ShapeHosting *of(const FloatingObjectHost &host);
    static ShapeHosting *of(const MirvoTextView &textView);

    // What the emoji picker reads its sticker switches from; set by the note's editor surface.
    UserDefaults *userDefaults = nullptr;

    MirvoTextView &textView() const;

    // Selecting a shape also gives it the keyboard; none ends only the shape's selection.
    void selectFloatingShape(const std::optional<QUuid> &id);

    void setFloatingShapeText(const QUuid &id, const QString &text);
    void setFloatingShapeColor(const QUuid &id, const std::optional<QString> &hex);
    void toggleFloatingShapeFill(const QUuid &id);
    void setFloatingShapeLineSize(const QUuid &id, double width);
    void toggleFloatingShapeInvisible(const QUuid &id);
    void toggleFloatingShapeBehindText(const QUuid &id);
    void resetFloatingShapeRotation(const QUuid &id);
    void flipFloatingShape(const QUuid &id, bool horizontal);
    void changeFloatingEmoji(const QUuid &id, const QString &text);
    void toggleFloatingShapeStickerBorder(const QUuid &id);
    void deleteFloatingShape(const QUuid &id);

    // The finished gestures of a live view, read from its frame, body size and rotation.
    void commitFloatingShapeFrame(const QUuid &id, const QString &actionName);
    void commitFloatingShapeRotation(const QUuid &id);
    // A rotation step: only the view turns and re-places itself; the record stays.
    void previewFloatingShapeRotation(const QUuid &id, double angle);

    // The widest body a resize may reach: for a sticker the widest whose rotated box fits the
    // text view, for other figures the text column.
    double maximumFloatingShapeBodyWidth(FloatingShapeKind kind, double width, double height,
                                         double rotation) const;
    Size floatingShapeBodySize(const FloatingShape &record) const;
    Rect floatingShapeFrame(const FloatingShape &record) const;
    ShapeGeometry::Bounds frameBounds() const;

    // A new figure (120 × 90) or sticker (96 points on its longer side, border and wrapping as
    // the picker's switches say) at a free spot of the visible text, selected.
    QUuid insertShape(FloatingShapeKind kind, const QString &emoji = {});

    // A live view moved or changed size: the content height and, for a wrapping shape, the
    // wrap follow.
    void viewChangedFrame(const FloatingShapeView &view);
    void raiseForGesture(FloatingShapeView &view);

private:
    template<class> friend struct KindInstall;
    ShapeHosting(FloatingObjectHost &host, Slot &slot);
    FloatingShapeView *makeView(const FloatingShape &record);
    void styleView(FloatingShapeView &view) const;
    void layoutView(FloatingShapeView &view, const FloatingShape &record) const;
    bool deleteSelected();
    // Changes one record through `change` and applies the list when it returns an action name.
    template<class Change> void change(const QUuid &id, Change &&change);
    // The sticker re-fitted to a new emoji or border state around its centre.
    static void refitSticker(FloatingShape &record, const QString &emoji, bool border);
};
