#include "platform/input/XcbGlobalHotKeyService.h"

#include "model/values/Logging.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr quint16 lockMask = XCB_MOD_MASK_LOCK;
constexpr quint16 buttonMasks = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
constexpr quint32 numLockKeySym = 0xff7f;
constexpr quint8 badAccess = 10;

// The modifier bit that Num Lock sets on this server (usually Mod2).
quint16 findNumLockMask(xcb_connection_t *connection)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return 0;
    xcb_keycode_t *numLockCodes = xcb_key_symbols_get_keycode(symbols, numLockKeySym);
    xcb_key_symbols_free(symbols);
    if (!numLockCodes)
        return 0;

    quint16 mask = 0;
    xcb_get_modifier_mapping_reply_t *mapping =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (mapping) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping);
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
            for (int i = 0; i < perModifier && !mask; ++i) {
                const xcb_keycode_t code = codes[modifier * perModifier + i];
                for (const xcb_keycode_t *numLock = numLockCodes; code && *numLock; ++numLock) {
                    if (*numLock == code)
                        mask = quint16(1u << modifier);
                }
            }
        }
        std::free(mapping);
    }
    std::free(numLockCodes);
    return mask;
}

} // namespace

XcbGlobalHotKeyService::XcbGlobalHotKeyService()
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_numLockMask = findNumLockMask(m_connection);
    m_keptBackLimit.setSingleShot(true);
    connect(&m_keptBackLimit, &QTimer::timeout, this, [this] {
        // A press held past a tap is not worth a word.
        if (m_keptBack != KeptBack::ByTapPress)
            qCWarning(lcShortcuts) << "keys kept back too long go on";
        letKeptKeysGo();
    });
    m_tapWatchEnd.setSingleShot(true);
    connect(&m_tapWatchEnd, &QTimer::timeout, this, &XcbGlobalHotKeyService::unwatchTaps);
    qGuiApp->installNativeEventFilter(this);
}

XcbGlobalHotKeyService::~XcbGlobalHotKeyService()
{
    if (!m_connection)
        return;
    releaseAll();
    unwatchTaps();
    letKeptKeysGo();
    releaseKeyboard();
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

quint16 XcbGlobalHotKeyService::lockVariant(int index) const
{
    const quint16 variants[] = {0, lockMask, m_numLockMask, quint16(lockMask | m_numLockMask)};
    return variants[index];
}

int XcbGlobalHotKeyService::sendGrabs(HotKeyChord chord, quint32 (&sequences)[4])
{
    // Without a Num Lock modifier its two variants repeat the first two.
    const int count = variantCount();
    for (int i = 0; i < count; ++i) {
        sequences[i] =
            xcb_grab_key_checked(m_connection, 0, m_root, chord.modifiers | lockVariant(i),
                                 chord.keyCode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC)
                .sequence;
    }
    return count;
}

std::expected<void, HotKeyError> XcbGlobalHotKeyService::grab(quint32 id, HotKeyChord chord)
{
    if (!m_connection)
        return std::unexpected(HotKeyError::Unavailable);
    release(id);
    const HotKeyChord grabbed{chord.keyCode,
                              quint16(chord.modifiers & ~(lockMask | m_numLockMask))};
    quint32 sequences[4];
    const int count = sendGrabs(grabbed, sequences);
    std::optional<HotKeyError> failure;
    for (int i = 0; i < count; ++i) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, {sequences[i]})) {
            if (!failure)
                failure = error->error_code == badAccess ? HotKeyError::AlreadyTaken
                                                         : HotKeyError::GrabFailed;
            std::free(error);
        }
    }
    if (failure) {
        // Grabs that did succeed would leave the key half-taken.
        ungrab(grabbed, count);
        return std::unexpected(*failure);
    }
    m_grabs.insert(id, grabbed);
    return {};
}

void XcbGlobalHotKeyService::ungrab(HotKeyChord chord, int variantCount)
{
    for (int i = 0; i < variantCount; ++i)
        xcb_ungrab_key(m_connection, chord.keyCode, m_root, chord.modifiers | lockVariant(i));
    xcb_flush(m_connection);
}

void XcbGlobalHotKeyService::release(quint32 id)
{
    const auto it = m_grabs.constFind(id);
    if (it == m_grabs.cend())
        return;
    const HotKeyChord chord = *it;
    m_grabs.erase(it);
    // Another id, or the watched taps, may hold the same chord; then the key stays grabbed.
    if (!isHotKey(chord) && !(chord.modifiers == 0 && m_tapKeys.contains(chord.keyCode)))
        ungrab(chord, variantCount());
}

bool XcbGlobalHotKeyService::isHotKey(HotKeyChord chord) const
{
    for (const HotKeyChord &grabbed : std::as_const(m_grabs)) {
        if (grabbed == chord)
            return true;
    }
    return false;
}

void XcbGlobalHotKeyService::releaseAll()
{
    const QList<quint32> ids = m_grabs.keys();
    for (const quint32 id : ids)
        release(id);
}

