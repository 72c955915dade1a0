/*
 * Takes files promised by drags from other X11 programs. The event filter watches the drag
 * messages on Qt's connection and notes the source; `receive` turns that note into a queued
 * request. Requests run on a second connection, whose socket wakes `readEvents` to match each
 * answer to its request by window. Answers and time-outs end in `finish`, which reports the
 * outcome and starts the next waiting request; a broken connection fails them all at once.
 */
#include "platform/desktop/PromisedFileReceiver.h"

#include "platform/desktop/X11Connection.h"
#include "platform/time/ScheduledWork.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QUrl>
#include <algorithm>
#include <xcb/xcb.h>

namespace {

// xcb hands out replies from malloc, so they are released with free, not delete.
template<typename T> using XcbReply = std::unique_ptr<T, decltype(&free)>;

constexpr quint32 xdndMoreThanThreeTypes = 0x1;
// A file name is at most this many bytes on the file systems we write to.
constexpr int promisedNameMaximumBytes = 255;

} // namespace

// Atom numbers belong to the X server, not to a connection, so those looked up on our connection
// also match the messages seen on Qt's.
struct PromisedFileReceiver::Atoms
{
    xcb_atom_t enter = XCB_ATOM_NONE;
    xcb_atom_t leave = XCB_ATOM_NONE;
    xcb_atom_t drop = XCB_ATOM_NONE;
    xcb_atom_t typeList = XCB_ATOM_NONE;
    xcb_atom_t selection = XCB_ATOM_NONE;
    xcb_atom_t directSave = XCB_ATOM_NONE;
    xcb_atom_t textPlain = XCB_ATOM_NONE;
};

// One promised file from the request to its answer. It is shared between the lists and the calls
// at work on it; `requestor` stays 0 until the request is started.
struct PromisedFileReceiver::Receive
{
    quint32 sourceWindow = 0;
    quint32 dropTime = 0;
    QString path;
    quint32 requestor = 0;
    std::function<void(const PromisedFileResult &)> done;
    ScheduledWork timeLimit;
};

// On failure `m_connection` stays null and no notifier is made, which `isAvailable` reports as
// false.
PromisedFileReceiver::PromisedFileReceiver(const QByteArray &displayName, Scheduler &scheduler,
                                           QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_atoms(std::make_unique<Atoms>())
{
    // xcb returns a connection object even when connecting failed, so the error is asked for
    // separately and the object must still be released.
    xcb_connection_t *connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
    const xcb_setup_t *setup =
        connection && !xcb_connection_has_error(connection) ? xcb_get_setup(connection) : nullptr;
    if (!setup || !xcb_setup_roots_iterator(setup).rem) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(setup).data->root;
    // The positions read below follow the order of the names in this list.
    const QList<xcb_atom_t> atoms = X11Connection::internAtoms(
        m_connection, {"XdndEnter", "XdndLeave", "XdndDrop", "XdndTypeList", "XdndSelection",
                       "XdndDirectSave0", "text/plain"});
    m_atoms->enter = atoms.at(0);
    m_atoms->leave = atoms.at(1);
    m_atoms->drop = atoms.at(2);
    m_atoms->typeList = atoms.at(3);
    m_atoms->selection = atoms.at(4);
    m_atoms->directSave = atoms.at(5);
    m_atoms->textPlain = atoms.at(6);

    m_notifier =
        new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PromisedFileReceiver::readEvents);
}

