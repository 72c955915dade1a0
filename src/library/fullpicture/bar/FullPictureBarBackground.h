#pragma once

#include <QtWidgets/QWidget>

// The frosted capsule the bar sits on, filling its widget: on a translucent window under a
// compositor the bar tint over what lies behind (with the compositor asked to blur it where it
// can), else the tint blended over the window colour, opaque; then a highlight along the top
// of the rim and the outline, in the colours of the appearance in effect.
class FullPictureBarBackground final : public QWidget
{
    Q_OBJECT

public:
    explicit FullPictureBarBackground(QWidget *parent = nullptr);

    // Whether what lies behind shows through the tint.
    bool seesThrough() const;
    // The colour the capsule is filled with now.
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
