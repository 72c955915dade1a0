/*
 * Runs the preferences window: a tab bar over pages built on first use, in a window sized to the
 * selected tab. setSelectedTab() leads to handleTabChange(), which orders fade, resize and page
 * swap; m_selectedTab changes at once and m_displayedTab only with the swap, so a difference
 * between them marks a change under way. Sizes come from recorded measurements through
 * clampedWindowSize(), and applyLock() and setFrame() put them on the window. After each showing a
 * landing loop places the window again until the window server agrees, and other fits wait for it.
 */
#include "settings/window/PreferencesWindow.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/WindowFrameWatch.h"
#include "platform/desktop/windows/WindowServerPosition.h"
#include "platform/time/Scheduler.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/PrefsTabButton.h"
#include "settings/feedback/FeedbackComposerWindow.h"
#include "settings/party/PartyModeController.h"
#include "settings/tabs/TabPages.h"
#include "settings/window/PrefsWindowGlide.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/services/PartySound.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int prefsWindowTabButtonSpacing = 4;
constexpr int prefsWindowTabBarTop = 4 + 1;
constexpr int prefsWindowTabBarBottom = 8 - 1;
// A size this close to its target on both axes counts as reached, so rounding starts no glide.
constexpr double prefsWindowSizeTolerance = 1;
constexpr double prefsWindowUsualTitleBar = 28;
constexpr double prefsWindowConfigureTolerance = 0.5;
// A measured height has to move by more than this to be stored, so rounding in a layout cannot set
// off refit after refit.
constexpr double prefsWindowHeightTolerance = 0.5;

QString prefsWindowSizeText(Size size)
{
    return QStringLiteral("%1x%2").arg(std::lround(size.width)).arg(std::lround(size.height));
}

// One axis is enough, and the limit itself still counts as equal: with a tolerance of 1, heights
// 640 and 641 match while 640 and 641.5 differ.
bool prefsWindowDiffers(Size a, Size b, double tolerance)
{
    return std::abs(a.width - b.width) > tolerance || std::abs(a.height - b.height) > tolerance;
}

class PrefsWindowDivider final : public QWidget
{
public:
    explicit PrefsWindowDivider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colour is resolved at each paint, so a switch between light and dark needs only a
        // repaint.
        QPainter(this).fillRect(
            rect(), PrefsPalette::inlineDivider.resolved(PrefsAppearance::isDark(*this)));
    }
};

// The paper colour of each tab's accent.
StickyColor prefsWindowAccentPaperOf(PrefsTab tab)
{
    switch (tab) {
    case PrefsTab::General:
    case PrefsTab::Displays:
        return StickyColor::Blue;
    case PrefsTab::FullPicture:
        return StickyColor::Cream;
    case PrefsTab::Appearance:
        return StickyColor::Green;
    case PrefsTab::Shortcuts:
        return StickyColor::Pink;
    case PrefsTab::Advanced:
        return StickyColor::Lavender;
    case PrefsTab::DefaultNote:
    case PrefsTab::About:
        return StickyColor::Gray;
    }
    return StickyColor::Gray;
}

} // namespace

PreferencesWindow::PreferencesWindow(PreferencesServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      m_services(services)
{
    setObjectName(QLatin1String(objectNameText));
    // Made first: the pages take their accents from it.
    m_party = new PartyModeController(
        services.preferencesStore(), services.preferencesScheduler(),
        services.makePartySound(), this);
    m_party->watch(*this);
    connect(m_party, &PartyModeController::phaseChanged, this, &PreferencesWindow::refreshTabs);
    // Closing only hides the window; hideEvent() readies it for the next showing, and its pages
    // stay built.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    buildTabBar(*stack);
    stack->addWidget(new PrefsWindowDivider(this));
    m_content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(m_content);
    contentLayout->addWidget(m_pages);
    m_opacity = new QGraphicsOpacityEffect(m_content);
    m_opacity->setOpacity(1);
    // The effect starts off, which tabContentOpacity() reads as full opacity.
    m_opacity->setEnabled(false);
    m_content->setGraphicsEffect(m_opacity);
    stack->addWidget(m_content, 1);
    m_fade = new ScheduledTween(
        services.preferencesScheduler(), [this](double value) { setContentOpacity(value); }, this);
    // A null slot marks a page not built yet. The list needs its full length before ensurePage()
    // first indexes it below.
    m_pageOf.fill(nullptr, PrefsTab::allCases.size());
    setMinimumWidth(int(PrefsWindowSizing::narrowWidth));
    m_frameWatch = new WindowFrameWatch(this);
    // The frame is part of the window's size, so a change of it calls for a new fit, or for
    // another check while the window is landing.
    connect(m_frameWatch, &WindowFrameWatch::frameChanged, this, [this] {
        if (m_landing)
            checkLanding();
        else
            refitIfVisible();
    });
    m_measurements.cloudSyncPossible = services.preferencesCloudSyncPossible();

    // Taken before the connection, so that the first change of preferences is compared with the
    // present colour and not mistaken for a new one.
    m_defaultColorSignature = defaultColorSignature(services.preferencesStore().preferences());
    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this](const AppPreferences &preferences) {
                refreshLook();
                followDefaultColor(preferences);
            });
    // A request made while the window is hidden is left where it is; showEvent() takes it.
    services.observeRequestedPreferencesTab(this, [this] {
        if (isVisible())
            takeRequestedTab();
    });
    services.observeFeedbackRequests(this, [this] {
        if (isVisible())
            takeFeedbackRequest();
    });
    // Builds the page shown first; the others are built when they are first selected.
    showDisplayedTab(m_displayedTab);
    refreshLook();
    setWindowTitle(m_selectedTab.title());
    // The first sizing needs a bar height before any layout request has come; later changes arrive
    // through event().
    recordTabBarHeight(m_tabBar->sizeHint().height());
}

