/*
 * Holds the graph's view settings, selection and pending focus request, and tells listeners when
 * one changes. Settings are read once at construction; afterwards each setter writes the defaults
 * first and then updates the field, signalling only a real change. Showing a keyword from
 * elsewhere runs through the same setters, so the selection, layout and loner switch signal as if
 * set by hand.
 */
#include "model/keywords/KeywordGraphState.h"

#include "model/keywords/KeywordIndex.h"
#include "model/library/LibraryViewMode.h"
#include "model/values/AssignIfChanged.h"
#include "platform/defaults/UserDefaults.h"

#include <algorithm>

KeywordGraphState::KeywordGraphState(UserDefaults &defaults, Links links, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_links(std::move(links)),
      m_showsKeywordColumn(defaults.value<bool>(showsColumnKey, true)),
      // Any other string, or none, is the graph.
      m_layout(defaults.value<QString>(layoutKey) == Enums::rawValue(KeywordShelfMode::shelves)
                   ? KeywordShelfMode::shelves
                   : KeywordShelfMode::web),
      m_showsNotes(defaults.value<bool>(showsNotesKey, false)),
      m_showsSameNoteLinks(defaults.value<bool>(sameNoteLinksKey, false)),
      m_hidesLoners(defaults.value<bool>(hidesLonersKey, false))
{}

void KeywordGraphState::setSelectedKeywordID(const std::optional<QString> &keywordID)
{
    // The selection is not written to the defaults, so it starts empty in each new instance.
    if (assignIfChanged(m_selectedKeywordID, keywordID))
        Q_EMIT selectedKeywordIDChanged();
}

// Shared by the four boolean setters, each passing its own field, key and signal. The signal goes
// out last, so a listener finds both the field and the defaults up to date.
void KeywordGraphState::setSwitch(bool &field, bool value, const char *key,
                                  void (KeywordGraphState::*changed)())
{
    // Written every time, so the saved value is the shown one whatever happened to the file.
    m_defaults.setValue(key, value);
    if (assignIfChanged(field, value))
        Q_EMIT(this->*changed)();
}

void KeywordGraphState::setShowsKeywordColumn(bool shows)
{
    setSwitch(m_showsKeywordColumn, shows, showsColumnKey,
              &KeywordGraphState::showsKeywordColumnChanged);
}

void KeywordGraphState::setLayout(KeywordShelfMode layout)
{
    m_defaults.setValue(layoutKey, Enums::rawValue(layout));
    if (assignIfChanged(m_layout, layout))
        Q_EMIT layoutChanged();
}

void KeywordGraphState::setShowsNotes(bool shows)
{
    setSwitch(m_showsNotes, shows, showsNotesKey, &KeywordGraphState::showsNotesChanged);
}

void KeywordGraphState::setShowsSameNoteLinks(bool shows)
{
    setSwitch(m_showsSameNoteLinks, shows, sameNoteLinksKey,
              &KeywordGraphState::showsSameNoteLinksChanged);
}

void KeywordGraphState::setHidesLoners(bool hides)
{
    setSwitch(m_hidesLoners, hides, hidesLonersKey, &KeywordGraphState::hidesLonersChanged);
}

void KeywordGraphState::showInGraph(const QString &keywordID)
{
    // Raising the ticket first makes a repeated request for the same keyword differ from the last
    // one; the first request gets ticket 1.
    ++m_ticket;
    m_focusRequest = FocusRequest{keywordID, m_ticket};
    Q_EMIT focusRequestChanged();
    setSelectedKeywordID(keywordID);
    setLayout(KeywordShelfMode::web);
    // Example: with same-note links off, a keyword having only note relations would be hidden as a
    // loner, so the switch is turned off.
    if (m_hidesLoners && !isConnected(keywordID))
        setHidesLoners(false);
    // Must be stored before the library is opened, which reads its view mode from here.
    m_defaults.setValue(LibraryViewModes::defaultsKey,
                        LibraryViewModes::rawValue(LibraryViewMode::graph));
    if (m_links.openLibrary)
        m_links.openLibrary();
}

void KeywordGraphState::consumeFocusRequest(qint64 ticket)
{
    // If request 4 is replaced by 5, consuming 4 changes nothing and emits nothing.
    if (!m_focusRequest || m_focusRequest->ticket != ticket)
        return;
    m_focusRequest.reset();
    Q_EMIT focusRequestChanged();
}

bool KeywordGraphState::isConnected(const QString &keywordID) const
{
    // Without an index the keyword counts as unconnected, so showInGraph reveals loners rather
    // than risk hiding it.
    if (!m_links.fullIndex)
        return false;
    const QList<KeywordIndex::Relation> &relations = m_links.fullIndex().relations;
    return std::ranges::any_of(relations, [&](const KeywordIndex::Relation &relation) {
        // Matches the edge rule in KeywordGraphModel::build: paragraph relations always count,
        // note relations only while their switch is on. Change both together, or a focused keyword
        // may have no node.
        return (relation.a == keywordID || relation.b == keywordID) &&
               (m_showsSameNoteLinks || relation.kind == KeywordIndex::RelationKind::Paragraph);
    });
}
