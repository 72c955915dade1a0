#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QPainter;
class QRect;
class QRegion;
class QWidget;

// Without a compositor a translucent window shows black where it is clear. A view whose window
// lies over some of this program's own windows paints them as its background, as they stand on
// screen, so that what it leaves clear looks as it does with a compositor. It is asked to paint
// again whenever one of those windows repaints, moves, resizes, shows or hides, and when its own
// window moves; `windowsMoved` says that the part of it they cover may have changed.
class WindowsBeneath final : public QObject
{
    Q_OBJECT

public:
    explicit WindowsBeneath(QWidget &view);

    // Paints, back to front, the parts of the shown windows in `frontFirst` that lie under the
    // view, in the view's coordinates, and follows those windows from now on.
    void paint(QPainter &painter, const QList<QWidget *> &frontFirst);
    // The part of the view the shown windows cover, each to its own shape, in the view's
    // coordinates.
    QRegion covered(const QList<QWidget *> &windows) const;

Q_SIGNALS:
    void windowsMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect viewOnScreen() const;
    void follow(const QList<QWidget *> &windows);

    QWidget &m_view;
    QPointer<QWidget> m_viewWindow;
    QList<QPointer<QWidget>> m_followed;
};
