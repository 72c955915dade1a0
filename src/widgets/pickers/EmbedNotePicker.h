#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class EmbedNotePickerRow;
class PickerScrollActivity;
struct NoteRecord;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedLayout;
class Scheduler;

// Chooses another note to embed, or asks for a new one: a search field, a "New Note" row and
// the matching notes. The arrows move a keyboard highlight and Return picks it while the typing
// stays in the search field. The picker only reports through its two handlers; it never
// changes the store and never dismisses itself.
class EmbedNotePicker : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize pickerSize{292, 390};

    struct Candidate
    {
        QUuid id;
        QString title; // shown verbatim and searched
    };

    // `titles` overrides a note's display title (hosts number untitled notes there).
    EmbedNotePicker(const QList<NoteRecord> &notes, const QHash<QUuid, QString> &titles,
                    std::function<void()> onCreate, std::function<void(const QUuid &)> onPick,
                    QWidget *parent = nullptr);
    EmbedNotePicker(const QList<NoteRecord> &notes, const QHash<QUuid, QString> &titles,
                    std::function<void()> onCreate, std::function<void(const QUuid &)> onPick,
                    Scheduler &scheduler, QWidget *parent = nullptr);

    // The candidates whose title holds the trimmed query, ignoring case and accents, in order.
    QList<Candidate> filteredNotes() const;
    std::optional<QUuid> highlightedID() const { return m_highlightedID; }
    // While the list scrolls no note row shows its active look.
    bool isScrolling() const;

    // Moves the highlight by one row; it stops at both ends.
    void moveHighlight(int delta);
    // Picks the highlighted note; nothing with an empty list.
    void pickHighlighted();

    QLineEdit *searchField() const { return m_searchField; }
    EmbedNotePickerRow *newNoteRow() const { return m_newNoteRow; }
    QListWidget *list() const { return m_list; }
    QLabel *emptyState() const { return m_emptyState; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void queryChanged();
    void syncHighlight();
    void setHighlightedID(std::optional<QUuid> id);
    void refreshList();
    void scrollToHighlight();

    QList<Candidate> m_candidates;
    std::function<void()> m_onCreate;
    std::function<void(const QUuid &)> m_onPick;
    Scheduler &m_scheduler;
    std::optional<QUuid> m_highlightedID;
    bool m_appeared = false;

    QLineEdit *m_searchField = nullptr;
    EmbedNotePickerRow *m_newNoteRow = nullptr;
    QStackedLayout *m_listPages = nullptr;
    QListWidget *m_list = nullptr;
    PickerScrollActivity *m_scrollActivity = nullptr;
    QLabel *m_emptyState = nullptr;
};
