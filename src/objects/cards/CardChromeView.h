#pragma once

#include "model/objects/FloatingObjectPalette.h"
#include "model/values/Date.h"
#include "objects/cards/FloatingResizableCardView.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

class FloatingGearSpin;
class FloatingObjectColorController;
struct FloatingObjectColorSelection;
class FloatingObjectVisibility;
class InlineTitleEditor;
class QMenu;
class Scheduler;

// The parts of a card a press can land on. Each kind has its own few; `title` and `body` are
// passive, the rest are its controls.
enum class CardZone { gear, minus, plus, counter, reset, date, primary, duration, title, body };

// The chrome the clicker, countdown and focus-timer cards share, over the resizable card base:
// zones under the pointer with their hover and pressed looks and cursors, the press that runs
// a control on release or becomes a move of the card past its threshold (4 pt, 8 pt from a
// control), the click that activated the window, the in-place title editor, the settings menu
// under the gear or at a right click, the colour choice, the card's body with its header band,
// gear, title and selection ring, and the clean-up on removal. A card never changes its record:
// it hands each change to its hosting through the delegate, which pushes the record back.
class CardChromeView : public FloatingResizableCardView
{
    Q_OBJECT

public:
    static constexpr double margin = handleMargin;

    // How the kind's card is named: "Clicker", "Countdown", "Timer", translated, where a card
    // has no title, and the undo names of its renaming and its colour choice.
    struct Names
    {
        QString kind;
        QString renameAction;
        QString colorAction;
    };

    // What the hosting does for the card; each does nothing while unset.
    struct Delegate
    {
        std::function<void(CardChromeView &)> select;
        // A step of a move: the frame's proposed origin; nothing is recorded.
        std::function<void(CardChromeView &, QPointF proposedOrigin)> move;
        // The end of a move: the card's place is stored, one undo step when it changed.
        std::function<void(CardChromeView &)> commitMove;
        // The end of a resize that changed the body: its place and new scale are stored.
        std::function<void(CardChromeView &, double scale)> commitResize;
        std::function<void(CardChromeView &)> remove;
    };

    // Shows a menu modally at a global point and gives the item chosen; tests lend their own.
    using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPosition)>;
    static void setMenuRunner(MenuRunner runner);

    // The interaction state the drawing reads.
    std::optional<CardZone> hoveredZone() const { return m_hoveredZone; }
    std::optional<CardZone> pressedZone() const { return m_pressedZone; }
    bool isMenuOpen() const { return m_menuOpen; }
    bool isHovering() const { return m_hovering; }
    // The gear's turn in degrees: toward 26 while hovered.
    double gearAngle() const;
    InlineTitleEditor *titleEditor() const { return m_titleEditor; }

    // The zone under a point in card units, or none outside the card.
    virtual std::optional<CardZone> zoneAt(const QPointF &cardPoint) const = 0;

    // The title editor over the title; an open one is left alone.
    void beginTitleEditing();
    // Closes an open editor, committing `text` when given; `refocus` gives the keyboard back
    // to the note's text.
    void endTitleEditing(const std::optional<QString> &text, bool refocus);
    // The kind's settings menu under the gear, or at a point in card units.
    void showSettingsMenu(std::optional<QPointF> cardPoint = std::nullopt);
    // The kind's menu, made afresh from the record as it is now. Its items act on a later turn
    // of the event loop, after the menu has closed, and only while the card is still there.
    virtual std::unique_ptr<QMenu> buildSettingsMenu() = 0;
    FloatingObjectColorController &colorController();

    // The colours of the card as it stands in its note.
    FloatingObjectPalette cardPalette() const;
    std::optional<QColor> overrideColor() const;

    // Ends a resize or move under way (the note's edits are swept meanwhile): the card lands
    // where it stands. False when none was under way.
    bool finishGesture();
    // The card's own delete (its menu, its key, assistive technology), by its hosting.
    void removeCard();

    QWidget *hitTest(const QPointF &point) override;
    void aboutToBeRemoved() override;
    AccessibleRole accessibleRole() const override { return AccessibleRole::group; }
    // The trimmed title, or the kind's name.
    QString accessibleLabel() const override;