PreferencesWindow::~PreferencesWindow() = default;

void PreferencesWindow::buildTabBar(QVBoxLayout &stack)
{
    // The stretches on both sides keep the buttons centred. Buttons are appended in the order of
    // allCases, and tabButton() relies on tab.index() being the place in that list.
    m_tabBar = new QWidget(this);
    auto *row = new QHBoxLayout(m_tabBar);
    row->setContentsMargins(0, prefsWindowTabBarTop, 0, prefsWindowTabBarBottom);
    row->setSpacing(prefsWindowTabButtonSpacing);
    row->addStretch(1);
    for (PrefsTab::Case tab : PrefsTab::allCases) {
        auto *button = new PrefsTabButton(tab, m_tabBar);
        // A click goes through selectTab(), where a running tour may refuse it.
        connect(button, &QAbstractButton::clicked, this, [this, tab] { selectTab(tab); });
        row->addWidget(button);
        m_tabButtons.append(button);
    }
    row->addStretch(1);
    stack.addWidget(m_tabBar);
}

QWidget &PreferencesWindow::ensurePage(PrefsTab tab)
{
    // A reference to the slot, so that assigning the new page fills the list. Later calls return
    // the same widget with whatever state it holds.
    QWidget *&page = m_pageOf[tab.index()];
    if (!page) {
        page = TabPages::make(tab, m_services, *this);
        m_pages->addWidget(page);
        // Measured before the window sizes itself to the tab.
        if (auto *standard = dynamic_cast<StandardTabPage *>(page))
            standard->reportHeight();
    }
    return *page;
}

double PreferencesWindow::tabContentOpacity() const
{
    return m_opacity->isEnabled() ? m_opacity->opacity() : 1.0;
}

PrefsTabButton *PreferencesWindow::tabButton(PrefsTab tab) const
{
    return m_tabButtons.at(tab.index());
}

QWidget *PreferencesWindow::page(PrefsTab tab) const
{
    // Null for a tab that has not been selected or displayed yet.
    return m_pageOf.at(tab.index());
}

QColor PreferencesWindow::tabAccentColor(PrefsTab tab) const
{
    // Party colours win over the recording accent, and that one over the paper colour of the tab.
    if (m_party->phase())
        return ColorMath::colorFromHex(m_party->tabHex(tab.index()).value_or(QString())).toQColor();
    if (tab == PrefsTab::Shortcuts && m_recordingShortcutCount > 0)
        return PrefsCardColors::recordingAccent();
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const StickyColor paper = prefsWindowAccentPaperOf(tab);
    const std::optional<QString> dark = StickyPalette::darkPaperHex(paper);
    // The dark paper is used only in dark mode and where the colour has one; otherwise the light
    // paper's top colour stands in.
    const QString hex = preferences.isDarkMode && dark && !dark->isEmpty()
                            ? *dark
                            : StickyPalette::topHex(paper);
    const QColor base = ColorMath::colorFromHex(hex).toQColor().toHsv();
    // Turns a pale paper into a tint that stands out. A paper with saturation 0.10 and value 0.98
    // gives 0.28, raised to 0.40, and 1.30, cut to 0.88; a saturation of 0.30 gives 0.48 and
    // passes unchanged.
    const double saturation = std::clamp(double(base.hsvSaturationF()) + 0.18, 0.40, 0.75);
    const double brightness = std::clamp(double(base.valueF()) + 0.32, 0.66, 0.88);
    return QColor::fromHsvF(base.hsvHueF() < 0 ? 0 : base.hsvHueF(), float(saturation),
                            float(brightness), 1.0f);
}

