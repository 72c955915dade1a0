#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>

// The one preview window of the process, which the card previews and the note text view take
// turns to feed: a list of files shown one at a time (Left and Right browse), each by its kind
// (PreviewContent) and titled by the name it is given, else by its file name. Escape or Space
// closes it; with Shift, Ctrl, Alt or Meta held they pass.
// Whoever fed it last is its owner, told once when the panel closes or another owner takes it.
class PreviewPanel final : public QWidget
{
    Q_OBJECT

public:
    // Made on first use.
    static PreviewPanel &shared();
    // The panel if it was ever made and still exists.
    static PreviewPanel *existing();

    // Shows `files` with `current` on screen (the first when out of range), for `owner`;
    // `released` runs when the owner loses the panel. `names` title the files by position: a
    // stored attachment's own file name is no name the user gave it.
    void present(const QStringList &files, int current, const QObject *owner,
                 std::function<void()> released, const QStringList &names = {});
    // Swaps the list while showing, keeping window and owner.
    void reload(const QStringList &files, int current, const QStringList &names = {});
    void setCurrentIndex(int index);

    const QStringList &files() const { return m_files; }
    int currentIndex() const { return m_current; }
    QString currentFile() const;
    const QObject *owner() const { return m_owner; }
    // The widget showing the current file.
    QWidget *content() const { return m_content; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    PreviewPanel();
    void showCurrent();
    void release();

    QStringList m_files;
    QStringList m_names;
    int m_current = 0;
    const QObject *m_owner = nullptr;
    std::function<void()> m_released;
    QWidget *m_content = nullptr;
};
