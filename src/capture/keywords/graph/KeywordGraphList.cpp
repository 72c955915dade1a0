/*
 * Builds a scrolling column of clickable rows from the keywords and search text it is given.
 * setInputs() stores both, and rebuild() replaces the rows with what KeywordGraphListRules returns
 * for them and the current sort choice. Changing the sort stores the choice in the user defaults
 * and rebuilds from the same stored inputs. A click only hands the keyword's id to the callback
 * from the constructor.
 */
#include "capture/keywords/graph/KeywordGraphList.h"

#include "capture/keywords/KeywordColors.h"
#include "model/keywords/KeywordGraphListRules.h"
#include "model/keywords/KeywordNoteCount.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

constexpr int rowHeight = 48;
constexpr int rowMargin = 24;

// One keyword: its term, then its note count; the whole row takes the click.
class KeywordListRow final : public QPushButton
{
public:
    // The row keeps its own term and count, because the keyword passed in belongs to a list that
    // is gone once rebuild() returns.
    KeywordListRow(const KeywordIndex::Keyword &keyword, QWidget *parent)
        : QPushButton(parent), m_term(keyword.term), m_count(keywordNoteCount(keyword))
    {
        setFlat(true);
        setFixedHeight(rowHeight);
        setCursor(Qt::PointingHandCursor);
        // With this attribute Qt repaints the row when the pointer enters or leaves, which the
        // underMouse() test in paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
        setAccessibleName(KeywordGraphList::tr("%1, keyword, %2 notes").arg(m_term).arg(m_count));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ColorMixing::withOpacity(KeywordColors::primary(palette()), 0.06));
            painter.drawRoundedRect(QRectF(rect()).adjusted(8, 0, -8, 0), 8, 8);
        }
        const QString count = QString::number(m_count);
        const QFont countFont = Fonts::system(13.5);
        const int countWidth = QFontMetrics(countFont).horizontalAdvance(count);
        const QRect inner = rect().adjusted(rowMargin, 0, -rowMargin, 0);
        painter.setFont(countFont);
        painter.setPen(KeywordColors::secondary(palette()));
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, count);
        const QFont termFont = Fonts::system(16, QFont::Medium);
        painter.setFont(termFont);
        painter.setPen(KeywordColors::primary(palette()));
        // The count is never shortened; the term is elided to leave it room and a gap of 8. In a
        // row 300 wide the inner width is 300 - 48 = 252, so a count 20 wide leaves 224 for the
        // term.
        const int termWidth = std::max(0, inner.width() - countWidth - 8);
        painter.drawText(QRect(inner.left(), inner.top(), termWidth, inner.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(termFont).elidedText(m_term, Qt::ElideRight, termWidth));
    }

private:
    QString m_term;
    qsizetype m_count;
};

} // namespace

KeywordGraphList::KeywordGraphList(UserDefaults &defaults,
                                   std::function<void(const QString &)> select, QWidget *parent)
    : QWidget(parent), m_defaults(defaults), m_select(std::move(select)),
      m_sort(new QComboBox(this)), m_rows(new QVBoxLayout), m_none(new QLabel(this))
{
    setFixedWidth(columnWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QWidget(this);
    header->setFixedHeight(rowHeight);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(rowMargin, 0, rowMargin, 0);
    auto *title = new QLabel(tr("Keywords"), header);
    title->setFont(Fonts::system(13.5, QFont::DemiBold));
    headerRow->addWidget(title);
    headerRow->addStretch();
    // The order of these two items matters: the stored choice is restored below by index, 0 for
    // the term and 1 for the count.
    m_sort->addItem(tr("A–Z"), QString::fromLatin1(KeywordGraphListRules::byTerm));
    m_sort->addItem(tr("Most used"), QString::fromLatin1(KeywordGraphListRules::byCount));
    m_sort->setAccessibleName(tr("Sort"));
    const QString stored = m_defaults.value<QString>(KeywordGraphListRules::sortKey,
                                                     QString::fromLatin1(KeywordGraphListRules::byTerm));
    // A stored value other than byCount falls back to A–Z. The index is set before the signal is
    // connected, so restoring the choice neither writes it back nor rebuilds.
    m_sort->setCurrentIndex(stored == QLatin1String(KeywordGraphListRules::byCount) ? 1 : 0);
    connect(m_sort, &QComboBox::currentIndexChanged, this, [this] {
        // The item's data is stored and not its label, which is translated and would change with
        // the language.
        m_defaults.setValue(KeywordGraphListRules::sortKey, m_sort->currentData().toString());
        rebuild();
    });
    headerRow->addWidget(m_sort);
    column->addWidget(header);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 16, 0, 16);
    contentColumn->setSpacing(0);
    // m_rows was made without a parent. Adding it here gives it to the content's layout, so the
    // rows added later become children of the scrolled widget.
    contentColumn->addLayout(m_rows);
    m_rows->setSpacing(0);
    m_none->setText(tr("No keywords match."));
    m_none->setFont(Fonts::system(13));
    m_none->setContentsMargins(16, 12, 16, 12);
    contentColumn->addWidget(m_none);
    // The stretch takes the spare height, keeping a short list at the top instead of spread over
    // the column.
    contentColumn->addStretch();
    scroll->setWidget(content);
    column->addWidget(scroll);
}

void KeywordGraphList::setInputs(const QList<KeywordIndex::Keyword> &keywords,
                                 const QString &search)
{
    // With no rows the early return is skipped. A first call with no keywords and no search equals
    // the initial members, yet it must still reach rebuild() to settle whether the "none" label
    // shows.
    if (keywords == m_keywords && search == m_search && !m_rowWidgets.isEmpty())
        return;
    m_keywords = keywords;
    m_search = search;
    rebuild();
}

void KeywordGraphList::rebuild()
{
    // The list is emptied before its widgets are deleted, so it holds no dangling pointers, and a
    // deleted widget leaves its layout by itself. Deletion is immediate, so the select callback
    // must not bring about a rebuild() while a row is still handling its click.
    qDeleteAll(std::exchange(m_rowWidgets, {}));
    m_shown.clear();
    const QList<KeywordIndex::Keyword> visible = KeywordGraphListRules::visibleKeywords(
        m_keywords, m_search, m_sort->currentData().toString());
    for (const KeywordIndex::Keyword &keyword : visible) {
        auto *row = new KeywordListRow(keyword, this);
        // The id is captured by value because the loop's keyword does not outlive this call, while
        // the row does.
        connect(row, &QPushButton::clicked, this, [this, id = keyword.id] { m_select(id); });
        m_rows->addWidget(row);
        m_rowWidgets.append(row);
        m_shown.append(keyword.term);
    }
    m_none->setVisible(visible.isEmpty());
}

QStringList KeywordGraphList::shownTerms() const
{
    return m_shown;
}
