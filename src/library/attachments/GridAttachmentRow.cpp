/*
 * Paints one attachment as a row with hand-placed picture, title and subtitle, and turns clicks on
 * it into callbacks. Construction fixes the category and title, makes the buttons if there is a
 * file, then starts loading the picture and the size. What arrives later is stored in a member and
 * followed by a repaint, so the row can be used before either load is done. The size worker gets
 * only a copy of the path and touches no member.
 */
#include "library/attachments/GridAttachmentRow.h"

#include "library/attachments/GridAttachmentRows.h"
#include "library/attachments/GridAttachmentTexts.h"
#include "library/cardbody/MiniThumbnails.h"
#include "model/attachments/GridAttachmentCategory.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace {

// resizeEvent and paintEvent both lay out from these numbers, so a change to the inset or the
// button side moves the buttons and the text limit together.
constexpr double attachmentRowInset = 14;
constexpr double attachmentRowSpacing = 12;
constexpr double attachmentRowCorner = 8;
constexpr int attachmentRowButtonPoints = 13;
constexpr int attachmentRowButtonSide = 24;

QColor attachmentRowSecondary(const QPalette &palette)
{
    return ColorMixing::withOpacity(palette.color(QPalette::WindowText), 0.55);
}

} // namespace

// The category and title are worked out from m_thumb, not from the parameter, which has been moved
// from by then. This relies on m_thumb being declared before both of them in the class.
GridAttachmentRow::GridAttachmentRow(FloaterThumb thumb, std::optional<QString> filePath,
                                     MiniThumbnails &thumbnails, Actions actions, QWidget *parent)
    : QWidget(parent), m_thumb(std::move(thumb)), m_filePath(std::move(filePath)),
      m_thumbnails(thumbnails), m_actions(std::move(actions)),
      m_category(GridAttachmentCategories::of(m_thumb)),
      m_title(GridAttachmentTexts::rowTitle(m_thumb))
{
    setFixedHeight(int(GridAttachmentRows::rowHeight));
    setAttribute(Qt::WA_Hover);
    setAccessibleDescription(tr("Opens this attachment preview"));
    // The two buttons are made together or not at all, which is why the layout and painting code
    // tests m_open alone.
    if (m_filePath) {
        m_open = makeButton(QStringLiteral("arrow.up.right.square"), tr("Open"),
                            tr("Opens this attachment with its default app"), m_actions.onOpen);
        m_reveal =
            makeButton(QStringLiteral("folder"), tr("Show in Folder"),
                       tr("Reveals this attachment in the file manager"), m_actions.onReveal);
    }
    // Gives the row a spoken name without the size at once; loadSize sets it again when its result
    // comes.
    updateAccessibleText();
    loadThumbnail();
    loadSize();
}

GridAttachmentRow::~GridAttachmentRow() = default;

QToolButton *GridAttachmentRow::makeButton(const QString &symbol, const QString &label,
                                           const QString &hint, std::function<void()> action)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(
        SymbolRegistry::icon(symbol, attachmentRowSecondary(palette()), attachmentRowButtonPoints));
    button->setIconSize(QSize(attachmentRowButtonPoints + 3, attachmentRowButtonPoints + 3));
    button->setFixedSize(attachmentRowButtonSide, attachmentRowButtonSide);
    button->setToolTip(label);
    button->setAccessibleName(label);
    button->setAccessibleDescription(hint);
    // The button keeps its own copy of the callback. An empty one leaves a button that can be
    // clicked but does nothing.
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

QString GridAttachmentRow::subtitle() const
{
    return GridAttachmentRows::rowSubtitle(m_category, m_size);
}

void GridAttachmentRow::loadSize()
{
    if (!m_filePath)
        return;
    // The watcher is the row's child: once the row is gone, so is the size it was waiting for.
    auto *watcher = new QFutureWatcher<std::optional<QString>>(this);
    // Connected before the future is set, so that a very quick result cannot finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        m_size = watcher->result();
        // Deleted later and not here, since the watcher is still emitting the signal that runs
        // this code.
        watcher->deleteLater();
        updateAccessibleText();
        update();
        Q_EMIT sizeLoaded();
    });
    watcher->setFuture(QtConcurrent::run(&GridAttachmentRows::fileSizeString, *m_filePath));
}

