#pragma once

#include "model/values/Geometry.h"
#include "objects/cards/StandInCardView.h"
#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtCore/QPointF>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

// The file card as it stands until its full card comes: its body with a title and a line under it, an
// optional caption below the body and a badge strip to its right, inside a transparent
// margin. It has the gestures of a stand-in card (resizing only when the kind allows, a move
// along one axis with Shift, a move out of the note's window handed to its hosting), a click or
// double click opens what it stands for, and its menu holds every action of its hosting. The
// card only reports; its hosting decides.
class ReferenceCardView final : public StandInCardView, public FloatingObjectColorOverriding
{
    Q_OBJECT

public:
    // The strip under the body that holds a caption.
    static constexpr double captionStrip = 20;

    // Where the body lies in the frame: `margin` inside on the left and top, `stripWidth`
    // inside on the right, the margin and the caption strip inside at the bottom.
    struct Layout
    {
        double margin = 0;
        double stripWidth = 0;
        bool captioned = false;
        int badgeCount = 0;
        bool operator==(const Layout &) const = default;
    };

    struct Content
    {
        QString title;
        QString subtitle;
        QString caption;
        std::optional<QColor> ownColor;
        bool operator==(const Content &) const = default;
    };

    enum class Opening {
        doubleClick, // a file opens on a double click
        click,       // a folder or a note opens on a click that was no drag
    };

    struct Delegate
    {
        std::function<void(ReferenceCardView &)> click;
        std::function<void(ReferenceCardView &, Point proposedOrigin)> drag;
        // Only for resizable cards.
        std::function<void(ReferenceCardView &, const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(ReferenceCardView &, bool resized)> commit;
        std::function<void(ReferenceCardView &)> open;
        // The pointer left the note's window to the left or right during a drag: the card has
        // ended its own drag without a commit and gone back to where it began; `pointer` is in
        // the text view's viewport.
        std::function<void(ReferenceCardView &)> dragOut;
        // The card's menu, made afresh.
        std::function<std::unique_ptr<QMenu>(ReferenceCardView &)> menu;
        // What assistive technology hears and may do.
        std::function<QString(const ReferenceCardView &)> accessibleLabel;
        std::function<QList<AccessibleAction>(ReferenceCardView &)> accessibleActions;
    };

    ReferenceCardView(const QUuid &id, Opening opening, bool resizable, Delegate delegate);

    void setCardLayout(const Layout &layout);
    const Layout &cardLayout() const { return m_layout; }
    void setContent(const Content &content);
    const Content &content() const { return m_content; }

    // The body in the frame's own coordinates.
    Rect bodyInFrame() const;
    QRectF bodyRect() const override;
    bool isResizable() const { return m_resizable; }

    std::unique_ptr<QMenu> makeContextMenu();

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;

    // FloatingObjectColorOverriding
    std::optional<QColor> overrideColor() const override { return m_content.ownColor; }

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool dragLeavesCard(const QMouseEvent &event) override;
    void gestureClicked() override;

private:
    // Whether the pointer at `global` lies beside the note's window, left or right of it.
    bool isBesideWindow(const QPointF &global) const;

    Opening m_opening;
    bool m_resizable;
    Delegate m_delegate;
    Layout m_layout;
    Content m_content;
};
