#pragma once

#include "model/tables/FloatingTable.h"
#include "objects/hosting/FloatingObjectView.h"

#include <functional>
#include <optional>

// What the note's text view needs of a table's view, whichever view shows the table: the
// record it shows, the change it reports, its footnote badge, whether the user is handling it,
// the height its layout needs, its toolbar, its colours and its teardown. The frame is the
// table's own rectangle: (x, y, width, the fitted height).
class FloatingTableView : public FloatingObjectView
{
    Q_OBJECT

public:
    // However little the content needs, a table is never shorter.
    static constexpr double minimumHeight = 56;
    // Frame changes within this are not worth making.
    static constexpr double frameTolerance = 0.5;

    explicit FloatingTableView(const FloatingTable &record, QWidget *parent = nullptr);

    const FloatingTable &record() const { return m_record; }
    // Takes the record and lets the view react (redraw, drop its layout).
    void setRecord(const FloatingTable &record);
    // Called with the table once the view itself changed it.
    std::function<void(const FloatingTable &)> onChange;

    std::optional<QUuid> footnoteID() const { return m_footnoteID; }
    // A changed value refits the height, drops the layout, re-places the toolbar and redraws.
    void setFootnoteID(const std::optional<QUuid> &footnoteID);

    // The user is handling the table: a move, a resize, a gesture of the table's own, an open
    // cell editor or caption editor. The text view then leaves record and frame alone.
    bool holdsRecordAndFrame() const;
    // The gestures of the table's own: column resize, range select, fill drag, column and row
    // reorder, range move.
    virtual bool isInTableGesture() const = 0;
    virtual bool hasActiveEditor() const = 0;
    virtual bool isEditingCaption() const = 0;

    // The height the table's layout needs at the current width (cached by the view).
    virtual double requiredHeight() const = 0;
    virtual void clearLayoutCache() = 0;
    // Sets the frame's height to the layout's, at least minimumHeight; false when it was
    // already within the tolerance.
    bool fitHeight();
    // Places the toolbar above the table, centred.
    virtual void layoutToolbar() {}
    // The note's font and colours into the view's editors, then a redraw.
    virtual void refreshAppearance() { update(); }
    // Ends the view's editing first.
    void aboutToBeRemoved() override;

protected:
    // After a new record was taken; by default drops the layout and redraws.
    virtual void recordDidChange();
    // Ends cell and caption editing without storing them (the table is gone).
    virtual void endEditingForRemoval() {}

private:
    FloatingTable m_record;
    std::optional<QUuid> m_footnoteID;
};
