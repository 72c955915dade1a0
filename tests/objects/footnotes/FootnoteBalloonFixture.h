/*
 * Supplies the balloon tests with an in-memory footnote source and a window, press monitor and
 * presenter that run on a manual clock. The presenter reads text, anchor and window from the
 * source and writes edits back to it, so a test steers it by changing the source's public fields
 * and checks the recorded commits and deletions.
 */
#pragma once

#include "FakePressMonitor.h"
#include "editor/footnotes/FootnoteBalloonSource.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <memory>

// A note's footnotes held in memory, with every commit recorded.
class FakeFootnoteSource final : public FootnoteBalloonSource
{
public:
    struct Commit
    {
        QUuid id;
        QString text;
        // Equal for commits made during one showing of the balloon, different for the next.
        quint64 opening;
    };

    QHash<QUuid, QString> texts;
    QList<Commit> commits;
    QList<QUuid> deleted;
    std::optional<Rect> anchor = Rect(150, 500, 16, 16);
    QWidget *window = nullptr;
    Colors shownColors{{0.95, 0.78, 0.2, 1}, std::nullopt, {}};

    std::optional<QUuid> createFootnote() override
    {
        const QUuid id = QUuid::createUuid();
        texts.insert(id, {});
        return id;
    }
    void removeFootnote(const QUuid &id) override { texts.remove(id); }
    // An empty footnote gives an empty string and an unknown id gives no value, so the two cases
    // stay apart.
    std::optional<QString> footnoteText(const QUuid &id) const override
    {
        return texts.contains(id) ? std::optional(texts.value(id)) : std::nullopt;
    }
    void setFootnoteText(const QUuid &id, const QString &text, quint64 opening) override
    {
        commits.append({id, text, opening});
        texts[id] = text;
    }
    // Unlike removeFootnote, this also records the id, so a test can tell which of the two was
    // called.
    void deleteFootnote(const QUuid &id) override
    {
        deleted.append(id);
        texts.remove(id);
    }
    int footnoteNumber(const QUuid &) const override { return 1; }
    std::optional<Rect> anchorRect(const QUuid &) const override { return anchor; }
    QWidget *hostWindow() const override { return window; }
    Colors colors() const override { return shownColors; }
};

// One note window with a footnote source and the presenter on a manual clock.
struct FootnoteBalloonFixture
{
    ManualScheduler scheduler;
    FakePressMonitor monitor;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    FakeFootnoteSource source;
    // Built from the scheduler and monitor, so it must stay declared after them and be destroyed
    // before them.
    FootnotePopoverPresenter presenter{scheduler, monitor};

    FootnoteBalloonFixture()
    {
        window->setGeometry(100, 100, 300, 400);
        window->show();
        source.window = window.get();
    }
    // Every close stamps the process-wide dismissal time: later tests start without it.

    QUuid footnote(const QString &text)
    {
        // Inserted straight into the texts, so setting up a footnote leaves the commit list empty.
        const QUuid id = QUuid::createUuid();
        source.texts.insert(id, text);
        return id;
    }
};