QString PreferencesWindow::defaultColorSignature(const AppPreferences &preferences)
{
    // The parts that decide the default note's colour, joined into one comparable string. An
    // absent custom colour leaves its part empty, as in id||false|true.
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return StickyPalette::id(preferences.defaultColor) + u'|' +
           preferences.customDefaultColorHex.value_or(QString()) + u'|' +
           flag(preferences.defaultColorRandom) + u'|' + flag(preferences.randomIncludesThemes);
}

// The fan bubble takes a new default note colour: its random draw is forgotten.
void PreferencesWindow::followDefaultColor(const AppPreferences &preferences)
{
    const QString signature = defaultColorSignature(preferences);
    // The signal comes for other preferences too. Without this comparison each of them would throw
    // away the random draw and change the bubble's colour.
    if (!assignIfChanged(m_defaultColorSignature, signature))
        return;
    // Forgotten before the update, or the bubble would be brought up to date with the old draw.
    m_services.forgetRandomFanBubbleColor();
    m_services.updateFanBubble(false);
}

void PreferencesWindow::refreshLook()
{
    PrefsAppearance::setDark(*this, m_services.preferencesStore().preferences().isDarkMode);
    refreshTabs();
}

void PreferencesWindow::refreshTabs()
{
    // The buttons hold copies of this state, so this has to run after each change of the selected
    // tab, the party phase, the recording count or the preferences.
    for (PrefsTabButton *button : std::as_const(m_tabButtons)) {
        button->setTint(tabAccentColor(button->tab()));
        button->setSelected(button->tab() == m_selectedTab);
        button->setPartyMode(m_party->phase().has_value());
    }
}

std::optional<ScreenInfo> PreferencesWindow::visibleScreen() const
{
    const ScreenLayout layout = m_services.preferencesScreens();
    // A hidden window still has a place once its native window was created. Before that its
    // geometry says nothing, and the pointer decides.
    if (isVisible() || testAttribute(Qt::WA_WState_Created)) {
        // The centre settles which screen a straddling window belongs to. With screens meeting at
        // x = 1920, a window 600 wide at x = 1500 has its centre at 1800, on the left one; at x =
        // 1700 the centre is 2000, on the right one.
        const Point centre(frame().midX(), frame().midY());
        for (const ScreenInfo &screen : layout.screens) {
            if (screen.frame.contains(centre))
                return screen;
        }
    }
    // A place on no screen is given up for the screen the user is looking at.
    return layout.screenUnderPointer();
}

Size PreferencesWindow::clampedWindowSize(PrefsTab tab) const
{
    const std::optional<ScreenInfo> on = visibleScreen();
    // A copy, so that the title bar's height is read afresh at each call and no old one stays in
    // m_measurements.
    PrefsMeasurements measurements = m_measurements;
    measurements.titleBarHeight = titleBarHeight();
    return PrefsWindowSizing::clampedWindowSize(
        PrefsWindowSizing::windowSize(tab, measurements),
        on ? std::optional(on->visibleFrame) : std::nullopt);
}

double PreferencesWindow::titleBarHeight() const
{
    // The window manager's decoration once the window is mapped; the usual one before.
    const QMargins margins = decoration();
    // The bottom border is counted in because the window sizes here are those of the whole frame:
    // a top of 24 and a bottom of 4 make 28.
    const int height = margins.top() + margins.bottom();
    // A window the window manager has not framed yet counts the usual title bar; once the frame
    // is known the window fits itself again (event()).
    return isVisible() && height > 0 ? height : prefsWindowUsualTitleBar;
}

QMargins PreferencesWindow::decoration() const
{
    // Without a native window the margins are null, which isWindowFrame() refuses, so the
    // remembered ones are returned.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Shown again, the window is framed as before, though Qt learns of the frame only after the
    // window manager has put it up, with no event to tell: until then the last frame stands.
    return isWindowFrame(margins) ? margins : m_lastDecoration;
}

bool PreferencesWindow::isWindowFrame(const QMargins &margins)
{
    // While the window manager takes the window in, Qt may work out margins from the frame it
    // has just made, a pixel square, and get them negative.
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 &&
           margins.right() >= 0 && margins.bottom() >= 0;
}

Rect PreferencesWindow::frame() const
{
    // Not QWidget::frameGeometry(): while openbox frames the window, Qt may keep for the widget
    // the pixel square it framed first after the window's margins tell the real frame, and a fit
    // to that size lands half a window off centre. The frame is the one setFrame() places by.
    return ScreenSpace::fromQt(QRectF(geometry().marginsAdded(decoration())));
}

