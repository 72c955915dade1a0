/*
 * Builds a column of menu rows that each keep their own tick and report clicks through a callback.
 */
#include "widgets/TitleBarTogglesView.h"

TitleBarToggleRow::TitleBarToggleRow(const QString &title, bool isOn,
                                     std::function<void()> onToggle, QWidget *parent)
    : MenuPickerRow(title, title, tr("Toggles this title bar option"), parent),
      m_onToggle(std::move(onToggle))
{
    setTicked(isOn);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The tick flips before the handler runs, so a handler that reads isOn() sees the new
        // state.
        setTicked(!isTicked());
        if (m_onToggle)
            m_onToggle();
    });
}

QString TitleBarToggleRow::accessibleValueText() const
{
    return isOn() ? tr("On") : tr("Off");
}

TitleBarTogglesView::TitleBarTogglesView(const QList<Toggle> &toggles, QWidget *parent)
    : QWidget(parent)
{
    for (const Toggle &toggle : toggles)
        m_rows.append(new TitleBarToggleRow(toggle.title, toggle.isOn, toggle.onToggle, this));
    // Here width is the class constant 188, which hides QWidget::width().
    arrangeMenuPickerRows(*this, {m_rows.cbegin(), m_rows.cend()}, width);
}
