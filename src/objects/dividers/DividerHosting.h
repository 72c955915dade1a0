#pragma once

#include "model/objects/FloatingDivider.h"
#include "objects/dividers/DividerGeometry.h"
#include "objects/hosting/KindSlotHosting.h"

#include <optional>

class FloatingDividerView;
class FloatingObjectHost;
class MirvoTextView;

// The text view's side of dividers: the kind's slot (the list last applied, the live views,
// the selection) and the operations that change the list, each one named undo step on the
// note's history. The views follow every applied list at once.
class DividerHosting final : public KindSlotHosting<FloatingDivider, FloatingDividerView>
{
    Q_OBJECT

public:
    // Replaces the host's plain divider slot with one that shows dividers.
    static DividerHosting &install(FloatingObjectHost &host);
    static DividerHosting *of(const FloatingObjectHost &host);
    static DividerHosting *of(const MirvoTextView &textView);

    MirvoTextView &textView() const;

    // Selecting a divider also gives it the keyboard; none ends only the divider's selection.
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
    template<class> friend struct KindInstall;
    DividerHosting(FloatingObjectHost &host, Slot &slot);
    FloatingDividerView *makeView(const FloatingDivider &record);
    bool deleteSelected();
};