void PreferencesWindow::setFrame(const Rect &target)
{
    // The target is the outer frame, rounded to whole pixels, while setGeometry() takes the
    // inside. With margins of 1 left and right, 24 above and 4 below, a frame of 600 × 500 leaves
    // 598 × 472.
    const QRect outer = ScreenSpace::toQt(target).toRect();
    // Marks the move and resize events that follow as the window's own. Otherwise resizeEvent()
    // could take them for the user's drag and keep the height for General, and event() would start
    // another landing check.
    m_applyingFrame = true;
    setGeometry(outer.marginsRemoved(decoration()));
    m_applyingFrame = false;
}

void PreferencesWindow::applyLock(Size target, bool allowsVerticalResize)
{
    // An empty target would lock the window to nothing, so the limits in force stay.
    if (target.width <= 0 || target.height <= 0)
        return;
    const std::optional<ScreenInfo> on = visibleScreen();
    const PrefsWindowSizing::LockSizes lock = PrefsWindowSizing::lockSizes(
        target, allowsVerticalResize,
        on ? std::optional(on->visibleFrame.height()) : std::nullopt);
    const QMargins margins = decoration();
    const int decorationWidth = margins.left() + margins.right();
    const int decorationHeight = margins.top() + margins.bottom();
    // The lock speaks of the whole frame and Qt's limits of the inside, so the decoration comes
    // off: 600 wide with borders of 1 and 1 becomes 598.
    const QSize minimum(int(std::lround(lock.minimum.width)) - decorationWidth,
                        int(std::lround(lock.minimum.height)) - decorationHeight);
    const QSize maximum(int(std::lround(lock.maximum.width)) - decorationWidth,
                        int(std::lround(lock.maximum.height)) - decorationHeight);
    // New limits can resize the window at once, and that is not the user's doing either.
    m_applyingFrame = true;
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (maximumSize() != maximum)
        setMaximumSize(maximum);
    m_applyingFrame = false;
}

bool PreferencesWindow::configureWindow()
{
    // Sizes, locks and centres the window for the selected tab. The result tells whether it had to
    // be moved or resized; checkLanding() reads false as a window already in its place.
    const Size size = clampedWindowSize(m_selectedTab);
    m_services.recordPreferencesBreadcrumb(QStringLiteral("Preferences configured on %1 at %2")
                                               .arg(m_selectedTab.title(), prefsWindowSizeText(frame().size)));
    setWindowTitle(m_selectedTab.title());
    // General is the one tab whose height the user may change.
    applyLock(size, m_selectedTab == PrefsTab::General);
    bool placed = false;
    if (const std::optional<ScreenInfo> on = visibleScreen()) {
        const Rect target = PrefsWindowSizing::centredFrame(size, on->visibleFrame);
        const Rect current = frame();
        placed = std::abs(current.minX() - target.minX()) > prefsWindowConfigureTolerance ||
                 std::abs(current.minY() - target.minY()) > prefsWindowConfigureTolerance ||
                 prefsWindowDiffers(current.size, target.size, prefsWindowConfigureTolerance);
        if (placed)
            setFrame(target);
    }
    // Worked out again because the move may have brought the window to another screen, whose
    // height limits the lock.
    applyLock(size, m_selectedTab == PrefsTab::General);
    return placed;
}

void PreferencesWindow::checkLanding()
{
    // Both pending checks are dropped, whichever of them led here, so that at most one chain of
    // checks runs.
    m_landingCheck.cancel();
    m_landingCheckSoon.cancel();
    if (!m_landing || !isVisible())
        return;
    // A tab's glide sizes and places the window from here.
    if (PrefsWindowGlide::active()) {
        m_landing = false;
        return;
    }
    const Clock::Instant now = m_services.preferencesScheduler().clock().monotonicNow();
    // Until openbox has framed and exposed the window, the place and frame Qt reports pass.
    const bool framed =
        windowHandle() && !isBeingMapped() && isWindowFrame(windowHandle()->frameMargins());
    // The order matters: an unframed window is not placed at all, and a true result means it was
    // moved just now, so this round cannot be the one that lands it.
    if (framed && !configureWindow()) {
        // Qt shows its own moves at once: only the server's word that the window stands where
        // it was put lands it. Else Qt hears where the server has it, and the next check places
        // the window again from there.
        if (const WindowServerPosition::Agreement agreement =
                WindowServerPosition::sync(*windowHandle());
            agreement == WindowServerPosition::Agreement::Agrees ||
            agreement == WindowServerPosition::Agreement::NoServer) {
            // Without a server to ask, Qt's own word that the window is in place has to do.
            m_landing = false;
            return;
        }
    }
    if (now >= m_landingGivesUpAt) {
        // Cleared before the refit, which does nothing while the window is landing.
        m_landing = false;
        // Fits asked for while it was landing were left to the landing.
        refitIfVisible();
        return;
    }
    QPointer<PreferencesWindow> self(this);
    m_landingCheck = m_services.preferencesScheduler().schedule(Clock::seconds(landingCheckSeconds),
                                                                this, [self] {
                                                                    if (self)
                                                                        self->checkLanding();
                                                                });
}

