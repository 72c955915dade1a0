/*
 * A window-modal sheet for ticking notes and handing the picked ids to a commit callback. m_state
 * holds the query, the ticks and the limits; the model presents them to the list view, and every
 * change to query or ticks ends in updateCounts, which brings the count, the warning and the
 * confirm button up to date. The first show preselects notes and fills the list. Confirming calls
 * the callback at most once and then closes the sheet, which deletes itself, so a caller must not
 * hold on to a plain pointer.
 */
#include "library/stacks/picker/StackLibraryNotePicker.h"

#include "library/empty/LibraryEmptyStateLook.h"
#include "library/stacks/picker/StackNotePickerListBox.h"
#include "library/stacks/picker/StackNotePickerListModel.h"
#include "library/stacks/picker/StackNotePickerRowDelegate.h"
#include "model/stacks/saved/SavedStackError.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int stackPickerWidth = 500;
constexpr int stackPickerPadding = 24;
constexpr int stackPickerBlockSpacing = 12;
constexpr int stackPickerFooterSpacing = 8;
constexpr double stackPickerTitlePoints = 17;
constexpr double stackPickerCalloutPoints = 12;

// Plain text keeps markup in the string from being interpreted. The colour goes into WindowText,
// the palette role a label draws its text with.
QLabel *stackPickerCallout(const QString &text, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Fonts::system(stackPickerCalloutPoints));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

