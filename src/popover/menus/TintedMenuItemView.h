#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class Scheduler;

// One row of a popover menu: a title with an optional symbol, highlighted in the note's own tint
// rather than the desktop's selection colour. A click shows the pressed fill for a moment,
// closes the menu, then runs the row's action on a later turn. Made by TintedMenus, which also
// gives all rows of a menu one width.
class TintedMenuItemView : public QWidget
{
    Q_OBJECT

public:
    // `symbolName` names a SymbolRegistry symbol; empty for a row without one.
    TintedMenuItemView(const QString &title, const QString &symbolName, const QColor &tint,
                       std::function<void()> action, Scheduler &scheduler,
                       QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QColor tint() const { return m_tint; }
    bool hasImage() const { return !m_symbolName.isEmpty(); }
    bool isHovering() const { return m_hovering; }
    bool isPressed() const { return m_pressed; }
    QColor foreground() const;

    double naturalWidth() const;
    std::optional<double> explicitWidth() const { return m_explicitWidth; }
    void setExplicitWidth(double width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovering(bool hovering);
    void setPressed(bool pressed);

    QString m_title;
    QString m_symbolName;
    QColor m_tint;
    std::function<void()> m_action;
    Scheduler &m_scheduler;
    bool m_hovering = false;
    bool m_pressed = false;
    std::optional<double> m_explicitWidth;
};
