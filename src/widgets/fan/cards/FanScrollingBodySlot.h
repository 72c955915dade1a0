#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class FanCardScrollModel;
class FanScrollOffsetLayer;
class Scheduler;

// The scrolling window of the selected card's full body: it measures its own height and the
// content's natural height, tells the scroll model how far the content can scroll, keeps the
// model's offset in that range (or at the end while the model follows the bottom) and applies
// the step buffered before the first measurement. Its FanScrollOffsetLayer draws the content.
// Changes of 0.5 points or less are not measured again.
class FanScrollingBodySlot : public QWidget
{
    Q_OBJECT

public:
    static constexpr double heightTolerance = 0.5;

    // Takes the content; `fade` is the height of the bottom fade, 0.7 of it the top's.
    FanScrollingBodySlot(FanCardScrollModel &scroll, double fade, QString traceLabel,
                         QWidget *content, Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanScrollingBodySlot() override;

    QWidget *content() const;
    FanScrollOffsetLayer &layer() const { return *m_layer; }
    double slotHeight() const { return m_slotHeight; }
    double contentHeight() const { return m_contentHeight; }
    const QString &traceLabel() const { return m_traceLabel; }

    void contentHeightChanged(double height);
    void slotHeightChanged(double height);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void syncScrollModel();
    void setScrollOffset(double target, bool animated);

    QPointer<FanCardScrollModel> m_scroll;
    QString m_traceLabel;
    FanScrollOffsetLayer *m_layer = nullptr;
    double m_slotHeight = 0;
    double m_contentHeight = 0;
};
