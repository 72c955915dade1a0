#pragma once

#include "platform/input/GlobalHotKeyService.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QHash>

struct xcb_connection_t;

// Global keys through passive key grabs on the root window. Each chord is grabbed four times,
// with and without Caps Lock and Num Lock, so the locks never swallow a shortcut. The grabs are
// synchronous: the server queues the keys after a press until resumeKeyboard, however long this
// program takes to read it. The keyboard is held through an active grab on the root window,
// whose keys are handed to the held window.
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
    bool holdKeyboard(QWindow &window) override;
    void releaseKeyboard() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    quint16 lockVariant(int index) const;
    void ungrab(HotKeyChord chord, int variantCount);
    void release(quint32 id);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint16 m_numLockMask = 0;
    QHash<quint32, HotKeyChord> m_grabs;
    quint32 m_heldFor = 0; // the window the held keyboard's keys go to; 0 when not held
    bool m_keysKeptBack = false;
    // Auto-repeat arrives as release and press with one time stamp; those presses are dropped.
    quint8 m_releasedKey = 0;
    quint32 m_releasedAt = 0;
};
