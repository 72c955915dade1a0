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
// whose keys are handed to the held window. A tapped modifier's press is taken the same way and
// kept until the tap's verdict, which comes from the raw keys.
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
    void watchTaps(const QList<quint32> &keyCodes, int forMs, int tapMs) override;
    void unwatchTaps() override;
    void letTapGo() override;
    bool holdKeyboard(QWindow &window) override;
    void releaseKeyboard() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // What froze the keyboard, and so how it is let go.
    enum class KeptBack { Nothing, ByHotKey, ByTapPress };

    quint16 lockVariant(int index) const;
    int variantCount() const { return m_numLockMask ? 4 : 2; }
    // Sends the chord's grabs, one for each lock variant, and returns how many; their request
    // numbers go to `sequences`.
    int sendGrabs(HotKeyChord chord, quint32 (&sequences)[4]);
    void ungrab(HotKeyChord chord, int variantCount);
    void release(quint32 id);
    bool isHotKey(HotKeyChord chord) const;
    void takeTapPress();
    void keepKeysBack(KeptBack by, int forAtMostMs = keptBackLimitMs);
    void letKeptKeysGo();

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint16 m_numLockMask = 0;
    QHash<quint32, HotKeyChord> m_grabs;
    quint32 m_heldFor = 0; // the window the held keyboard's keys go to; 0 when not held
    KeptBack m_keptBack = KeptBack::Nothing;
    QTimer m_keptBackLimit;
    QList<quint32> m_tapKeys; // the modifier keys taken after a first tap
    QTimer m_tapWatchEnd;
    int m_tapMs = 0;
    // Auto-repeat arrives as release and press with one time stamp; those presses are dropped.
    quint8 m_releasedKey = 0;
    quint32 m_releasedAt = 0;
};