void XcbGlobalHotKeyService::watchTaps(const QList<quint32> &keyCodes, int forMs, int tapMs)
{
    if (!m_connection)
        return;
    unwatchTaps();
    m_tapMs = tapMs;
    for (const quint32 keyCode : keyCodes) {
        const HotKeyChord chord{quint8(keyCode), 0};
        if (isHotKey(chord))
            continue;
        // No reply is awaited: a key another program holds is just not taken, and its tap is
        // then judged as it goes by.
        quint32 sequences[4];
        const int count = sendGrabs(chord, sequences);
        for (int i = 0; i < count; ++i)
            xcb_discard_reply(m_connection, sequences[i]);
        m_tapKeys << keyCode;
    }
    xcb_flush(m_connection);
    m_tapWatchEnd.start(forMs);
    qCDebug(lcShortcuts) << "taps watched";
}

void XcbGlobalHotKeyService::unwatchTaps()
{
    m_tapWatchEnd.stop();
    const QList<quint32> keys = std::exchange(m_tapKeys, {});
    for (const quint32 keyCode : keys) {
        const HotKeyChord chord{quint8(keyCode), 0};
        if (!isHotKey(chord))
            ungrab(chord, variantCount());
    }
}

// The keyboard stays frozen on the press; the physical keyboards' raw keys still come, and
// the tap is judged on them.
void XcbGlobalHotKeyService::takeTapPress()
{
    unwatchTaps();
    keepKeysBack(KeptBack::ByTapPress, std::min(m_tapMs, keptBackLimitMs));
}

void XcbGlobalHotKeyService::letTapGo()
{
    // The press may reach this program after its verdict: it then goes on at once.
    unwatchTaps();
    if (m_keptBack == KeptBack::ByTapPress)
        letKeptKeysGo();
}

bool XcbGlobalHotKeyService::holdKeyboard(QWindow &window)
{
    if (!m_connection)
        return false;
    // Owner events: keys for a window of ours still go there; the others come to the root.
    // Taken while a grab of ours is active, that grab becomes this one.
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
        m_connection,
        xcb_grab_keyboard(m_connection, 1, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                          XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    m_heldFor = held ? quint32(window.winId()) : 0;
    // An asynchronous grab lets the keys kept back go on, to this hold.
    if (held) {
        m_keptBack = KeptBack::Nothing;
        m_keptBackLimit.stop();
    }
    if (!held)
        qCInfo(lcShortcuts) << "keyboard hold refused";
    return held;
}

void XcbGlobalHotKeyService::keepKeysBack(KeptBack by, int forAtMostMs)
{
    m_keptBack = by;
    m_keptBackLimit.start(forAtMostMs);
}

void XcbGlobalHotKeyService::resumeKeyboard()
{
    if (m_keptBack == KeptBack::ByHotKey)
        letKeptKeysGo();
}

void XcbGlobalHotKeyService::letKeptKeysGo()
{
    const KeptBack by = std::exchange(m_keptBack, KeptBack::Nothing);
    m_keptBackLimit.stop();
    if (!m_connection || by == KeptBack::Nothing)
        return;
    // A tap's press goes on as if never taken, to the focused window; a key after it then meets
    // the other programs' grabs on the root, as a window manager's Alt+Tab.
    xcb_allow_events(m_connection,
                     by == KeptBack::ByHotKey ? XCB_ALLOW_ASYNC_KEYBOARD
                                              : XCB_ALLOW_REPLAY_KEYBOARD,
                     XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void XcbGlobalHotKeyService::releaseKeyboard()
{
    if (!m_connection || !m_heldFor)
        return;
    m_heldFor = 0;
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

bool XcbGlobalHotKeyService::nativeEventFilter(const QByteArray &eventType, void *message,
                                               qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    // Keys come to the root through this program's grabs alone.
    if (key->event != m_root)
        return false;
    // Qt reads a key for the window it names: a held keyboard's keys are named for the window
    // holding it, once the hot keys have had them.
    const auto handToHolder = [this, key] {
        if (m_heldFor) {
            key->event = m_heldFor;
            key->child = XCB_NONE;
        }
    };

    if (type == XCB_KEY_RELEASE) {
        m_releasedKey = key->detail;
        m_releasedAt = key->time;
        handToHolder();
        return false;
    }
    const bool repeat = key->detail == m_releasedKey && key->time == m_releasedAt;
    const quint16 modifiers = key->state & 0xff & ~(lockMask | m_numLockMask);
    const bool mouseButtonHeld = key->state & buttonMasks;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (it->keyCode == key->detail && it->modifiers == modifiers) {
            keepKeysBack(KeptBack::ByHotKey);
            if (repeat)
                resumeKeyboard();
            else
                Q_EMIT pressed(it.key(), mouseButtonHeld);
            return true;
        }
    }
    if (m_heldFor) {
        handToHolder();
        return false;
    }
    if (modifiers == 0 && m_tapKeys.contains(key->detail)) {
        takeTapPress();
        return true;
    }
    // A grab dropped just as the server froze the keyboard for its press: the press goes on.
    xcb_allow_events(m_connection, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    return true;
}

std::unique_ptr<GlobalHotKeyService> GlobalHotKeyService::createForPlatform()
{
    if (QGuiApplication::platformName() == u"xcb") {
        auto service = std::make_unique<XcbGlobalHotKeyService>();
        if (service->isAvailable())
            return service;
    }
    qCInfo(lcShortcuts) << "global shortcuts unavailable on" << QGuiApplication::platformName();
    return std::make_unique<UnavailableGlobalHotKeyService>();
}
