#pragma once

#include "model/fan/FanCardScrollModel.h"
#include "widgets/fan/cards/FanCardFace.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include <QtWidgets/QLabel>

class Scheduler;

// A face for testing the fan card around it: it keeps the inputs it was last given, shows a
// footer hidden while the quick-jot box covers it and, on the selected card with a full body
// and its scroll model, the body as plain text in a scrolling slot.
class RecordingFanCardFace final : public FanCardFace
{
public:
    explicit RecordingFanCardFace(Scheduler &scheduler) : m_scheduler(scheduler)
    {
        setFixedSize(294, 406);
        m_footer->setGeometry(16, 380, 200, 16);
    }

    void setFaceInputs(const FanCardFaceInputs &inputs) override
    {
        m_inputs = inputs;
        m_footer->setVisible(!inputs.hidesFooter);
        const bool hasBody = inputs.isCentered && inputs.fullBody && inputs.bodyScroll;
        if (m_body && (!hasBody || m_bodyScroll != inputs.bodyScroll)) {
            m_body->detachFromScroll();
            m_body->hide();
            m_body->deleteLater();
            m_body = nullptr;
        }
        if (hasBody && !m_body) {
            auto *text = new QLabel;
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            m_bodyScroll = inputs.bodyScroll;
            m_body = new FanScrollingBodySlot(*inputs.bodyScroll, 22, inputs.note.title, text,
                                              m_scheduler, this);
            m_body->setGeometry(16, 40, 262, 330);
        }
        if (m_body) {
            static_cast<QLabel *>(m_body->content())->setText(inputs.fullBody->body);
            m_body->setVisible(inputs.fullBodyActive);
        }
    }

    const FanCardFaceInputs &faceInputs() const { return m_inputs; }
    QLabel &footer() const { return *m_footer; }
    // None unless the selected card has a full body and its scroll model.
    FanScrollingBodySlot *bodySlot() const { return m_body; }

private:
    Scheduler &m_scheduler;
    FanCardFaceInputs m_inputs;
    QLabel *m_footer = new QLabel(QStringLiteral("Today"), this);
    FanScrollingBodySlot *m_body = nullptr;
    QPointer<FanCardScrollModel> m_bodyScroll;
};
