#pragma once

#include "platform/input/GlobalHotKeyService.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QHash>
#include <QtCore/QTimer>

struct xcb_connection_t;

// Global keys through passive key grabs on the root window. Each chord is grabbed four times,
// with and without Caps Lock and Num Lock, so the locks never swallow a shortcut. The grabs are
// synchronous: the server queues the keys after a press until resumeKeyboard, however long this
// program takes to read it. The keyboard is held through an active grab on the root window,
// whose keys are handed to the held window. A watched key is grabbed as a hot key is; keys kept
// back past the deadline go on as their taker would have let them.
class XcbGlobalHotKeyService final : public GlobalHotKeyService, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Uses the application's X connection.
    XcbGlobalHotKeyService();
    ~XcbGlobalHotKeyService() override;

    bool isAvailable() const override { return m_connection != nullptr; }
    std::expected<void, HotKeyError> grab(quint32 id, HotKeyChord chord) override;
    void releaseAll() override;
    void resumeKeyboard() override;
    std::expected<void, HotKeyError> watch(quint32 id, HotKeyChord chord) override;
    void unwatch(quint32 id) override;
    void replayKeyboard() override;
    bool holdKeyboard(QWindow &window) override;
    void releaseKeyboard() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    quint16 lockVariant(int index) const;
    int variantCount() const { return m_numLockMask ? 4 : 2; }
    // The chord as grabbed, without the lock modifiers.
    std::expected<HotKeyChord, HotKeyError> take(HotKeyChord chord);
    // Replaces what the id held among the grabs; on failure it holds nothing.
    std::expected<void, HotKeyError> takeFor(QHash<quint32, HotKeyChord> &grabs, quint32 id,
                                             HotKeyChord chord);
    void ungrab(HotKeyChord chord, int variantCount);
    void release(QHash<quint32, HotKeyChord> &grabs, quint32 id);
    void keepKeysBack(bool forWatch);
    void letKeptKeysGo(quint8 allowMode);
    // As the one that took them would have: a watched press replayed, a hot key's resumed.
    void letKeptKeysGoAnyway();

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint16 m_numLockMask = 0;
    QHash<quint32, HotKeyChord> m_grabs;
    QHash<quint32, HotKeyChord> m_watches;
    quint32 m_heldFor = 0; // the window the held keyboard's keys go to; 0 when not held
    bool m_keysKeptBack = false;
    bool m_keptBackForWatch = false;
    QTimer m_keptBackDeadline;
    // Auto-repeat arrives as release and press with one time stamp; those presses are dropped.
    quint8 m_releasedKey = 0;
    quint32 m_releasedAt = 0;
};