protected:
    // How a kind's card looks and presses; the clicker's values are the defaults.
    struct Look
    {
        double cornerRadius = 14;
        double ringRadius = 16;
        QPointF shadowOffset{0, 2};
        double shadowRadius = 5.5;
        double borderWidth = 1;
        double dividerWidth = 1;
        double gearPointSize = 12.5;
        // Where the gear's menu opens: from the gear's bottom-left corner.
        QPointF gearMenuOffset{-4, 6};
        double titlePointSize = 12;
        double titleStrength = 0.92;
        // The editor's text; the countdown's is a little stronger than its drawn title.
        double editorStrength = 0.92;
        double placeholderStrength = 0.5;
        double hoveredPlaceholderStrength = 0.7;
        // What a title keeps on commit, in graphemes; none keeps all.
        std::optional<qsizetype> titleLimit = 60;
    };
    // The focus timer's own press: every zone looks pressed and follows the pointer, the card
    // comes to the front at the press, a click anywhere on the title opens its editor, its place
    // is stored after every press, and a right click does nothing while its menu is open.
    struct PressRules
    {
        bool everyZonePresses = false;
        bool titleOpensOnAnyClick = false;
        bool commitsPlaceOnEveryRelease = false;
        bool ignoresRightClickWithMenuOpen = false;
    };
    // A release on the zone that was pressed.
    struct Click
    {
        CardZone zone;
        int clickCount = 1;
        QPointF cardPoint;
    };

    CardChromeView(const QUuid &objectID, Delegate delegate, Scheduler &scheduler, Names names);
    ~CardChromeView() override;

    virtual const Look &look() const = 0;
    virtual PressRules pressRules() const { return {}; }
    virtual QRectF bandRect() const = 0;
    virtual QRectF gearRect() const = 0;
    // The title's line, where it is drawn and edited.
    virtual QRectF titleRect() const = 0;
    virtual std::optional<QString> recordTitle() const = 0;
    // The title as the user left it: trimmed, and none when empty.
    virtual void commitTitle(const std::optional<QString> &title) = 0;
    virtual FloatingObjectColorSelection colorSelection() const = 0;
    virtual void commitColor(const FloatingObjectColorSelection &choice,
                             const QString &actionName) = 0;
    // The click on a control (and on the body, which most kinds leave alone).
    virtual void performClick(const Click &click) = 0;
    // The kind's content: title, gear and what lies below the header.
    virtual void paintContent(QPainter &painter, const FloatingObjectPalette &palette) = 0;
    // What stays the same from one repaint to the next: the body with its shadow, header band,
    // border and divider (and a kind's own still parts). Rendered once per size, scale, colours
    // and presence, then copied: large antialiased fills are the costly part of a card.
    virtual void paintFace(QPainter &painter, const FloatingObjectPalette &palette) const;

    // Hooks of the kinds. Controls: everything but the title and the body.
    virtual bool isControl(CardZone zone) const;
    // Whether a press on the zone selects the card: the passive zones.
    virtual bool pressSelects(CardZone zone) const { return !isControl(zone); }
    // A press on a control began, or a move took the press over (the clicker's hold).
    virtual void controlPressBegan(CardZone) {}
    virtual void pressBecameMove() {}
    // The kind may take a drag or a release itself (a held clicker button); true ends there.
    virtual bool takesDrag(const QPointF &) { return false; }
    virtual bool takesRelease() { return false; }
    // Around the menu, the title editor and hover: the focus timer's fade follows them.
    virtual void attentionChanged() {}

    // The shown title (trimmed, or "Untitled"), and its width in the title font, at most the
    // title line's width; the full width while the editor is open.
    QString shownTitle() const;
    double shownTitleWidth() const;
    QFont titleFont() const;
    // The surface's opacity: the focus timer's fade; 1 for the others.
    virtual double surfacePresence() const { return 1; }

    // Drawing helpers for the kinds, on a painter in card units.
    void paintTitle(QPainter &painter, const FloatingObjectPalette &palette,
                    const QRectF &rect) const;
    void paintGear(QPainter &painter, const FloatingObjectPalette &palette, double activeStrength,
                   double idleStrength, double hoverFill, double pressedFill);
    void paintSelection(QPainter &painter, const FloatingObjectPalette &palette) const;

    const Names &names() const { return m_names; }
    Scheduler &scheduler() const { return m_scheduler; }
    // For a card that keeps time: whether the user can see it, followed from now on, with
    // `changed` run on every change of the answer (and on clock and wake events).
    void followVisibility(std::function<void()> changed);
    // False for a card that does not follow it.
    bool isSeen() const;
    Date now() const;
    Delegate &delegate() { return m_delegate; }
    bool isPressTracked() const { return m_press.active; }
    // The press can no longer move the card or click: a held control took it over.
    void endPressTracking();
    // Runs `action` on a later turn while the card is still there: a menu item's work, once
    // its menu has closed.
    void afterMenu(QAction *item, std::function<void()> action);
    // The card is selected by its own gesture.
    void selectCard();

    Qt::CursorShape cardCursor(const QPointF &cardPoint) const override;
    bool showsResizeHandles() const override { return isSelected(); }
    void commitCardResize() override;
    void paintCard(QPainter &painter) final;
    // A typed character the card takes (handleCharacterKey) first; then Delete and Forward
    // Delete remove the card, a key the card takes for itself is performCardKey's; the rest go
    // to the base.
    void keyPressEvent(QKeyEvent *event) override;
    // A key without a chord, by its stored key code (Return, Space, an arrow…); true when the
    // card used it. None by default.
    virtual bool performCardKey(quint16 keyCode);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void selectionDidChange() override;