PromisedFileReceiver::~PromisedFileReceiver()
{
    // Whoever waits dies with the program; nobody is left to tell.
    for (const auto &receive : m_running)
        receive->timeLimit.cancel();
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Tries once, but a call before the application exists or off X11 does not use up the try. The
// QPointer turns null when the receiver is deleted, here or together with the application.
PromisedFileReceiver *PromisedFileReceiver::application()
{
    static QPointer<PromisedFileReceiver> receiver;
    static bool made = false;
    if (!made && qApp && X11Connection::current()) {
        made = true;
        receiver = new PromisedFileReceiver({}, Scheduler::main(), qApp);
        if (receiver->isAvailable())
            qApp->installNativeEventFilter(receiver);
        else
            delete receiver;
    }
    return receiver;
}

QString PromisedFileReceiver::fallbackFileName()
{
    return QCoreApplication::translate("PromisedFileReceiver", "Dropped file");
}

// An unusable name is replaced as a whole, not repaired: "a/b" gives the fallback name. The length
// is taken from the raw bytes, since a character can need several in UTF-8.
QString PromisedFileReceiver::sanitizedFileName(const QByteArray &proposed)
{
    const QString name = QString::fromUtf8(proposed);
    const bool usable = !name.isEmpty() && proposed.size() <= promisedNameMaximumBytes &&
                        !name.contains(u'/') && !name.contains(QChar(0)) && name != u"." &&
                        name != u"..";
    return usable ? name : fallbackFileName();
}

bool PromisedFileReceiver::isAvailable() const
{
    return m_connection && !xcb_connection_has_error(m_connection);
}

bool PromisedFileReceiver::dragCarriesPromise() const
{
    return isAvailable() && m_drag.promisesFile;
}

bool PromisedFileReceiver::receive(const QString &folder,
                                   std::function<void(const PromisedFileResult &)> done)
{
    if (!dragCarriesPromise())
        return false;
    // Cleared before anything else, so a second call for the same drop returns false.
    m_drag.promisesFile = false;
    auto receive = std::make_shared<Receive>();
    receive->sourceWindow = m_drag.sourceWindow;
    receive->dropTime = m_drag.dropTime;
    // The source has put its proposed name in this property. It must be read now, because `start`
    // overwrites the same property with the full URI.
    receive->path =
        folder + u'/' +
        sanitizedFileName(readProperty(m_drag.sourceWindow, m_atoms->directSave, XCB_ATOM_ANY));
    receive->done = std::move(done);
    m_waiting.append(receive);
    startWaitingReceives();
    return true;
}

// Notes enter, leave and drop messages, and returns false on every path so that Qt still sees
// them. Leave and drop count only when they come from the noted source window.
bool PromisedFileReceiver::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!isAvailable() || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as drag messages are; it is masked off to
    // compare the bare type.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (client->format != 32)
        return false;
    const quint32 *data = client->data.data32;
    if (client->type == m_atoms->enter) {
        noteDragEnter(data);
    } else if (client->type == m_atoms->leave && data[0] == m_drag.sourceWindow) {
        m_drag = {};
    } else if (client->type == m_atoms->drop && data[0] == m_drag.sourceWindow) {
        // The third word of the drop message is its timestamp, needed later to ask for the
        // selection as of this drop.
        m_drag.dropTime = data[2];
        // Qt delivers the drop right after this filter. A promise left untaken must not
        // outlive it into a later drag that sends us no XdndEnter (Qt's drags inside the
        // program).
        m_scheduler.post(this, [this, source = data[0]] {
            // Another source's drag may have entered by then; its notes are kept.
            if (m_drag.sourceWindow == source)
                m_drag = {};
        });
    }
    // Qt handles the drag itself; we only take notes.
    return false;
}

void PromisedFileReceiver::noteDragEnter(const quint32 *data)
{
    m_drag = {};
    m_drag.sourceWindow = data[0];
    m_drag.promisesFile = offersDirectSave(data);
}

// The enter message has room for three types, in words 2 to 4. When its flag tells of more, the
// full list is read from a property of the source window; if that cannot be read, the list is
// empty and the answer is false.
bool PromisedFileReceiver::offersDirectSave(const quint32 *data)
{
    if (!(data[1] & xdndMoreThanThreeTypes))
        return std::find(data + 2, data + 5, m_atoms->directSave) != data + 5;
    const QByteArray list = readProperty(data[0], m_atoms->typeList, XCB_ATOM_ATOM);
    const auto *types = reinterpret_cast<const quint32 *>(list.constData());
    // The property arrives as bytes: 20 bytes make 5 atoms.
    const qsizetype count = list.size() / qsizetype(sizeof(quint32));
    return std::find(types, types + count, m_atoms->directSave) != types + count;
}

// Blocks until the server replies. A window that is gone, a missing property or one of another
// type than asked for all give an empty array.
QByteArray PromisedFileReceiver::readProperty(quint32 window, quint32 property, quint32 type)
{
    // 1024 units of 32 bits: a file name or a type list never needs more.
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, window, property, type, 0, 1024),
                               nullptr),
        &free);
    checkQueuedEvents();
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}

// Fills the free places in order of arrival: of three requests two start, and the third waits
// until one of them finishes.
void PromisedFileReceiver::startWaitingReceives()
{
    while (m_running.size() < maximumConcurrentReceives && !m_waiting.isEmpty()) {
        const std::shared_ptr<Receive> receive = m_waiting.takeFirst();
        // Listed as running before it starts, because answers and time-outs are looked up in that
        // list.
        m_running.append(receive);
        start(receive);
    }
}

