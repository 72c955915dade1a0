#pragma once

#include "model/keywords/KeywordShelfMode.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>

class UserDefaults;
struct KeywordIndex;

// What the keyword graph keeps between uses: the keyword column, the layout (graph or shelves)
// and the three display switches, each saved in user defaults by its setter at once under its
// "keywordGraph." key; the selected keyword; and the request, raised by showInGraph, that the
// graph centre on a keyword. A request carries a ticket that only grows, so the graph acts on
// each request once and a newer one survives the consumption of an older one. One instance
// lives beside the store.
class KeywordGraphState final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto showsColumnKey = "keywordGraph.showsColumn";
    static constexpr auto layoutKey = "keywordGraph.layout";
    static constexpr auto showsNotesKey = "keywordGraph.showsNotes";
    static constexpr auto sameNoteLinksKey = "keywordGraph.sameNoteLinks";
    static constexpr auto hidesLonersKey = "keywordGraph.hidesLoners";

    struct FocusRequest
    {
        QString keywordID;
        qint64 ticket = 0;

        bool operator==(const FocusRequest &) const = default;
    };

    struct Links
    {
        // The keyword index over every note, not a library scope.
        std::function<const KeywordIndex &()> fullIndex;
        // Brings the library window forward; it reads its view mode from the defaults.
        std::function<void()> openLibrary;
    };

    KeywordGraphState(UserDefaults &defaults, Links links, QObject *parent = nullptr);

    // Where the graph keeps the rest of what it remembers: saved positions, the list's sort.
    UserDefaults &defaults() const { return m_defaults; }

    const std::optional<QString> &selectedKeywordID() const { return m_selectedKeywordID; }
    void setSelectedKeywordID(const std::optional<QString> &keywordID);
    bool showsKeywordColumn() const { return m_showsKeywordColumn; }
    void setShowsKeywordColumn(bool shows);
    KeywordShelfMode layout() const { return m_layout; }
    void setLayout(KeywordShelfMode layout);
    bool showsNotes() const { return m_showsNotes; }
    void setShowsNotes(bool shows);
    bool showsSameNoteLinks() const { return m_showsSameNoteLinks; }
    void setShowsSameNoteLinks(bool shows);
    bool hidesLoners() const { return m_hidesLoners; }
    void setHidesLoners(bool hides);
    const std::optional<FocusRequest> &focusRequest() const { return m_focusRequest; }
    qint64 ticket() const { return m_ticket; }

    // Selects the keyword, asks the graph to centre on it and opens the library on its graph;
    // shows loners again when the keyword would be one.
    void showInGraph(const QString &keywordID);
    // Ends the request with this ticket; a newer request stays.
    void consumeFocusRequest(qint64 ticket);

Q_SIGNALS:
    void selectedKeywordIDChanged();
    void showsKeywordColumnChanged();
    void layoutChanged();
    void showsNotesChanged();
    void showsSameNoteLinksChanged();
    void hidesLonersChanged();
    void focusRequestChanged();

private:
    void setSwitch(bool &field, bool value, const char *key, void (KeywordGraphState::*changed)());
    // Whether the graph draws an edge for one of the keyword's relations in the full index.
    bool isConnected(const QString &keywordID) const;

    UserDefaults &m_defaults;
    Links m_links;
    std::optional<QString> m_selectedKeywordID;
    bool m_showsKeywordColumn;
    KeywordShelfMode m_layout;
    bool m_showsNotes;
    bool m_showsSameNoteLinks;
    bool m_hidesLoners;
    std::optional<FocusRequest> m_focusRequest;
    qint64 m_ticket = 0;
};
