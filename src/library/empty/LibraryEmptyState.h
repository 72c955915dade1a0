#pragma once

#include "model/library/LibrarySection.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// What fills the library's content when the section or the search on show has no notes: a
// large symbol (or the section's emoji), the message, an optional hint and, when the window
// offers one, a "New Note" button. Holds nothing but its last inputs; the window decides.
class LibraryEmptyState : public QWidget
{
    Q_OBJECT
public:
    struct Inputs
    {
        LibrarySection section;
        bool isSearching = false;
        std::function<void()> newNoteAction;
        std::optional<QColor> accent;
        std::optional<QString> emoji;
    };

    explicit LibraryEmptyState(QWidget *parent = nullptr);

    void setInputs(Inputs inputs);

    // The header shows this symbol, or none while it shows an emoji.
    QString shownSymbol() const { return m_shownSymbol; }
    // The colour the symbol is drawn in.
    QColor symbolColor() const { return m_symbolColor; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void renderHeader();

    Inputs m_inputs;
    QString m_shownSymbol;
    QColor m_symbolColor;
    QLabel *m_header = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_newNote = nullptr;
};
