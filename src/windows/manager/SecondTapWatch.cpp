#include "windows/manager/SecondTapWatch.h"

#include "platform/input/GlobalHotKeyService.h"

SecondTapWatch::SecondTapWatch(GlobalHotKeyService &hotKeys, quint32 firstId, QObject *parent)
    : QObject(parent), m_hotKeys(hotKeys), m_firstId(firstId)
{
    m_gapEnd.setSingleShot(true);
    connect(&m_gapEnd, &QTimer::timeout, this, &SecondTapWatch::disarm);
    connect(&m_hotKeys, &GlobalHotKeyService::watchedPressed, this, &SecondTapWatch::handlePress);
}

SecondTapWatch::~SecondTapWatch()
{
    disarm();
    letGo();
}

void SecondTapWatch::arm(const QList<quint32> &keycodes, int forMs)
{
    if (!m_watchedCount) {
        m_idCount = int(keycodes.size());
        for (const quint32 keycode : keycodes) {
            // A key another program holds is left to it; the tap is then seen only as it goes by.
            if (m_hotKeys.watch(m_firstId + quint32(m_watchedCount), {quint8(keycode), 0}))
                ++m_watchedCount;
        }
    }
    if (m_watchedCount)
        m_gapEnd.start(forMs);
}

void SecondTapWatch::disarm()
{
    m_gapEnd.stop();
    for (; m_watchedCount > 0; --m_watchedCount)
        m_hotKeys.unwatch(m_firstId + quint32(m_watchedCount - 1));
}

void SecondTapWatch::letGo()
{
    if (!m_keptBack)
        return;
    m_keptBack = false;
    m_hotKeys.replayKeyboard();
}

void SecondTapWatch::handlePress(quint32 id, quint32 timeMs)
{
    // A press may come in just after the watch ended: it is kept back all the same.
    if (id < m_firstId || id >= m_firstId + quint32(m_idCount))
        return;
    m_keptBack = true;
    // One press only: the next tap starts afresh.
    disarm();
    if (m_onPress)
        m_onPress(timeMs);
    else
        letGo();
}
