#pragma once

#include <QtWidgets/QWidget>

class QLabel;

// What the Stacks pane shows while it lists no stack: the stacks symbol, "Keep your notes
// together in stacks." (or "No stacks found." while a search is typed, even one of spaces) and
// how to make a stack.
class LibraryStacksEmptyState final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryStacksEmptyState(QWidget *parent = nullptr);

    // `search` as typed, not trimmed.
    void setSearch(const QString &search);
    QString title() const;
    QString description() const;

private:
    QLabel *m_symbol = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
};
