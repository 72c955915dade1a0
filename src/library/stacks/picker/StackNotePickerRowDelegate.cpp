/*
 * Paints a note row and turns clicks on it into ticks. Painting reads what it shows through the
 * model's roles and places it from both ends: tick circle on the left, lock on the right, text in
 * what remains. A click does not repaint anything itself; it writes the opposite check state to
 * the model, whose change signal brings the row back through paint(). The delegate keeps no state
 * of its own, so one instance can serve all the rows.
 */
#include "library/stacks/picker/StackNotePickerRowDelegate.h"

#include "library/empty/LibraryEmptyStateLook.h"
#include "library/stacks/picker/StackNotePickerListModel.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {

// The toggle's rounded background sits 1 point inside the row; its content 10 points in from
// the sides and 2 from the top and bottom.
constexpr double stackPickerRowInset = 1;
constexpr double stackPickerContentInsetX = 10;
constexpr double stackPickerContentInsetY = 2;
constexpr double stackPickerCornerRadius = 8;
constexpr double stackPickerTickFrame = 20;
constexpr double stackPickerTickPoints = 17;
constexpr double stackPickerSpacing = 12;
constexpr double stackPickerTextSpacing = 3;
constexpr double stackPickerLockPoints = 13;
constexpr double stackPickerTintOpacity = 0.2;

QFont stackPickerTitleFont()
{
    return Fonts::system(13, QFont::Medium);
}

QFont stackPickerCaptionFont()
{
    return Fonts::system(10);
}

// The cast holds for mouse events only, so the caller checks the event type first.
bool stackPickerIsLeftClick(const QEvent *event)
{
    return static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
}

} // namespace

void StackNotePickerRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Only top and bottom are inset, which leaves a gap of 2 points between the backgrounds of
    // neighbouring ticked rows.
    const QRectF background =
        QRectF(option.rect).adjusted(0, stackPickerRowInset, 0, -stackPickerRowInset);
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (ticked) {
        QColor tint = index.data(StackNotePickerListModel::tintRole).value<QColor>();
        // Replaces the alpha the tint came with, so the background has the same strength whatever
        // the colour.
        tint.setAlphaF(float(stackPickerTintOpacity));
        RoundedFillStamp::fillSmooth(*painter, background, stackPickerCornerRadius, tint);
    }

    // For a row 46 high the background is 44 and the content 40, which has to hold the title and
    // the caption together.
    const QRectF content =
        background.adjusted(stackPickerContentInsetX, stackPickerContentInsetY,
                            -stackPickerContentInsetX, -stackPickerContentInsetY);
    const QColor primary = option.palette.color(QPalette::WindowText);
    const QColor secondary = LibraryEmptyStateLook::secondaryColor(option.palette);

    const QRectF tickFrame(content.left(), content.center().y() - stackPickerTickFrame / 2,
                           stackPickerTickFrame, stackPickerTickFrame);
    // Centres the 17-point symbol in its 20-point frame, (20 - 17) / 2 = 1.5 on each side; the
    // text is placed from the frame, not the symbol.
    const double tickMargin = (stackPickerTickFrame - stackPickerTickPoints) / 2;
    SymbolRegistry::draw(*painter, ticked ? u"checkmark.circle.fill" : u"circle",
                         tickFrame.adjusted(tickMargin, tickMargin, -tickMargin, -tickMargin),
                         ticked ? primary : secondary);

    double textRight = content.right();
    if (index.data(StackNotePickerListModel::lockedRole).toBool()) {
        const QRectF lock(content.right() - stackPickerLockPoints,
                          content.center().y() - stackPickerLockPoints / 2, stackPickerLockPoints,
                          stackPickerLockPoints);
        SymbolRegistry::draw(*painter, u"lock", lock, secondary);
        // A lock takes 13 + 12 = 25 points from the text's width; without one the text runs to the
        // content's right edge.
        textRight = lock.left() - stackPickerSpacing;
    }

    const double textLeft = tickFrame.right() + stackPickerSpacing;
    // In a very narrow row the text's right edge can fall left of its start; the clamp turns that
    // negative width into 0.
    const double textWidth = std::max(0.0, textRight - textLeft);
    const QFont titleFont = stackPickerTitleFont();
    const QFontMetricsF titleMetrics(titleFont);
    const QString stackName = index.data(StackNotePickerListModel::stackNameRole).toString();
    const QFont captionFont = stackPickerCaptionFont();
    const QFontMetricsF captionMetrics(captionFont);
    // The block is measured before drawing so it can be centred as a whole: a title without a
    // stack name sits on the row's middle line, and a caption moves it up by half of the added
    // height.
    const double textHeight =
        titleMetrics.height() +
        (stackName.isEmpty() ? 0 : stackPickerTextSpacing + captionMetrics.height());
    double y = content.center().y() - textHeight / 2;

    painter->setFont(titleFont);
    painter->setPen(primary);
    const QString title = index.data(Qt::DisplayRole).toString();
    painter->drawText(QRectF(textLeft, y, textWidth, titleMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      titleMetrics.elidedText(title, Qt::ElideRight, textWidth));
    if (!stackName.isEmpty()) {
        y += titleMetrics.height() + stackPickerTextSpacing;
        painter->setFont(captionFont);
        painter->setPen(secondary);
        painter->drawText(QRectF(textLeft, y, textWidth, captionMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          captionMetrics.elidedText(stackName, Qt::ElideRight, textWidth));
    }
    painter->restore();
}

QSize StackNotePickerRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // No width is asked for, since paint() takes the width from the rectangle it is given.
    return {0, rowHeight};
}

bool StackNotePickerRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                             const QStyleOptionViewItem &option,
                                             const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A left press or double click is claimed here without a flip, which keeps it from the
        // base class; the tick changes on release.
        return stackPickerIsLeftClick(event);
    case QEvent::MouseButtonRelease: {
        // A release outside the row's rectangle leaves the tick alone, so a press can be abandoned
        // by dragging away.
        if (!stackPickerIsLeftClick(event) ||
            !option.rect.contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            return false;
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    default:
        // Space is handled by the base class, which flips the tick through setData() only while
        // the model's flags say the row is enabled and user-checkable.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}
