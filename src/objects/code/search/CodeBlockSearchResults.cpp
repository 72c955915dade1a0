/*
 * Turns the search state's matches into list rows and paints them. The model holds no copy:
 * rowCount and data read the state's matches on each call, and a reset on matchesChanged makes the
 * views read again. The delegate lets the style draw the row's background, then puts caption and
 * line over it. Its paint and sizeHint share fonts and spacing constants and have to change
 * together, or the text no longer fits its row.
 */
#include "objects/code/search/CodeBlockSearchResults.h"

#include "model/codeblocks/CodeBlockSearchState.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace {

// Keeps the view's family and weight but fixes the size, so a larger view font does not make
// captions larger.
QFont captionFont(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(10);
    return font;
}

QFont lineFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(12);
    return font;
}

constexpr int rowMargin = 2;
constexpr int lineSpacing = 2;
constexpr int sideMargin = 8;

} // namespace

CodeBlockSearchResultsModel::CodeBlockSearchResultsModel(const CodeBlockSearchState &state,
                                                         QObject *parent)
    : QAbstractListModel(parent)
    , m_state(state)
{
    // Begin and end stand back to back because there is no row data here to swap. A reset also
    // clears a view's current index and selection, so a selection that should survive has to be
    // set again from the state.
    connect(&state, &CodeBlockSearchState::matchesChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int CodeBlockSearchResultsModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention a flat list gives rows no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : int(m_state.matches().size());
}

QString CodeBlockSearchResultsModel::caption(int snippetIndex,
                                             const std::optional<QString> &language,
                                             int lineNumber)
{
    QString text = tr("Block %1").arg(snippetIndex);
    if (language)
        text += QStringLiteral("  · ") + *language;
    return text + QStringLiteral("  ") + tr("· line %1").arg(lineNumber);
}

QVariant CodeBlockSearchResultsModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the matches as they are now, since an index made earlier can lie
    // past the end of a shorter result.
    if (!index.isValid() || index.row() >= m_state.matches().size())
        return {};
    // Only the part asked for is made: the list asks for many roles of each row it paints.
    const CodeBlockSearchMatches &matches = m_state.matches();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return matches.line(row);
    case CaptionRole:
        return caption(matches.snippetIndex(row), matches.language(row), matches.lineNumber(row));
    case Qt::AccessibleTextRole:
        // The outer QString settles the type of the joined text before it becomes a QVariant.
        return QString(caption(matches.snippetIndex(row), matches.language(row),
                               matches.lineNumber(row)) +
                       QStringLiteral(", ") + matches.line(row));
    case Qt::AccessibleDescriptionRole:
        return tr("Opens this code block");
    default:
        return {};
    }
}

void CodeBlockSearchRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // initStyleOption has just filled in the display text. Left there, the style would draw it
    // beneath the two lines painted below.
    background.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group = option.state.testFlag(QStyle::State_Active)
                                           ? QPalette::Active
                                           : QPalette::Inactive;
    // The group follows the window's activity, so a selected row in an inactive window gets the
    // text colour that belongs to its inactive highlight.
    const QColor primary = option.palette.color(
        group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor secondary = primary;
    // Fading the primary colour, instead of taking another one, keeps the caption readable on both
    // plain and highlighted backgrounds.
    secondary.setAlphaF(0.6);

    const QRect area = option.rect.adjusted(sideMargin, rowMargin, -sideMargin, -rowMargin);
    const QFont small = captionFont(option.font);
    const QFontMetrics smallMetrics(small);
    // The view paints its other rows with the same painter, so font and pen are put back at the
    // end.
    painter->save();
    painter->setFont(small);
    painter->setPen(secondary);
    painter->drawText(QRect(area.left(), area.top(), area.width(), smallMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(index.data(CodeBlockSearchResultsModel::CaptionRole)
                                                  .toString(),
                                              Qt::ElideRight, area.width()));
    const QFont mono = lineFont();
    const QFontMetrics monoMetrics(mono);
    painter->setFont(mono);
    painter->setPen(primary);
    const int lineTop = area.top() + smallMetrics.height() + lineSpacing;
    painter->drawText(QRect(area.left(), lineTop, area.width(), monoMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      monoMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                             Qt::ElideMiddle, area.width()));
    painter->restore();
}

QSize CodeBlockSearchRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    const int height = QFontMetrics(captionFont(option.font)).height() + lineSpacing +
                       QFontMetrics(lineFont()).height() + 2 * rowMargin;
    return {option.rect.width(), height};
}