void PreferencesWindow::checkLandingSoon()
{
    // A burst of move and resize events ends in one check on the next turn, after Qt has finished
    // handling them.
    if (m_landingCheckSoon.isPending())
        return;
    QPointer<PreferencesWindow> self(this);
    m_landingCheckSoon = m_services.preferencesScheduler().post(this, [self] {
        if (self)
            self->checkLanding();
    });
}

void PreferencesWindow::keepOnScreen()
{
    const std::optional<ScreenInfo> on = visibleScreen();
    if (!on)
        return;
    const Rect current = frame();
    // Only the place is compared and corrected for; a window already within half a point of it is
    // left alone, so that no needless move follows.
    const Rect kept = PrefsWindowSizing::keptOnScreen(current, on->visibleFrame);
    if (std::abs(current.minX() - kept.minX()) > prefsWindowConfigureTolerance ||
        std::abs(current.minY() - kept.minY()) > prefsWindowConfigureTolerance)
        setFrame(kept);
}

void PreferencesWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The native window exists by now, and watching is renewed at each showing in case it is a new
    // one.
    m_frameWatch->watch(windowHandle());
    // Feedback selects About, and a requested tab is taken after it, so the requested tab wins
    // when both are waiting.
    takeFeedbackRequest();
    takeRequestedTab();
    // Opening on General is no tab change, so the sync that handleTabChange() would ask for is
    // asked for here.
    if (m_selectedTab == PrefsTab::General)
        m_services.preferencesScheduleUserBoundarySync();
    m_services.preferencesDidOpen();
    // Placed before it is mapped, so that the window manager shows it there; placed again until
    // it has landed there, whatever the window manager reports meanwhile.
    configureWindow();
    // Two deadlines run from the same instant: until the first the landing loop repeats, and until
    // the second event() still answers a stray move with keepOnScreen().
    const Clock::Instant now = m_services.preferencesScheduler().clock().monotonicNow();
    m_landing = true;
    m_landingGivesUpAt = now + Clock::seconds(landingGiveUpSeconds);
    m_placementSettlesAt = now + Clock::seconds(placementSettleSeconds);
    checkLandingSoon();
}

void PreferencesWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised. That is no
    // closing, so the tab and the landing state stay.
    if (event->spontaneous())
        return;
    m_landing = false;
    m_landingCheck.cancel();
    m_landingCheckSoon.cancel();
    m_services.preferencesDidClose();
    // During a tour the tab is kept as it stands, so that the tour finds it again at the next
    // showing.
    if (m_services.preferencesTourIsActive())
        return;
    // The next opening starts on General, neither fading nor gliding now.
    if (m_selectedTab != PrefsTab::General) {
        // Used up by handleTabChange(), which then swaps the page at once instead of fading and
        // gliding a hidden window.
        m_suppressResizeForCloseReset = true;
        setSelectedTab(PrefsTab::General);
    }
    // Needed even when General was selected already: a window closed in the middle of a change to
    // General still displays the old page.
    showDisplayedTab(PrefsTab::General);
    // Shown again, the window manager frames it as the resizable General window it will be.
    applyLock(clampedWindowSize(PrefsTab::General), true);
}

void PreferencesWindow::takeRequestedTab()
{
    const std::optional<PrefsTab> requested = m_services.requestedPreferencesTab();
    if (!requested)
        return;
    // Cleared before the tab is selected, so that nothing set off by the change can take the same
    // request twice.
    m_services.clearRequestedPreferencesTab();
    setSelectedTab(*requested);
}

void PreferencesWindow::takeFeedbackRequest()
{
    const std::optional<PreferencesServices::FeedbackRequest> request =
        m_services.takeFeedbackRequest();
    if (!request)
        return;
    // The tab is chosen first, so that About stands behind the composer.
    setSelectedTab(PrefsTab::About);
    presentFeedback(request->prefill, request->isCrashReport);
}

void PreferencesWindow::presentFeedback(const QString &prefill, bool isCrashReport)
{
    FeedbackComposerWindow::shared().present(
        {qint64(m_services.preferencesStore().notes().size()), prefill, isCrashReport,
         m_services.preferencesCrashReports(), &m_services.preferencesScheduler()});
}

