#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class LibraryCardMarquee;

// The marquee's band drawn over the grid's viewport, clipped to it and blind to the mouse:
// a rounded rectangle tinted with the accent colour. Follows the marquee's bandChanged and the
// viewport's size.
class LibraryCardMarqueeBand final : public QWidget
{
    Q_OBJECT

public:
    LibraryCardMarqueeBand(LibraryCardMarquee &marquee, QWidget *viewport);
    ~LibraryCardMarqueeBand() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QPointer<LibraryCardMarquee> m_marquee;
};
