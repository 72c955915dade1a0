#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <optional>

class FloatingObjectView;
class MirvoTextView;
class QFont;
class QObject;
class QWidget;

// One text view's floating-object views as the rest of the note sees them: every view kind
// by kind, the note's object alpha on them, how far they reach, the image views an export
// lays out for its rectangle, what assistive technology finds beside the text, and how the
// views follow the embedded title. Owned by the view; it reaches the objects' hostings
// (objects/hosting/textview/).
class FloatingObjectViews
{
public:
    explicit FloatingObjectViews(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static FloatingObjectViews &of(const MirvoTextView &view);
    FloatingObjectViews(const FloatingObjectViews &) = delete;
    FloatingObjectViews &operator=(const FloatingObjectViews &) = delete;

    // Every hosted floating-object view, kind by kind: image, file attachment, note reference,
    // folder shortcut, link preview, contact card, video, code block, text box, checklist,
    // table, divider, shape, clicker, progress, mind map, focus timer, countdown, shortcut.
    QList<FloatingObjectView *> allFloatingObjectViews() const;
    // The note's object alpha on the live views of every kind that takes it.
    void applyFloatingObjectAlpha(double alpha);
    // The views on the viewport, as widgets.
    QList<QWidget *> floatingObjectBodyViews() const;
    // A floating object moved, resized or raised on its own (a drag, a gesture's raise): the
    // masks and the title strip's place on top follow at once, not at the next scroll. A view
    // polished as the viewport's child is watched by the text view from then on.
    void followFloatingViewUnderTitle(QObject *watched, QEvent::Type type);
    // The title strip's layout pass after a resize: the objects follow when the text column's
    // width changed.
    void relayoutFloatingObjectsForWidthChange();

    // The right-most edge and the lowest bottom of the note's floating objects in view
    // coordinates, at least 0; an image without a view counts by the frame its record gets.
    double floatingObjectsMaxX() const;
    double floatingObjectsMaxY() const;
    // The blank lines a jot in this font leaves so that it starts below every object.
    int blankLinesBelowFloatingObjects(const QFont &font) const;
    // While set, floating images have views for this rectangle (view coordinates) instead of
    // near the visible part; setting it lays the image views out again at once.
    std::optional<Rect> floatingImageExportRect() const;
    void setFloatingImageExportRect(const std::optional<Rect> &rect);
    // Lays the image views out again from their records.
    void syncFloatingImageViews();

    // The shown child widgets of the text area, then every floating object that is neither
    // hidden nor fully transparent, once each.
    QList<QWidget *> accessibilityChildren() const;

private:
    MirvoTextView &m_view;
};
