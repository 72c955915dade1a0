/*
 * Lets the user search notes and pick one by mouse or keyboard, reporting through two handlers.
 * The constructor copies ids and titles into `m_candidates`, and `filteredNotes` derives the
 * matches from them and the search text whenever they are needed. The highlight is kept as a note
 * id rather than a row number, so it survives the rebuilding of the list; `setHighlightedID`
 * copies it into the items as a flag that the delegate reads when painting. A change of query
 * rebuilds the rows first, then settles the highlight, then scrolls to it.
 */
#include "widgets/pickers/EmbedNotePicker.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextFolding.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/pickers/EmbedNotePickerRow.h"
#include "widgets/pickers/PickerKeyMonitor.h"
#include "widgets/pickers/PickerParts.h"
#include "widgets/pickers/PickerScrollActivity.h"

#include <QtCore/QLocale>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStyledItemDelegate>

namespace {

// Each item carries its note's id and whether it is the highlighted one; the delegate and the
// click handler need nothing else but the title.
constexpr int idRole = Qt::UserRole;
constexpr int highlightedRole = Qt::UserRole + 1;

// Paints the list's note rows as `EmbedNotePickerRow`s; only rows in view are painted.
class EmbedNotePickerRowDelegate final : public QStyledItemDelegate
{
public:
    EmbedNotePickerRowDelegate(const EmbedNotePicker &picker, QObject *parent)
        : QStyledItemDelegate(parent), m_picker(picker)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        // Hover and keyboard highlight look the same, and both are held back while the list
        // scrolls, so rows passing under a still pointer do not flash.
        const bool active =
            (index.data(highlightedRole).toBool() || hovered) && !m_picker.isScrolling();
        EmbedNotePickerRow::paint(*painter, option.rect, u"doc.text",
                                  index.data(Qt::DisplayRole).toString(), active, option.palette);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {0, EmbedNotePickerRow::minimumRowHeight};
    }

private:
    // Borrowed, so the picker must outlive the delegate, which is parented to the list.
    const EmbedNotePicker &m_picker;
};

} // namespace

EmbedNotePicker::EmbedNotePicker(const QList<NoteRecord> &notes,
                                 const QHash<QUuid, QString> &titles,
                                 std::function<void()> onCreate,
                                 std::function<void(const QUuid &)> onPick, QWidget *parent)
    : EmbedNotePicker(notes, titles, std::move(onCreate), std::move(onPick), Scheduler::main(),
                      parent)
{}

EmbedNotePicker::EmbedNotePicker(const QList<NoteRecord> &notes,
                                 const QHash<QUuid, QString> &titles,
                                 std::function<void()> onCreate,
                                 std::function<void(const QUuid &)> onPick, Scheduler &scheduler,
                                 QWidget *parent)
    : QWidget(parent),
      m_onCreate(std::move(onCreate)),
      m_onPick(std::move(onPick)),
      m_scheduler(scheduler)
{
    // The titles are fixed here: a note renamed later keeps its old title in this picker. A note
    // missing from `titles` falls back to its own display title.
    m_candidates.reserve(notes.size());
    for (const NoteRecord &note : notes)
        m_candidates.append({note.id, titles.value(note.id, note.displayTitle())});
    // The layout comes first, because `refreshList` reads the search field and fills the list.
    buildLayout();
    // Parented to the picker: the filter goes with it.
    new PickerKeyMonitor(
        this, {.onUp = [this] { moveHighlight(-1); },
               .onDown = [this] { moveHighlight(1); },
               .onReturn = [this] { pickHighlighted(); }});
    // Rows are filled without a highlight; the first show or the first query change gives them
    // one.
    refreshList();
}

void EmbedNotePicker::buildLayout()
{
    setFixedSize(pickerSize);
    setAccessibleName(tr("Choose a note"));
    setFont(Fonts::system(13));

    const PickerSearchRow search = pickerSearchRow(tr("Search notes…"), this);
    m_searchField = search.field;
    connect(m_searchField, &QLineEdit::textChanged, this, &EmbedNotePicker::queryChanged);
    connect(m_searchField, &QLineEdit::returnPressed, this, &EmbedNotePicker::pickHighlighted);

    m_newNoteRow = new EmbedNotePickerRow(tr("New Note"), QStringLiteral("square.and.pencil"), this);
    connect(m_newNoteRow, &QAbstractButton::clicked, this, [this] {
        // Either handler may be empty, in which case the click does nothing.
        if (m_onCreate)
            m_onCreate();
    });
    auto *newNoteBox = new QVBoxLayout;
    newNoteBox->setContentsMargins(0, 4, 0, 4);
    newNoteBox->addWidget(m_newNoteRow);

    m_list = pickerList(this);
    // A scroll bar that is always there keeps the rows from changing width as the number of
    // matches changes.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setItemDelegate(new EmbedNotePickerRowDelegate(*this, m_list));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_onPick)
            m_onPick(item->data(idRole).toUuid());
    });
    // The delegate asks `isScrolling` on each paint, so this must exist before the list is first
    // painted.
    m_scrollActivity = new PickerScrollActivity(*m_list, m_scheduler);

    m_emptyState = new QLabel(tr("No notes found"), this);
    m_emptyState->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_emptyState->setContentsMargins(0, 32, 0, 0);
    m_emptyState->setMinimumHeight(84);
    m_emptyState->setFont(Fonts::system(12));
    m_emptyState->setForegroundRole(QPalette::PlaceholderText);

    // The list and the empty message share one place; `refreshList` chooses which is in front.
    m_listPages = new QStackedLayout;
    m_listPages->setContentsMargins(0, 4, 0, 4);
    m_listPages->addWidget(m_list);
    m_listPages->addWidget(m_emptyState);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(search.layout);
    column->addWidget(pickerDivider(this));
    column->addLayout(newNoteBox);
    column->addWidget(pickerDivider(this));
    column->addLayout(m_listPages, 1);
}

