#pragma once

#include <QtWidgets/QAbstractButton>

// The square button at the end of a hold row that leaves the popover for another window: the
// house ("Open Library") and the gear ("Open Settings"). Muted ink, strong ink and a faint fill
// while the pointer is over it; the gear turns 26° then, unless motion is reduced. Used by
// CloseAndHoldGroup.
class PopoverIconButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int width = 46;
    static constexpr double hoverTurnDegrees = 26;

    PopoverIconButton(const QString &symbolName, const QString &title, bool turnsOnHover,
                      QWidget *parent = nullptr);

    void setDark(bool dark);
    bool isHovered() const { return m_hovered; }
    double turnDegrees() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_symbolName;
    bool m_turnsOnHover;
    bool m_hovered = false;
    bool m_dark = false;
};
