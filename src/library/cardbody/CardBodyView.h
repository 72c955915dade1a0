#pragma once

#include "library/cardbody/StructuredCardBody.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

class CardNode;
class PointerButtons;
struct CardBodyPlanned;
class QUrl;
class Scheduler;

// A note's preview body as every card shows it: the text in runs of lines with search words
// highlighted and links that open, inline reminders and tallies as capsules, and the note's
// objects as minis between the lines, beside the text or in rows. One widget paints a retained
// tree of nodes (cards hold many minis, and fan cards are drawn turned); `paintInto` draws it
// into any painter. It owns no note data: every action goes up through the inputs' callbacks.
class CardBodyView final : public QWidget
{
    Q_OBJECT

public:
    using LinkOpening = std::function<void(const QUrl &url)>;

    CardBodyView(Scheduler &scheduler, PointerButtons &buttons, LinkOpening openLink,
                 QWidget *parent = nullptr);
    ~CardBodyView() override;

    // Replaces the inputs and plans the body again. The same text keeps the lines cut from it,
    // and the same previews among the same lines keep their segments at the width the body has.
    void setInputs(StructuredCardBody inputs);
    const StructuredCardBody &inputs() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // Draws the body as laid out at the current width, at the painter's origin.
    void paintInto(QPainter &painter);

    // The plan and nodes the body shows now, laid out at its width.
    const CardBodyPlanned &planned() const;
    // The body's interactive nodes, front to back, for assistive technologies.
    std::vector<CardNode *> accessibleNodes() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Body;
    std::unique_ptr<Body> m_body;
};
