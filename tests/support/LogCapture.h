#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

// The lines one logging category writes while the capture lives.
class LogCapture
{
public:
    explicit LogCapture(QByteArray category)
    {
        s_category = std::move(category);
        s_lines.clear();
        m_previous = qInstallMessageHandler(record);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (QByteArrayView(context.category) == s_category)
            s_lines.append(message);
    }

    static inline QByteArray s_category;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
