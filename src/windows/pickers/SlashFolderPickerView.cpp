/*
 * Builds a column of rows for the folders, "Unfiled" and "New Folder…", and turns keys, clicks and
 * hovering into calls on the model. The view holds no selection or check state of its own: input
 * goes to the model, whose signals lead back to refresh, which copies the state onto the rows. The
 * link between the two is the row index, so a row's place in m_rows has to be its index in the
 * model. The model is held by QPointer, and the handlers check it before use.
 */
#include "windows/pickers/SlashFolderPickerView.h"

#include "widgets/pickers/SlashPickerRow.h"
#include "windows/pickers/SlashFolderPickerModel.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

// SlashPickerPlacement::folderPanelHeight counts on the same limit of ten and on the same padding;
// change them together or the panel and its content differ in height.
constexpr int shownFolderRows = 10;
// Shift is left out, so Shift with a letter still counts as a plain key and stays in the picker.
constexpr Qt::KeyboardModifiers shortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isShortcut(const QKeyEvent &key)
{
    return key.modifiers() & shortcutModifiers;
}

constexpr int listPadding = 4;

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    QPalette faded = line->palette();
    QColor color = faded.color(QPalette::WindowText);
    // The two factors give an alpha of 0.1125, a faint tint of the theme's own text colour.
    color.setAlphaF(0.45 * 0.25);
    faded.setColor(QPalette::WindowText, color);
    line->setPalette(faded);
    return line;
}

} // namespace

SlashFolderPickerView::SlashFolderPickerView(SlashFolderPickerModel &model, QWidget *parent)
    : QWidget(parent), m_model(&model)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Choose folders"));
    auto *stack = new QVBoxLayout(this);
    // The two dividers are the panel's two points beyond its rows.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    const QList<SlashFolderPickerModel::Folder> &folders = model.folders();
    // Without folders m_folderList stays null, which scrollToSelection checks for.
    if (!folders.isEmpty()) {
        m_folderList = new QScrollArea(this);
        m_folderList->setFrameShape(QFrame::NoFrame);
        m_folderList->setWidgetResizable(true);
        m_folderList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Ten folders fit exactly; the eleventh is the first that brings a scroll bar.
        m_folderList->setVerticalScrollBarPolicy(
            folders.size() > shownFolderRows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // A scroll area takes focus by default and would then use the arrow keys for scrolling.
        m_folderList->setFocusPolicy(Qt::NoFocus);
        m_folderList->viewport()->setAutoFillBackground(false);
        auto *content = new QWidget(m_folderList);
        content->setAutoFillBackground(false);
        auto *list = new QVBoxLayout(content);
        list->setContentsMargins(0, listPadding, 0, listPadding);
        list->setSpacing(0);
        // Folders come first, then "Unfiled", then "New Folder…": addRow appends to m_rows, so
        // this order has to match the model's indexes.
        for (int index = 0; index < folders.size(); ++index)
            list->addWidget(addRow(index, folders.at(index).name));
        m_folderList->setWidget(content);
        // Three folders give three row heights plus 8 of padding; twelve give ten row heights plus
        // 8, and the rest scrolls.
        m_folderList->setFixedHeight(int(std::min<qsizetype>(folders.size(), shownFolderRows)) *
                                         SlashPickerRow::rowHeight +
                                     2 * listPadding);
        stack->addWidget(m_folderList);
        stack->addWidget(divider(this));
    }
    stack->addWidget(addRow(model.unfiledRow(), tr("Unfiled")));
    stack->addWidget(divider(this));
    stack->addWidget(addRow(model.newFolderRow(), tr("New Folder…")));
    stack->addStretch();

    connect(&model, &SlashFolderPickerModel::membershipRevisionChanged, this,
            &SlashFolderPickerView::refresh);
    // Only a change of selection scrolls; a change of membership leaves the list where it is.
    connect(&model, &SlashFolderPickerModel::selectedIndexChanged, this, [this] {
        refresh();
        scrollToSelection();
    });
    // The rows have no symbol, check or highlight from the model until this first pass.
    refresh();
}

