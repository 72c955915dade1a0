#pragma once

#include "library/cardbody/HeldControlRepeater.h"
#include "model/previews/fan/FanObjectControl.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>

class CardBodyContext;
class MiniViewState;

// The hold of one mini's repeating step buttons, kept with the mini's view state so it outlives
// rebuilds of the nodes: it sets `heldControl`, counts `heldActionCount` and reports each
// repetition. A release that never arrives ends the hold when the body hides or its window is
// deactivated.
class MiniHold final : public QObject
{
public:
    using Report = std::function<void(const QUuid &objectID, const FanObjectControl &control)>;

    MiniHold(MiniViewState &state, CardBodyContext &context);
    // The mini's hold, made on first use.
    static MiniHold &of(MiniViewState &state, CardBodyContext &context);

    void press(const FanObjectControl &control, const QUuid &objectID, Report report);
    // The count goes back to 0 a turn later, so the click that ends the hold still sees it.
    void release(const FanObjectControl &control);
    // At once: the button went away.
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MiniViewState &m_state;
    CardBodyContext &m_context;
    HeldControlRepeater m_repeater;
    ScheduledWork m_countReset;
};
