/*
 * Turns the picker state into animated values that the welcome window can draw from. Each value
 * starts at what the state shows at construction, so nothing moves at first. After a change,
 * follow reads the state again and sends every value to its new target, so the state must be
 * updated before follow is called. The getters return the values as they stand, and each step of a
 * value is announced through the moved signal.
 */
#include "settings/welcome/WelcomeMotion.h"

#include "settings/welcome/WelcomeAnimatedValue.h"
#include "settings/welcome/WelcomeFeatureCatalog.h"
#include "settings/welcome/WelcomePickerState.h"

#include <algorithm>

namespace {

double dotTarget(const WelcomePickerState &state, int page)
{
    return page == state.pageIndex() ? WelcomeMotion::currentDotAlpha
                                     : WelcomeMotion::otherDotAlpha;
}

double tileTarget(const WelcomePickerState &state, int option)
{
    return int(state.selectedAppearanceOption()) == option ? 1 : 0;
}

double switchTarget(const WelcomePickerState &state, int feature)
{
    // The index is the feature's place in the catalogue table, the same one the feature page
    // passes to switchPosition.
    return state.choices().*welcomeFeatures()[feature].choice ? 1 : 0;
}

} // namespace

WelcomeMotion::WelcomeMotion(Scheduler &scheduler, const WelcomePickerState &state,
                             QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_scheduler(scheduler)
    , m_titleOpacity(value(state.titleShown() ? 1 : 0))
    , m_titleLowering(value(state.titleLowered() ? 1 : 0))
    , m_chromeOpacity(value(state.chromeShown() ? 1 : 0))
    , m_bodyReveal(value(state.bodyShown() ? 1 : 0))
    , m_cardHeight(value(WelcomePickerState::cardHeight(state.pageIndex())))
    , m_slide(value(1))
    , m_sampleX(value(state.previewDragOffset().width()))
    , m_sampleY(value(state.previewDragOffset().height()))
    , m_slidingOutPage(state.pageIndex())
{
    for (int n = 0; n < 3; ++n) {
        m_dots[n] = value(dotTarget(state, n));
        m_tiles[n] = value(tileTarget(state, n));
    }
    for (int n = 0; n < 4; ++n)
        m_switches[n] = value(switchTarget(state, n));
}

WelcomeAnimatedValue *WelcomeMotion::value(double start)
{
    return new WelcomeAnimatedValue(m_scheduler, start, [this] { Q_EMIT moved(); }, this);
}

void WelcomeMotion::follow(const WelcomeAnimation &animation, std::optional<int> leftPage)
{
    // The title takes the look of a new page at once; otherwise it moves with the change.
    const WelcomeAnimation title = leftPage ? WelcomeAnimation::none() : animation;
    // The title uses its own animation, which is none on a page change, so it does not drift while
    // the bodies slide.
    m_titleOpacity->follow(m_state.titleShown() ? 1 : 0, title);
    m_titleLowering->follow(m_state.titleLowered() ? 1 : 0, title);
    m_chromeOpacity->follow(m_state.chromeShown() ? 1 : 0, animation);
    m_bodyReveal->follow(m_state.bodyShown() ? 1 : 0, animation);
    m_cardHeight->follow(WelcomePickerState::cardHeight(m_state.pageIndex()), animation);
    // Dots use their own spring in place of the given animation, but still jump when that
    // animation does not animate. Going from page 0 to 1, dot 0 heads from 0.85 to 0.18 and dot 1
    // the other way.
    const WelcomeAnimation dots =
        animation.animates() ? WelcomeAnimation::quickSpring() : WelcomeAnimation::none();
    for (int n = 0; n < 3; ++n) {
        m_dots[n]->follow(dotTarget(m_state, n), dots);
        m_tiles[n]->follow(tileTarget(m_state, n), animation);
    }
    for (int n = 0; n < 4; ++n)
        m_switches[n]->follow(switchTarget(m_state, n), animation);
    m_sampleX->follow(m_state.previewDragOffset().width(), animation);
    m_sampleY->follow(m_state.previewDragOffset().height(), animation);
    // The slide is run from 0 rather than followed, as its target is 1 every time and it would
    // otherwise have nowhere to go. Without an animation the page going out is left unchanged, so
    // it has meaning only while isSliding is true.
    if (leftPage && animation.animates()) {
        m_slidingOutPage = *leftPage;
        m_slide->run(0, 1, animation);
    }
}

double WelcomeMotion::titleOpacity() const
{
    return m_titleOpacity->value();
}

double WelcomeMotion::titleLowering() const
{
    return m_titleLowering->value();
}

double WelcomeMotion::chromeOpacity() const
{
    return m_chromeOpacity->value();
}

double WelcomeMotion::bodyReveal() const
{
    return m_bodyReveal->value();
}

double WelcomeMotion::cardHeight() const
{
    return m_cardHeight->value();
}

double WelcomeMotion::dotAlpha(int page) const
{
    // Clamping keeps the index within the array: page 5 reads the last dot and page -1 the first.
    return m_dots[std::clamp(page, 0, 2)]->value();
}

double WelcomeMotion::tileSelection(WelcomeAppearanceOption option) const
{
    return m_tiles[std::clamp(int(option), 0, 2)]->value();
}

double WelcomeMotion::switchPosition(int feature) const
{
    return m_switches[std::clamp(feature, 0, 3)]->value();
}

QSizeF WelcomeMotion::sampleOffset() const
{
    // Width and height are animated apart and joined only here.
    return QSizeF(m_sampleX->value(), m_sampleY->value());
}

bool WelcomeMotion::isSliding() const
{
    return m_slide->isMoving();
}

double WelcomeMotion::slideProgress() const
{
    return m_slide->value();
}
