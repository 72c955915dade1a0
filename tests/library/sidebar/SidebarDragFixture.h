#pragma once

#include "SidebarTestHost.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/drag/SidebarDragTracker.h"
#include "model/note/NoteFolder.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <memory>

// A folder row of the fixture: 30 points high, counting its clicks (a press and a release on
// it, as the real rows select).
class SidebarDragFixtureRow final : public QWidget
{
public:
    using QWidget::QWidget;
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_pressed && rect().contains(event->position().toPoint()))
            ++clicks;
        m_pressed = false;
    }

private:
    bool m_pressed = false;
};

// The test host's list holding one 30-point row per folder in display order, laid out from
// the top of the window, with the tracker installed. Frames are reported as the sidebar does:
// the rows into the card drag controller, the list into the state, after every scroll.
class SidebarDragFixture : public ::testing::Test
{
protected:
    static constexpr int rowHeight = 30;

    SidebarTestHost host;
    SidebarState &state = host.sidebarState();
    QList<QUuid> folderIDs; // in display order when made
    QHash<QUuid, SidebarDragFixtureRow *> rows;
    // With categories, their seven rows (stored order) come first.
    bool withCategories = false;
    QHash<QString, QWidget *> categoryRows;
    std::unique_ptr<SidebarDragTracker> tracker;
    int pushesBefore = 0;

    // `count` folders "F0" …; the first `pinned` of them pinned.
    void makeFolders(int count, int pinned = 0)
    {
        for (int i = 0; i < count; ++i) {
            const NoteFolder folder = host.addFolder(QStringLiteral("F%1").arg(i));
            if (i < pinned)
                host.store().setFolderPinned(folder.id, true);
            folderIDs.append(folder.id);
        }
        QList<NoteFolder> folders = host.store().preferences().folders;
        NoteFolder::sortFoldersInPlace(folders);
        folderIDs.clear();
        for (const NoteFolder &folder : folders)
            folderIDs.append(folder.id);
    }

    void build()
    {
        QScrollArea &list = host.listScrollArea();
        list.setFrameShape(QFrame::NoFrame);
        list.setWidgetResizable(true);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (withCategories) {
            for (const QString &id : SidebarCategories::categoryOrder(host.categoryOrderText)) {
                auto *row = new SidebarDragFixtureRow;
                row->setFixedHeight(rowHeight);
                layout->addWidget(row);
                categoryRows.insert(id, row);
                host.rows.insert(SidebarCategories::categoryById(id)->section, row);
            }
        }
        for (const QUuid &id : folderIDs) {
            auto *row = new SidebarDragFixtureRow;
            row->setFixedHeight(rowHeight);
            layout->addWidget(row);
            rows.insert(id, row);
            host.rows.insert(LibrarySection::folder(id), row);
        }
        layout->addStretch();
        list.setWidget(content);
        host.onReportFrames = [this] {
            report();
        };
        QObject::connect(list.verticalScrollBar(), &QScrollBar::valueChanged,
                         [this] { host.reportFrames(); });
        host.sidebarWidget().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.sidebarWidget()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        host.reportFrames();
        tracker = std::make_unique<SidebarDragTracker>(host);
        pushesBefore = CursorStack::pushCount();
    }

    Rect windowFrame(const QWidget &widget) const
    {
        const QPoint topLeft = widget.mapTo(widget.window(), QPoint(0, 0));
        return Rect(topLeft.x(), topLeft.y(), widget.width(), widget.height());
    }

    void report()
    {
        QList<LibraryFolderFrame> frames;
        for (const QUuid &id : folderIDs)
            frames.append({LibrarySection::folder(id), windowFrame(*rows.value(id))});
        host.cardDrag().setFolderFrames(frames);
        state.categoryFrames.clear();
        for (auto row = categoryRows.cbegin(); row != categoryRows.cend(); ++row)
            state.categoryFrames.insert(row.key(), windowFrame(**row));
        host.cardDrag().setSidebarFrame(windowFrame(host.sidebarWidget()));
        state.folderListFrame = windowFrame(*host.listScrollArea().viewport());
    }

    // Points in window coordinates; the row under the press gets the events, as a real press
    // would grab them.
    QWidget *pressed = nullptr;
    void press(QPoint at)
    {
        pressed = host.sidebarWidget().childAt(at);
        ASSERT_NE(pressed, nullptr);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(pressed->window(), at));
    }
    void moveTo(QPoint at) { QTest::mouseMove(pressed, pressed->mapFrom(pressed->window(), at)); }
    void release(QPoint at)
    {
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(pressed->window(), at));
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveTo(from + QPoint(0, to.y() > from.y() ? 10 : -10));
        moveTo(to);
        release(to);
    }
    // The centre of the index-th row of the list, categories included.
    QPoint rowCentre(int index) const { return QPoint(120, index * rowHeight + rowHeight / 2); }

    QList<QUuid> storedOrder() const
    {
        QList<NoteFolder> folders = host.store().preferences().folders;
        NoteFolder::sortFoldersInPlace(folders);
        QList<QUuid> ids;
        for (const NoteFolder &folder : folders)
            ids.append(folder.id);
        return ids;
    }
};
