#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtWidgets/QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QVBoxLayout;
class UserDefaults;

// The column of keywords beside the keyword graph: a "Keywords" header with the sort choice
// (A–Z or Most used, kept in user defaults for every list), then one row per keyword the search
// finds with its note count; a click selects that keyword. "No keywords match." when none.
class KeywordGraphList final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 300;

    KeywordGraphList(UserDefaults &defaults, std::function<void(const QString &)> select,
                     QWidget *parent = nullptr);

    void setInputs(const QList<KeywordIndex::Keyword> &keywords, const QString &search);

    // The rows' terms, top to bottom.
    QStringList shownTerms() const;
    QComboBox *sortChoice() const { return m_sort; }

private:
    void rebuild();

    UserDefaults &m_defaults;
    std::function<void(const QString &)> m_select;
    QList<KeywordIndex::Keyword> m_keywords;
    QString m_search;
    QComboBox *m_sort;
    QVBoxLayout *m_rows;
    QLabel *m_none;
    QList<QWidget *> m_rowWidgets;
    QStringList m_shown;
};