void GridAttachmentRow::loadThumbnail()
{
    if (!GridAttachmentCategories::isVisualMedia(m_category) || !m_thumb.thumbnailSource)
        return;
    const FullPictureThumbnailSource source = *m_thumb.thumbnailSource;
    // A cached picture needs no update(), as this runs in the constructor, before the first paint.
    // A picture from load() may come after that paint and so asks for a new one.
    if (const std::optional<QImage> cached = m_thumbnails.cachedImage(source)) {
        m_picture = *cached;
        return;
    }
    m_thumbnails.load(source, this, [this](const QImage &image) {
        m_picture = image;
        update();
    });
}

void GridAttachmentRow::updateAccessibleText()
{
    setAccessibleName(GridAttachmentRows::rowAccessibilityText(m_title, m_category, m_size));
}

QSize GridAttachmentRow::sizeHint() const
{
    return {int(GridAttachmentRows::popoverWidth), int(GridAttachmentRows::rowHeight)};
}

void GridAttachmentRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_open)
        return;
    // In a row 340 wide and 56 high, y is 16 and right is 326, so the reveal button sits at x 302
    // and the open button directly to its left at 278.
    const int y = (height() - attachmentRowButtonSide) / 2;
    const int right = width() - int(attachmentRowInset);
    m_reveal->move(right - attachmentRowButtonSide, y);
    m_open->move(right - 2 * attachmentRowButtonSide, y);
}

void GridAttachmentRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    if (m_hovering)
        painter.fillRect(rect(), ColorMixing::withOpacity(primary, 0.06));

    const double side = GridAttachmentRows::thumbnailSide;
    const QRectF square(attachmentRowInset, (height() - side) / 2, side, side);
    paintThumbnail(painter, square);

    // At a width of 340 the picture ends at 54 and the text starts at 66. With buttons the text
    // stops at 266, leaving 200 for it; without them it stops at 326, leaving 260.
    const double textLeft = square.right() + attachmentRowSpacing;
    const double textRight = width() - attachmentRowInset -
                             (m_open ? 2 * attachmentRowButtonSide + attachmentRowSpacing : 0);
    // A row too narrow for any text gets a width of 0 and not a negative one.
    const int textWidth = int(std::max(0.0, textRight - textLeft));

    const QFont titleFont = Fonts::system(13, QFont::Medium);
    const QFont subtitleFont = Fonts::system(11);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const double textHeight = titleMetrics.height() + 2 + subtitleMetrics.height();
    const double top = (height() - textHeight) / 2;

    painter.setFont(titleFont);
    painter.setPen(primary);
    painter.drawText(QRectF(textLeft, top, textWidth, titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_title, Qt::ElideMiddle, textWidth));
    painter.setFont(subtitleFont);
    painter.setPen(attachmentRowSecondary(palette()));
    painter.drawText(
        QRectF(textLeft, top + titleMetrics.height() + 2, textWidth, subtitleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        subtitleMetrics.elidedText(subtitle(), Qt::ElideRight, textWidth));
}

void GridAttachmentRow::paintThumbnail(QPainter &painter, const QRectF &square) const
{
    QPainterPath shape;
    shape.addRoundedRect(square, attachmentRowCorner, attachmentRowCorner);
    painter.save();
    // The clip rounds the picture's corners and cuts off what the scaling below pushes past the
    // square; restore() lifts it again for the text painted next.
    painter.setClipPath(shape);
    if (!m_picture.isNull()) {
        // The picture fills the square without distortion: one of 400 by 200 is scaled to 80 by 40
        // and centred, so 20 is cut off at the left and at the right.
        QSizeF picture = m_picture.deviceIndependentSize();
        picture.scale(square.size(), Qt::KeepAspectRatioByExpanding);
        QRectF target(QPointF(), picture);
        target.moveCenter(square.center());
        painter.drawImage(target, m_picture);
    } else {
        painter.fillPath(shape,
                         ColorMixing::withOpacity(palette().color(QPalette::WindowText), 0.10));
        CardSymbols::draw(painter, GridAttachmentCategories::systemImage(m_category),
                          square.center(), 16, attachmentRowSecondary(palette()));
    }
    painter.restore();
}

void GridAttachmentRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovering = true;
    update();
}

void GridAttachmentRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    // A press is forgotten once the pointer leaves, so a later release does not count as a tap.
    m_pressed = false;
    update();
}

void GridAttachmentRow::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held also clears the flag and so cancels the
    // tap. Accepting the event keeps the press from going on to the parent widget.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void GridAttachmentRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs the left button pressed and released on the row, with the release still inside
    // its bounds.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The callback comes last, after the press state is reset, so nothing here reads the row once
    // outside code has run.
    if (tapped && m_actions.onTap)
        m_actions.onTap();
}
