#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

// Holds a stacked member's badge strip just below the top edge of its content view, in the
// corner on the badges' side, and keeps it there as the content view changes size. It lies
// above the content view in the view's parent.
class PeekBadgeOverlay final : public QWidget
{
public:
    static constexpr int minimumSide = 28;
    static constexpr int sideInset = 9;
    static constexpr int topInset = 1;

    PeekBadgeOverlay(QWidget &content, bool badgesOnLeft);
    // Takes the strip in; the overlay is the strip's size, at least `minimumSide` each way.
    void host(QWidget &strip);

    // Where an overlay of `size` goes over content at `content` (both in the parent's space).
    static QRect placement(const QRect &content, QSize size, bool badgesOnLeft);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_content;
    bool m_badgesOnLeft;
};
