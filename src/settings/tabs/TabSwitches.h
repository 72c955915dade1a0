#pragma once

#include <QtCore/QList>
#include <functional>

class PrefsSwitch;
class QColor;
class QObject;
class QString;

// The switches of one preferences tab, each bound to the field it shows and writes, so the
// tab can show them all again after any change and find one by its title.
class TabSwitches
{
public:
    // A switch titled `title` showing what `read` returns; a flip by the user goes to `write`
    // while `context` lives.
    PrefsSwitch *add(QObject &context, const QString &title, std::function<bool()> read,
                     std::function<void(bool)> write);
    PrefsSwitch *titled(const QString &title) const;
    // Every switch shows its field again, in the tab's tint.
    void refresh(const QColor &tint) const;

private:
    struct Bound
    {
        PrefsSwitch *control;
        std::function<bool()> read;
    };
    QList<Bound> m_switches;
};
