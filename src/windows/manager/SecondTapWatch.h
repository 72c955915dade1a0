#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <functional>

class GlobalHotKeyService;

// From a first tap of a modifier on, takes that modifier's keys until the gap is over, so that
// the display keeps back what is typed after a second tap until the program has seen it: the
// window that tap opens gets those keys, not the one in front. Only the modifier is taken; other
// keys go on at once. A press that turns out not to be a second tap goes on, with the keys after
// it, as if it had never been taken.
class SecondTapWatch : public QObject
{
    Q_OBJECT
public:
    // The ids from `firstId` on are this watch's among the display's watched keys.
    SecondTapWatch(GlobalHotKeyService &hotKeys, quint32 firstId, QObject *parent = nullptr);
    ~SecondTapWatch() override;

    // Told each taken press, with the server's time; the keys wait until letGo.
    void setOnPress(std::function<void(quint32 timeMs)> onPress) { m_onPress = std::move(onPress); }
    // Takes the key codes, if not taken already, until disarm or for `forMs` from now.
    void arm(const QList<quint32> &keycodes, int forMs);
    void disarm();
    // The keys kept back behind a taken press go on: to a window that took the keyboard since,
    // else where they would have gone.
    void letGo();

private:
    void handlePress(quint32 id, quint32 timeMs);

    GlobalHotKeyService &m_hotKeys;
    const quint32 m_firstId;
    int m_watchedCount = 0;
    int m_idCount = 0; // ids handed out by the latest arm
    bool m_keptBack = false;
    QTimer m_gapEnd;
    std::function<void(quint32)> m_onPress;
};
