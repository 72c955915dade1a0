#pragma once

#include <QtWidgets/QLineEdit>

class QAction;
class Scheduler;
struct LibraryToolbarLayout;

// The library toolbar's search box, a magnifier at its start. It reports every keystroke through
// searchTextEdited (never a change the library made itself), and Escape empties it, reports the
// empty text and gives up the keyboard focus. The library view drives it with render(): the
// bound search text, written into the box only when it differs so typing is never disturbed,
// and a focus counter that asks for the keyboard focus one turn later whenever its value changes
// (the first render compares it with 0). Every other key, Return and Tab included, keeps the
// line edit's own handling.
class LibrarySearchField final : public QLineEdit
{
    Q_OBJECT

public:
    explicit LibrarySearchField(Scheduler &scheduler, QWidget *parent = nullptr);

    void render(const QString &boundText, int focusRequest);
    // The toolbar gives the field its layout's search width.
    void applyToolbarLayout(const LibraryToolbarLayout &layout);
    QAction *magnifier() const { return m_magnifier; }

Q_SIGNALS:
    void searchTextEdited(const QString &text);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cancelSearch();
    void tintMagnifier();

    Scheduler &m_scheduler;
    QAction *m_magnifier;
    int m_focusRequest = 0;
};
