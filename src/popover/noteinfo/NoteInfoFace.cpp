/*
 * Shows one note's details in a column: header, summary, storage use, attachments and count tiles.
 * The constructor builds the header and storage block, which last as long as the face; show fills
 * them on each call and rebuilds the summary and the lower sections only when the values gathered
 * in Shown differ from the last ones. Clicks in the rows and tiles go to the host with the note's
 * ID, and the hovered row's ID is kept here, so that one place decides which row is lit.
 */
#include "popover/noteinfo/NoteInfoFace.h"

#include "model/noteinfo/ByteCountText.h"
#include "model/noteinfo/NoteStorageUsage.h"
#include "model/noteinfo/NoteSummaryTexts.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/text/TextCharacters.h"
#include "popover/header/PopoverQuickActions.h"
#include "popover/menus/TintedMenus.h"
#include "popover/noteinfo/AttachmentRowButton.h"
#include "popover/noteinfo/CountTile.h"
#include "popover/noteinfo/NoteInfoBackButton.h"
#include "popover/noteinfo/NoteInfoFonts.h"
#include "popover/noteinfo/StorageUsageBar.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "popover/surfaces/SectionCardView.h"
#include "popover/surfaces/SectionDivider.h"
#include "store/NoteStore.h"
#include "widgets/layout/FlowLayout.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

namespace {

constexpr PopoverSurfaces::DividerStyle fullWidthHairline{0.5, 0.08, 0.16, 0};
// Where the rebuilt parts stand in the face's column.
constexpr int summaryIndex = 2;
// The constructor leaves five items: header, hairline, divider, storage, divider. The summary goes
// in at 2 and pushes the last three to 3, 4 and 5, so the lower sections stand at 6. Another
// permanent item in the column would shift these numbers.
constexpr int lowerIndex = 6;

QLabel *label(const QString &text, double pointSize, const QColor &ink, QWidget *parent,
              QFont::Weight weight = QFont::Normal)
{
    auto *shown = new QLabel(text, parent);
    shown->setFont(noteInfoFont(pointSize, weight));
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, ink);
    shown->setPalette(palette);
    return shown;
}

// The layout is installed on the widget by its constructor, so this is called once for each
// widget; a widget can have only one layout.
QVBoxLayout *column(QWidget *widget, int spacing, const QMargins &margins = {})
{
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

// What the rebuilt sections were made from: equal again, nothing is rebuilt.
struct NoteInfoFace::Shown
{
    NoteInfoData info;
    QString modified;
    QStringList status;
    QString folders;
    // The title as displayed, with the fallback already put in; the flag beside it picks the muted
    // ink.
    QString title;
    bool titleIsFallback = false;
    // Runs parallel to linkedTitles: the same index in both is the same reference.
    QList<QUuid> linkedNotes;
    QStringList linkedTitles;
    qsizetype objects = 0;
    bool dark = false;
    QColor tint;

    // Compares member by member, dark and tint included, so a change of appearance alone also
    // rebuilds the sections.
    bool operator==(const Shown &) const = default;
};

NoteInfoFace::NoteInfoFace(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID)
{
    m_layout = column(this, 0, {0, 0, 0, 7});
    buildHeader(*m_layout);
    m_layout->addWidget(new SectionDivider(fullWidthHairline, this));
    // The storage block stands for good, so its bar keeps its fill; the rest is rebuilt.
    buildStorage(*m_layout);
}

// Defined here, where Shown is a complete type, as the unique_ptr holding it needs that to delete
// it.
NoteInfoFace::~NoteInfoFace() = default;

void NoteInfoFace::buildHeader(QVBoxLayout &face)
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(14, 11, 14, 7);
    row->setSpacing(7);
    m_back = new NoteInfoBackButton(header);
    connect(m_back, &QAbstractButton::clicked, this, &NoteInfoFace::backRequested);
    row->addWidget(m_back);
    auto *chip = new SectionCardView(8, header);
    chip->setTinted(false);
    m_title = new QLabel(chip);
    m_title->setFont(noteInfoFont(13));
    // A title is the user's own text, so anything in it that looks like markup is shown as typed.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setMinimumWidth(0);
    // With the Ignored policy the title's length has no say in the layout: a long one is given the
    // chip's width and does not widen the popover.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column(chip, 0, {9, 5, 9, 5})->addWidget(m_title);
    row->addWidget(chip, 1);
    // The same actions, in the same order, as in the controls face's header.
    m_quickActions = new PopoverQuickActions(m_host, m_noteID, header);
    row->addWidget(m_quickActions, 0, Qt::AlignVCenter);
    face.addWidget(header);
}

