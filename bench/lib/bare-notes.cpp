// The yardstick of bench/startup.sh: the least a Qt program does to show the open notes of a
// notes file, one frameless QTextEdit window each, with the same text, title and geometry.
//   bare-notes NOTES.JSON
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (argc < 2 || !file.open(QIODevice::ReadOnly))
        return 1;
    // Frames are stored with the origin at the bottom left of the screen.
    const int screenHeight = app.primaryScreen()->geometry().height();
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll())["notes"].toArray()) {
        const QJsonObject note = value.toObject();
        if (!note["isOpen"].toBool())
            continue;
        const QJsonArray frame = note["frame"].toArray();
        const int x = frame[0][0].toInt(), y = frame[0][1].toInt();
        const int width = frame[1][0].toInt(), height = frame[1][1].toInt();
        auto *edit = new QTextEdit;
        edit->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        edit->setAttribute(Qt::WA_ShowWithoutActivating);
        edit->setPlainText(note["text"].toString());
        edit->setWindowTitle(QStringLiteral("Mirvo note: ") + note["text"].toString().section(u'\n', 0, 0));
        edit->setGeometry(x, screenHeight - y - height, width, height);
        edit->show();
    }
    return app.exec();
}
