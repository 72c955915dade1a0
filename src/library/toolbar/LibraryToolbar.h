#pragma once

#include "library/toolbar/LibraryToolbarLayout.h"
#include "model/library/LibrarySection.h"
#include "model/library/LibrarySortKey.h"
#include "model/library/LibraryViewMode.h"

#include <QtWidgets/QWidget>
#include <optional>

class LibrarySearchField;
class LibrarySectionActionButton;
class LibrarySelectModeToggle;
class LibrarySortMenuButton;
class LibraryViewModeSwitch;
class QHBoxLayout;
class QSpacerItem;
class QToolButton;
class Scheduler;

// What the library's toolbar shows, all read from the library view on each render.
struct LibraryToolbarInputs
{
    LibrarySection section;
    LibraryToolbarLayout layout;
    LibraryViewMode effectiveViewMode = LibraryViewMode::cards;
    LibrarySortKey effectiveSortKey = LibrarySortKey::recent;
    QString sortKeyRaw;          // the stored key, which may name a key the section does not offer
    QString stackSort;           // the stored stacks sort
    bool hasManualOrder = false; // the section keeps its own note order
    bool selectMode = false;
    qsizetype noteCount = 0;
    // What enables the destructive section actions.
    bool hasFavoriteNotes = false;
    bool hasEnabledReminders = false;
    bool hasDeletedEntries = false;
    QString search;
    int searchFocusRequest = 0;
    bool isDark = false;
    bool operator==(const LibraryToolbarInputs &) const = default;
};

// The library window's toolbar controls, right-aligned in this order: the section action, New
// Note ("library.new-note"), the sort menu ("library.sort-notes"), the select-mode toggle
// ("library.select-notes"), the view-mode switch and the search field. Fixed spacers stand in
// four groups: after the section action, before and after the view switch and after the search;
// the layout's spacerCount gives each group one spacer from 1 and a second from 2, except the
// one before the view switch, which never has more than one. Which controls show, their symbols, texts, tooltips, accessible names and
// values and when they are disabled follow the section; Ctrl+F asks for the search focus.
// Every control only reports what the user chose: the library view changes its state and
// renders the toolbar again.
class LibraryToolbar final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryToolbar(Scheduler &scheduler, QWidget *parent = nullptr);
    ~LibraryToolbar() override;

    void render(const LibraryToolbarInputs &inputs);
    LibrarySearchField &searchField() const { return *m_searchField; }

Q_SIGNALS:
    void sectionActionTriggered();
    void newNoteRequested();
    void sortKeyChosen(const QString &raw);
    void stackSortChosen(const QString &stored);
    void selectModeToggled(bool on);
    void viewModeChosen(LibraryViewMode mode);
    void searchTextEdited(const QString &text);
    void searchFocusRequested();

private:
    class Placeholder;

    void renderSectionAction(const LibraryToolbarInputs &inputs);
    void renderSortMenu(const LibraryToolbarInputs &inputs);
    void renderSpacers(int spacerCount);
    // Appends a group of fixed spacers that holds at most `largestCount` of them.
    void addSpacerGroup(int largestCount);

    QHBoxLayout *m_row = nullptr;
    LibrarySectionActionButton *m_sectionAction = nullptr;
    Placeholder *m_sectionActionPlaceholder = nullptr;
    QToolButton *m_newNote = nullptr;
    LibrarySortMenuButton *m_sortMenu = nullptr;
    LibrarySelectModeToggle *m_selectMode = nullptr;
    LibraryViewModeSwitch *m_viewMode = nullptr;
    LibrarySearchField *m_searchField = nullptr;
    struct SpacerGroup
    {
        QSpacerItem *item = nullptr;
        int largestCount = 1; // spacers the group holds at most
    };
    QList<SpacerGroup> m_spacerGroups;
    std::optional<LibraryToolbarInputs> m_rendered;
};
