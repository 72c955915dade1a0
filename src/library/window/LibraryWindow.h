#pragma once

#include <QtWidgets/QWidget>

class LibraryServices;
class LibraryView;

// The library window ("Mirvo Library", object name "mirvo-library", at least 880 x 540, its
// size kept): the top bar with the title and the toolbar, the section column on the left and
// the section's pane: the notes list, Recently Deleted's pane or its empty text. It renders
// on every change of its LibraryView and shows itself only once the reveal gate opens.
class LibraryWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumWidth = 880;
    static constexpr int minimumHeight = 540;

    explicit LibraryWindow(LibraryServices &services, QWidget *parent = nullptr);
    ~LibraryWindow() override;

    LibraryView &view() const;

    // Makes the library window, which shows itself once it is ready. Deletes itself on close.
    static LibraryWindow *open(LibraryServices &services);
};
