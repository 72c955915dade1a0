#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// One of a Full Picture card's two body layers, holding its content: either at the content's
// natural height, cut at the layer's bottom and fading out over its last points into the
// paper, or filling the layer. A layer that is not shown keeps its content as it is but draws
// none of it, lets the pointer through and is hidden from assistive tools, so switching layers
// loses nothing of either.
class FullPictureBodyLayer final : public QWidget
{
    Q_OBJECT

public:
    enum class Sizing { naturalHeight, fill };

    FullPictureBodyLayer(QWidget *content, Sizing sizing, QWidget *parent = nullptr);

    QWidget &content() const { return *m_content; }
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // The paper's colours at the top and the bottom of the fade, which covers the content
    // with the paper; a height of 0 fades nothing.
    void setBottomFade(double height, const QColor &paperAtTop, const QColor &paperAtBottom);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Fade;

    void placeContent();

    QWidget *m_content = nullptr;
    Fade *m_fade = nullptr;
    Sizing m_sizing;
    bool m_shown = true;
};
