/*
 * Reads the layouts from the user defaults on first use, then serves them from memory; replace
 * writes the whole list back. When part of the stored value does not read, load holds on to the
 * raw value, and the next replace copies it to a second key before overwriting the first.
 */
#include "model/arrange/SavedArrangeLayoutStore.h"

#include "model/arrange/SavedArrangeLayoutJson.h"
#include "platform/defaults/UserDefaults.h"

const QList<SavedArrangeLayout> &SavedArrangeLayoutStore::layouts()
{
    if (!m_loaded)
        load();
    return m_layouts;
}

void SavedArrangeLayoutStore::load()
{
    // Set before the early return, so a missing key is not looked up again.
    m_loaded = true;
    if (!m_defaults.contains(key))
        return;
    QByteArray bytes;
    if (const std::optional<QByteArray> data = m_defaults.value<QByteArray>(key)) {
        bytes = *data;
        m_unreadable = *data;
    } else if (const std::optional<QString> text = m_defaults.value<QString>(key)) {
        // A value written as text (by hand, or by another tool) reads as its UTF-8.
        bytes = text->toUtf8();
        m_unreadable = *text;
    }
    SavedArrangeLayoutJson::Decoded decoded = SavedArrangeLayoutJson::decode(bytes);
    m_layouts = std::move(decoded.layouts);
    // Everything was read, so there is no raw value to preserve.
    if (!decoded.lostSome)
        m_unreadable = {};
}

void SavedArrangeLayoutStore::replace(QList<SavedArrangeLayout> layouts)
{
    // Needed even though the list is about to be replaced: without it, m_unreadable would not yet
    // be filled and unread layouts would be overwritten without a copy.
    if (!m_loaded)
        load();
    m_layouts = std::move(layouts);
    if (m_unreadable.typeId() == QMetaType::QByteArray)
        m_defaults.setValue(unreadableKey, m_unreadable.toByteArray());
    else if (m_unreadable.typeId() == QMetaType::QString)
        m_defaults.setValue(unreadableKey, m_unreadable.toString());
    // Cleared so that a later replace does not write the copy again.
    m_unreadable = {};
    m_defaults.setValue(key, SavedArrangeLayoutJson::encode(m_layouts));
    m_defaults.sync();
}