// Writes the target URI, then asks for the selection. The order matters: the source reads the URI
// when the request reaches it.
void PromisedFileReceiver::start(const std::shared_ptr<Receive> &receive)
{
    const QByteArray uri = QUrl::fromLocalFile(receive->path).toEncoded();
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, receive->sourceWindow,
                        m_atoms->directSave, m_atoms->textPlain, 8, quint32(uri.size()),
                        uri.constData());
    // Each request gets an invisible window of its own, so answers of requests running side by
    // side can be told apart.
    receive->requestor = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, receive->requestor, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The direct-save atom is both the target asked for and the name of the property on our window
    // that takes the answer.
    xcb_convert_selection(m_connection, receive->requestor, m_atoms->selection, m_atoms->directSave,
                          m_atoms->directSave,
                          receive->dropTime ? receive->dropTime : XCB_CURRENT_TIME);
    // A round trip: the source gets our request before Qt tells it the drop has finished.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    checkQueuedEvents();
    // The timer belongs to the request, so a shared pointer in its callback would keep the request
    // alive through itself.
    const std::weak_ptr<Receive> weak = receive;
    receive->timeLimit = m_scheduler.schedule(answerTimeLimit, this, [this, weak] {
        if (const auto expired = weak.lock())
            finish(expired, PromisedFileOutcome::Failed);
    });
}

// One posted check is enough for several round trips, as it reads until the queue is empty.
void PromisedFileReceiver::checkQueuedEvents()
{
    // Waiting for a reply may have moved events into xcb's queue; the socket will not
    // announce them again.
    if (!m_queuedEventsCheck.isPending())
        m_queuedEventsCheck = m_scheduler.post(this, [this] { readEvents(); });
}

void PromisedFileReceiver::readEvents()
{
    if (!m_connection)
        return;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & ~0x80) == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
            answerArrived(notify->requestor, notify->property);
        }
        free(event);
    }
    // A broken socket would go on waking the notifier, so it is switched off; that also makes this
    // branch run only once.
    if (!isAvailable() && m_notifier->isEnabled()) {
        m_notifier->setEnabled(false);
        failAll();
    }
}

// An answer that comes after the time limit finds no running request and is ignored.
void PromisedFileReceiver::answerArrived(quint32 requestor, quint32 property)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(), [requestor](const auto &r) {
        return r->requestor == requestor;
    });
    if (found == m_running.end())
        return;
    // Holds the request while `finish` takes it out of the list.
    const std::shared_ptr<Receive> receive = *found;
    // No property means the source refused the conversion.
    if (property == XCB_ATOM_NONE) {
        finish(receive, PromisedFileOutcome::Failed);
        return;
    }
    const QByteArray answer = readProperty(requestor, property, XCB_ATOM_ANY);
    if (answer == "F") {
        finish(receive, PromisedFileOutcome::Declined);
        return;
    }
    // Only a file the source really wrote at our path counts; a link could lead anywhere.
    const QFileInfo written(receive->path);
    // "S" alone is not enough: the file must be there as well. "E" and unknown answers fail.
    const bool saved = answer == "S" && written.exists() && !written.isSymLink();
    finish(receive, saved ? PromisedFileOutcome::Saved : PromisedFileOutcome::Failed);
}

// Removing the request from its list is what makes `done` run once: whichever of answer and
// time-out comes second finds nothing to remove and returns. The removal also comes before `done`,
// so the place is already free if the callback asks for another file.
void PromisedFileReceiver::finish(const std::shared_ptr<Receive> &receive,
                                  PromisedFileOutcome outcome)
{
    if (!m_running.removeOne(receive) && !m_waiting.removeOne(receive))
        return;
    receive->timeLimit.cancel();
    if (m_connection && receive->requestor) {
        xcb_destroy_window(m_connection, receive->requestor);
        // Nothing here waits for a reply, so the buffered request has to be pushed out.
        xcb_flush(m_connection);
    }
    receive->done({outcome, receive->path});
    startWaitingReceives();
}

// Works on a copy with both lists already empty, so a callback cannot disturb the loop or have a
// request reported again. The windows need no destroying, as the server drops them with the
// connection.
void PromisedFileReceiver::failAll()
{
    const auto all = m_running + m_waiting;
    m_running.clear();
    m_waiting.clear();
    for (const auto &receive : all) {
        receive->timeLimit.cancel();
        receive->done({PromisedFileOutcome::Failed, receive->path});
    }
}