private:
    struct Press
    {
        bool active = false;
        Rect startFrame;
        QPointF startMouse; // in the parent's coordinates
        std::optional<CardZone> pendingZone;
        bool pendingTitleEdit = false;
        int clickCount = 1;
    };

    void press(QMouseEvent &event, int clickCount);
    void commitTitleText(const QString &text);
    void trackHover(const QPointF &widgetPoint);
    void clearHover();
    void beginMove();
    void resetPress();
    void pushDragCursor();
    void popDragCursor();
    void raiseAboveTheText();
    void layoutTitleEditor();
    void paintBody(QPainter &painter, const FloatingObjectPalette &palette) const;
    void paintCachedFace(QPainter &painter, const FloatingObjectPalette &palette);
    FloatingGearSpin &gearSpin();

    Delegate m_delegate;
    Scheduler &m_scheduler;
    Names m_names;
    Press m_press;
    std::optional<CardZone> m_hoveredZone;
    std::optional<CardZone> m_pressedZone;
    bool m_hovering = false;
    bool m_menuOpen = false;
    CursorStack::Held m_heldCursor;
    InlineTitleEditor *m_titleEditor = nullptr;
    FloatingGearSpin *m_gearSpin = nullptr;
    std::unique_ptr<FloatingObjectVisibility> m_visibility;
    struct FaceKey
    {
        QSize pixels;
        double scale = 0;
        double presence = 0;
        FloatingObjectPalette palette;
        bool operator==(const FaceKey &) const = default;
    };
    std::optional<FaceKey> m_faceKey;
    QImage m_face;
};

// A card's delegate from its hosting's operations on its view type: select, moveView,
// commitMove, commitResize and deleteCard.
template<class View, class Hosting> CardChromeView::Delegate cardChromeDelegate(Hosting &hosting)
{
    CardChromeView::Delegate delegate;
    delegate.select = [&hosting](CardChromeView &view) {
        hosting.select(view.objectID());
    };
    delegate.move = [&hosting](CardChromeView &view, QPointF origin) {
        hosting.moveView(static_cast<View &>(view), {origin.x(), origin.y()});
    };
    delegate.commitMove = [&hosting](CardChromeView &view) {
        hosting.commitMove(static_cast<View &>(view));
    };
    delegate.commitResize = [&hosting](CardChromeView &view, double scale) {
        hosting.commitResize(static_cast<View &>(view), scale);
    };
    delegate.remove = [&hosting](CardChromeView &view) {
        hosting.deleteCard(static_cast<View &>(view));
    };
    return delegate;
}
