#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class FanCardScrollModel;
class FanScrollOffsetLayer;
class Scheduler;

// The scrolling window of the selected card's full body: it measures its own height and the
// content's natural height, tells the scroll model how far the content can scroll, keeps the
// model's offset in that range (or at the end while the model follows the bottom) and applies
// the step buffered before the first measurement. Its FanScrollOffsetLayer draws the content.
// Nothing is told the model until both heights are known; after that, changes of 0.5 points or
// less are ignored. A reset of the model is answered from the heights already known.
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
    // 0 until known.
    double slotHeight() const { return m_slotHeight.value_or(0); }
    double contentHeight() const { return m_contentHeight.value_or(0); }
    // The bottom fade's height, for a card whose scale has changed.
    void setFade(double fade);
    const QString &traceLabel() const { return m_traceLabel; }
    void setTraceLabel(const QString &label) { m_traceLabel = label; }

    void contentHeightChanged(double height);
    void slotHeightChanged(double height);
    // From now on the scroll model hears nothing from this slot: for a slot on its way out,
    // whose heights belong to a body no longer shown.
    void detachFromScroll();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void takeHeight(std::optional<double> &stored, double height);
    void syncScrollModel();
    void setScrollOffset(double target, bool animated);

    QPointer<FanCardScrollModel> m_scroll;
    QString m_traceLabel;
    FanScrollOffsetLayer *m_layer = nullptr;
    std::optional<double> m_slotHeight;
    std::optional<double> m_contentHeight;
};
