#pragma once

#include "WindowsFixture.h"
#include "windows/export/NoteExport.h"

#include <QtWidgets/QApplication>

// A started manager over the given notes that keeps every alert it asks for.
class ExportFixture : public WindowsFixture
{
protected:
    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // The informative texts of the "Export Failed" alerts, in order.
    QStringList exportFailures() const
    {
        QStringList texts;
        for (const AlertRequest &alert : alerts) {
            EXPECT_EQ(alert.message, QStringLiteral("Export Failed"));
            texts.append(alert.informativeText);
        }
        return texts;
    }

    // The visible widget of that object name, if any.
    template<class Widget> static Widget *shown(const QString &name)
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->objectName() == name && widget->isVisible())
                return qobject_cast<Widget *>(widget);
        }
        return nullptr;
    }

    QList<AlertRequest> alerts;
};
