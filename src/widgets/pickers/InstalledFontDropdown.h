#pragma once

#include "model/appearance/fonts/InstalledNoteFont.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <optional>

class NoteFontRegistry;
class PickerScrollActivity;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedLayout;
class Scheduler;

// The searchable list of installed fonts from which a note, the default design or a block
// takes its font: a search field over the fonts' names, each drawn in its own face, the current
// font checked. Up and Down move a keyboard highlight and Return picks it while the typing stays
// in the search field. It only reports the pick; closing and applying are the owner's.
class InstalledFontDropdown : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize dropdownSize{270, 390};
    static constexpr double rowPoints = 15;

    explicit InstalledFontDropdown(const NoteFontChoice &selection, QWidget *parent = nullptr);
    InstalledFontDropdown(NoteFontRegistry &registry, Scheduler &scheduler,
                          const NoteFontChoice &selection, QWidget *parent = nullptr);

    const NoteFontChoice &selection() const { return m_selection; }
    // The owner's font after a pick: the check mark moves to it.
    void setSelection(const NoteFontChoice &selection);

    // The registry's fonts whose names hold the trimmed query, in the registry's order.
    const QList<InstalledNoteFont> &visibleFonts() const { return m_visible; }
    const std::optional<QString> &highlightedID() const { return m_highlightedID; }
    bool isScrolling() const;
    // The face a row's name is drawn in.
    QFont rowFont(int row) const;

    // By one row; the highlight stops at both ends.
    void moveHighlight(int step);
    // Picks the highlighted font; nothing when the list is empty.
    void pickHighlighted();

    QLineEdit *searchField() const { return m_searchField; }
    QListWidget *list() const { return m_list; }
    QLabel *emptyState() const { return m_emptyState; }

Q_SIGNALS:
    void picked(const NoteFontChoice &choice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void refreshList();
    void queryChanged();
    void ensureValidHighlight();
    void setHighlightedID(std::optional<QString> id);
    void scrollToHighlight();
    int rowOf(const std::optional<QString> &id) const;
    void pick(int row);

    NoteFontRegistry &m_registry;
    Scheduler &m_scheduler;
    NoteFontChoice m_selection;
    QList<InstalledNoteFont> m_visible;
    std::optional<QString> m_highlightedID;
    bool m_appeared = false;
    mutable QHash<QString, QFont> m_rowFonts;

    QLineEdit *m_searchField = nullptr;
    QStackedLayout *m_listPages = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_emptyState = nullptr;
    PickerScrollActivity *m_scrollActivity = nullptr;
};
