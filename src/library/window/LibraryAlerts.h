#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <optional>

class LibraryView;
class QUndoStack;
class QWidget;

// The library window's questions: on each render it opens, window-modal on the window, the
// question of the first pending field of the view that has none open yet (delete, permanent
// delete, empty Recently Deleted, new folder, archive, remove all reminders, remove all
// favourites), and hands the answer back to the view's confirm or dismiss. One question at a
// time; one whose field was cleared elsewhere closes unanswered.
class LibraryAlerts final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto deleteName = "library-delete-alert";
    static constexpr auto permanentDeleteName = "library-permanent-delete-alert";
    static constexpr auto emptyRecentlyDeletedName = "library-empty-recently-deleted-alert";
    static constexpr auto newFolderName = "library-new-folder-prompt";
    static constexpr auto archiveName = "library-archive-alert";
    static constexpr auto removeAllRemindersName = "library-remove-all-reminders-alert";
    static constexpr auto removeAllFavoritesName = "library-remove-all-favorites-alert";

    // The questions hang on `window`, which outlives this; its owner deletes it. `undo` takes
    // the "Unfavorite" step of Remove All Favorites; none keeps no step.
    explicit LibraryAlerts(QWidget &window, QUndoStack *undo = nullptr);
    ~LibraryAlerts() override;

    void render(LibraryView &view);
    // The question on screen, if any.
    QWidget *openQuestion() const { return m_open; }

private:
    enum class Question {
        deleteNotes,
        permanentDelete,
        emptyRecentlyDeleted,
        newFolder,
        archive,
        removeAllReminders,
        removeAllFavorites,
    };

    struct Texts
    {
        QString title;
        QString message;
        QString confirm;
    };

    static bool isPending(Question question, const LibraryView &view);
    // The question's texts as the view's state reads now.
    static Texts textsFor(Question question, const LibraryView &view);
    static const char *objectNameFor(Question question);
    static std::optional<Question> firstPending(const LibraryView &view);
    QWidget *makeMessageBox(Question question, const LibraryView &view);
    QWidget *makeNewFolderPrompt(const LibraryView &view);
    void refreshTexts(const LibraryView &view);
    void closeUnanswered();
    void answer(Question question, bool confirmed, const QString &typedName);

    QWidget &m_window;
    QPointer<QUndoStack> m_undo;
    QPointer<LibraryView> m_view;
    QPointer<QWidget> m_open;
    std::optional<Question> m_shown;
};
