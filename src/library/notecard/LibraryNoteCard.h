#pragma once

#include "library/notecard/LibraryNoteCardInputs.h"
#include "model/library/LibraryClickModifiers.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class QMenu;
struct LibraryCardServices;

// The tile of one note in the library's card grid: the title (renamed in place on a
// double-click), a short preview of the body, a footer with the edit date or checklist count,
// attachment chips and badges, painted in the note's own colours (radius 12, gradient, ring,
// halo, lift). It classifies clicks and hands them to its owner; it decides nothing about the
// selection. Mouse presses no child takes reach the card itself, so an owner's event filter on
// the card sees every press, move and release a drag may start from; a press that moves 6 pt
// or more is not a click. The objects of its preview take their own clicks: a contact shows
// its details over the body, any other object is revealed in its note, and a control runs in
// the note, after which every library window reads its previews again (LibraryCardNotices).
class LibraryNoteCard final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cardHeight = 224;

    struct Actions
    {
        // A click that selects; the flag is true for a click made in select mode.
        std::function<void(LibraryClickModifiers modifiers, bool inSelectMode)> onSelect;
        std::function<void()> onOpen;
        // Fills the "Note Actions" menu, built at each show; none: no menu.
        std::function<void(QMenu &menu)> fillActionsMenu;
        std::function<void()> onForcedHoverResolved;
        // A rename committed with Return.
        std::function<void()> onTitleCommitted;
        // An interactive object inside the preview gained (true) or lost the pointer.
        std::function<void(const QUuid &objectID, bool inside)> onInteractiveObjectHover;
    };

    LibraryNoteCard(const LibraryCardServices &services, QWidget *parent = nullptr);
    ~LibraryNoteCard() override;

    // Nothing happens when the inputs are the same card (sameCard); actions are kept.
    void setInputs(const LibraryNoteCardInputs &inputs);
    const LibraryNoteCardInputs &inputs() const;
    void setActions(Actions actions);
    QUuid noteID() const;

    // What assistive tools offer on the card, asked each time they look: its default action
    // (the grid's "Open") and the named ones ("Move Up", "Move Down", the note's row actions).
    struct AccessibleActions
    {
        QString primaryName;
        std::function<void()> primary;
        LibraryRowActions actions;
    };
    void setAccessibilityActions(std::function<AccessibleActions()> actions);

    // Shows nothing while its floating image travels in a drag; presses and the mouse grab
    // stay with the card.
    void setConcealed(bool concealed);
    bool isConcealed() const;

    // The next card click is ignored: an inner control took it.
    void suppressNextTap();
    void beginTitleRename();
    // Stores an open rename's draft, as focus leaving the field does.
    void commitTitleRename();
    bool isRenamingTitle() const;

    // What the card shows now, for its owner's tests and the spoken description.
    enum class Body { empty, locked, structured, preview };
    Body shownBody() const;
    QString footerText() const;
    // The painted chrome: 0 ... 1 of the lift shadow, and the scale about the centre.
    double liftAmount() const;
    double scale() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void installAccessibility();

    class Private;
    std::unique_ptr<Private> d;
};