QList<EmbedNotePicker::Candidate> EmbedNotePicker::filteredNotes() const
{
    // A query of nothing but spaces counts as empty and lists every note. Otherwise " cafe " finds
    // "Café menu".
    const QString query = TextCharacters::trimmedWhitespaceAndNewlines(m_searchField->text());
    if (query.isEmpty())
        return m_candidates;
    const QLocale locale;
    QList<Candidate> found;
    for (const Candidate &candidate : m_candidates)
        if (TextFolding::containsIgnoringCaseAndDiacritics(candidate.title, query, locale))
            found.append(candidate);
    return found;
}

// Keeps the highlight if its note is still listed, else moves it to the first match, or clears it
// when there is none. With B highlighted among A, B and C, a query leaving B and C keeps B, and
// one leaving A and C moves to A.
void EmbedNotePicker::syncHighlight()
{
    const QList<Candidate> listed = filteredNotes();
    if (m_highlightedID && std::any_of(listed.cbegin(), listed.cend(), [this](const Candidate &c) {
            return c.id == *m_highlightedID;
        }))
        return;
    setHighlightedID(listed.isEmpty() ? std::nullopt : std::optional(listed.first().id));
}

void EmbedNotePicker::moveHighlight(int delta)
{
    const QList<Candidate> listed = filteredNotes();
    // The clamp below needs at least one row, as its upper bound would otherwise be -1, under its
    // lower one.
    if (listed.isEmpty()) {
        setHighlightedID(std::nullopt);
        return;
    }
    const qsizetype count = listed.size();
    // With no listed highlight the start lies just outside the list, so Down lands on the first
    // row and Up on the last. With three rows, Down gives -1 + 1 = 0 and Up gives 3 - 1 = 2; Down
    // from row 2 gives 3, clamped back to 2.
    qsizetype base = delta > 0 ? -1 : count;
    for (qsizetype i = 0; i < count; ++i)
        if (m_highlightedID == listed[i].id)
            base = i;
    const qsizetype position = std::clamp<qsizetype>(base + delta, 0, count - 1);
    setHighlightedID(listed[position].id);
}

void EmbedNotePicker::pickHighlighted()
{
    // Settling the highlight first means that Return cannot report a note the query has filtered
    // out.
    syncHighlight();
    if (m_highlightedID && m_onPick)
        m_onPick(*m_highlightedID);
}

void EmbedNotePicker::setHighlightedID(std::optional<QUuid> id)
{
    // An unchanged id stops here, without a scroll; callers that rebuilt the list must scroll for
    // themselves.
    if (!assignIfChanged(m_highlightedID, id))
        return;
    // Every row is written, which clears the old flag along with setting the new one. An empty id
    // clears them all.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        item->setData(highlightedRole, id && item->data(idRole).toUuid() == *id);
    }
    scrollToHighlight();
}

void EmbedNotePicker::queryChanged()
{
    refreshList();
    syncHighlight();
    // Needed even when the highlight stays on the same note: `setHighlightedID` then returns
    // early, but the rebuilt list has lost its scroll position.
    scrollToHighlight();
}

void EmbedNotePicker::refreshList()
{
    const QList<Candidate> listed = filteredNotes();
    // This deletes the old items, so no item pointer may be kept across a refresh.
    m_list->clear();
    for (const Candidate &candidate : listed) {
        // Constructing the item with the list as its parent appends it and gives the list
        // ownership.
        auto *item = new QListWidgetItem(candidate.title, m_list);
        item->setData(idRole, candidate.id);
        // The new items start without flags, so the current highlight is written again.
        item->setData(highlightedRole, m_highlightedID == candidate.id);
        item->setData(Qt::AccessibleTextRole, candidate.title);
    }
    m_listPages->setCurrentWidget(listed.isEmpty() ? static_cast<QWidget *>(m_emptyState) : m_list);
}

void EmbedNotePicker::scrollToHighlight()
{
    if (!m_highlightedID)
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(idRole).toUuid() != *m_highlightedID)
            continue;
        // The lambda borrows the local `item`, so it has to run before `scrollQuietly` returns.
        m_scrollActivity->scrollQuietly(
            [&] { m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter); });
        return;
    }
}

bool EmbedNotePicker::isScrolling() const
{
    return m_scrollActivity->isScrolling();
}

void EmbedNotePicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show sets up the highlight and focus; hiding and showing again leaves the
    // user's place alone.
    if (std::exchange(m_appeared, true))
        return;
    syncHighlight();
    scrollToHighlight();
    m_searchField->setFocus(Qt::OtherFocusReason);
}
