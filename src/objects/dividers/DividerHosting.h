#pragma once

#include "model/objects/FloatingDivider.h"
#include "model/values/Geometry.h"
#include "objects/dividers/DividerGeometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <map>
#include <optional>

class FloatingDividerView;
class MirvoTextView;

// The text view's side of dividers: the list last applied, the live views, the selection, and
// the operations that change the list, each one named undo step on the note's history. The
// views follow the list through `reconcile`, which the owner runs when the note's records
// arrive, after layout, and at once after an auto-resize switch.
class DividerHosting : public QObject
{
    Q_OBJECT

public:
    explicit DividerHosting(MirvoTextView &textView);
    ~DividerHosting() override;

    // The hosting of a text view, made on first use.
    static DividerHosting &of(MirvoTextView &textView);
    static DividerHosting *existing(const MirvoTextView &textView);

    MirvoTextView &textView() const { return m_textView; }
    const QList<FloatingDivider> &cachedFloatingDividers() const { return m_cached; }
    std::optional<QUuid> selectedFloatingDividerID() const { return m_selectedID; }
    FloatingDividerView *view(const QUuid &id) const;
    QList<FloatingDividerView *> views() const;
    // Told every list applied, as one store update.
    std::function<void(const QList<FloatingDivider> &)> onFloatingDividersChange;
    // The note's text colour as hex, given to every view.
    std::optional<QString> foregroundHex() const { return m_foregroundHex; }
    void setForegroundHex(const std::optional<QString> &hex);

    void applyFloatingDividers(const QList<FloatingDivider> &list,
                               const std::optional<QString> &actionName);
    void selectFloatingDivider(const std::optional<QUuid> &id);
    void extendFloatingMultiSelection(const QUuid &id);
    void moveFloatingDivider(const QUuid &id, std::optional<double> x, double y);
    void resizeFloatingDivider(const QUuid &id, std::optional<double> x, double width);
    void toggleFloatingDividerAutoResize(const QUuid &id, double currentWidth);
    void deleteFloatingDivider(const QUuid &id);
    void refreshFloatingDividerColors();

    // Makes, updates, places and removes views to match the list; a dragged view stays put.
    void reconcile();
    // The text column floating objects of the view are placed and clamped in.
    static DividerGeometry::TextSpan textSpanOf(const MirvoTextView &textView);
    DividerGeometry::TextSpan textSpan() const { return textSpanOf(m_textView); }
    Rect floatingDividerFrame(const FloatingDivider &record) const;
    // The rules text wraps around, one per live view.
    QList<Rect> wrapRects() const;
    // A view's live drag moved it: the text re-wraps and the content height follows.
    void viewMoved();
    // Brings a view above its siblings as its gesture starts.
    void raiseForGesture(FloatingDividerView &view);

private:
    void removeView(const QUuid &id);
    void updateWrap();

    MirvoTextView &m_textView;
    QList<FloatingDivider> m_cached;
    // Insertion-ordered by list position at reconcile time.
    std::map<QUuid, QPointer<FloatingDividerView>> m_views;
    std::optional<QUuid> m_selectedID;
    std::optional<QString> m_foregroundHex;
};
