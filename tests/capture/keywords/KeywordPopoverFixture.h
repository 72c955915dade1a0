/*
 * Sets up a desktop in which keyword pills can be clicked and the resulting popover inspected. A
 * test builds notes with pill and titled, passes them to start, opens the popover with clickPill,
 * and then reads its rows and labels. Index, undo, services and presenter form a chain in which
 * later parts refer to earlier ones, so they are created in that order. The window shell is given
 * plain pointers, while the fixture keeps ownership.
 */
#pragma once

#include "../../windows/WindowsFixture.h"
#include "FakePressMonitor.h"
#include "InlineKeywordBuildRunner.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "capture/keywords/KeywordPopoverPanel.h"
#include "capture/keywords/KeywordPopoverPresenter.h"
#include "capture/keywords/KeywordPopoverView.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/inline/InlineKeyword.h"
#include "store/keywords/KeywordIndexService.h"
#include "windows/keywords/KeywordRemovalUndo.h"
#include "windows/keywords/KeywordWindowServices.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

// Notes with keyword pills in a window manager that has the program's keyword popover, its
// index built inline and a press monitor the test drives.
class KeywordPopoverFixture : public WindowsFixture
{
protected:
    // Marks the first occurrence of the term in the text. The term must occur there, since indexOf
    // gives -1 otherwise and the pill would get an invalid position.
    static InlineKeyword pill(const QString &text, const QString &term, Date createdAt = Date(1))
    {
        return InlineKeyword{Identifier::make(), term, text.indexOf(term), term.size(), createdAt,
                             {}};
    }

    // Notes are 330 wide at a fixed height on the desktop, so open notes need x values at least
    // that far apart to avoid overlapping.
    static NoteRecord titled(const QString &title, const QString &text, bool open = false,
                             double x = 500)
    {
        NoteRecord record = note(text, {x, 200, 330, 300}, open);
        record.title = title;
        return record;
    }

    void start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        startDesktop();
        index = std::make_unique<KeywordIndexService>(*store, scheduler, runner);
        undo = std::make_unique<KeywordRemovalUndo>(desktop->services(), *index, scheduler.clock());
        services = std::make_unique<KeywordWindowServices>(desktop->manager(), *index, *undo);
        // Stands in for opening the graph: the requested ids are only collected for the test to
        // compare.
        services->setShowInGraph([this](const QString &id) { graphRequests.append(id); });
        presenter =
            std::make_unique<KeywordPopoverPresenter>(*store, *services, scheduler, pressMonitor);
        desktop->shell().features.keywordPopover = presenter.get();
        desktop->shell().features.keywordServices = services.get();
        // Runs last, once the notes and services are in place. The runner builds inline, so the
        // index is ready when start returns.
        index->rebuildNow();
    }

    void TearDown() override
    {
        // The presenter goes before the base teardown, while the services and press monitor it was
        // built on still exist.
        presenter.reset();
        WindowsFixture::TearDown();
    }

    MirvoTextView *textView(const QUuid &noteID) const
    {
        NoteWindow *window = desktop->window(noteID);
        return textViewOf(window);
    }

    // Clicks the middle of the note's first pill, as the pointer would.
    void clickPill(const QUuid &noteID)
    {
        MirvoTextView *view = textView(noteID);
        ASSERT_NE(view, nullptr);
        const QList<InlineKeywordRange> pills = KeywordPills::of(*view).inlineKeywordRanges();
        ASSERT_FALSE(pills.isEmpty());
        const QList<QRectF> lines = TextGeometry::of(*view).trimmedLineRects(pills.first().range);
        ASSERT_FALSE(lines.isEmpty());
        // A pill may wrap over several lines, so the click aims at the middle of its first line.
        // It goes to the viewport, the part of a QTextEdit that receives mouse events.
        QTest::mouseClick(textEditOf(*view).viewport(), Qt::LeftButton, {},
                          lines.first().center().toPoint());
    }

    // The panel pointer can be null, so it is tested before its visibility.
    bool popoverShows() const { return presenter->panel() && presenter->panel()->isVisible(); }

    QList<QAbstractButton *> noteRows() const
    {
        return presenter->content()->findChildren<QAbstractButton *>(QStringLiteral("keywordNoteRow"));
    }

    QString labelText(const QString &name) const
    {
        const QLabel *label = presenter->content()->findChild<QLabel *>(name);
        // A missing label and an empty one both give an empty string, so a test that expects no
        // text cannot tell them apart.
        return label ? label->text() : QString();
    }

    // Members are destroyed in reverse order, so the monitor and runner must stay above the
    // objects that refer to them, and the index above undo, services and presenter.
    FakePressMonitor pressMonitor;
    InlineKeywordBuildRunner runner;
    std::unique_ptr<KeywordIndexService> index;
    std::unique_ptr<KeywordRemovalUndo> undo;
    std::unique_ptr<KeywordWindowServices> services;
    std::unique_ptr<KeywordPopoverPresenter> presenter;
    QStringList graphRequests;
};
