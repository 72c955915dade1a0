#pragma once

#include <QtCore/QObject>
#include <QtCore/QSizeF>
#include <array>
#include <optional>

class Scheduler;
class WelcomeAnimatedValue;
class WelcomePickerState;
enum class WelcomeAppearanceOption;
struct WelcomeAnimation;

// What the welcome window draws between the states it passes through: the title's opacity and
// its lowering (1: large and low, 0: in place), the chrome's opacity, the first page's body
// reveal, the card height, the page slide, each dot's whiteness, each appearance tile's
// selection, each feature switch's knob (0: off, 1: on) and the sample note's tug. Each change of the state hands its animation on; a value whose target moved follows
// with it.
class WelcomeMotion final : public QObject
{
    Q_OBJECT

public:
    static constexpr double currentDotAlpha = 0.85;
    static constexpr double otherDotAlpha = 0.18;
    static constexpr double bodyDrop = 14;

    WelcomeMotion(Scheduler &scheduler, const WelcomePickerState &state, QObject *parent);

    // Every value heads for what the state shows now. After a page change (`leftPage` the page
    // left) the bodies slide and the card follows with the animation, the dots with their own
    // spring, while the title takes its new look at once; nothing slides without an animation.
    void follow(const WelcomeAnimation &animation, std::optional<int> leftPage = std::nullopt);

    double titleOpacity() const;
    double titleLowering() const;
    double chromeOpacity() const;
    double bodyReveal() const;
    double cardHeight() const;
    double dotAlpha(int page) const;
    double tileSelection(WelcomeAppearanceOption option) const;
    double switchPosition(int feature) const;
    QSizeF sampleOffset() const;
    // While the bodies slide: the page going out and how far the slide is, 0 to 1.
    bool isSliding() const;
    int slidingOutPage() const { return m_slidingOutPage; }
    double slideProgress() const;

Q_SIGNALS:
    void moved();

private:
    WelcomeAnimatedValue *value(double start);

    const WelcomePickerState &m_state;
    Scheduler &m_scheduler;
    WelcomeAnimatedValue *m_titleOpacity;
    WelcomeAnimatedValue *m_titleLowering;
    WelcomeAnimatedValue *m_chromeOpacity;
    WelcomeAnimatedValue *m_bodyReveal;
    WelcomeAnimatedValue *m_cardHeight;
    WelcomeAnimatedValue *m_slide;
    std::array<WelcomeAnimatedValue *, 3> m_dots{};
    std::array<WelcomeAnimatedValue *, 3> m_tiles{};
    std::array<WelcomeAnimatedValue *, 4> m_switches{};
    WelcomeAnimatedValue *m_sampleX;
    WelcomeAnimatedValue *m_sampleY;
    int m_slidingOutPage = 0;
};
