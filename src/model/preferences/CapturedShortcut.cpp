/*
 * Shows, stores and matches one recorded shortcut. Both text forms treat a record without key and
 * modifiers alike, and reading checks ranges before narrowing the numbers. Matching first turns
 * the event into the stored key numbers and modifier bits, so both sides compare in one form.
 */
#include "model/preferences/CapturedShortcut.h"

#include "model/values/JsonTry.h"
#include "platform/input/KeyEventCode.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

// The characters are not tested, so a record that has only characters counts as keyless and is
// shown as those characters.
static bool isKeyless(const CapturedShortcut &shortcut)
{
    return shortcut.keyCode == CapturedShortcut::noKey && shortcut.modifierRawValue == 0;
}

static QString noneText()
{
    return QCoreApplication::translate("CapturedShortcut", "None");
}

QString CapturedShortcut::displayString() const
{
    if (isKeyless(*this))
        return characters.isEmpty() ? noneText() : characters.toUpper();
    QString glyphs;
    if (modifierRawValue & controlBit)
        glyphs += QChar(0x2303);
    if (modifierRawValue & optionBit)
        glyphs += QChar(0x2325);
    if (modifierRawValue & shiftBit)
        glyphs += QChar(0x21E7);
    if (modifierRawValue & commandBit)
        glyphs += QChar(0x2318);
    return glyphs + characters.toUpper();
}

QString CapturedShortcut::text() const
{
    if (isKeyless(*this))
        return characters.isEmpty() ? noneText() : characters.toUpper();
    return KeyCodeMap::text(keyCode, modifierRawValue, characters);
}

JsonResult<CapturedShortcut> Json<CapturedShortcut>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(keyCode, reader->required<int>("keyCode"));
    // The check comes before the cast to 16 bits below, where 65536 would wrap to 0 and name
    // another key.
    if (*keyCode < 0 || *keyCode > 0xFFFF)
        return std::unexpected(
            JsonError{QStringLiteral("keyCode"), QStringLiteral("out of range")});
    MIRVO_TRY(modifiers, reader->required<qint64>("modifierRawValue"));
    // A negative number would become a huge unsigned one in the cast below, with unrelated bits
    // set.
    if (*modifiers < 0)
        return std::unexpected(
            JsonError{QStringLiteral("modifierRawValue"), QStringLiteral("out of range")});
    MIRVO_TRY(characters, reader->required<QString>("characters"));
    return CapturedShortcut{quint16(*keyCode), quint64(*modifiers), *characters};
}

QJsonValue Json<CapturedShortcut>::write(const CapturedShortcut &value)
{
    JsonObjectWriter writer;
    writer.write("keyCode", int(value.keyCode));
    writer.write("modifierRawValue", qint64(value.modifierRawValue));
    writer.write("characters", value.characters);
    return writer.take();
}

bool CapturedShortcut::isPressedBy(const QKeyEvent &event) const
{
    // The keypad flag is left out, so it cannot spoil the exact comparison below.
    constexpr Qt::KeyboardModifiers counted =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Modifiers must be equal, not merely included: holding Shift as well defeats a shortcut
    // recorded without it. Stored bits outside the recorded mask are ignored.
    return keyCode != noKey && KeyCodeMap::storedKeyCode(event) == keyCode &&
           KeyCodeMap::fromQtModifiers(event.modifiers() & counted) ==
               (modifierRawValue & recordedModifiers);
}
