#pragma once

#include <QtWidgets/QWidget>

// The frosted capsule the bar sits on, filling its widget: on a translucent window under a
// compositor the bar tint over what lies behind (with the compositor asked to blur it where it
// can), else the tint blended over the window colour, opaque; then a highlight along the top
// of the rim and the outline, in the colours of the appearance in effect. The blur is asked for
// behind the capsule's rectangle only, follows it as it moves or resizes, and is withdrawn
// when the capsule hides or goes.
class FullPictureBarBackground final : public QWidget
{
    Q_OBJECT

public:
    explicit FullPictureBarBackground(QWidget *parent = nullptr);
    ~FullPictureBarBackground() override;

    // Whether what lies behind shows through the tint.
    bool seesThrough() const;
    // The colour the capsule is filled with now.
    QColor fillColor() const;
    // Where in its window the compositor is asked to blur; empty while no blur is asked for.
    QRect blurredArea() const { return m_blurredArea; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void askForBlur();
    void withdrawBlur();

    QRect m_blurredArea;
};
