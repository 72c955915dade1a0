#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

class QWidget;

// Previews opened from outside a note's text (cards, overview thumbnails, note previews): a
// list of files shown in the shared preview panel as one browsable set. While it shows, Escape
// or Space anywhere in the program closes it (with Shift, Ctrl, Alt or Meta held they pass), and
// so does a click outside the panel and the window it was opened from; that click does nothing
// else.
class GridQuickLookController final : public QObject
{
    Q_OBJECT

public:
    static GridQuickLookController &shared();

    // Files that no longer exist are dropped first; with none left nothing changes. `startIndex`
    // counts in the given list; a dropped or out-of-range start shows the first file.
    void present(const QStringList &files, int startIndex);
    void close();
    // True while the panel shows `file` for this controller: a second click on the same
    // attachment closes the preview.
    bool isShowing(const QString &file) const;

    const QStringList &files() const { return m_files; }
    int currentIndex() const { return m_currentIndex; }

Q_SIGNALS:
    // The panel no longer shows this controller's files (closed, or taken over by another owner).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridQuickLookController() = default;
    bool isFeedingPanel() const;
    bool closesOnClickIn(const QWidget *window) const;
    void watch(bool on);

    QStringList m_files;
    int m_currentIndex = 0;
    QPointer<QWidget> m_sourceWindow;
    bool m_watching = false;
};
