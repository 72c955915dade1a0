/*
 * Draws one folder row and turns mouse, drag and accessibility input into calls on the folder
 * rules, the drop rules and the host. Input handlers change the shared sidebar state rather than
 * the row's own look. render() then stores the folder, its position and its count, and brings the
 * name field and the drop look in line with that state. Those two steps run only from render(), so
 * a change of state reaches them with the next render(). Painting reads the stored fields, the two
 * tweened values and the state as it is at that moment.
 */
#include "library/sidebar/folders/SidebarFolderRow.h"

#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderDrops.h"
#include "library/sidebar/folders/SidebarFolderNameField.h"
#include "library/sidebar/folders/SidebarFolderRename.h"
#include "library/sidebar/folders/SidebarFolderRules.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/accessibility/NamedActionsAccessible.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/input/DropAnswer.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>

namespace {

constexpr double folderRowIconCentreX = 20;
constexpr double folderRowTitleX = 43; // icon area, 8 points of spacing, 5 of padding
// Space kept between the badge's right end and the row's right edge; the badge is laid out
// leftwards from there.
constexpr double folderRowBadgeRight = 18;
constexpr double folderRowDropScale = 1.18;
constexpr double folderRowLineHeight = 2.5;
constexpr double folderRowLineInset = 6;
constexpr double folderRowLineShadow = 2;
// Seconds for the drop look to fade in; fading out takes twice as long.
constexpr double folderRowDropLookIn = 0.14;
constexpr double folderRowDropLookOut = 0.28;

const SpringEasing &folderRowIconSpring()
{
    return SpringEasings::spring<300, 60>();
}

// Builds the accessible description from the row as it stands now. The callbacks can run after the
// row is deleted, so they hold a QPointer, which is then null, and check it first. They act on the
// folder the row holds when they are called.
NamedActionsAccessible::Description describeRow(SidebarFolderRow &shown)
{
    const QPointer<SidebarFolderRow> row(&shown);
    NamedActionsAccessible::Description description;
    // tr() fills in %n before arg() puts the name in, so a folder whose name contains "%n" still
    // reads as written.
    description.label =
        SidebarFolderRow::tr("%1, %n notes", nullptr, int(shown.count())).arg(shown.folder().name);
    description.isSelected = shown.isSelected();
    description.primaryActionName = SidebarFolderRow::tr("Show");
    description.primaryAction = [row] {
        if (row)
            row->select();
    };
    const QUuid id = shown.folder().id;
    description.actions = {
        {id, SidebarFolderRow::tr("Move Up"),
         [row] {
             if (row)
                 row->moveByStep(-1);
         }},
        {id, SidebarFolderRow::tr("Move Down"),
         [row] {
             if (row)
                 row->moveByStep(+1);
         }},
    };
    return description;
}

} // namespace

// The tweens are built on m_iconScale and m_dropLook, which the class declares ahead of them, so
// both values are set before a tween refers to them. Keep that order of declaration.
SidebarFolderRow::SidebarFolderRow(SidebarHost &host, QWidget *parent)
    : QWidget(parent), m_host(host),
      m_iconScaleTween(ScheduledTween::redrawing(host.scheduler(), *this, m_iconScale)),
      m_dropLookTween(ScheduledTween::redrawing(host.scheduler(), *this, m_dropLook))
{
    NamedActionsAccessible::installFor<SidebarFolderRow>(describeRow);
    setFixedHeight(rowHeight());
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent()
    // could not follow the hover.
    setMouseTracking(true);
    setAcceptDrops(true);
}

SidebarFolderRow::~SidebarFolderRow() = default;

// Measured with the font of an unselected row, so selecting a row does not change its height.
// Rounding up keeps a fractional line height from being cut off.
int SidebarFolderRow::rowHeight()
{
    const double label = QFontMetricsF(SidebarRowLook::rowFont(false)).height();
    return int(std::ceil(label + 2 * SidebarRowLook::verticalPadding));
}

// The fields are stored first because syncNameField() and followDropTarget() look up the shared
// state by m_folder.id.
void SidebarFolderRow::render(const NoteFolder &folder, int index, bool isLast, qsizetype count)
{
    m_folder = folder;
    m_index = index;
    m_isLast = isLast;
    m_count = count;
    syncNameField();
    followDropTarget();
    update();
}