void PreferencesWindow::selectTab(PrefsTab tab)
{
    // The way for the user's clicks. Requests from the services call setSelectedTab() directly and
    // do not ask the tour.
    if (m_services.tourAllowsPreferencesTab(tab))
        setSelectedTab(tab);
}

void PreferencesWindow::setSelectedTab(PrefsTab tab)
{
    if (tab == m_selectedTab) {
        // No change follows that would use the flag up; left set, it would rob the next real
        // change of its fade and glide.
        m_suppressResizeForCloseReset = false;
        return;
    }
    const PrefsTab old = m_selectedTab;
    // Built first, so that the new page's height is known when handleTabChange() works out the
    // window's size.
    ensurePage(tab);
    // Set before refreshLook(), which marks the selected button by it.
    m_selectedTab = tab;
    refreshLook();
    handleTabChange(old, tab);
}

void PreferencesWindow::showDisplayedTab(PrefsTab tab)
{
    m_displayedTab = tab;
    // Swaps the page without sizing the window to it; apart from the minimum width, that is left
    // to applyLock() and setFrame().
    m_pages->setCurrentWidget(&ensurePage(tab));
    setMinimumWidth(int(tab == PrefsTab::About ? PrefsWindowSizing::aboutWidth
                                               : PrefsWindowSizing::narrowWidth));
}

void PreferencesWindow::shortcutRecordingChanged(bool recording)
{
    // A count and not a flag, so one recorder may start before another has ended. The floor of 0
    // catches an end that comes after handleTabChange() has reset the count: max(0, 0 - 1) = 0.
    m_recordingShortcutCount = std::max(0, m_recordingShortcutCount + (recording ? 1 : -1));
    refreshLook();
}

void PreferencesWindow::handleTabChange(PrefsTab from, PrefsTab to)
{
    // Recording ends with the page that held it, and the accent must go back to the paper colour.
    if (from == PrefsTab::Shortcuts && m_recordingShortcutCount > 0) {
        m_recordingShortcutCount = 0;
        refreshLook();
    }
    m_services.recordPreferencesBreadcrumb(
        QStringLiteral("Preferences tab changed: %1 -> %2").arg(from.title(), to.title()));
    setWindowTitle(to.title());
    if (m_suppressResizeForCloseReset) {
        m_suppressResizeForCloseReset = false;
        showDisplayedTab(to);
        // Stopped before the opacity is set, or the running fade would overwrite it at its next
        // step.
        m_fade->stop();
        setContentOpacity(1);
        Q_EMIT tabChangeSettled();
        return;
    }
    if (to == PrefsTab::General)
        m_services.preferencesScheduleUserBoundarySync();

    // The steps below run later, when the window may be gone, so each looks at this pointer before
    // touching it.
    QPointer<PreferencesWindow> self(this);
    const auto settled = [self] {
        if (self)
            Q_EMIT self->tabChangeSettled();
    };
    // The old and new sizes choose the sequence. Each one must end in showDisplayedTab() for the
    // new tab, since refits are held back until the displayed tab is the selected one again.
    switch (PrefsWindowSizing::tabSwitch(from, to, clampedWindowSize(from), clampedWindowSize(to))) {
    case PrefsWindowSizing::TabSwitch::direct:
        m_fade->stop();
        setContentOpacity(1);
        // The page is swapped at full opacity before the window starts to resize, so the new
        // content is in view throughout.
        showDisplayedTab(to);
        resizeWindow(to, true, settled);
        break;
    case PrefsWindowSizing::TabSwitch::fadeInAfterResize:
        m_fade->stop();
        // The old page vanishes at once and the window resizes empty; the new page comes in only
        // at its final size.
        setContentOpacity(0);
        resizeWindow(to, true, [self, to, settled] {
            // Another tab was chosen during the resize. Its own change shows its page, and this
            // one stops here.
            if (!self || self->m_selectedTab != to)
                return;
            self->showDisplayedTab(to);
            self->m_services.preferencesScheduler().post(self, [self, settled] {
                if (!self)
                    return;
                // The change counts as settled when the fade-in starts, not when it ends.
                self->fadeContent(1, tabFadeInSeconds);
                settled();
            });
        });
        break;
    case PrefsWindowSizing::TabSwitch::fadeOutFirst:
        fadeContent(0, tabFadeOutSeconds);
        // The swap waits for the length of the fade by the scheduler and not for the tween's end,
        // so it also comes when reduced motion sets the opacity at once.
        m_services.preferencesScheduler().schedule(
            Clock::seconds(tabFadeOutSeconds), this, [self, to, settled] {
                if (!self || self->m_selectedTab != to)
                    return;
                self->showDisplayedTab(to);
                self->m_services.preferencesScheduler().post(self, [self, to, settled] {
                    if (!self)
                        return;
                    // The new page is in the stack but still transparent while the window resizes
                    // around it.
                    self->resizeWindow(to, true, [self, settled] {
                        if (!self)
                            return;
                        self->fadeContent(1, tabFadeInSeconds);
                        settled();
                    });
                });
            });
        break;
    }
}

