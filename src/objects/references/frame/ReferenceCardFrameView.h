#pragma once

#include "model/objects/FloatingObjectPalette.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/references/frame/ReferenceCardFrameHost.h"
#include "objects/references/frame/ReferenceCardGesturePolicy.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class FloatingObjectColorController;
struct FloatingObjectColorSelection;
class InlineTitleEditor;
class QMenu;

// The view the six reference cards share: the body with its badge strip and caption, hit in
// frame coordinates (the widget is the frame grown by the kind's outset, for shadows), the
// cursor of each part, hover, a press that becomes a drag or a corner resize with the opposite
// corner held, the badges, the caption editor (a child of the viewport, above the card), the
// colour item and the menu's shared items, the keys, and the clean-up on removal. The kind
// sets its frame values and gesture policy and draws its content; it never changes its record:
// every change goes to its hosting, which hands the stored record back.
class ReferenceCardFrameView : public FloatingObjectView
{
    Q_OBJECT

public:
    // Shows a menu modally at a global point; tests lend their own.
    using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPosition)>;
    static void setMenuRunner(MenuRunner runner);

    const ReferenceCardFrame &frameValues() const { return m_frameValues; }
    const ReferenceCardGesturePolicy &policy() const { return m_policy; }
    void setFrameHost(ReferenceCardFrameHost host) { m_host = std::move(host); }

    // Set by the hosting from the note's reminders.
    bool hasEnabledReminder() const { return m_hasReminder; }
    void setHasEnabledReminder(bool reminded);
    ReferenceCardMarks marks() const;

    // In frame coordinates: origin at the frame's top left.
    Rect bodyInFrame() const;
    QRectF bodyRect() const override;
    std::optional<ReferenceCardPart> partAt(Point framePoint) const;
    // The cursor at a point of the frame; none leaves the note's own cursor. The card sets it
    // as the pointer moves, for the text view's cursor rules to find.
    std::optional<Qt::CursorShape> cursorAtFramePoint(Point framePoint) const;
    std::optional<Qt::CursorShape> cursorAt(const QPointF &widgetPoint) const;
    QWidget *hitTest(const QPointF &widgetPoint) override;

    bool isEditingCaption() const { return m_editingCaption; }
    InlineTitleEditor *captionEditor() const;
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);

    // The card's menu, made afresh: its own items, then the caption, colour, footnote,
    // reminder and delete items.
    std::unique_ptr<QMenu> makeContextMenu();
    void presentContextMenu(const QPoint &globalPosition);
    FloatingObjectColorController &colorController();
    // The colours the card draws with on its note.
    FloatingObjectPalette cardPalette() const;

    std::optional<int> pressedAction() const { return m_pressedAction; }
    // A card looks pressed while the pointer held down on its body stays there, until a drag
    // begins; the window-activating click leaves it as it is.
    bool isPressedLook() const { return m_pressedLook; }
    // The pointer rests over the card's frame, or over one of its corner handles.
    bool isHovering() const { return m_hovering; }
    bool isHoveringHandle() const { return m_hoveringHandle; }
    std::optional<int> hoveredAction() const { return m_hoveredAction; }
    std::optional<ReferenceCardPart> pressedBadge() const { return m_pressedBadge; }
    // Ends a gesture under way (the note's edits are swept meanwhile), committing a move or
    // resize that happened; false when none was under way.
    bool finishGesture();

    void aboutToBeRemoved() override;
    // Return runs the card's primary action; Space, the preview, does nothing.
    void activateFromKeyboard(bool preview) override;
    AccessibleRole accessibleRole() const override { return AccessibleRole::button; }
    QString accessibleValue() const override;

    // The colour chosen for the object, which its accents follow; none while it follows the note.
    std::optional<QColor> overrideColor() const;

