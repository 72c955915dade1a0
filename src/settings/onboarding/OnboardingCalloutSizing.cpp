/*
 * Finds a callout's size by building a real view on a host with fixed answers and asking for its
 * fitting height. Results are kept by title, body and Back button, so the same callout is built
 * only once. The store has no lock, so calls belong on the main thread, where the view must be
 * made anyway.
 */
#include "settings/onboarding/OnboardingCalloutSizing.h"

#include "model/onboarding/CalloutSizeRule.h"
#include "settings/onboarding/OnboardingCalloutHost.h"
#include "settings/onboarding/OnboardingCalloutView.h"

#include <QtCore/QHash>

namespace OnboardingCalloutSizing {

namespace {

// Answers as the callout is measured: its texts and Back button, nothing else.
class MeasuringHost final : public OnboardingCalloutHost
{
public:
    MeasuringHost(QString title, QString body, bool canGoBack)
        : m_title(std::move(title)), m_body(std::move(body)), m_canGoBack(canGoBack)
    {}
    QString calloutTitle() const override { return m_title; }
    QString calloutBody() const override { return m_body; }
    // With no arrow and no demo, the view is measured in its plain form.
    std::optional<OnboardingCalloutArrow> calloutArrow() const override { return std::nullopt; }
    std::optional<QString> calloutDemoImageName() const override { return std::nullopt; }
    std::optional<Size> calloutDemoSize() const override { return std::nullopt; }
    bool canGoBack() const override { return m_canGoBack; }
    // The step count and number are constant, so they need no place in the cache key.
    int tourStepCount() const override { return 13; }
    int tourStepNumber() const override { return 0; }
    void advanceTour() override {}
    void skipToTourEnd() override {}
    void goBackInTour() override {}
    void skipFanQuickJot() override {}
    void revealTourSubject() override {}
    void reportNextButtonFrame(const QRectF &) override {}

private:
    QString m_title;
    QString m_body;
    bool m_canGoBack;
};

QHash<QString, Size> &measured()
{
    static QHash<QString, Size> sizes;
    return sizes;
}

} // namespace

Size size(const QString &title, const QString &body, bool canGoBack)
{
    // The separators keep the parts apart: without them "ab" with "c" and "a" with "bc" would
    // share one entry.
    const QString key = (canGoBack ? QStringLiteral("true") : QStringLiteral("false")) +
                        QChar(1) + title + QChar(1) + body;
    if (const auto found = measured().constFind(key); found != measured().constEnd())
        return *found;
    // The host is declared before the view that is built on it, so it is destroyed after the view.
    MeasuringHost host(title, body, canGoBack);
    const OnboardingCalloutView view(host);
    const Size result = CalloutSizeRule::plain(view.fittingHeight());
    measured().insert(key, result);
    return result;
}

int measuredCount()
{
    return int(measured().size());
}

} // namespace OnboardingCalloutSizing
