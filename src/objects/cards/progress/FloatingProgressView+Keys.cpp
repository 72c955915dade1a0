/*
 * Turns keys into steps, set amounts, the amount prompt and deletion. keyPressEvent takes the two
 * delete keys itself, offers the rest to handleCharacterKey and passes what that refuses to the
 * base class. A result of true means the key is used up.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "platform/input/KeyCodeMap.h"
#include "platform/input/StoredKeys.h"

#include <QtGui/QKeyEvent>

void FloatingProgressView::keyPressEvent(QKeyEvent *event)
{
    const auto key = KeyCodeMap::fromQt(event->keyCombination());
    if (!holdsChord(*event) && key &&
        (key->keyCode == StoredKeys::deleteKey || key->keyCode == StoredKeys::forwardDelete)) {
        requestDeletion();
        event->accept();
        return;
    }
    if (handleCharacterKey(*event)) {
        event->accept();
        return;
    }
    FloatingResizableCardView::keyPressEvent(event);
}

// The note's text offers every key here first while the card is its one selected object, so
// these hold whether the card or the text has the keyboard.
bool FloatingProgressView::handleCharacterKey(const QKeyEvent &event)
{
    if (holdsChord(event))
        return false;
    const auto key = KeyCodeMap::fromQt(event.keyCombination());
    // A key without a known code becomes noKey and falls through to the typed text below.
    switch (key ? key->keyCode : KeyCodeMap::noKey) {
    case StoredKeys::escape:
        // Escape is taken only while a scrub or a held button is running; otherwise it is left to
        // others.
        if (!m_scrubValue && !m_holdZone)
            return false;
        // The value goes back to the record.
        stopHold();
        endScrub(false);
        return true;
    case StoredKeys::returnKey:
    case StoredKeys::keypadEnter:
        promptForAmount();
        return true;
    case StoredKeys::upArrow:
    case StoredKeys::downArrow: {
        // Shift makes the step ten times as large: a step of 5 moves by 50.
        const int tens = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
        step((key->keyCode == StoredKeys::upArrow ? 1 : -1) * m_progress.step * tens);
        return true;
    }
    case StoredKeys::home:
    case StoredKeys::end: {
        // Home and End store 0 and the target directly, without going through step().
        FloatingProgress changed = m_progress;
        changed.current = key->keyCode == StoredKeys::home ? 0.0 : m_progress.target;
        store(changed, QStringLiteral("Set Amount"));
        return true;
    }
    default:
        break;
    }
    const QString text = event.text();
    // Compared as typed text, so the signs work wherever the keyboard layout has them; "=" saves
    // pressing Shift for "+" on many layouts, and U+2212 is the true minus sign.
    if (text == u"+" || text == u"=") {
        step(m_progress.step);
        return true;
    }
    if (text == u"-" || text == u"\u2212") {
        step(-m_progress.step);
        return true;
    }
    return false;
}
