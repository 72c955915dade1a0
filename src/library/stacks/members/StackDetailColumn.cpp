/*
 * Lays out the column for the selected stack: a title with a note count, two buttons, the member
 * list and a preview of the selected member. It keeps no selection of its own: render reads the
 * selected entry from the pane state and refills the parts whenever the state reports a new
 * catalogue or selection. Clicks leave as signals carrying the stack's id, so opening and adding
 * happen outside this class. A reveal request from the state only scrolls the list.
 */
#include "library/stacks/members/StackDetailColumn.h"

#include "library/list/LibraryListTextStyles.h"
#include "library/stacks/LibraryStacksPaneState.h"
#include "library/stacks/StackLibraryThumbnail.h"
#include "library/stacks/members/StackMemberList.h"
#include "library/stacks/members/StackMemberRow.h"
#include "model/appearance/AppDarkMode.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int stackDetailHeaderHeight = 56;
constexpr int stackDetailSideInset = 24;
constexpr int stackDetailPreviewHeight = 180;
constexpr int stackDetailPreviewInset = 24;

QLabel *stackDetailSecondaryLabel(const QString &text, double points)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     LibraryListTextStyles::secondary.resolved(appIsInDarkMode()));
    label->setPalette(palette);
    return label;
}

} // namespace

// The state is held by reference and must outlive the column. The widgets are made without a
// parent; the layouts and the scroll area they are put into give them one, and with it an owner.
StackDetailColumn::StackDetailColumn(LibraryStacksPaneState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("stackDetailHeader"));
    header->setFixedHeight(stackDetailHeaderHeight);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(stackDetailSideInset, 0, stackDetailSideInset, 0);
    headerRow->setSpacing(0);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("stackDetailTitle"));
    m_title->setFont(Fonts::system(15, QFont::DemiBold));
    m_title->setTextFormat(Qt::PlainText);
    // Ignoring the label's own width keeps a long name from widening the column; the stretch gives
    // it the room that the count leaves, and renderTitle cuts the name to it.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerRow->addWidget(m_title, 1);
    headerRow->addSpacing(8);
    m_count = stackDetailSecondaryLabel(QString(), 13.5);
    m_count->setObjectName(QStringLiteral("stackDetailCount"));
    // Replaces the font set by the helper, but keeps its secondary colour.
    m_count->setFont(Fonts::monospaced(13.5));
    headerRow->addWidget(m_count);
    column->addWidget(header);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(stackDetailSideInset, 20, stackDetailSideInset, 10);
    controls->setSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_openButton = new QPushButton(tr("Open Stack"));
    m_openButton->setObjectName(QStringLiteral("stackDetailOpenButton"));
    m_addNotesButton = new QPushButton(tr("Add Notes…"));
    m_addNotesButton->setObjectName(QStringLiteral("stackDetailAddNotesButton"));
    // Equal stretch splits the row in half. When Add Notes is hidden, the layout leaves it out and
    // Open Stack takes the full width.
    for (QPushButton *button : {m_openButton, m_addNotesButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(32);
        buttons->addWidget(button, 1);
    }
    controls->addLayout(buttons);
    auto *caption = stackDetailSecondaryLabel(tr("Front to Back"), 12.5);
    caption->setObjectName(QStringLiteral("stackDetailCaption"));
    controls->addWidget(caption);
    column->addLayout(controls);

    m_scrollArea = new QScrollArea;
    m_scrollArea->setObjectName(QStringLiteral("stackMemberScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column shows through.
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_memberList = new StackMemberList(state);
    m_memberList->setAutoFillBackground(false);
    m_scrollArea->setWidget(m_memberList);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scrollArea, 1);

    m_preview = new QWidget;
    m_preview->setObjectName(QStringLiteral("stackMemberPreview"));
    auto *previewBox = new QVBoxLayout(m_preview);
    previewBox->setContentsMargins(stackDetailPreviewInset, stackDetailPreviewInset,
                                   stackDetailPreviewInset, stackDetailPreviewInset);
    m_previewThumbnail = new StackLibraryThumbnail;
    m_previewThumbnail->setFixedHeight(stackDetailPreviewHeight);
    previewBox->addWidget(m_previewThumbnail);
    column->addWidget(m_preview);

    // The entry is looked up at the click, not captured here, so the id sent is that of the stack
    // selected at that moment. With none selected, nothing is sent.
    connect(m_openButton, &QPushButton::clicked, this, [this] {
        if (const auto entry = m_state.selectedEntry())
            Q_EMIT openStackRequested(entry->id);
    });
    connect(m_addNotesButton, &QPushButton::clicked, this, [this] {
        if (const auto entry = m_state.selectedEntry())
            Q_EMIT addNotesRequested(entry->id);
    });
    connect(&state, &LibraryStacksPaneState::catalogueChanged, this, &StackDetailColumn::render);
    connect(&state, &LibraryStacksPaneState::selectionChanged, this, &StackDetailColumn::render);
    connect(&state, &LibraryStacksPaneState::memberRevealRequested, this,
            &StackDetailColumn::revealMember);
    // The signals report later changes only, so the state as it stands now is drawn once here.
    render();
}

void StackDetailColumn::render()
{
    const std::optional<StackPersistenceFile::Entry> entry = m_state.selectedEntry();
    m_memberList->setEntry(entry);
    // The full name is kept apart from the label, whose text may be shortened: the tooltip shows
    // it whole, and each new cut starts from it. It has to be set before renderTitle runs.
    m_name = entry ? m_state.displayName(*entry) : QString();
    renderTitle();
    m_title->setToolTip(m_name);
    // Counts the ids in the record, whether or not their notes still exist. With no selection this
    // is 0, which also disables Open Stack.
    const qsizetype count = entry ? entry->orderedNoteIDs.size() : 0;
    m_count->setText(QString::number(count));
    m_openButton->setEnabled(count > 0);
    // Shown for a library stack only: a saved stack, or no selection, hides it.
    m_addNotesButton->setVisible(entry && !m_state.isSavedStack(entry->id));
    renderPreview();
}

void StackDetailColumn::renderTitle()
{
    m_title->setText(
        m_title->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(0, m_title->width())));
}

