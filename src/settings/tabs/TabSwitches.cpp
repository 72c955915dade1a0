/*
 * Makes switches and remembers each with its read function, while the write function lives in the
 * signal connection. Refreshing pulls the values back in through the read functions.
 */
#include "settings/tabs/TabSwitches.h"

#include "settings/controls/PrefsSwitch.h"

PrefsSwitch *TabSwitches::add(QObject &context, const QString &title, std::function<bool()> read,
                              std::function<void(bool)> write)
{
    auto *control = new PrefsSwitch(title);
    QObject::connect(control, &PrefsSwitch::toggledByUser, &context,
                     [write = std::move(write)](bool on) { write(on); });
    m_switches.append({control, std::move(read)});
    return control;
}

PrefsSwitch *TabSwitches::titled(const QString &title) const
{
    // With duplicate titles the first one added wins; null when none matches.
    for (const Bound &bound : m_switches) {
        if (bound.control->accessibleName() == title)
            return bound.control;
    }
    return nullptr;
}

void TabSwitches::refresh(const QColor &tint) const
{
    for (const Bound &bound : m_switches) {
        bound.control->setOn(bound.read());
        bound.control->setTint(tint);
    }
}
