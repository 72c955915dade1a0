#pragma once

#include "model/arrange/SavedArrangeLayout.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QVariant>

class UserDefaults;

// The saved layouts in the user defaults, read on first use and written whole on every change.
// What cannot be read is never lost to the next save: the stored value is first copied aside
// under the ".unreadable" key, once.
class SavedArrangeLayoutStore
{
public:
    static constexpr QLatin1StringView key{"mirvo.savedArrangeLayouts"};
    static constexpr QLatin1StringView unreadableKey{"mirvo.savedArrangeLayouts.unreadable"};

    explicit SavedArrangeLayoutStore(UserDefaults &defaults) : m_defaults(defaults) {}

    // The layouts that read, oldest first; none when the key is missing or holds no list.
    const QList<SavedArrangeLayout> &layouts();
    void replace(QList<SavedArrangeLayout> layouts);

private:
    void load();

    UserDefaults &m_defaults;
    bool m_loaded = false;
    QList<SavedArrangeLayout> m_layouts;
    // Bytes or text, as it was stored; null once copied aside.
    QVariant m_unreadable;
};