// Puts a heading over the content and appends both to the body, whose layout must already be
// installed on a widget, since that widget becomes the section's parent. The content may come
// without a parent and is adopted here. The offset moves the heading without changing the
// section's height: 0 gives margins of 11 above and 8 below, -1 gives 10 and 9, 19 in both cases.
void NoteInfoFace::addSection(QVBoxLayout &body, const QString &title, QWidget *content,
                              double offset)
{
    auto *section = new QWidget(body.parentWidget());
    auto *stack = column(section, 0, {0, 0, 0, 11});
    auto *heading = new QLabel(title, section);
    QFont font = noteInfoFont(11, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    heading->setFont(font);
    QPalette palette = heading->palette();
    QColor ink = palette.color(QPalette::WindowText);
    ink.setAlphaF(0.62f);
    palette.setColor(QPalette::WindowText, ink);
    heading->setPalette(palette);
    heading->setContentsMargins(14, 11 + int(offset), 14, 8 - int(offset));
    stack->addWidget(heading);
    content->setParent(section);
    stack->addWidget(content);
    body.addWidget(section);
}

void NoteInfoFace::buildStorage(QVBoxLayout &face)
{
    auto *block = new QWidget;
    auto *lines = column(block, 8, {14, 0, 14, 0});
    m_bar = new StorageUsageBar(m_host.scheduler(), block);
    lines->addWidget(m_bar);
    auto *usageRow = new QHBoxLayout;
    m_usage = new QLabel(block);
    m_usage->setFont(noteInfoFont(11));
    m_percentage = new QLabel(block);
    m_percentage->setFont(noteInfoFont(11, QFont::Medium));
    usageRow->addWidget(m_usage);
    usageRow->addStretch();
    usageRow->addWidget(m_percentage);
    lines->addLayout(usageRow);
    m_available = new QLabel(block);
    m_available->setFont(noteInfoFont(11));
    lines->addWidget(m_available);
    // The holder gives addSection a body of its own, so that heading and block enter the face's
    // column as a single item, which the fixed indices count on.
    auto *holder = new QWidget(this);
    addSection(*column(holder, 0), tr("Storage Usage"), block);
    face.addWidget(new SectionDivider(PopoverSurfaces::betweenSections, this));
    face.addWidget(holder);
    face.addWidget(new SectionDivider(PopoverSurfaces::betweenSections, this));
}

void NoteInfoFace::replace(QPointer<QWidget> &holder, QWidget *content, int index)
{
    // Out of the layout at once; deleted later, as a click in it may still be under way.
    if (holder) {
        m_layout->removeWidget(holder);
        // Until the deferred deletion the old part is still a child of the face, so without hiding
        // it would stay visible behind or over the new one.
        holder->hide();
        holder->deleteLater();
    }
    holder = content;
    m_layout->insertWidget(index, content);
}

// Works in three steps: gather what the sections would show, update the lasting parts, then
// compare and rebuild if needed. Without a note in the snapshot it returns at once and the face
// keeps what it showed before.
void NoteInfoFace::show(const NoteInfoData &info, const PopoverSnapshot &snapshot)
{
    if (!snapshot.note)
        return;
    const NoteRecord &note = *snapshot.note;
    NoteStore &store = m_host.store();
    Shown now;
    now.info = info;
    now.modified = ReminderDateTexts::current().mediumDateAndTime(note.modifiedAt);
    now.status = NoteSummaryTexts::statusItems(note, snapshot.unlocked, snapshot.stack, note);
    QStringList folderNames;
    // A folder ID the store does not know is left out of the text.
    for (const QUuid &folderID : note.folderIDs)
        if (const std::optional<NoteFolder> folder = store.folderByID(folderID))
            folderNames << folder->name;
    now.folders = NoteSummaryTexts::folderText(folderNames);
    now.titleIsFallback = note.title.isEmpty();
    now.title = now.titleIsFallback ? note.numberedDisplayTitle(store.notes()) : note.title;
    // A reference whose target is gone still gets an entry, as "Untitled", so the two lists stay
    // the same length and the count of linked notes covers every reference.
    for (const FloatingNoteReference &reference : note.floatingNoteReferences) {
        const std::optional<NoteRecord> target = store.noteByID(reference.targetNoteID);
        const QString title = target ? TextCharacters::trimmedWhitespaceAndNewlines(target->title)
                                     : QString();
        now.linkedNotes << reference.targetNoteID;
        now.linkedTitles << (title.isEmpty() ? tr("Untitled") : title);
    }
    now.objects = note.floatingObjectCount();
    now.dark = snapshot.darkAppearance;
    now.tint = snapshot.accentTint;

    // Their looks follow the note and the recording even when the sections stay as they are.
    m_quickActions->refresh(snapshot);

    // This part runs on each call, before the comparison, because the bar and its labels are kept
    // and only take new values.
    const NoteStorageUsage usage = NoteStorageUsage::of(info.totalBytes);
    m_bar->setColors(snapshot.accentTint, snapshot.darkAppearance);
    m_bar->setFraction(usage.fraction);
    m_usage->setText(usage.usageLine());
    m_percentage->setText(usage.percentageText());
    m_available->setText(usage.availableLine());
    for (QLabel *muted : {m_usage, m_percentage, m_available}) {
        QPalette palette = muted->palette();
        palette.setColor(QPalette::WindowText, PopoverSurfaces::mutedInk(now.dark));
        muted->setPalette(palette);
    }
    // Returning here keeps the present widgets, and with them the highlighted row and the place
    // the attachment list was scrolled to. The first call has nothing to compare with and always
    // goes on.
    if (m_shown && *m_shown == now)
        return;
    m_title->setText(now.title);
    QPalette titleInk = m_title->palette();
    titleInk.setColor(QPalette::WindowText, now.titleIsFallback
                                                ? PopoverSurfaces::mutedInk(now.dark)
                                                : PopoverSurfaces::strongInk(now.dark));
    m_title->setPalette(titleInk);
    // Stored before the sections are built: summary is handed this object, and details, called
    // through lowerSections, reads the linked notes and object count from it.
    m_shown = std::make_unique<Shown>(now);
    // The rows this ID could light are about to be replaced, and the new ones start without a
    // highlight.
    m_hoveredAttachmentID.reset();
    // Header and hairline, the summary, then the storage block between its dividers, the rest.
    auto *summaryHolder = new QWidget(this);
    addSection(*column(summaryHolder, 0), tr("Note Summary"), summary(*m_shown));
    // The summary has to go in before the lower sections: on the first call it brings the column
    // from five items to six, which makes index 6 its end.
    replace(m_summary, summaryHolder, summaryIndex);
    replace(m_lower, lowerSections(info, snapshot), lowerIndex);
}

QWidget *NoteInfoFace::summary(const Shown &shown)
{
    auto *content = new QWidget;
    auto *rows = column(content, 9, {14, 0, 14, 0});
    const QColor strong = PopoverSurfaces::strongInk(shown.dark);
    const QColor muted = PopoverSurfaces::mutedInk(shown.dark);
    // Adds a muted title on the left and a strong value on the right. The value's object name is
    // what summaryTexts searches for, and plain text keeps a folder name with markup in it as
    // typed.
    const auto labelRow = [&](const QString &title, const QString &value) {
        auto *row = new QHBoxLayout;
        row->addWidget(label(title, 12, muted, content));
        row->addStretch();
        QLabel *shownValue = label(value, 12, strong, content);
        shownValue->setTextFormat(Qt::PlainText);
        shownValue->setObjectName(QStringLiteral("noteInfoValue"));
        row->addWidget(shownValue);
        rows->addLayout(row);
    };
    labelRow(tr("Modified"), shown.modified);

    auto *statusRow = new QHBoxLayout;
    statusRow->setAlignment(Qt::AlignTop);
    // Held at the top, so that the title stays level with the first line of chips when they wrap
    // onto more.
    statusRow->addWidget(label(tr("Status"), 12, muted, content), 0, Qt::AlignTop);
    statusRow->addSpacing(8);
    if (shown.status.isEmpty()) {
        statusRow->addStretch();
        QLabel *none = label(QStringLiteral("—"), 12, strong, content);
        none->setObjectName(QStringLiteral("noteInfoValue"));
        statusRow->addWidget(none);
    } else {
        auto *chips = new QWidget(content);
        auto *flow = new FlowLayout(5, 5, FlowRows::Alignment::trailing, chips);
        flow->setContentsMargins(0, 0, 0, 0);
        QColor wash = shown.tint;
        wash.setAlphaF(shown.dark ? 0.16f : 0.12f);
        for (const QString &item : shown.status) {
            // The status items arrive as source strings and are translated here, at display. The
            // temporary byte array lives until the whole statement ends, so the pointer into it
            // stays valid during tr.
            QLabel *chip = label(tr(item.toUtf8().constData()), 10, shown.tint, chips, QFont::Medium);
            chip->setObjectName(QStringLiteral("noteInfoStatusChip"));
            chip->setContentsMargins(7, 2, 7, 2);
            // HexArgb writes the alpha into the colour; the plain name would drop it and paint the
            // chip in the full tint, the same colour as its text.
            chip->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 5px;")
                                    .arg(wash.name(QColor::HexArgb)));
            flow->addWidget(chip);
        }
        statusRow->addWidget(chips, 1);
    }
    rows->addLayout(statusRow);
    labelRow(tr("Folder"), shown.folders);
    return content;
}

