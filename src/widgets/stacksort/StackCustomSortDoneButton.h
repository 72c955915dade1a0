#pragma once

#include <QtWidgets/QAbstractButton>
#include <functional>

class CursorOnHover;
class QVariantAnimation;

// The Done button on a member's custom-sort cover: a capsule in the accent (kept readable for
// the appearance) with "Done" and a check mark in the text colour for it, a faint inner border
// and a soft shadow. Hovering brightens it; pressing dims it to 0.88 and shrinks it to 0.975
// over 0.09 s (Reduce Motion: dimmed at once, never shrunk); disabled it shows at 0.62 under an
// arrow cursor. The widget is larger than the capsule by the shadow's reach; only the capsule
// takes the pointer.
class StackCustomSortDoneButton final : public QAbstractButton
{
    Q_OBJECT

public:
    // How far the shadow reaches beyond the capsule on every side.
    static constexpr int shadowReach = 8;

    explicit StackCustomSortDoneButton(QWidget *parent = nullptr);

    std::function<bool()> reduceMotion;

    void setLook(const QString &accentHex, bool isDark);
    // The capsule's frame in the parent's coordinates; the widget grows around it.
    void setCapsuleFrame(const QRectF &frame);
    const QRectF &capsuleFrame() const { return m_capsuleFrame; }

    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 fully pressed.
    double pressAmount() const { return m_pressAmount; }
    double scale() const;
    double contentOpacity() const;
    QColor fillColor() const;
    QColor labelColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF capsuleRect() const;
    void animatePress(bool pressed);
    void updateCursor();

    QRectF m_capsuleFrame;
    QColor m_accent;
    bool m_isDark = false;
    bool m_hovered = false;
    double m_pressAmount = 0;
    QVariantAnimation *m_pressAnimation = nullptr;
    CursorOnHover *m_cursor = nullptr;
};
