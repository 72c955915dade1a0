#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class FanCardScrollModel;
class Scheduler;

// Draws a card body's content at its natural height, shifted up by the scroll model's offset
// and down by its rubber-band stretch, on whole device pixels, with the top and bottom edges
// faded where more content lies beyond them.
class FanScrollOffsetLayer : public QWidget
{
    Q_OBJECT

public:
    FanScrollOffsetLayer(FanCardScrollModel &scroll, double fade, QWidget *content,
                         Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanScrollOffsetLayer() override;

    QWidget *content() const { return m_content; }
    // Hears the content's natural height, when first known and whenever it changes.
    void setContentHeightHandler(std::function<void(double)> handler);

private:
    QPointer<FanCardScrollModel> m_scroll;
    double m_fade = 0;
    QWidget *m_content = nullptr;
    Scheduler &m_scheduler;
    std::function<void(double)> m_onContentHeight;
};
