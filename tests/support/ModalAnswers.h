#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <functional>

// Answers the next modal message box once it runs: `answer` gets the box and presses a key or
// a button. What the box showed is kept for the test to read.
struct ModalAnswer
{
    QString text;
    QString informativeText;
    QStringList buttons;
    bool shown = false;
    QObject context; // the answer dies with this value

    explicit ModalAnswer(std::function<void(QMessageBox &)> answer)
    {
        QTimer::singleShot(0, &context, [this, answer = std::move(answer)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            text = box->text();
            informativeText = box->informativeText();
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            answer(*box);
        });
    }

    static std::function<void(QMessageBox &)> pressKey(Qt::Key key)
    {
        return [key](QMessageBox &box) {
            QTest::keyClick(&box, key);
        };
    }
    static std::function<void(QMessageBox &)> clickButton(const QString &title)
    {
        return [title](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == title)
                    button->click();
            }
        };
    }
};
