#pragma once

#include "windows/manager/ModifierDoubleTap.h"
#include "model/preferences/JotDoubleTapModifier.h"

#include <QtCore/QObject>
#include <functional>

// Runs an action on a double tap of one modifier key (left or right alike) while the program is
// in front. Any other key, another modifier going down or up, or the program losing or gaining
// the front cancels a half-done double tap. Events always go on to the windows unchanged.
class JotDoubleTapMonitor : public QObject
{
    Q_OBJECT
public:
    explicit JotDoubleTapMonitor(QObject *parent = nullptr);
    ~JotDoubleTapMonitor() override;

    // Replaces whatever was watched; `Off` watches nothing.
    void start(JotDoubleTapModifier modifier, std::function<void()> action);
    void stop();
    JotDoubleTapModifier modifier() const { return m_modifier; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWatchedKey(int key) const;

    JotDoubleTapModifier m_modifier = JotDoubleTapModifier::Off;
    std::function<void()> m_action;
    ModifierDoubleTap m_tap;
    bool m_filtering = false;
    QMetaObject::Connection m_activation;
};
