#pragma once

#include <QtWidgets/QAbstractButton>

// A text button of the callout's bottom row: 13-point white text, semibold and brighter when
// emphasised, brighter still while hovered; its padded rectangle is the click target.
class TourTextButton final : public QAbstractButton
{
    Q_OBJECT

public:
    TourTextButton(const QString &title, bool emphasized, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    bool isHovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovering(bool hovering);

    bool m_emphasized;
    bool m_hovering = false;
};