// Both sections share one parent widget, so replace swaps them together and the column's item
// count does not depend on whether there are attachments. A note without any gets neither that
// heading nor its divider.
QWidget *NoteInfoFace::lowerSections(const NoteInfoData &info, const PopoverSnapshot &snapshot)
{
    auto *lower = new QWidget(this);
    auto *sections = column(lower, 0);
    if (!info.rows.isEmpty()) {
        addSection(*sections, tr("Attachments (%1)").arg(info.rows.size()),
                   attachmentList(info, snapshot));
        sections->addWidget(new SectionDivider(PopoverSurfaces::betweenSections, lower));
    }
    addSection(*sections, tr("Details"), details(info, snapshot), -1);
    return lower;
}

QWidget *NoteInfoFace::attachmentList(const NoteInfoData &info, const PopoverSnapshot &snapshot)
{
    // The paths of all rows that have a URL, in row order. Each button keeps a copy, so a click
    // can open the preview on its own file and let the user move to the others.
    QStringList previews;
    for (const NoteInfoData::Row &row : info.rows)
        if (row.url)
            previews << row.url->toLocalFile();
    auto *list = new QWidget;
    auto *rows = column(list, 3, {10, 2, 10, 2});
    for (const NoteInfoData::Row &row : info.rows) {
        auto *button = new AttachmentRowButton(row, m_host.scheduler(), list);
        button->setColors(snapshot.accentTint, snapshot.darkAppearance);
        // The row is captured by value, as the loop's reference is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this,
                [this, row, previews] { activate(row, previews); });
        button->onShowInNote = [this, id = row.id] { revealObject(id); };
        button->onHover = [this, id = row.id](bool entered) { hover(id, entered); };
        rows->addWidget(button);
    }
    // A list up to the limit is returned bare and takes its natural height; a longer one goes into
    // a scroll area of fixed height, so the face stops growing with the number of attachments.
    if (info.rows.size() <= rowsWithoutScrolling)
        return list;
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFixedHeight(attachmentsScrollHeight);
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setWidget(list);
    return scroll;
}

