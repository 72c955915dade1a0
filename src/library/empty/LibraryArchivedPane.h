#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QLabel;

// What the library shows for Archived: archived notes are text files outside the library, so
// the pane says so and offers to open the folder that holds them.
class LibraryArchivedPane : public QWidget
{
    Q_OBJECT
public:
    explicit LibraryArchivedPane(std::function<void()> showArchiveFiles, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void recolor();

    QLabel *m_symbol = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_hint = nullptr;
};
