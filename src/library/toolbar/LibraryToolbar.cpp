/*
 * Builds the toolbar's controls once and afterwards shows, hides and refills them from a single
 * inputs value. render() passes each control what the LibraryToolbarControls functions give for
 * the section, then sizes the gaps between them. User actions travel the other way as signals and
 * change no inputs here, so a choice shows only after the receiver renders again. The last inputs
 * stay in m_rendered, which both filters repeated renders and decides which of two signals a
 * chosen sort sends.
 */
#include "library/toolbar/LibraryToolbar.h"

#include "library/toolbar/LibrarySearchField.h"
#include "library/toolbar/LibrarySectionActionButton.h"
#include "library/toolbar/LibrarySelectModeToggle.h"
#include "library/toolbar/LibrarySortMenuButton.h"
#include "library/toolbar/LibraryToolbarControls.h"
#include "library/toolbar/LibraryToolbarSymbols.h"
#include "library/toolbar/LibraryViewModeSwitch.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace {

constexpr int toolbarControlSpacing = 6;
constexpr int toolbarFixedSpacerWidth = 16;

} // namespace

// Keeps the toolbar a control high where a section has no action of its own.
class LibraryToolbar::Placeholder final : public QWidget, public AccessiblyHidden
{
public:
    explicit Placeholder(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("library.section-action-placeholder"));
        // Zero wide and 28 high: it holds the row's height without a width of its own.
        setFixedSize(0, LibraryToolbarSymbols::controlHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

LibraryToolbar::LibraryToolbar(Scheduler &scheduler, QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setObjectName(QStringLiteral("library.toolbar"));

    // Each control has the toolbar as its parent, which deletes it; the members are plain pointers
    // for render() to reach them.
    m_sectionAction = new LibrarySectionActionButton(this);
    m_sectionActionPlaceholder = new Placeholder(this);
    m_newNote = new QToolButton(this);
    m_newNote->setObjectName(QStringLiteral("library.new-note"));
    LibraryToolbarSymbols::styleButton(*m_newNote);
    const QString newNoteTitle = LibraryToolbarControls::newNoteTitle();
    m_newNote->setText(newNoteTitle);
    m_newNote->setAccessibleName(newNoteTitle);
    m_newNote->setToolTip(newNoteTitle);
    m_sortMenu = new LibrarySortMenuButton(this);
    m_selectMode = new LibrarySelectModeToggle(this);
    m_viewMode = new LibraryViewModeSwitch(this);
    m_searchField = new LibrarySearchField(scheduler, this);
    m_searchField->setFixedHeight(LibraryToolbarSymbols::controlHeight);
    m_searchField->setToolTip(LibraryToolbarControls::searchHelp());

    // Right-aligned; the spacer groups part the section action, the note controls, the view
    // switch and the search, and keep the search off the edge. They stay in Stacks, where the
    // view switch is gone.
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(toolbarControlSpacing);
    // Takes up the spare width, which pushes everything after it to the right edge.
    m_row->addStretch(1);
    // The action and its placeholder sit side by side, but renderSectionAction() shows exactly one
    // of them.
    m_row->addWidget(m_sectionAction);
    m_row->addWidget(m_sectionActionPlaceholder);
    addSpacerGroup(2);
    m_row->addWidget(m_newNote);
    m_row->addWidget(m_sortMenu);
    m_row->addWidget(m_selectMode);
    addSpacerGroup(1);
    m_row->addWidget(m_viewMode);
    addSpacerGroup(2);
    m_row->addWidget(m_searchField);
    addSpacerGroup(2);

    // The whole window's Ctrl+F, also while the notes list has the keyboard.
    auto *findShortcut = new QShortcut(QKeySequence::Find, this);
    // The shortcut only emits a request; no focus moves here. A later render carries the answer to
    // the search field through searchFocusRequest.
    findShortcut->setContext(Qt::WindowShortcut);
    connect(findShortcut, &QShortcut::activated, this, &LibraryToolbar::searchFocusRequested);

    connect(m_sectionAction, &QAbstractButton::clicked, this,
            &LibraryToolbar::sectionActionTriggered);
    connect(m_newNote, &QAbstractButton::clicked, this, &LibraryToolbar::newNoteRequested);
    // One button serves both kinds of sort and reports a bare string that does not say which list
    // it came from. The section last rendered settles it: "name" chosen in Stacks goes out as
    // stackSortChosen, and a row chosen in another section as sortKeyChosen.
    connect(m_sortMenu, &LibrarySortMenuButton::rowChosen, this, [this](const QString &value) {
        if (m_rendered && LibraryToolbarControls::isStacks(m_rendered->section))
            Q_EMIT stackSortChosen(value);
        else
            Q_EMIT sortKeyChosen(value);
    });
    connect(m_selectMode, &LibrarySelectModeToggle::toggledTo, this,
            &LibraryToolbar::selectModeToggled);
    connect(m_viewMode, &LibraryViewModeSwitch::modeChosen, this, &LibraryToolbar::viewModeChosen);
    connect(m_searchField, &LibrarySearchField::searchTextEdited, this,
            &LibraryToolbar::searchTextEdited);

    // Comes last because render() touches every control and the spacer groups, which must all
    // exist by then.
    render(LibraryToolbarInputs{});
}

LibraryToolbar::~LibraryToolbar() = default;

void LibraryToolbar::render(const LibraryToolbarInputs &inputs)
{
    // Ends the pass when nothing differs from the last render, which spares new icons and a new
    // layout. A repeated focus request therefore needs a changed searchFocusRequest to get
    // through. Past this point m_rendered holds the new inputs.
    if (!assignIfChanged(m_rendered, inputs))
        return;
    const bool stacks = LibraryToolbarControls::isStacks(inputs.section);
    const QColor ink = LibraryToolbarSymbols::ink(inputs.isDark);

    renderSectionAction(inputs);

    // Hidden in Stacks but still given its icon and enabled state; the select toggle and the view
    // switch below are likewise rendered while hidden.
    m_newNote->setVisible(!stacks);
    m_newNote->setIcon(LibraryToolbarSymbols::icon(QStringLiteral("plus"), ink));
    m_newNote->setEnabled(LibraryToolbarControls::newNoteEnabled(inputs.noteCount));

    renderSortMenu(inputs);

    m_selectMode->setVisible(!stacks);
    m_selectMode->render(inputs.selectMode, inputs.isDark);

    m_viewMode->setVisible(!stacks);
    m_viewMode->render(LibraryToolbarControls::viewModeSegments(inputs.section),
                       inputs.effectiveViewMode,
                       LibraryToolbarControls::viewModeHelp(inputs.section), inputs.isDark);

    m_searchField->applyToolbarLayout(inputs.layout);
    m_searchField->render(inputs.search, inputs.searchFocusRequest);

    renderSpacers(inputs.layout.spacerCount);
}

void LibraryToolbar::renderSectionAction(const LibraryToolbarInputs &inputs)
{
    // The three flags fill SectionActionConditions by position. All are bool, so a swapped pair
    // would still compile and would enable the wrong action; keep the order of the struct's
    // fields.
    const std::optional<LibraryToolbarControls::SectionAction> action =
        LibraryToolbarControls::sectionAction(
            inputs.section,
            {inputs.hasFavoriteNotes, inputs.hasEnabledReminders, inputs.hasDeletedEntries});
    m_sectionAction->setVisible(action.has_value());
    m_sectionActionPlaceholder->setVisible(!action);
    // Without an action the button keeps its former content, which stays unseen because it was
    // hidden above.
    if (action)
        m_sectionAction->render(*action, inputs.layout.showsSectionActionTitle, inputs.isDark);
}

void LibraryToolbar::renderSortMenu(const LibraryToolbarInputs &inputs)
{
    const bool stacks = LibraryToolbarControls::isStacks(inputs.section);
    LibrarySortMenuButton::Inputs menu;
    menu.rows = LibraryToolbarControls::sortRows(inputs.section, inputs.hasManualOrder);
    // Matched against the stored value, not the effective key. When the stored key is Custom and
    // the section has no manual order, that row is not offered and nothing is checked, while the
    // value set below still names the effective sort.
    menu.checkedRow = LibraryToolbarControls::checkedSortRow(menu.rows, stacks ? inputs.stackSort
                                                                               : inputs.sortKeyRaw);
    menu.title = LibraryToolbarControls::sortMenuTitle(inputs.section);
    menu.help = LibraryToolbarControls::sortMenuHelp(inputs.section, inputs.effectiveSortKey);
    menu.value = LibraryToolbarControls::sortMenuValue(inputs.section, inputs.effectiveSortKey,
                                                       inputs.stackSort);
    menu.enabled = LibraryToolbarControls::sortMenuEnabled(inputs.section);
    menu.isDark = inputs.isDark;
    m_sortMenu->render(menu);
}

// Needs m_row to exist. The groups follow the order of the calls, since each item goes to the end
// of the row.
void LibraryToolbar::addSpacerGroup(int largestCount)
{
    // Starts with no width; renderSpacers() gives it its real one. The layout owns the item, and
    // m_spacerGroups only keeps a pointer for resizing it.
    auto *item = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_row->addItem(item);
    m_spacerGroups.append({item, largestCount});
}

// Resizes the existing items instead of adding or removing any. With the caps 2, 1, 2 and 2, a
// count of 1 makes every group 16 wide, while a count of 2 makes them 32, 16, 32 and 32, which is
// 112 in all.
void LibraryToolbar::renderSpacers(int spacerCount)
{
    for (const SpacerGroup &group : std::as_const(m_spacerGroups)) {
        // The clamp keeps a negative count at zero and a large one at the group's cap.
        const int spacers = std::clamp(spacerCount, 0, group.largestCount);
        group.item->changeSize(spacers * toolbarFixedSpacerWidth, 0, QSizePolicy::Fixed,
                               QSizePolicy::Minimum);
    }
    // A layout does not notice changeSize() on its items; until it is invalidated it goes on using
    // the sizes it has cached.
    m_row->invalidate();
}
