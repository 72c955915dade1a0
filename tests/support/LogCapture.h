#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <mutex>

// The lines one logging category writes while the capture lives. Worker threads log too (an
// image decoder's warning, say), so the handler and the capture share their state under a lock.
class LogCapture
{
public:
    explicit LogCapture(QByteArray category)
    {
        {
            const std::lock_guard lock(s_mutex);
            s_category = std::move(category);
            s_lines.clear();
        }
        m_previous = qInstallMessageHandler(record);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        const std::lock_guard lock(s_mutex);
        return s_lines;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        const std::lock_guard lock(s_mutex);
        if (QByteArrayView(context.category) == s_category)
            s_lines.append(message);
    }

    static inline std::mutex s_mutex;
    static inline QByteArray s_category;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