void StackDetailColumn::renderPreview()
{
    const std::optional<StackPersistenceFile::Entry> entry = m_state.selectedEntry();
    const std::optional<QUuid> &member = m_state.memberSelection();
    QList<StackThumbnailNote> notes;
    // The member must belong to the selected stack; a selection left from another stack gives no
    // preview.
    if (entry && member && entry->orderedNoteIDs.contains(*member)) {
        // thumbnailNotes takes the first three existing notes of an entry. A copy narrowed to the
        // one member makes it return that note alone, even when it is fifth in the stack, and
        // leaves the state's record as it was.
        StackPersistenceFile::Entry one = *entry;
        one.orderedNoteIDs = {*member};
        notes = m_state.thumbnailNotes(one);
    }
    m_previewThumbnail->setNotes(notes);
    // Also hides the preview when the member's note no longer exists, since the list is then
    // empty. The member list, which has the stretch, takes over the space.
    m_preview->setVisible(!notes.isEmpty());
}

void StackDetailColumn::revealMember(const QUuid &noteID)
{
    // A note without a row is ignored. The zero margins replace Qt's default of 50, so the list
    // moves no further than the row needs.
    if (StackMemberRow *row = m_memberList->row(noteID))
        m_scrollArea->ensureWidgetVisible(row, 0, 0);
}

void StackDetailColumn::resizeEvent(QResizeEvent *event)
{
    // The cut depends on the label's width, so it is made again from the full name; a wider column
    // brings back letters that were dropped.
    QWidget::resizeEvent(event);
    renderTitle();
}