QWidget *NoteInfoFace::details(const NoteInfoData &info, const PopoverSnapshot &snapshot)
{
    auto *grid = new QWidget;
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(14, 0, 14, 0);
    cells->setHorizontalSpacing(8);
    cells->setVerticalSpacing(10);
    const QColor tint = snapshot.menuTint;
    Scheduler &scheduler = m_host.scheduler();
    // A menu of titled choices, shown at the pointer; none for an empty list.
    const auto menuOf = [this, tint, &scheduler](QList<std::pair<QString, std::function<void()>>> choices)
        -> std::function<void()> {
        // The empty function is what makes a tile plain: a count of 0 gets no pointing hand and no
        // click.
        if (choices.isEmpty())
            return {};
        // The choices are copied into the callback, since the click comes long after details has
        // returned. The menu itself is built on each click.
        return [this, tint, &scheduler, choices] {
            QMenu *menu = TintedMenus::createMenu(this);
            for (const auto &[title, action] : choices)
                TintedMenus::makeTintedMenuItem(*menu, title, QString(), tint, action, scheduler);
            TintedMenus::equalizeTintedMenuWidths(*menu);
            TintedMenus::popUpAtPointer(*menu);
        };
    };
    // The name is only the label; the row's ID goes with the action, so two attachments of the
    // same name still lead to their own objects.
    const auto rowChoices = [this](const QList<NoteInfoData::Row> &rows) {
        QList<std::pair<QString, std::function<void()>>> choices;
        for (const NoteInfoData::Row &row : rows)
            choices.append({row.name, [this, id = row.id] { revealObject(id); }});
        return choices;
    };
    // Code blocks are rows like the rest, so they count in the Attachments tile as well as in
    // their own.
    QList<NoteInfoData::Row> codeBlocks;
    for (const NoteInfoData::Row &row : info.rows)
        if (row.kind == NoteInfoData::RowKind::codeBlock)
            codeBlocks << row;
    QList<std::pair<QString, std::function<void()>>> linked;
    // Reads m_shown, not the snapshot, so show must have stored it by now.
    for (qsizetype i = 0; i < m_shown->linkedNotes.size(); ++i)
        linked.append({m_shown->linkedTitles[i], [this, target = m_shown->linkedNotes[i]] {
                           m_host.openLinkedNote(m_noteID, target);
                       }});
    const QString reminders = QString::number(info.reminders);
    std::function<void()> openReminders;
    // Without a reminder panel the click would only close the popover.
    if (info.reminders > 0 && m_host.offers(NotePopoverHost::Operation::openReminderPanel))
        openReminders = [this] { m_host.openReminderPanel(m_noteID); };

    struct Tile
    {
        QString title;
        QString value;
        std::function<void()> action;
        double pointSize = CountTile::valuePointSize;
    };
    // The order here is the order on screen, three to a row. A tile left with an empty action only
    // shows its value, and Total Size alone uses the smaller font size.
    const QList<Tile> tiles{
        {tr("Characters"), QString::number(info.characters), {}},
        {tr("Words"), QString::number(info.words), {}},
        {tr("Lines"), QString::number(info.lines), {}},
        {tr("Attachments"), QString::number(info.rows.size()), menuOf(rowChoices(info.rows))},
        {tr("Total Size"), ByteCountText::text(info.totalBytes), {},
         CountTile::sizeValuePointSize},
        {tr("Reminders"), reminders, openReminders},
        {tr("Linked Notes"), QString::number(linked.size()), menuOf(linked)},
        {tr("Code Blocks"), QString::number(codeBlocks.size()), menuOf(rowChoices(codeBlocks))},
        {tr("Objects"), QString::number(m_shown->objects), {}},
    };
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        auto *tile = new CountTile(tiles[i].title, tiles[i].pointSize, grid);
        tile->setValue(tiles[i].value);
        tile->setAction(tiles[i].action);
        tile->setDark(snapshot.darkAppearance);
        // Fills row by row: index 5, Reminders, goes to row 5 / 3 = 1, column 5 % 3 = 2.
        cells->addWidget(tile, int(i / 3), int(i % 3));
    }
    for (int columnIndex = 0; columnIndex < 3; ++columnIndex) {
        // Equal stretch shares the spare width evenly among the three columns.
        cells->setColumnStretch(columnIndex, 1);
        cells->setColumnMinimumWidth(columnIndex, 10);
    }
    return grid;
}