void PreferencesWindow::resizeWindow(PrefsTab tab, bool animated, std::function<void()> completion)
{
    // The completion must run for a hidden window too, since the caller may leave the page swap to
    // it.
    if (!isVisible()) {
        if (completion)
            completion();
        return;
    }
    const Size target = clampedWindowSize(tab);
    // Read before applyLock(), whose limits may themselves resize the window: the glide starts
    // from where the window stood.
    const Rect current = frame();
    m_services.recordPreferencesBreadcrumb(
        QStringLiteral("Preferences resize started for %1: %2 -> %3")
            .arg(tab.title(), prefsWindowSizeText(current.size), prefsWindowSizeText(target)));
    const bool vertical = tab == PrefsTab::General;
    applyLock(target, vertical);
    // A running glide is judged by where it is going. Asked back to 500 high just after a glide
    // from 500 to 700 began, the window still measures 500, yet the glide has to be turned round.
    const std::optional<Size> gliding = PrefsWindowGlide::activeTargetSize();
    const bool needed = (gliding && prefsWindowDiffers(*gliding, target, prefsWindowSizeTolerance)) ||
                        prefsWindowDiffers(current.size, target, prefsWindowSizeTolerance);
    if (!needed) {
        reportResizeCompleted(tab);
        if (completion)
            completion();
        return;
    }
    const std::optional<ScreenInfo> on = visibleScreen();
    const Rect next = PrefsWindowSizing::resizedFrame(
        current, target, on ? std::optional(on->visibleFrame) : std::nullopt);
    QPointer<PreferencesWindow> self(this);
    // Shared by the glide and the immediate path. The lock is applied again because the screen or
    // the decoration may have changed on the way.
    const auto finish = [self, tab, target, vertical, completion] {
        if (!self)
            return;
        self->applyLock(target, vertical);
        self->reportResizeCompleted(tab);
        if (completion)
            completion();
    };
    if (animated && !AccessibilitySettings::reduceMotion()) {
        auto *glide = new PrefsWindowGlide(
            m_services.preferencesScheduler(),
            [](QWidget &window, const Rect &frame) {
                // Each step goes through setFrame(), so its events count as the window's own. The
                // cast holds because start() is given this window.
                static_cast<PreferencesWindow &>(window).setFrame(frame);
            },
            finish);
        glide->start(*this, current, next, tabResizeSeconds);
        return;
    }
    // A glide still running would pull the window away from the frame set next.
    PrefsWindowGlide::cancelActive();
    setFrame(next);
    finish();
}

void PreferencesWindow::reportResizeCompleted(PrefsTab tab)
{
    // Reports the size the window really has, which need not be the target.
    const QString text = QStringLiteral("Preferences resize completed for %1 at %2")
                             .arg(tab.title(), prefsWindowSizeText(frame().size));
    m_services.recordPreferencesBreadcrumb(text);
    qCInfo(lcWindows).noquote() << text;
}

// Fits the window after a measurement or its frame has changed. A window that is itself still
// partly transparent is fitted at once, without a glide.
void PreferencesWindow::refitIfVisible()
{
    // A window still landing is placed and sized by its landing.
    if (m_landing || isBeingMapped())
        return;
    // During a tab change its own glide fits the window; a second one would drop the change's
    // completion, and the new page would never be shown.
    if (isVisible() && m_selectedTab == m_displayedTab)
        resizeWindow(m_selectedTab, windowOpacity() >= 1, {});
}

void PreferencesWindow::recordTabBarHeight(double height)
{
    // An unmeasured bar counts as 0, so the first real height is stored.
    if (height <= 0 || std::abs(height - m_measurements.tabBarHeight.value_or(0)) <= prefsWindowHeightTolerance)
        return;
    m_measurements.tabBarHeight = height;
    // The height is stored whichever tab is open, but on Default Note and About it does not refit
    // the window.
    if (m_selectedTab == m_displayedTab && m_selectedTab != PrefsTab::DefaultNote &&
        m_selectedTab != PrefsTab::About)
        refitIfVisible();
}

