#include "capture/keywords/graph/KeywordGraphListToggle.h"

#include "capture/keywords/KeywordColors.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

class ListToggleAccessible final : public QAccessibleWidget
{
public:
    explicit ListToggleAccessible(KeywordGraphListToggle *toggle)
        : QAccessibleWidget(toggle, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<KeywordGraphListToggle *>(widget())->accessibleValue();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &name) override
    {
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
    const bool changed = std::exchange(m_shown, shown) != shown;
    setIcon(SymbolRegistry::icon(QStringLiteral("sidebar.trailing"),
                                 shown ? KeywordColors::accent() : KeywordColors::secondary(palette()),
                                 18));
    setToolTip(shown ? tr("Hide the keywords list") : tr("Show the keywords list"));
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, accessibleValue());
        QAccessible::updateAccessibility(&event);
    }
}

QString KeywordGraphListToggle::accessibleValue() const
{
    return m_shown ? tr("Shown") : tr("Hidden");
}
