#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class FloatingObjectColorController;
struct FloatingObjectColorBinding;
class QAccessibleInterface;
class QKeyEvent;
class QPainter;

// The base of every floating-object view: a child of the text view's viewport placed at
// document coordinates. It keeps the exact frame of its object (doubles, the view's own
// frame with its transparent margin); the widget geometry is derived from it, rounded outward
// and grown by a fixed outset for shadows and handles. Rules read frame(), never geometry().
// Mouse input reaches it only through the viewport's FloatingHitRouter, which asks hitTest()
// first, so margins and thin shapes let clicks through to the text.
class FloatingObjectView : public QWidget
{
    Q_OBJECT

public:
    struct AccessibleAction
    {
        QString name;
        std::function<void()> trigger;
    };

    explicit FloatingObjectView(const QUuid &objectID, QWidget *parent = nullptr);
    ~FloatingObjectView() override;

    QUuid objectID() const { return m_objectID; }

    Rect frame() const { return m_frame; }
    // Coordinates are clamped to ±1,000,000 before the widget geometry is derived.
    void setFrame(const Rect &frame);
    // The widget rectangle's distance outside the frame.
    double outset() const { return m_outset; }
    void setOutset(double outset);
    // The frame in the widget's own coordinates.
    QRectF frameInWidget() const;
    // The drawn object without its margin, in the widget's own coordinates.
    virtual QRectF bodyRect() const;
    // The widget that takes a press at a point of the widget's own coordinates, or none to let
    // it through to what lies below. By default the body takes it.
    virtual QWidget *hitTest(const QPointF &point);

    bool isSelected() const { return m_selected; }
    // Acts only on a change: repaint, cursor and accessibility refresh.
    void setSelected(bool selected);
    bool isDragging() const { return m_dragging; }
    bool isResizing() const { return m_resizing; }

    // The opacity the whole object is drawn with, on top of any of its own; 1 by default.
    double objectAlpha() const { return m_objectAlpha; }
    // Repaints only on a change; a value that is not a number always counts as one.
    void setObjectAlpha(double alpha);

    // Return (open or edit; `preview` false) or Space (preview where there is one) on the
    // object the keyboard selected. By default nothing happens; the key is used up all the
    // same.
    virtual void activateFromKeyboard(bool preview);

    // A key the note's text is about to take, offered first to the selected object; true when
    // the object used it (a clicker's "+" and "−", a progress
    // card's Home). None by default.
    virtual bool handleCharacterKey(const QKeyEvent &event);

    // Runs once when the view's object is gone, before the view leaves the viewport.
    virtual void aboutToBeRemoved();

    // The rectangle text wraps around for a kind that wraps by a shape of its own rather than
    // by its shrunk frame (the divider's rule); none by default.
    virtual std::optional<Rect> ownWrapRect() const { return std::nullopt; }
    // Where the balloon of the footnote points when this object, or a part of it, carries it:
    // the footnote badge, in the view's coordinates. None for another footnote.
    virtual std::optional<QRectF> footnoteAnchor(const QUuid &) const { return std::nullopt; }

    // What assistive technology hears: the kind of element, name, help, value and the actions
    // offered. An object is an image unless it says otherwise.
    enum class AccessibleRole { image, group, button };
    virtual AccessibleRole accessibleRole() const { return AccessibleRole::image; }
    virtual QString accessibleLabel() const;
    virtual QString accessibleHelp() const;
    virtual QString accessibleValue() const;
    virtual QList<AccessibleAction> accessibleActions() const;
    // The child widgets assistive technology finds beneath the object, in this order; by
    // default every child widget that is no window of its own.
    virtual QList<QWidget *> accessibleChildWidgets() const;
    // Elements of the object's own that assistive technology finds beneath it, after its child
    // widgets (a table's cells); none by default. The view keeps them alive.
    virtual QList<QAccessibleInterface *> accessibleChildren() const { return {}; }
    // Tells assistive technology that name, value or state changed.
    void updateAccessibility();

Q_SIGNALS:
    void selectedChanged(bool selected);
    void interactionChanged();

protected:
    void setDragging(bool dragging);
    void setResizing(bool resizing);
    // After the selected state changed; by default repaints and refreshes cursor and
    // accessibility.
    virtual void selectionDidChange();
    void focusInEvent(QFocusEvent *event) override;
    // Views draw in paintObject() on the painter handed to them, which already carries
    // objectAlpha(); they scale opacity from there rather than set it outright.
    virtual void paintObject(QPainter &painter);
    // The object's colour choice, made on first use under the action name from the binding
    // `bind` gives; the view owns it.
    FloatingObjectColorController &
    colorControllerFor(const QString &actionName,
                       const std::function<FloatingObjectColorBinding()> &bind);
    // Closes the custom-colour popover without its step (the object is going); nothing while
    // the choice was never offered.
    void closeColorSession();

private:
    void paintEvent(QPaintEvent *event) final;
    void applyGeometry();

    QUuid m_objectID;
    Rect m_frame;
    double m_outset = 0;
    bool m_selected = false;
    bool m_dragging = false;
    bool m_resizing = false;
    double m_objectAlpha = 1;
    FloatingObjectColorController *m_colorController = nullptr;
};