protected:
    // How the kind's card names the undo step of its colour choice ("Change Link Color") and
    // its delete item ("Delete Link", translated).
    struct Names
    {
        QString colorAction;
        QString deleteTitle;
    };

    ReferenceCardFrameView(const QUuid &id, ReferenceCardFrame frameValues,
                           ReferenceCardGesturePolicy policy, Names names, const Clock &clock);
    ~ReferenceCardFrameView() override;

    // What the kind answers.
    virtual std::optional<QString> caption() const = 0;
    virtual std::optional<QUuid> footnoteID() const = 0;
    bool hasFootnote() const { return footnoteID().has_value(); }
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override;
    virtual FloatingObjectColorSelection colorSelection() const = 0;
    // The kind's action zone at a point of the frame (its own numbering), none elsewhere.
    virtual std::optional<int> actionAt(Point) const { return std::nullopt; }
    virtual void performAction(int) {}
    // Hover states of the kind's own beyond the hovered zone; true when one changed.
    virtual bool hoverMoved(std::optional<Point>) { return false; }
    virtual void primaryAction() {}
    virtual void doubleClickAction() {}
    virtual void copyCard() {}
    virtual void deleteCard() {}
    // The items before the shared ones.
    virtual void addOwnMenuItems(QMenu &) {}
    // Whether the menu has the footnote and reminder items; the shortcut card has neither.
    virtual bool offersFootnotesAndReminders() const { return true; }
    // Runs a menu of the card's modally (or through the lent runner).
    static void runMenu(QMenu &menu, const QPoint &globalPosition);
    // The card's background and content inside the body, on a painter in frame coordinates.
    virtual void paintContent(QPainter &painter, const QRectF &body) = 0;
    // The parts of the accessible value after "Selected".
    virtual QStringList accessibleValueParts() const;

    // A release on the body that did not drag, after a press that did not bring the window
    // forward: where the release was and the keys the press held.
    struct BodyClick
    {
        Point releasePoint;
        Qt::KeyboardModifiers modifiers;
    };
    // By default the policy's plain click.
    virtual void bodyClicked(const BodyClick &click);
    // Whether a plain press at a point of the body selects an unselected card; a press with
    // Ctrl always does. Yes by default.
    virtual bool pressSelects(Point) const { return true; }
    // The cursor over the body away from its zones; the arrow by default.
    virtual Qt::CursorShape bodyCursorAt(Point) const { return Qt::ArrowCursor; }
    // Offered every step of an armed press: true when the kind took the gesture over, having
    // ended the press (abandonGesture).
    virtual bool pressLeavesCard(const QMouseEvent &) { return false; }
    bool hasPress() const { return m_press.has_value(); }
    // Ends the press without a commit; a card it moved goes back where it began.
    void abandonGesture();
    Point framePoint(const QPointF &widgetPoint) const;

    // The card's rounded body: its shadow, fill, border and inner highlight in its colours.
    void paintSurface(QPainter &painter, const QRectF &body, const FloatingObjectPalette &colors);

    // A menu item that runs on a later turn, after the menu has closed, while the card lives.
    void openReminderPanel();
    void addReminderItem(QMenu &menu);
    void addMenuItem(QMenu &menu, const QString &title, std::function<void()> action,
                     bool enabled = true);

    void paintObject(QPainter &painter) final;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Press
    {
        Rect startFrame;
        QPointF startMouse; // in the parent's coordinates
        std::optional<Corner> corner;
        bool armed = false; // a drag-move may follow
        bool leadsMultiSelection = false;
        bool moved = false;
        bool onBody = false;
        bool activating = false; // the press that brought the window forward
        Qt::KeyboardModifiers modifiers;
    };

    std::optional<Rect> badgeHitRect(ReferenceCardPart badge) const;
    void hover(std::optional<Point> framePoint);
    void setPressedLook(bool pressed);
    void beginGesture(bool leadsMultiSelection);
    void dragTo(const QMouseEvent &event);
    void pushCursor(Qt::CursorShape shape);
    void popCursor();
    void layoutCaptionEditor();
    void paintBadgesAndCaption(QPainter &painter, const Rect &body);
    void paintSelection(QPainter &painter, const Rect &body);

    ReferenceCardFrame m_frameValues;
    ReferenceCardGesturePolicy m_policy;
    Names m_names;
    const Clock &m_clock;
    ReferenceCardFrameHost m_host;
    bool m_hasReminder = false;
    std::optional<Press> m_press;
    std::optional<ReferenceCardPart> m_pressedBadge;
    std::optional<int> m_pressedAction;
    std::optional<int> m_hoveredAction;
    CursorStack::Held m_heldCursor;
    bool m_pressedLook = false;
    bool m_hovering = false;
    bool m_hoveringHandle = false;
    bool m_editingCaption = false;
    QPointer<InlineTitleEditor> m_captionEditor;
};
