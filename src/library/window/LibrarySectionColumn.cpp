/*
 * Turns the folder list into row values and keeps a vertical stack of checkable buttons in step
 * with them. `rowsFor` builds the rows without touching a column, and `render` stores them with
 * the shown section, rebuilds buttons only when the rows differ, then sets the highlight. Row i
 * and button i belong together, so the two lists must have the same length whenever they are read
 * by index. A click only emits the section and puts the highlight back from `m_shown`; the
 * highlight moves to another section through `render`.
 */
#include "library/window/LibrarySectionColumn.h"

#include "library/view/LibraryViewState.h"
#include "model/appearance/AppDarkMode.h"
#include "model/note/NoteFolder.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int sectionColumnRowHeight = 30;
constexpr int sectionColumnInset = 10;
constexpr int sectionColumnTopInset = 8;

// One row: the emoji and the title, on a rounded highlight while its section is shown.
class SectionColumnRow final : public QAbstractButton
{
public:
    explicit SectionColumnRow(QWidget *parent) : QAbstractButton(parent)
    {
        setCheckable(true);
        setFixedHeight(sectionColumnRowHeight);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // Runs for reused buttons too, so a row without an emoji stores an empty string to clear the
    // one left by the previous row.
    void setRow(const LibrarySectionColumn::Row &row)
    {
        m_emoji = row.emoji.value_or(QString());
        setText(row.title);
        setAccessibleName(row.title);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = appIsInDarkMode();
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(dark ? QColor(255, 255, 255, 36) : QColor(0, 0, 0, 26));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        // The title starts 10 points in, or 34 when an emoji takes the first 24. In a row 260 wide
        // that leaves 240 or 216 points for the text.
        QRect textRect = rect().adjusted(10, 0, -10, 0);
        if (!m_emoji.isEmpty()) {
            painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, m_emoji);
            textRect.setLeft(textRect.left() + 24);
        }
        QFont font = painter.font();
        font.setBold(isChecked());
        painter.setFont(font);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
    }

private:
    QString m_emoji;
};

} // namespace

LibrarySectionColumn::LibrarySectionColumn(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setFixedWidth(columnWidth);
    m_layout->setContentsMargins(sectionColumnInset, sectionColumnTopInset, sectionColumnInset,
                                 sectionColumnInset);
    m_layout->setSpacing(2);
    // The stretch stays the last item, since rows are inserted before it; it takes up the spare
    // height and keeps the rows packed at the top.
    m_layout->addStretch(1);
}

LibrarySectionColumn::~LibrarySectionColumn() = default;

// Takes the folders by value, so sorting them leaves the caller's list as it was. Two folders give
// eight rows: five categories, the folders, then the deleted notes.
QList<LibrarySectionColumn::Row> LibrarySectionColumn::rowsFor(QList<NoteFolder> folders)
{
    using Kind = LibrarySection::Kind;
    const auto category = [](Kind kind) {
        return Row{kind, LibraryViewState::sectionTitle(kind, std::nullopt), std::nullopt};
    };
    QList<Row> rows{category(Kind::all), category(Kind::favorites), category(Kind::reminders),
                    category(Kind::recentlyEdited), category(Kind::unfiled)};
    NoteFolder::sortFoldersInPlace(folders);
    for (const NoteFolder &folder : std::as_const(folders)) {
        const LibrarySection section = LibrarySection::folder(folder.id);
        rows.append({section, LibraryViewState::sectionTitle(section, folder),
                     LibraryViewState::sectionEmoji(section, folder)});
    }
    rows.append(category(Kind::recentlyDeleted));
    return rows;
}

void LibrarySectionColumn::render(const QList<Row> &rows, const LibrarySection &shown)
{
    // Before the first render `m_shown` is empty and equals no section, so that call gets through
    // even with an empty row list.
    if (rows == m_rows && m_shown == shown)
        return;
    const bool rowsChanged = rows != m_rows;
    // Stored before the rebuild, because `rebuildRows` reads its rows from `m_rows`.
    m_rows = rows;
    m_shown = shown;
    if (rowsChanged)
        rebuildRows();
    // Runs after a rebuild, when each row has its button, and also when only the shown section
    // changed.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_buttons.at(i)->setChecked(m_rows.at(i).section == shown);
}

QAbstractButton *LibrarySectionColumn::buttonFor(const LibrarySection &section) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).section == section)
            return m_buttons.at(i);
    }
    return nullptr;
}

void LibrarySectionColumn::rebuildRows()
{
    // Surplus buttons go from the end, so the index each remaining button captured still names its
    // own row. Going from eight rows to six deletes buttons 7 and 6.
    while (m_buttons.size() > m_rows.size())
        delete m_buttons.takeLast();
    while (m_buttons.size() < m_rows.size()) {
        auto *button = new SectionColumnRow(this);
        const qsizetype index = m_buttons.size();
        // The row's section is read at the click: rows are reused as the folders change.
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (index < m_rows.size())
                Q_EMIT sectionChosen(m_rows.at(index).section);
            // The view decides what is shown; the next render checks the right row.
            if (m_shown)
                for (qsizetype i = 0; i < m_rows.size(); ++i)
                    m_buttons.at(i)->setChecked(m_rows.at(i).section == *m_shown);
        });
        // The index equals the number of buttons so far, which puts the new one below them and
        // above the stretch.
        m_layout->insertWidget(int(index), button);
        m_buttons.append(button);
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        static_cast<SectionColumnRow *>(m_buttons.at(i))->setRow(m_rows.at(i));
}
