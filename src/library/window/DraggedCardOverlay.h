#pragma once

#include "model/library/LibraryItem.h"

#include <QtWidgets/QWidget>
#include <functional>

class LibraryCardDragController;
class LibrarySelection;
class QMenu;
struct DraggedCardLift;
struct LibraryCardServices;

// The floating image of a card drag, over the library window's whole content and blind to the
// mouse: the dragged card at its slot moved by the pointer's offset, up to two more carried
// cards fanned out behind it and a count badge, shrunk and faded over the sidebar. Nothing is
// drawn at rest. Nothing shows above the toolbar band or the top chrome inset. The cards are real note cards,
// kept hidden and drawn from snapshots taken when what they show changes, so a pointer move
// costs a few image draws.
class DraggedCardOverlay final : public QWidget
{
    Q_OBJECT

public:
    DraggedCardOverlay(LibraryCardDragController &controller, LibrarySelection &selection,
                       const LibraryCardServices &services, QWidget *window);
    ~DraggedCardOverlay() override;

    // The grid's items as the library shows them.
    void setItems(const QList<LibraryItem> &items);
    void setBadgesOnLeft(bool onLeft);
    void setDark(bool isDark);
    // The height of the window's toolbar band: nothing is drawn above it, nor above the top
    // chrome inset.
    void setToolbarBand(double height);
    // Where drawing starts, in window coordinates.
    double maskTop() const;
    void setFillActionsMenu(std::function<void(QMenu &menu, const QList<QUuid> &ids)> fill);
    // The stack's scale, opacity and shadow as drawn now, part-way through a change.
    DraggedCardLift lift() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};
