/*
 * Keeps a tool button's icon, tooltip and accessible value in step with one flag, which only
 * setShown() changes. A click leaves the flag alone, so whoever handles the click has to call
 * setShown() with the new state. The accessible object reads its value from the button when asked
 * and turns a press into a click.
 */
#include "capture/keywords/graph/KeywordGraphListToggle.h"

#include "capture/keywords/KeywordColors.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/ValuedAccessible.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QAccessible>

namespace {

class ListToggleAccessible final : public ValuedAccessible
{
public:
    explicit ListToggleAccessible(KeywordGraphListToggle *toggle)
        : ValuedAccessible(toggle, QAccessible::Button,
                           [toggle] { return toggle->accessibleValue(); })
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
        // The cast holds because the constructor accepts only this type of widget. Going through
        // click() makes an assistive press emit the same signals as a mouse click.
        if (name == pressAction())
            static_cast<KeywordGraphListToggle *>(widget())->click();
    }
};

} // namespace

KeywordGraphListToggle::KeywordGraphListToggle(QWidget *parent) : QToolButton(parent)
{
    installAccessibleFactory<KeywordGraphListToggle, ListToggleAccessible>();
    setAutoRaise(true);
    setIconSize(QSize(18, 18));
    setFixedSize(30, 32);
    setAccessibleName(tr("Keywords list"));
    setShown(true);
}

void KeywordGraphListToggle::setShown(bool shown)
{
    // Icon and tooltip are set even when the flag stays the same, which gives the button its first
    // look; only the announcement below depends on a change.
    const bool changed = std::exchange(m_shown, shown) != shown;
    setIcon(SymbolRegistry::icon(QStringLiteral("sidebar.trailing"),
                                 shown ? KeywordColors::accent() : KeywordColors::secondary(palette()),
                                 18));
    setToolTip(shown ? tr("Hide the keywords list") : tr("Show the keywords list"));
    if (changed && QAccessible::isActive()) {
        // The event carries the new value, so it has to be built after m_shown has changed.
        QAccessibleValueChangeEvent event(this, accessibleValue());
        QAccessible::updateAccessibility(&event);
    }
}

QString KeywordGraphListToggle::accessibleValue() const
{
    return m_shown ? tr("Shown") : tr("Hidden");
}
