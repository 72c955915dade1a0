#pragma once

#include <QtCore/QAbstractListModel>
#include <QtWidgets/QStyledItemDelegate>

class CodeBlockSearchState;

// The panel's hits as list rows, read from the state's matches: a row per matching line,
// reset whenever the matches change.
class CodeBlockSearchResultsModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { CaptionRole = Qt::UserRole + 1 };

    explicit CodeBlockSearchResultsModel(const CodeBlockSearchState &state, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // "Block 2 · Python · line 14"; the language only when the block has one.
    static QString caption(int snippetIndex, const std::optional<QString> &language,
                           int lineNumber);

private:
    const CodeBlockSearchState &m_state;
};

// A row: its caption in small secondary text over the line in monospace, cut in the middle.
class CodeBlockSearchRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
