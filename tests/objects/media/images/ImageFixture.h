#pragma once

#include "../../../editor/TestFloatingFootnotes.h"
#include "../../../editor/intake/TestIntakeServices.h"
#include "GeneratedMedia.h"
#include "HostStandIns.h"
#include "MenuTestSupport.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/hosting/input/FloatingHitRouter.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/ImageHosting.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

// A note text view in its scroll view, shown offscreen, with footnotes in memory and a real
// attachment folder and temporary roots in a temporary folder.
struct ImageFixture
{
    ImageFixture()
    {
        area.setWidgetResizable(true);
        area.resize(700, 500);
        view = &newTextView(scheduler);
        setIntakeServices(*view, services);
        area.setWidget(&textEditOf(*view));
        services->showNote(noteID, view);
        hosting = ImageHosting::of(objectHostOf(*view));
        standInFootnotes(host(), &footnotes);
        area.show();
        // Presses into an inactive window only activate it.
        QApplication::setActiveWindow(&area);
        textEditOf(*view).setFocus();
    }
    ~ImageFixture()
    {
        standInFootnotes(host(), nullptr);
        area.setParent(nullptr);
    }

    // Puts the note into a shown note window (made before the fixture, so it outlives it).
    void showInNoteWindow(QWidget &window)
    {
        area.setParent(&window);
        area.show();
        window.resize(700, 500);
        window.show();
    }

    void setLayoutWidth(double width)
    {
        const int inset = int(textInsetOf(*view).width());
        area.resize(int(width) + 2 * inset + 2 * area.frameWidth(), area.height());
    }
    TestKindSlot<FloatingImage, FloatingImageView> images() const
    {
        return TestKindSlot<FloatingImage, FloatingImageView>(objectHostOf(*view));
    }
    FloatingImageView *viewOf(const QUuid &id) const { return images().view(id); }
    const FloatingImage &record(int index = 0) const { return images().records().at(index); }
    NoteHistoryDriver undo() const { return noteHistory(*view); }
    FloatingObjectHost &host() const { return objectHostOf(*view); }

    // A picture of `size` pixels: a red left half and a blue right half.
    static QImage halves(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
        return image;
    }
    static QByteArray encoded(const QImage &image, const char *format)
    {
        return GeneratedMedia::encodedImage(image, format);
    }

    // An image record whose bytes lie in its stored file.
    FloatingImage storedImage(const QImage &picture, const char *format, const QString &extension,
                              double x = 100, double y = 100)
    {
        FloatingImage image;
        image.id = QUuid::createUuid();
        image.fileExtension = extension;
        image.naturalWidth = picture.width();
        image.naturalHeight = picture.height();
        image.x = x;
        image.y = y;
        image.widthPoints = 300;
        // Read already, so no recognition runs behind the test's back.
        image.recognizedText = QString();
        QFile file(services->attachmentFilePath(image.id, extension));
        file.open(QIODevice::WriteOnly);
        file.write(encoded(picture, format));
        return image;
    }

    // The image shown alone, with its view drawn once (a view reads its bytes as it is first
    // drawn).
    FloatingImageView *show(const FloatingImage &image)
    {
        images().reload({image});
        endUndoStep();
        FloatingImageView *shown = viewOf(image.id);
        if (shown)
            shown->grab();
        return shown;
    }
    // Where a point of the image's body (origin at its top-left, before rotation) lies on the
    // text view's viewport, for pointer events.
    QPoint onViewport(const FloatingImageView &view, Point body) const
    {
        const Point inView = view.layout().bodyToView(body);
        const QPointF inWidget = view.frameInWidget().topLeft() + QPointF(inView.x, inView.y);
        return view.mapTo(textEditOf(*this->view).viewport(), inWidget.toPoint());
    }
    // What takes a press at a viewport point: an object's widget, or none for the text.
    QWidget *widgetAt(QPoint viewportPoint) const
    {
        return textEditOf(*view).viewport()->findChild<FloatingHitRouter *>()->widgetAt(
            viewportPoint);
    }
    static QStringList titles(const QMenu &menu) { return menuItemTitles(menu); }
    static QAction *item(const QMenu &menu, const QString &title)
    {
        return menuActionAt(menu, {title});
    }

    // Lets the event loop wait once, which ends the undo step being collected.
    static void endUndoStep()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ManualScheduler scheduler;
    std::shared_ptr<TestIntakeServices> services = std::make_shared<TestIntakeServices>();
    QUuid noteID = QUuid::createUuid();
    TestFloatingFootnotes footnotes;
    QScrollArea area;
    MirvoTextView *view;
    ImageHosting *hosting;
};