// Appends the row to m_rows and wires it to the model by the index given, captured by value. The
// row starts as a child of the view; the layout it is added to then moves it to that layout's
// widget.
SlashPickerRow *SlashFolderPickerView::addRow(int index, const QString &title)
{
    const QPalette colors = palette();
    QColor fill = colors.color(QPalette::Highlight);
    fill.setAlphaF(0.22);
    auto *row = new SlashPickerRow(title, {colors.color(QPalette::WindowText), fill}, this);
    connect(row, &QAbstractButton::clicked, this, [this, index] {
        if (m_model)
            m_model->activate(index);
    });
    row->onHover = [this, index] {
        if (m_model)
            m_model->select(index);
    };
    m_rows.append(row);
    return row;
}

void SlashFolderPickerView::refresh()
{
    if (!m_model)
        return;
    for (int index = 0; index < m_rows.size(); ++index) {
        SlashPickerRow *row = m_rows.at(index);
        const bool checked = m_model->isRowChecked(index);
        row->setEnabled(m_model->isRowEnabled(index));
        row->setChecked(checked);
        row->setHighlighted(index == m_model->selectedIndex());
        // A checked row shows the tick in place of its own symbol, so the symbol is worked out
        // anew on each pass.
        const QString own = index == m_model->newFolderRow() ? QStringLiteral("+")
                            : index == m_model->unfiledRow() ? QStringLiteral("▭")
                                                             : QStringLiteral("▢");
        row->setSymbol(checked ? QStringLiteral("✓") : own);
    }
}

void SlashFolderPickerView::scrollToSelection()
{
    // With the model gone the index is -1, and the test below returns before it reaches m_model.
    // Rows from unfiledRow on lie outside the scroll area and need no scrolling.
    const int index = m_model ? m_model->selectedIndex() : -1;
    if (!m_folderList || index < 0 || index >= m_model->unfiledRow())
        return;
    const SlashPickerRow *row = m_rows.at(index);
    // A margin of half the viewport centres the row as far as the scroll range allows: a row
    // centred at y 500 in a viewport 328 high asks for 336 to 664.
    m_folderList->ensureVisible(0, row->y() + row->height() / 2, 0,
                                m_folderList->viewport()->height() / 2);
}

// The named keys act whatever modifiers are held. Returning without the base call leaves the event
// accepted, so it doesn't travel on to the parent.
void SlashFolderPickerView::keyPressEvent(QKeyEvent *event)
{
    if (!m_model)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
        m_model->moveSelection(-1);
        return;
    case Qt::Key_Down:
        m_model->moveSelection(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        m_model->activate(m_model->selectedIndex());
        return;
    case Qt::Key_Left:
        if (m_model->onDismiss)
            m_model->onDismiss();
        return;
    default:
        // Ctrl and Alt shortcuts go on; any other key, Right among them, stops here.
        if (isShortcut(*event))
            QWidget::keyPressEvent(event);
    }
}

// Accepting the override makes Qt send the key as an ordinary press, which then reaches
// keyPressEvent or, for Tab, focusNextPrevChild.
bool SlashFolderPickerView::event(QEvent *event)
{
    // A plain key comes here rather than to a shortcut bound to it.
    if (event->type() == QEvent::ShortcutOverride && m_model &&
        !isShortcut(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Tab and Shift+Tab walk the rows as Down and Up do; the keyboard never leaves the picker.
bool SlashFolderPickerView::focusNextPrevChild(bool next)
{
    if (m_model)
        m_model->moveSelection(next ? 1 : -1);
    // True tells Qt the move was made, so it neither looks for another widget nor passes Tab to
    // keyPressEvent, even once the model is gone.
    return true;
}
