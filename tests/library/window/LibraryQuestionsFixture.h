/*
 * Sets up what a test of the library's questions needs and takes it down again in order. A test
 * seeds notes with addNote, picks some with select, then calls showSection, which builds a view on
 * the shared services and selection and ties its changed signal to a new alerts object drawing on
 * the host. What comes up is found with shownQuestion or shownBox and answered with click. SetUp
 * has to run first, since showSection dereferences services.
 */
#pragma once

#include "../../store/deleted/RecentlyDeletedFixture.h"
#include "RecordingLibraryServices.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryAlerts.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/note/NoteFolder.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <memory>

// A library view over a real store and Recently Deleted, with the recording window manager,
// and its questions hung on a shown host window as the library window hangs them.
class LibraryQuestionsFixture : public RecentlyDeletedFixture
{
protected:
    void SetUp() override
    {
        RecentlyDeletedFixture::SetUp();
        launch();
        services = std::make_unique<RecordingLibraryServices>(*store, scheduler, deleted.get());
        host.setObjectName(QLatin1String(LibraryWindowIdentity::objectName));
        host.resize(880, 540);
        host.show();
    }

    void TearDown() override
    {
        // The alerts object is the context of the connection made in showSection, whose lambda
        // dereferences view. Resetting it first cuts that link before the view is destroyed.
        alerts.reset();
        view.reset();
        RecentlyDeletedFixture::TearDown();
    }

    LibraryView &showSection(const LibrarySection &section)
    {
        view = std::make_unique<LibraryView>(*services, selection, recents, section, true);
        alerts = std::make_unique<LibraryAlerts>(host);
        // The lambda reads the view member at each signal, so it draws the current view. Nothing
        // is drawn until the view next emits changed.
        QObject::connect(view.get(), &LibraryView::changed, alerts.get(),
                         [this] { alerts->render(*view); });
        return *view;
    }

    NoteRecord addNote(const QString &text)
    {
        NoteRecord record = note(text);
        store->insertNote(record);
        return record;
    }

    void select(const QList<QUuid> &ids, std::optional<QUuid> anchor = std::nullopt)
    {
        LibrarySelectionState state;
        for (const QUuid &id : ids)
            state.selection.insert(id);
        // The whole state is replaced, so ids from an earlier call do not linger, and an empty
        // list clears the selection.
        state.anchor = anchor;
        selection.setState(state);
    }

    // The question on screen; several at once would be a fault.
    QWidget *shownQuestion() const
    {
        QList<QWidget *> shown;
        // A dialog parented to the host is a direct child and still a window of its own, which
        // isWindow tells from ordinary child widgets.
        for (QWidget *child : host.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() && child->isVisible())
                shown.append(child);
        }
        // A non-fatal check, because ASSERT needs a function returning void. With two shown the
        // test fails, but the first is still returned.
        EXPECT_LE(shown.size(), 1);
        return shown.isEmpty() ? nullptr : shown.first();
    }
    // Null both when nothing is shown and when the question is not a message box.
    QMessageBox *shownBox() const { return qobject_cast<QMessageBox *>(shownQuestion()); }

    static QAbstractButton *button(QWidget &question, const QString &text)
    {
        for (QAbstractButton *candidate : question.findChildren<QAbstractButton *>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }
    static void click(QWidget &question, const QString &text)
    {
        QAbstractButton *found = button(question, text);
        // ASSERT leaves click only; the calling test carries on after the recorded failure.
        ASSERT_NE(found, nullptr) << text.toStdString();
        found->click();
    }

    static QString joined(const QList<QUuid> &ids)
    {
        QStringList texts;
        for (const QUuid &id : ids)
            texts << id.toString(QUuid::WithoutBraces);
        return texts.join(u',');
    }

    std::unique_ptr<RecordingLibraryServices> services;
    LibrarySelection selection;
    LibraryRecentsHold recents{[] {
        return true;
    }};
    QWidget host;
    std::unique_ptr<LibraryView> view;
    std::unique_ptr<LibraryAlerts> alerts;
};
