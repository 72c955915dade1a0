#pragma once

#include "model/objects/FloatingDivider.h"
#include "objects/dividers/DividerGeometry.h"

#include <QtCore/QObject>
#include <optional>

class FloatingDividerView;
class FloatingObjectHost;
template<class Record, class View> class FloatingKindSlot;
class MirvoTextView;

// The text view's side of dividers: the kind's slot (the list last applied, the live views,
// the selection) and the operations that change the list, each one named undo step on the
// note's history. The views follow every applied list at once.
class DividerHosting : public QObject
{
    Q_OBJECT

public:
    using Slot = FloatingKindSlot<FloatingDivider, FloatingDividerView>;

    // Replaces the host's plain divider slot with one that shows dividers.
    static DividerHosting &install(FloatingObjectHost &host);
    static DividerHosting *of(const FloatingObjectHost &host);
    static DividerHosting *of(const MirvoTextView &textView);

    MirvoTextView &textView() const;
    Slot &slot() const { return m_slot; }
    const QList<FloatingDivider> &cachedFloatingDividers() const;
    std::optional<QUuid> selectedFloatingDividerID() const;
    FloatingDividerView *view(const QUuid &id) const;

    void applyFloatingDividers(const QList<FloatingDivider> &list,
                               const std::optional<QString> &actionName);
    void selectFloatingDivider(const std::optional<QUuid> &id);
    void moveFloatingDivider(const QUuid &id, std::optional<double> x, double y);
    void resizeFloatingDivider(const QUuid &id, std::optional<double> x, double width);
    void toggleFloatingDividerAutoResize(const QUuid &id, double currentWidth);
    void deleteFloatingDivider(const QUuid &id);
    void refreshFloatingDividerColors();

    DividerGeometry::Span textSpan() const;
    Rect floatingDividerFrame(const FloatingDivider &record) const;
    // A view's live drag moved it: the text re-wraps and the content height follows.
    void viewMoved();
    // Brings a view above its siblings as its gesture starts.
    void raiseForGesture(FloatingDividerView &view);

private:
    DividerHosting(FloatingObjectHost &host, Slot &slot);
    FloatingDividerView *makeView(const FloatingDivider &record);
    bool deleteSelected();

    FloatingObjectHost &m_host;
    Slot &m_slot;
};
