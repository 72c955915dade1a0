/*
 * Hosts the badge row over a note's top edge and feeds it. setInputs stores the note's facts, and
 * evaluate() joins them with the manager's state, the preferences and the chrome's hover into the
 * row's own inputs, then sets the scale and places the row. Changes in the chrome, the preferences
 * or the tour run evaluate() again, while a relayout asked for by the row only places it. Until
 * the first setInputs there is no note, and evaluation, placement and clicks do nothing.
 */
#include "windows/chrome/NoteTitleBadgeAccessory.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/chrome/TitleStatusBadges.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/window/CornerScaleEffect.h"
#include "windows/window/NoteChromeState.h"

NoteTitleBadgeAccessory::NoteTitleBadgeAccessory(NoteWindowManager &manager,
                                                 NoteChromeState *chrome, QWidget *parent)
    : QWidget(parent), m_manager(manager), m_chrome(chrome),
      m_stack(new NoteTitleBadgeStack(manager.scheduler(), this)),
      m_scale(new CornerScaleEffect(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setGraphicsEffect(m_scale);
    setObjectName(QStringLiteral("title-badge-accessory"));
    m_stack->onBadgeAction = [this](TitleBadgeAction action) {
        if (!m_inputs)
            return;
        // The command may remove the badge that asked for it: run it once the click is over.
        QPointer<NoteWindowManager> manager(&m_manager);
        // The id is copied at click time, so the action goes to the note that was clicked even if
        // the inputs change before the post runs.
        m_manager.scheduler().post(&m_manager, [manager, id = m_inputs->note.id, action] {
            if (manager)
                manager->room<NoteReminders>().performTitleBadgeAction(id, action);
        });
    };
    m_stack->onGearClick = [this](QWidget *gear) {
        if (!m_inputs)
            return;
        const QUuid id = m_inputs->note.id;
        // The context popover is the fallback, presented when openNoteSettings returns false.
        if (!m_manager.memberSettings().openNoteSettings(id, gear))
            m_manager.room<NoteContextPopovers>().presentContextPopoverFromView(id, gear);
    };
    m_stack->observe(manager.chromeEvents());
    // The row changes width when its gear comes or goes, and on the right side that moves its left
    // edge as well.
    m_stack->onRelayout = [this] {
        place();
    };
    // The chrome state is optional; without one the stack title counts as not hovered in
    // evaluate().
    if (chrome)
        connect(chrome, &NoteChromeState::changed, this, &NoteTitleBadgeAccessory::evaluate);
    connect(&manager.store(), &NoteStore::preferencesChanged, this,
            &NoteTitleBadgeAccessory::evaluate);
    connect(&manager.room<NotesForTour>(), &NotesForTour::onboardingTourChanged, this,
            &NoteTitleBadgeAccessory::evaluate);
}

bool NoteTitleBadgeAccessory::titleAreaHovered(const Inputs &inputs, bool stackTitleHovered)
{
    // A stack column member ignores its own title area, so there the hover comes from the stack
    // title alone.
    return stackTitleHovered || (!inputs.isStackColumnMember && inputs.nativeTitleAreaHovered);
}

void NoteTitleBadgeAccessory::setInputs(const Inputs &inputs)
{
    // The manager's per-note state may have moved even when these did not.
    m_inputs = inputs;
    evaluate();
}

void NoteTitleBadgeAccessory::setNativeTitleAreaHovered(bool hovered)
{
    // A hover reported before the first inputs is dropped, since there is nowhere to keep it;
    // those inputs bring their own hover value.
    if (!m_inputs || m_inputs->nativeTitleAreaHovered == hovered)
        return;
    m_inputs->nativeTitleAreaHovered = hovered;
    evaluate();
}

void NoteTitleBadgeAccessory::evaluate()
{
    if (!m_inputs)
        return;
    const Inputs &inputs = *m_inputs;
    const QUuid &id = inputs.note.id;
    // Only the TitleBadgeNote part is copied from the inputs; the two hover fields beyond it are
    // folded into noTitleAreaHovered below.
    NoteTitleBadgeStack::Inputs stack{TitleBadgeNote(inputs)};
    stack.noTitleAreaHovered = titleAreaHovered(inputs, m_chrome && m_chrome->stackTitleHovered());
    stack.unlocked = m_manager.room<ObservedNoteState>().unlockedNoteIDs.contains(id);
    stack.collapsed = m_manager.room<ObservedNoteState>().collapsedNoteIDs.contains(id);
    stack.badgesOnLeft = m_manager.store().preferences().chromeBadgesOnLeft;
    stack.paperIsDark = inputs.note.isPaperDark();
    // Read from the tour on each evaluation, which is why the constructor listens for
    // onboardingTourChanged.
    stack.tourPointsAtGear = m_manager.room<NotesForTour>().tourPointsAtSettingsOf(id);
    // Until stacks exist no note is in one: the stack facts keep their defaults.
    m_stack->setInputs(stack);
    // The second argument picks the corner the scale holds still, so a row at 0.95 stays against
    // its own side.
    m_scale->setScale(inputs.titleShown ? 1.0 : hiddenTitleScale, stack.badgesOnLeft);
    // Has to follow m_stack->setInputs, which may resize the row that place() measures.
    place();
}

double NoteTitleBadgeAccessory::contentScale() const
{
    return m_scale->scale();
}

void NoteTitleBadgeAccessory::place()
{
    // Coordinates are the parent's, so without a parent there is nothing to place against.
    QWidget *host = parentWidget();
    if (!host || !m_inputs)
        return;
    const QSize size = m_stack->size();
    // On the right, a host 300 wide and a row 96 wide give x = 300 - 10 - 96 = 194; on the left x
    // is 10 whatever the width.
    const double x =
        m_stack->inputs().badgesOnLeft ? edgeInset : host->width() - edgeInset - size.width();
    const double y = (bandHeight - NoteTitleBadgeStack::rowHeight) / 2 + m_stack->verticalOffset();
    // Rounding outward to whole pixels can make this widget a little larger than the row, but does
    // not cut it off.
    setGeometry(QRectF(QPointF(x, y), QSizeF(size)).toAlignedRect());
    m_stack->move(0, 0);
}

// Item frames are relative to the row, so both widget offsets are added: an item at x 32 in a host
// placed at 194 lies at 226 in the parent. A hidden cluster gives no rectangles, so nothing can be
// hit there.
QList<QRectF> NoteTitleBadgeAccessory::rectsOf(int kind) const
{
    QList<QRectF> rects;
    if (!isVisible())
        return rects;
    for (const auto &item : m_stack->items()) {
        if (int(item.kind) == kind)
            rects.append(item.frame.translated(pos() + m_stack->pos()));
    }
    return rects;
}

QList<QRectF> NoteTitleBadgeAccessory::badgeRects() const
{
    return rectsOf(int(NoteTitleBadgeStack::ItemKind::Badge));
}

std::optional<QRectF> NoteTitleBadgeAccessory::gearRect() const
{
    const auto rects = rectsOf(int(NoteTitleBadgeStack::ItemKind::Gear));
    // A gear on its way out is still in the row but no longer takes the pointer; one not yet
    // made is in no row.
    const NoteSettingsButton *gear = m_stack->gearButton();
    // All three tests are needed: the row may lack a gear, the button may not exist yet, or it may
    // be hiding while its item is still in the row.
    if (rects.isEmpty() || !gear || !gear->isChromeVisible())
        return std::nullopt;
    return rects.first();
}

std::optional<QRectF> NoteTitleBadgeAccessory::returnArrowRect() const
{
    // The arrow is a single item in the row, so the first rectangle is the whole answer.
    const auto rects = rectsOf(int(NoteTitleBadgeStack::ItemKind::ReturnArrow));
    return rects.isEmpty() ? std::nullopt : std::optional<QRectF>(rects.first());
}