// Chooses by what the row has: one without a URL leads to its object in the note, a plain file is
// revealed, and any other kind opens in the preview.
void NoteInfoFace::activate(const NoteInfoData::Row &row, const QStringList &previews)
{
    if (!row.url) {
        revealObject(row.id);
        return;
    }
    const QString path = row.url->toLocalFile();
    // Files are shown where they lie, media in our own preview: a synced ".desktop" or script
    // must never reach the desktop's handlers from here.
    if (row.kind == NoteInfoData::RowKind::file) {
        m_host.revealAttachmentFile(m_noteID, path);
        return;
    }
    // With previews B and C, a click on C starts at index 1. A path missing from the list gives
    // -1, which becomes 0, so the preview starts at the first file; of two equal paths the first
    // is taken.
    m_host.previewAttachmentFiles(m_noteID, previews, std::max(0, int(previews.indexOf(path))));
}

// A leave clears the ID only if it is still that row's own. Going from A to B, the late leave of A
// finds B stored and changes nothing, so the order of the two events does not matter. Every row is
// then set again, which leaves at most one ID lit; with no ID stored the comparison fails for all.
void NoteInfoFace::hover(const QUuid &rowID, bool entered)
{
    if (entered)
        m_hoveredAttachmentID = rowID;
    else if (m_hoveredAttachmentID == rowID)
        m_hoveredAttachmentID.reset();
    for (AttachmentRowButton *row : attachmentRows())
        row->setHighlighted(m_hoveredAttachmentID == row->row().id);
}

