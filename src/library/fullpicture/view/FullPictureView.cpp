#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FanPanelDrag.h"
#include "library/fullpicture/FullPictureCard.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "model/fan/FanCardScrollModel.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/FullPictureOverview.h"

#include <algorithm>

FullPictureView::FullPictureView(FullPictureState &state,
                                 const FullPictureOverviewCallbacks &callbacks, Services services,
                                 int initialSelectedIndex, QWidget *parent)
    : QWidget(parent), m_state(state), m_callbacks(callbacks), m_services(std::move(services)),
      m_viewLifetimeToken(QUuid::createUuid()),
      m_fanVideoPlayback(std::make_unique<FanVideoPlaybackController>(m_services.makePlayer)),
      m_fanCardScroll(std::make_unique<FanCardScrollModel>())
{
    const FullPictureCardServices cardServices = m_services.cards;
    m_cardStage = new FanCardStage(
        m_services.scheduler, [cardServices] { return new FullPictureCard(cardServices); }, this);
    m_emptyStateCard = new FanEmptyStateCard(m_services.scheduler, this);
    m_controlBar = new FanControlBar(m_services.scheduler, this);
    m_fanPanelDrag = std::make_unique<FanPanelDrag>(m_state, m_fanPointerInteraction,
                                                    m_services.pointer, HapticFeedback::shared());
    m_rootFade = new ScheduledTween(
        m_services.scheduler, [this](double opacity) { setRootOpacity(opacity); }, this);

    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (!filtered.isEmpty()) {
        m_selectedIndex = std::clamp<int>(initialSelectedIndex, 0, int(filtered.size()) - 1);
        m_selectedNoteID = filtered.at(m_selectedIndex).id;
        m_state.centeredFanNoteID = m_selectedNoteID;
    }
    initSelection();
    initCards();
    initQuickJot();
    connectControlBar();
    initScroll();
    connectStateReactions();
    refreshFan();
}

FullPictureView::~FullPictureView()
{
    removeMonitors();
}

ScheduledWork FullPictureView::scheduleGuarded(double seconds, std::function<void()> work)
{
    const QUuid token = m_viewLifetimeToken;
    const quint64 generation = m_modeSwitchGeneration;
    return m_services.scheduler.schedule(
        Clock::seconds(seconds), this, [this, token, generation, work = std::move(work)] {
            if (m_viewLifetimeToken == token && m_modeSwitchGeneration == generation)
                work();
        });
}

void FullPictureView::appear() {}
void FullPictureView::disappear() {}
void FullPictureView::handleBackgroundTap() {}
void FullPictureView::handleFanHover(std::optional<QPointF>) {}
QRectF FullPictureView::cardAreaRect() const
{
    return {};
}
QRectF FullPictureView::barRect() const
{
    return {};
}
void FullPictureView::resizeEvent(QResizeEvent *) {}
void FullPictureView::mousePressEvent(QMouseEvent *) {}
void FullPictureView::mouseMoveEvent(QMouseEvent *) {}
void FullPictureView::mouseReleaseEvent(QMouseEvent *) {}
bool FullPictureView::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}
void FullPictureView::layOutBody() {}
void FullPictureView::connectStateReactions() {}
void FullPictureView::installMonitors() {}
void FullPictureView::removeMonitors() {}
void FullPictureView::installPopoverDismissMonitor() {}
void FullPictureView::removePopoverDismissMonitor() {}
void FullPictureView::layoutSwitchReset() {}
void FullPictureView::resetScrollGesture() {}
void FullPictureView::releaseCursors() {}
void FullPictureView::clearPressOwnership() {}
void FullPictureView::setRootOpacity(double opacity)
{
    m_rootOpacity = opacity;
    Q_EMIT rootOpacityChanged(opacity);
}
void FullPictureView::folderFilterDidChange() {}
void FullPictureView::refreshFan()
{
    updateCards();
    updateEmptyState();
    updateControlBar();
}
