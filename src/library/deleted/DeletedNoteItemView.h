#pragma once

#include "store/deleted/DeletedNoteEntry.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class DeletedNoteActionButton;
class QMenu;

// What the Recently Deleted pane hands a card or a row. The callbacks are the pane's, already
// bound to this entry: `onRestore` and `onDeletePermanently` are the two buttons' (this entry
// alone), `onTap` a left click on the item's shape, `fillContextMenu` its context menu.
struct DeletedNoteItemInputs
{
    DeletedNoteEntry entry;
    bool isSelected = false;
    std::function<void()> onTap;
    std::function<void()> onRestore;
    std::function<void()> onDeletePermanently;
    std::function<void(QMenu &menu)> fillContextMenu;
};

// What a Recently Deleted card and row share: their inputs, the Restore and Delete Permanently
// buttons, a click on the item's shape (clicks off it go on to the pane), the context menu, and
// one accessible element: the entry's summary, its selection and the buttons' actions.
// Everything shown comes from the entry alone.
class DeletedNoteItemView : public QWidget
{
    Q_OBJECT

public:
    ~DeletedNoteItemView() override;

    void setInputs(DeletedNoteItemInputs inputs);
    const DeletedNoteItemInputs &inputs() const { return m_inputs; }

    // "Title, 30 days left, 12 KB".
    QString accessibilityText() const;
    DeletedNoteActionButton &restoreButton() const { return *m_restoreButton; }
    DeletedNoteActionButton &deleteButton() const { return *m_deleteButton; }

protected:
    explicit DeletedNoteItemView(QWidget *parent);

    // Whether a point, in the item's coordinates, lies on the area that takes clicks.
    virtual bool hitsShape(const QPointF &point) const = 0;
    // The resting colour of both buttons.
    virtual QColor buttonRestingColor() const = 0;
    // Places the two buttons; called on every resize and change of inputs.
    virtual void placeButtons() = 0;

    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    static void installAccessibility();
    void refreshButtons();

    DeletedNoteItemInputs m_inputs;
    DeletedNoteActionButton *m_restoreButton = nullptr;
    DeletedNoteActionButton *m_deleteButton = nullptr;
    std::optional<QPoint> m_pressPosition;
};