void NoteInfoFace::revealObject(const QUuid &objectID)
{
    m_host.revealObjectInNote(m_noteID, objectID);
}

// The search goes through all levels, so it finds the rows whether or not they sit in a scroll
// area. Before the first show there is no lower part and the list is empty.
QList<AttachmentRowButton *> NoteInfoFace::attachmentRows() const
{
    return m_lower ? m_lower->findChildren<AttachmentRowButton *>() : QList<AttachmentRowButton *>();
}

// Compares with the title as translated, so the caller passes the text the user sees; null when no
// tile has it or nothing has been shown yet.
CountTile *NoteInfoFace::tile(const QString &title) const
{
    if (!m_lower)
        return nullptr;
    for (CountTile *tile : m_lower->findChildren<CountTile *>())
        if (tile->title() == title)
            return tile;
    return nullptr;
}

// Gives the modified date and folder text, with the dash between them only when there is no
// status, plus the three storage lines. Before the first show only the storage lines are there.
QStringList NoteInfoFace::summaryTexts() const
{
    QStringList texts;
    if (m_summary)
        for (const QLabel *value : m_summary->findChildren<QLabel *>(QStringLiteral("noteInfoValue")))
            texts << value->text();
    texts << m_usage->text() << m_percentage->text() << m_available->text();
    return texts;
}

// Empty when the note has no status, as the dash shown then carries the other object name.
QStringList NoteInfoFace::statusChips() const
{
    QStringList chips;
    if (m_summary)
        for (const QLabel *chip : m_summary->findChildren<QLabel *>(QStringLiteral("noteInfoStatusChip")))
            chips << chip->text();
    return chips;
}