StackLibraryNotePicker::StackLibraryNotePicker(StackNotePickerRequest request,
                                               StackNotePickerSource source, Commit commit,
                                               QWidget *parent)
    : QDialog(parent), m_state(std::move(request), std::move(source)), m_commit(std::move(commit))
{
    setObjectName(QStringLiteral("stackNotePicker"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before buildLayout, because the header copies the window title into its own label.
    setWindowTitle(m_state.request().addsToStack() ? tr("Add Notes to Stack") : tr("Create Stack"));
    buildLayout();
    // The sheet itself holds the keyboard, so activating it gives the search field no focus.
    setFocus(Qt::OtherFocusReason);
}

void StackLibraryNotePicker::buildLayout()
{
    setFixedWidth(stackPickerWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(stackPickerPadding, stackPickerPadding, stackPickerPadding,
                               stackPickerPadding);
    layout->setSpacing(stackPickerBlockSpacing);
    layout->addLayout(buildHeader());

    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("stackNotePickerSearch"));
    m_searchField->setPlaceholderText(tr("Search notes"));
    m_searchField->setFont(Fonts::system(13));
    m_searchField->setMinimumHeight(28);
    // queryDidChange uses the model, the warning and the footer's widgets, so nothing may set the
    // field's text until buildLayout has created them all.
    connect(m_searchField, &QLineEdit::textChanged, this, &StackLibraryNotePicker::queryDidChange);
    auto *search = new QVBoxLayout;
    search->setContentsMargins(0, 0, 0, 4);
    search->addWidget(m_searchField);
    layout->addLayout(search);

    m_model = new StackNotePickerListModel(m_state, this);
    connect(m_model, &StackNotePickerListModel::tickChanged, this,
            &StackLibraryNotePicker::updateCounts);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("stackNotePickerList"));
    m_list->setAccessibleName(tr("Notes"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Picked notes are ticks kept in m_state, so the view's own selection is switched off and
    // can't disagree with them.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // The view then measures one row and uses that size for all, so the delegate must give every
    // row the same height.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->setItemDelegate(new StackNotePickerRowDelegate(m_list));
    m_list->setModel(m_model);
    layout->addWidget(new StackNotePickerListBox(*m_list, this));

    // Created before the footer, because buildFooter ends in updateCounts, which reads this label.
    m_warning = stackPickerCallout(SavedStackError::capacity().errorDescription(), Qt::red, this);
    m_warning->setObjectName(QStringLiteral("stackNotePickerWarning"));
    m_warning->hide();
    layout->addWidget(m_warning);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);
    layout->addLayout(buildFooter());
}

QLayout *StackLibraryNotePicker::buildHeader()
{
    auto *header = new QVBoxLayout;
    header->setContentsMargins(0, 4, 0, 6);
    header->setSpacing(stackPickerBlockSpacing);
    auto *title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("stackNotePickerTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(Fonts::system(stackPickerTitlePoints, QFont::DemiBold));
    header->addWidget(title);
    QLabel *explanation =
        stackPickerCallout(tr("Notes already in another stack will move to this stack."),
                           LibraryEmptyStateLook::secondaryColor(palette()), this);
    explanation->setWordWrap(true);
    header->addWidget(explanation);
    return header;
}

QLayout *StackLibraryNotePicker::buildFooter()
{
    auto *footer = new QHBoxLayout;
    footer->setSpacing(stackPickerFooterSpacing);
    m_countLabel =
        stackPickerCallout(QString(), LibraryEmptyStateLook::secondaryColor(palette()), this);
    m_countLabel->setObjectName(QStringLiteral("stackNotePickerCount"));
    footer->addWidget(m_countLabel, 0, Qt::AlignVCenter);
    footer->addStretch(1);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("stackNotePickerCancel"));
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused Cancel would
    // then take Return. With this off, Return stays with the confirm button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);

    m_confirmButton = new QPushButton(
        m_state.request().addsToStack() ? tr("Add Notes") : tr("Create Stack"), this);
    m_confirmButton->setObjectName(QStringLiteral("stackNotePickerConfirm"));
    m_confirmButton->setAutoDefault(false);
    m_confirmButton->setDefault(true);
    m_confirmButton->setToolTip(SavedStackError::capacity().errorDescription());
    connect(m_confirmButton, &QPushButton::clicked, this, &StackLibraryNotePicker::confirm);
    footer->addWidget(m_confirmButton);
    updateCounts();
    return footer;
}

void StackLibraryNotePicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events can come again, for instance after the sheet was hidden. Only the first may
    // preselect, so that later ones leave the user's ticks alone.
    if (m_hasShown)
        return;
    m_hasShown = true;
    // The ticks are set before the model reloads and the counts are read, so the first display
    // already includes them.
    m_state.preselect();
    m_model->reload();
    updateCounts();
    leaveNothingFocused();
    // Once more on the next turn: the window system may activate the sheet only then.
    QTimer::singleShot(0, this, &StackLibraryNotePicker::leaveNothingFocused);
}

void StackLibraryNotePicker::leaveNothingFocused()
{
    // For a window, focusWidget() also names the child that would receive focus on activation, so
    // this works before the sheet is active.
    if (QWidget *focused = focusWidget(); focused && focused != this)
        setFocus(Qt::OtherFocusReason);
}

void StackLibraryNotePicker::queryDidChange(const QString &query)
{
    // The query goes into the state first, since the model and the counts both depend on it.
    m_state.setQuery(query);
    m_model->reload();
    updateCounts();
}

void StackLibraryNotePicker::updateCounts()
{
    m_countLabel->setText(tr("%1 selected").arg(m_state.selectedCount()));
    // The sheet's height follows the warning as it comes and goes.
    if (const bool warns = m_state.showsCapacityWarning(); m_warning->isHidden() == warns) {
        // Reached only when the label's state is wrong: hidden with a warning due, or shown with
        // none. isHidden() is used because isVisible() is false for every child until the sheet is
        // shown. Before that there is also no size to adjust.
        m_warning->setVisible(warns);
        if (isVisible())
            adjustSize();
    }
    m_confirmButton->setEnabled(m_state.canConfirm());
}

void StackLibraryNotePicker::confirm()
{
    if (m_hasCommitted || !m_state.canConfirm())
        return;
    // Set before the callback runs, so a second click arriving during it returns at once and the
    // notes are not committed twice.
    m_hasCommitted = true;
    const QList<QUuid> picked = m_state.pickedIDs();
    // The callback may destroy the sheet, so the ids are copied out beforehand and accept() is
    // called only if the sheet still exists. With no callback the sheet simply closes.
    const QPointer<StackLibraryNotePicker> self(this);
    if (m_commit)
        m_commit(picked);
    if (self)
        accept();
}
