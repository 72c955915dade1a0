#pragma once

#include <QtWidgets/QLineEdit>

class Scheduler;
struct LibraryToolbarLayout;

// The library toolbar's search box. It reports every keystroke through searchTextEdited (never a
// change the library made itself), and Escape empties it, reports the empty text and gives up
// the keyboard focus. The library view drives it with render(): the bound search text, written
// into the box only when it differs so typing is never disturbed, and a focus counter that asks
// for the keyboard focus one turn later whenever its value changes (the first render compares
// it with 0). Every other key, Return and Tab included, keeps the line edit's own handling.
class LibrarySearchField final : public QLineEdit
{
    Q_OBJECT

public:
    explicit LibrarySearchField(Scheduler &scheduler, QWidget *parent = nullptr);

    void render(const QString &boundText, int focusRequest);
    // The toolbar gives the field its layout's search width.
    void applyToolbarLayout(const LibraryToolbarLayout &layout);

Q_SIGNALS:
    void searchTextEdited(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cancelSearch();

    Scheduler &m_scheduler;
    int m_focusRequest = 0;
};
