/*
 * Copies the whole block and confirms it on the button itself. A click runs copyAll, which picks
 * the clipboard format by the block's kind, switches the label to its copied state and schedules
 * the switch back. setDidCopy is the one place that changes text and symbol, so the two stay in
 * step with m_didCopy.
 */
#include "objects/code/toolbar/CopyAllButton.h"

#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeBlockClipboard.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGraphicsOpacityEffect>

namespace {

QString copyButtonText(const char *text)
{
    return QCoreApplication::translate("CopyAllButton", text);
}

} // namespace

CopyAllButton::CopyAllButton(CodeToolbarState &state, Scheduler &scheduler, QWidget *parent)
    : CodeToolbarButton(CodeToolbarPills::copyAll(), copyButtonText("Copy All"), parent),
      m_state(state),
      m_scheduler(scheduler)
{
    // Quieter than the controls beside it, in either toolbar.
    auto *dimmed = new QGraphicsOpacityEffect(this);
    dimmed->setOpacity(drawnOpacity);
    setGraphicsEffect(dimmed);
    setLabel(state.isTextBlock() ? copyButtonText("Copy all text")
                                 : copyButtonText("Copy all code (plain text)"));
    connect(this, &QAbstractButton::clicked, this, &CopyAllButton::copyAll);
}

void CopyAllButton::copyAll()
{
    if (m_state.isTextBlock())
        CodeBlockClipboard::copyTextBlock(m_state.draft(), m_state.richDraft);
    else
        CodeBlockClipboard::copyCode(m_state.draft(), m_state.blockTheme);
    setDidCopy(true);
    m_scheduler.schedule(Clock::seconds(feedbackSeconds), this, [this] { setDidCopy(false); });
}

void CopyAllButton::setDidCopy(bool copied)
{
    // A press while "Copied" is showing, or a reset that finds the label already back, ends here
    // without touching the button.
    if (!assignIfChanged(m_didCopy, copied))
        return;
    setText(copied ? copyButtonText("Copied") : copyButtonText("Copy All"));
    setSymbol(copied ? CodeToolbarSymbol::Checkmark : CodeToolbarSymbol::Copy);
    // The two titles differ in width, so the layout has to ask for the size hint again.
    updateGeometry();
}
