#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class KeywordGraphNoteRow;
class QAbstractButton;
class QLabel;
class QMenu;
class QScrollArea;
class QVBoxLayout;

struct KeywordGraphInspectorActions
{
    std::function<void(const QUuid &)> openNote;
    std::function<void(const QList<QUuid> &)> openNotes;
    std::function<void(const QString &)> selectKeyword;
    std::function<void()> back;
    std::function<void(const KeywordIndex::Keyword &)> openDefinition;
    std::function<void(const KeywordIndex::Keyword &)> confirmRemoval;
};

// One keyword in the column beside the graph, in place of the keyword list: a header with the
// way back ("All keywords" or "Close") and the options (Copy, Remove Keyword Everywhere…), then
// the term with its note count, Open Definition, the definition with the title of its note,
// the notes that hold or mention it (each opens; Open All from two), and its related keywords
// as chips that select another. Everything comes from the keyword and the index handed in;
// its own state is only the note row under the pointer. For scripts it logs where its options
// button sits.
class KeywordGraphInspector final : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordGraphInspector(KeywordGraphInspectorActions actions, QWidget *parent = nullptr);

    // `full` names a definition note outside the section.
    void setInputs(const KeywordIndex::Keyword &keyword, const KeywordIndex &index,
                   const KeywordIndex &full, bool returnsToList);

    // The note's title in `index`, else in `full`, else "Untitled".
    static QString noteTitle(const QUuid &noteID, const KeywordIndex &index,
                             const KeywordIndex &full);
    // "In 1 note", "In 0 notes", "In 2 notes".
    static QString countText(qsizetype notes);

    const KeywordIndex::Keyword &keyword() const { return m_keyword; }
    QAbstractButton *backButton() const { return m_back; }
    QMenu *optionsMenu() const { return m_menu; }
    QAbstractButton *openDefinitionButton() const { return m_openDefinition; }
    QString shownCount() const;
    // "From …" under the definition; none without a definition.
    std::optional<QString> definitionSource() const;
    // None below two notes.
    QAbstractButton *openAllButton() const;
    QList<KeywordGraphNoteRow *> noteRows() const { return m_rows; }
    // None without related keywords.
    QList<QAbstractButton *> relatedChips() const;
    std::optional<QUuid> hoveredNoteID() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(const QString &definitionTitle);
    QWidget *titleBlock();
    QWidget *definitionSection(const QString &definitionTitle);
    QWidget *notesSection();
    QWidget *relatedSection();
    void setHovered(const std::optional<QUuid> &noteID);
    QList<QUuid> noteList() const;
    void logPlaceLater();

    KeywordGraphInspectorActions m_actions;
    KeywordIndex::Keyword m_keyword;
    KeywordIndex m_index;
    QString m_definitionTitle;
    bool m_returnsToList = false;
    bool m_built = false;
    std::optional<QUuid> m_hovered;
    QAbstractButton *m_back;
    QAbstractButton *m_options;
    bool m_placeLogPending = false;
    QMenu *m_menu;
    QScrollArea *m_scroll;
    QWidget *m_content = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_source = nullptr;
    QAbstractButton *m_openDefinition = nullptr;
    QAbstractButton *m_openAll = nullptr;
    QWidget *m_related = nullptr;
    QList<KeywordGraphNoteRow *> m_rows;
};