// Compares the shared state with what the row last showed and starts, or skips, the two
// animations. It also remembers the latest background of each kind, so that paintBackground() can
// still draw the one that is fading away after the state has dropped it.
void SidebarFolderRow::followDropTarget()
{
    const LibrarySection section = LibrarySection::folder(m_folder.id);
    const std::optional<SidebarRowLook::Background> background =
        SidebarRowLook::sidebarRowBackground(m_host, section);
    if (background && background->kind == SidebarRowLook::Background::Kind::dropTarget)
        m_dropBackground = background;
    else
        m_restingBackground = background;
    const bool target = SidebarRowLook::isDropTarget(m_host, section);
    // Read and cleared in one go, even when nothing else changes, so a taken drop affects just the
    // next render.
    const bool taken = std::exchange(m_dropTaken, false);
    // Renders that leave the target state alone stop here; otherwise each of them would restart
    // the running tweens.
    if (!assignIfChanged(m_shownAsDropTarget, target))
        return;
    const double scale = target ? folderRowDropScale : 1;
    const double look = target ? 1 : 0;
    if (m_host.reduceMotion()) {
        // A tween still running would overwrite the value set next, so it is stopped first.
        m_iconScaleTween->stop();
        m_iconScale = scale;
    } else {
        const SpringEasing &spring = folderRowIconSpring();
        // Starts from the current scale, so a drag that leaves halfway does not make the icon
        // jump: at 1.1 it springs from 1.1 back to 1.
        m_iconScaleTween->start(m_iconScale, scale, spring.seconds, spring.curve);
    }
    // After a taken drop the drop look goes straight to 0, while the icon above still springs back
    // unless motion is reduced.
    if (m_host.reduceMotion() || (taken && !target)) {
        m_dropLookTween->stop();
        m_dropLook = look;
    } else {
        m_dropLookTween->start(m_dropLook, look,
                               target ? folderRowDropLookIn : folderRowDropLookOut, easeOutCurve());
    }
}

bool SidebarFolderRow::isSelected() const
{
    return SidebarRowLook::isSelected(m_host, LibrarySection::folder(m_folder.id));
}

void SidebarFolderRow::moveByStep(int step)
{
    SidebarFolderRules::moveFolderByStep(m_host, m_folder.id, step);
}

void SidebarFolderRow::select()
{
    SidebarFolderRules::selectFolder(m_host, m_folder.id);
}

// Makes the name field match the shared state: removes one that is no longer wanted or has ended,
// keeps one that is still open, so typing is not disturbed, and creates one when this folder is
// being renamed and has none.
void SidebarFolderRow::syncNameField()
{
    const SidebarState &state = m_host.sidebarState();
    const bool renaming = state.renamingFolder && state.renamingFolder->id == m_folder.id;
    // A field that has ended takes no more input: a rename opened again gets a new one.
    if (!renaming || (m_nameField && m_nameField->hasEnded())) {
        // Hiding it takes the focus away; that commit finds no rename open any more.
        if (SidebarFolderNameField *field = m_nameField.data()) {
            // Cleared before hide(), because the loss of focus can run further code, which must
            // not find the old field still in place.
            m_nameField = nullptr;
            // Ended by a key, the list has the keyboard again, so that Delete acts on the
            // folder; Qt would pass it to the next widget in the window.
            if (window()->focusWidget() == field)
                m_host.listScrollArea().setFocus(Qt::OtherFocusReason);
            field->hide();
            // Deletion waits for the event loop, so a field whose own key handling led here is not
            // destroyed in the middle of that call.
            field->deleteLater();
        }
    }
    if (!renaming || m_nameField)
        return;
    // The row owns the field as its child, so the callbacks may capture this. Commit passes
    // m_folder as it is when the rename ends, not as it was when the field opened.
    auto *field = new SidebarFolderNameField(
        state.renameText, m_host.scheduler(),
        [this] { SidebarFolderRename::commitFolderRename(m_host, m_folder); },
        [this] { SidebarFolderRename::cancelFolderRename(m_host); }, this);
    // Keeps the typed text in the shared state, from which a field created later takes its
    // starting text.
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_host.sidebarState().renameText = text; });
    field->setGeometry(nameFieldRect());
    field->show();
    field->takeFocus();
    m_nameField = field;
}

// Starts where the title starts and leaves a fixed 18 + 24 on the right, whatever the badge's
// width. A row 300 wide gives 300 - 43 - 18 - 24 = 215; a row narrower than 85 gives 0 instead of
// a negative width.
QRect SidebarFolderRow::nameFieldRect() const
{
    const int left = int(folderRowTitleX);
    return QRect(left, 0, std::max(0, width() - left - int(folderRowBadgeRight) - 24), height());
}

void SidebarFolderRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_nameField)
        m_nameField->setGeometry(nameFieldRect());
}

void SidebarFolderRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SidebarState &state = m_host.sidebarState();
    const LibrarySection section = LibrarySection::folder(m_folder.id);
    const bool selected = SidebarRowLook::isSelected(m_host, section);
    const bool dark = m_host.isDark();
    const QRectF box = rect();

    // The opacity set inside this save and restore pair dims the background, icon, badge, title
    // and pin together.
    painter.save();
    if (state.draggingFolderID == m_folder.id)
        painter.setOpacity(0.4);
    paintBackground(painter, box);
    paintIcon(painter, selected);

    const SidebarRowLook::Badge badge = SidebarRowLook::sidebarRowBadge(m_host, m_count, section);
    const QFont badgeFont = SidebarRowLook::badgeFont();
    const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge.text);
    // The badge is measured before the title, because the title is elided to end ahead of it.
    const double badgeLeft = box.width() - folderRowBadgeRight - badgeWidth;
    painter.setFont(badgeFont);
    painter.setPen(badge.color);
    // The extra unit is slack in the text rectangle; with left alignment it does not shift the
    // text.
    painter.drawText(QRectF(badgeLeft, 0, badgeWidth + 1, box.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, badge.text);

    if (!m_nameField) {
        const QFont font = SidebarRowLook::rowFont(selected);
        const bool pinned = m_folder.pinned();
        // A gap of 8 and a pin 10 wide, taken off the title's room so that a long name is elided
        // before it reaches the pin.
        const double pinSpace = pinned ? 8 + 10 : 0;
        // In a row 280 wide with a badge 14 wide, badgeLeft is 280 - 18 - 14 = 248. The title then
        // gets 248 - 8 - 43 = 197, or 179 with a pin. In a very narrow row it gets 0.
        const double available = std::max(0.0, badgeLeft - 8 - folderRowTitleX - pinSpace);
        const QFontMetricsF metrics(font);
        const QString title = metrics.elidedText(m_folder.name, Qt::ElideRight, available);
        painter.setFont(font);
        painter.setPen(SidebarRowLook::titleColor(selected, dark));
        painter.drawText(QRectF(folderRowTitleX, 0, available + 1, box.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, title);
        if (pinned) {
            const QColor color =
                selected ? SidebarColors::librarySelectedRowForeground()
                         : ColorMixing::withOpacity(SidebarRowLook::primaryColor(dark), 0.5);
            // Placed by the width of the elided title, so the pin follows the visible text: after
            // a title 60 wide it stands at 43 + 60 + 8 = 111.
            const double x = folderRowTitleX + metrics.horizontalAdvance(title) + 8;
            SymbolRegistry::draw(painter, u"pin", QRectF(x, box.height() / 2 - 5 + 1, 10, 10),
                                 color);
        }
    }
    painter.restore();

    // The insertion lines lie over the row, undimmed.
    const bool above = SidebarFolderRules::showsInsertionLineAbove(state, m_index);
    const bool below = SidebarFolderRules::showsInsertionLineBelow(state, m_index, m_isLast);
    if (above || below) {
        // The lower line ends flush with the row's bottom edge, since a widget cannot paint
        // outside its own rectangle. For the same reason the part of the glow beyond the edge is
        // cut off.
        const double y = above ? 0 : box.height() - folderRowLineHeight;
        const QColor accent = SidebarColors::libraryAccentColor();
        const QRectF bar(folderRowLineInset, y, box.width() - 2 * folderRowLineInset,
                         folderRowLineHeight);
        // A soft glow of the accent around the line.
        for (double spread = folderRowLineShadow; spread > 0; spread -= 1) {
            // Two passes, the wider and fainter first: a spread of 2 gives a bar 6.5 high at
            // opacity 0.1, a spread of 1 one 4.5 high at about 0.17. They add up next to the line.
            const QRectF around = bar.adjusted(-spread, -spread, spread, spread);
            RoundedFillStamp::fillSmooth(painter, around, around.height() / 2,
                                         ColorMixing::withOpacity(accent, 0.5 / (2 * spread + 1)));
        }
        RoundedFillStamp::fillSmooth(painter, bar, folderRowLineHeight / 2, accent);
    }
}

void SidebarFolderRow::paintBackground(QPainter &painter, const QRectF &box)
{
    // At rest this is the row look's background; while the drop look fades, the resting
    // background and the drop background cross-fade.
    const auto paintAt = [&](const std::optional<SidebarRowLook::Background> &background,
                             double opacity) {
        if (!background || opacity <= 0)
            return;
        painter.save();
        // Multiplied into the current opacity, not set over it, so a dragged row stays dimmed: 0.4
        // times a fade of 0.75 gives 0.3.
        painter.setOpacity(painter.opacity() * opacity);
        SidebarRowLook::paintSidebarRowBackground(painter, box, *background);
        painter.restore();
    };
    // With no fade running the background is looked up afresh, so a repaint between two renders
    // does not use a remembered one.
    if (!m_dropLookTween->isRunning()) {
        paintAt(SidebarRowLook::sidebarRowBackground(m_host, LibrarySection::folder(m_folder.id)),
                1);
        return;
    }
    // The two opacities add up to 1: with m_dropLook at 0.25 the resting background gets 0.75 and
    // the drop background 0.25.
    paintAt(m_restingBackground, 1 - m_dropLook);
    paintAt(m_dropBackground, m_dropLook);
}

void SidebarFolderRow::paintIcon(QPainter &painter, bool selected)
{
    const QPointF centre(folderRowIconCentreX, height() / 2.0);
    painter.save();
    // With the origin at the icon's centre, the scale below grows the icon evenly on all sides;
    // the rectangles that follow are centred on 0, 0.
    painter.translate(centre);
    painter.scale(m_iconScale, m_iconScale);
    if (const std::optional<QString> emoji = SidebarColors::folderEmoji(m_folder.glyphEmoji)) {
        painter.setFont(Fonts::system(17));
        painter.drawText(QRectF(-14, -12, 28, 24), Qt::AlignCenter, *emoji);
    } else {
        const QColor color =
            selected ? SidebarColors::librarySelectedRowForeground()
                     : ColorMixing::withOpacity(SidebarFolderRules::folderTint(m_host, m_folder.id),
                                                0.85);
        const double side = Fonts::points(SidebarRowLook::iconFont());
        SymbolRegistry::draw(painter, u"folder.fill", QRectF(-side / 2, -side / 2, side, side),
                             color);
    }
    painter.restore();
}

// Selects on release and only inside the row, so a press that is dragged off the row and let go
// there does nothing.
void SidebarFolderRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        select();
    QWidget::mouseReleaseEvent(event);
}