void PreferencesWindow::recordTabContentHeight(double height, PrefsTab tab)
{
    double &stored = m_measurements.contentHeights[tab.index()];
    if (height <= 0 || std::abs(height - stored) <= prefsWindowHeightTolerance)
        return;
    // Kept for a tab out of sight as well, ready for its next selection. From 420, a report of
    // 420.4 is ignored and one of 421 is stored.
    stored = height;
    if (m_displayedTab == tab && m_selectedTab == tab)
        refitIfVisible();
}

void PreferencesWindow::setContentOpacity(double opacity)
{
    // An effect at full opacity only costs; it is off then. On X11 turning it off leaves what it
    // covered unpainted until each widget under it draws again.
    WidgetOpacity::setEffectOpacity(*m_opacity, opacity);
    if (!m_opacity->isEnabled()) {
        // findChildren() goes through all levels, so nested widgets are repainted too.
        for (QWidget *child : m_content->findChildren<QWidget *>())
            child->update();
    }
}

void PreferencesWindow::fadeContent(double to, double seconds)
{
    if (AccessibilitySettings::reduceMotion()) {
        m_fade->stop();
        setContentOpacity(to);
        return;
    }
    // Starts from the opacity of the moment: a fade turned round at 0.4 goes on from 0.4 without a
    // jump.
    m_fade->start(tabContentOpacity(), to, seconds, QEasingCurve::OutCubic);
}

void PreferencesWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The user lets go of the General window: its height is kept for General from then on.
    if (m_applyingFrame || PrefsWindowGlide::active() || m_selectedTab != PrefsTab::General ||
        !isVisible() || event->oldSize().isEmpty() ||
        std::abs(event->oldSize().height() - event->size().height()) <= prefsWindowSizeTolerance)
        return;
    // Each further step of the drag restarts the wait, so the height is taken once, when no resize
    // has come for resizeEndQuietSeconds.
    m_resizeEnd.cancel();
    QPointer<PreferencesWindow> self(this);
    m_resizeEnd = m_services.preferencesScheduler().schedule(
        Clock::seconds(resizeEndQuietSeconds), this, [self] {
            if (self)
                self->reportVerticalResizeEnd();
        });
}

void PreferencesWindow::reportVerticalResizeEnd()
{
    // The tab may have changed during the wait, and the frame would then have another tab's
    // height.
    if (m_selectedTab != PrefsTab::General)
        return;
    m_measurements.generalWindowHeight = frame().height();
}

bool PreferencesWindow::isBeingMapped() const
{
    // Openbox reports the frame it has just made at the screen's corner before it puts the
    // window where it asked to be: no place, nor frame, to fit or keep on screen.
    return windowHandle() && WindowServerPosition::isBeingMapped(*windowHandle());
}

bool PreferencesWindow::event(QEvent *event)
{
    // Looks at the window's events on their way to QWidget and consumes none. Work that moves or
    // sizes the window is posted to the next turn, not done in the middle of the event.
    const QEvent::Type type = event->type();
    // Noted at every event, whatever its type, so that decoration() has a real frame to fall back
    // on when the window is shown again.
    if (windowHandle() && isWindowFrame(windowHandle()->frameMargins()))
        m_lastDecoration = windowHandle()->frameMargins();
    // Moves made by setFrame() are left out, or each placement would ask for the next check.
    if ((type == QEvent::Move || type == QEvent::Resize) && m_landing && !m_applyingFrame) {
        checkLandingSoon();
    } else if (type == QEvent::Move && isVisible() && !isBeingMapped() && !m_applyingFrame &&
               !PrefsWindowGlide::active() &&
               m_services.preferencesScheduler().clock().monotonicNow() < m_placementSettlesAt) {
        // Openbox may still put a window closed a moment ago back where it was, off the screen.
        QPointer<PreferencesWindow> self(this);
        m_services.preferencesScheduler().post(this, [self] {
            if (self)
                self->keepOnScreen();
        });
    }
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && isVisible() &&
        !isBeingMapped() && decoration() != m_knownDecoration) {
        // Stored before the fit is posted, so that the same margins ask for it only once.
        m_knownDecoration = decoration();
        QPointer<PreferencesWindow> self(this);
        m_services.preferencesScheduler().post(this, [self] {
            if (self)
                self->refitIfVisible();
        });
    }
    // The bar's wish may have changed with the layout. Events can reach the window before
    // buildTabBar() has made the bar, hence the null check.
    if (event->type() == QEvent::LayoutRequest && m_tabBar) {
        QPointer<PreferencesWindow> self(this);
        m_services.preferencesScheduler().post(this, [self] {
            if (self)
                self->recordTabBarHeight(self->m_tabBar->sizeHint().height());
        });
    }
    return QWidget::event(event);
}
