#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class CursorOnHover;

// One icon of a reorderable toolbar row: a 25-point square with a symbol, clicked like a
// button or dragged sideways within its row. Past a 4-point slop the press becomes a drag: the
// icon follows the pointer between the row's ends and reports the slot it would land in; on
// release it asks to move there. Assistive tools get "Move Left" and "Move Right".
class DraggableToolbarIcon final : public QWidget, public AccessibleActionable
{
    Q_OBJECT

public:
    static constexpr int side = 25;

    explicit DraggableToolbarIcon(QWidget *parent = nullptr);

    // `tint` absent: the secondary text colour.
    void setLook(const QString &symbol, const std::optional<QColor> &tint, const QString &tooltip);
    // An icon without an action is drawn faded, so it does not look like a button that does
    // nothing; it can still be dragged to another place.
    void setAvailable(bool available);
    bool isAvailable() const { return m_available; }
    void setSlot(int slotIndex, int slotCount);
    // Set while any icon of the row is dragged.
    void setDisableHover(bool disable);
    // 0 at rest, 1 lifted (the dragged icon is drawn a little larger).
    void setLift(double lift);

    std::function<void()> tapAction;
    std::function<void(int slot)> onProjectedSlotChange;
    std::function<void(int slot)> onDragEnded;
    std::function<void(bool active)> onActiveChanged;

    QString symbol() const { return m_symbol; }
    int slotIndex() const { return m_slotIndex; }
    double dragTranslation() const { return m_dragTranslation; }
    bool isDragging() const { return m_didExceedDragSlop; }
    bool isHovered() const { return m_rawHovered; }
    // 0.16 pressed before the slop, 0.1 hovered (unless hover is off), else 0.
    double backgroundOpacity() const;
    Qt::CursorShape cursorShape() const;

    static QString moveLeftAction();
    static QString moveRightAction();

    bool accessibilityPress() override;
    QString accessibleHelpText() const override;
    QStringList accessibleNamedActions() const override;
    void performAccessibleNamedAction(const QString &name) override;

Q_SIGNALS:
    // The drag offset changed; the row places the icon.
    void translationChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void handleDragChange(double translation);
    void handleGestureEnd();

    QString m_symbol;
    std::optional<QColor> m_tint;
    bool m_available = true;
    int m_slotIndex = 0;
    int m_slotCount = 1;
    bool m_disableHover = false;
    double m_lift = 0;
    CursorOnHover *m_cursor;

    bool m_rawHovered = false;
    bool m_isGestureActive = false;
    bool m_didExceedDragSlop = false;
    double m_pressGlobalX = 0;
    double m_dragTranslation = 0;
    int m_lastReportedSlot = -1;
};