// The position is passed on in row coordinates, as the rules tell the icon area from the name by
// x. The left button's double click does not go on to QWidget, which would handle it as another
// press.
void SidebarFolderRow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    SidebarFolderRules::handleFolderRowDoubleTap(m_host, event->position().x(), m_folder);
}

void SidebarFolderRow::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF global = event->globalPosition();
    // The host is told only when the hover call returns true, so moving the mouse within a row
    // need not refresh the sidebar at every step.
    if (SidebarRowLook::handleRowHover(m_host, LibrarySection::folder(m_folder.id),
                                       Point(global.x(), global.y())))
        m_host.stateDidChange();
    QWidget::mouseMoveEvent(event);
}

// Reports the hover as soon as the pointer comes in, without waiting for its first move inside the
// row.
void SidebarFolderRow::enterEvent(QEnterEvent *event)
{
    const QPointF global = event->globalPosition();
    if (SidebarRowLook::handleRowHover(m_host, LibrarySection::folder(m_folder.id),
                                       Point(global.x(), global.y())))
        m_host.stateDidChange();
    QWidget::enterEvent(event);
}

void SidebarFolderRow::contextMenuEvent(QContextMenuEvent *event)
{
    // The row opens no menu itself; SidebarFolderSection passes this signal on. Accepting the
    // event keeps it from going on to the parent widget.
    Q_EMIT contextMenuRequested(m_folder.id, event->globalPos());
    event->accept();
}

void SidebarFolderRow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any text is let in here; whether it can be filed is decided by dropNotesOnFolder() at the
    // drop.
    if (!event->mimeData()->hasText())
        return event->ignore();
    event->acceptProposedAction();
    SidebarFolderDrops::folderRowTargetChanged(m_host, true, m_folder.id);
}

void SidebarFolderRow::dragLeaveEvent(QDragLeaveEvent *event)
{
    SidebarFolderDrops::folderRowTargetChanged(m_host, false, m_folder.id);
    QWidget::dragLeaveEvent(event);
}

void SidebarFolderRow::dropEvent(QDropEvent *event)
{
    const bool taken =
        SidebarFolderDrops::dropNotesOnFolder(m_host, {event->mimeData()->text()}, m_folder.id);
    answerDrop(*event, taken);
    if (taken) {
        // Kept for the next render(), where followDropTarget() uses it to end the drop look
        // without a fade.
        m_dropTaken = true;
        return;
    }
    // No leave follows a drop here: the refused drop clears the highlight itself.
    SidebarFolderDrops::folderRowTargetChanged(m_host, false, m_folder.id);
}
