#include "SingleInstanceChannel.h"

#include "qrv_tools/core/DurableFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const char kSingleInstanceOpenCommand[] = "open";
const QByteArray kSingleInstanceAccepted = QByteArrayLiteral("accepted\n");
const QByteArray kSingleInstanceRefused = QByteArrayLiteral("refused\n");
constexpr int kSingleInstanceHeaderBytes = 4;
// A peer that connects and stalls must not keep a socket open for ever.
constexpr int kSingleInstanceServerReadMs = 5000;

QString singleInstanceUserTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
#endif
}

// Body: "open", then each path, all separated by NUL (which no path can hold). Parsed by hand
// so nothing is sized from what the peer claims. Empty result means refused.
QStringList singleInstanceParseOpen(const QByteArray &body)
{
    const QList<QByteArray> fields = body.split('\0');
    if (fields.size() < 2 || fields.first() != kSingleInstanceOpenCommand)
        return {};
    QStringList paths;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString path = QString::fromUtf8(fields.at(i));
        // A lossy decode would open some other file than the one sent.
        if (path.isEmpty() || path.toUtf8() != fields.at(i) || !QDir::isAbsolutePath(path))
            return {};
        paths << path;
    }
    return paths;
}

bool singleInstanceAnswers(const QString &serverName)
{
    QLocalSocket probe;
    probe.connectToServer(serverName);
    const bool connected = probe.waitForConnected(500);
    probe.abort();
    return connected;
}

} // namespace

SingleInstanceChannel::SingleInstanceChannel(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName.isEmpty() ? defaultServerName() : serverName)
{
}

SingleInstanceChannel::~SingleInstanceChannel() = default;

QString SingleInstanceChannel::defaultServerName()
{
    QString name = QStringLiteral("mosaicry-%1.sock").arg(singleInstanceUserTag());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

QStringList SingleInstanceChannel::fileArguments(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1String("--")))
            continue;
        files << QFileInfo(argument).absoluteFilePath();
    }
    return files;
}

QByteArray SingleInstanceChannel::encodeOpenRequest(const QStringList &absolutePaths)
{
    QByteArray body = kSingleInstanceOpenCommand;
    for (const QString &path : absolutePaths)
        body += '\0' + path.toUtf8();
    QByteArray frame(kSingleInstanceHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

bool SingleInstanceChannel::listen()
{
    if (m_server)
        return m_server->isListening();
    // An owner-only socket is made elsewhere and renamed over the name, which would take the
    // name from a running instance without a word: ask first.
    if (singleInstanceAnswers(m_serverName))
        return false;
    // The socket is a file too: none is made among the devices (a runtime folder set there).
    if (QFileInfo(m_serverName).isAbsolute()
        && !DurableFile::refusalToMakeIn(QFileInfo(m_serverName).absolutePath()).isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptConnection);
    if (m_server->listen(m_serverName))
        return true;
    // Nobody answered above, so a socket file left there is a crashed run's.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        if (m_server->listen(m_serverName))
            return true;
    }
    delete m_server;
    m_server = nullptr;
    return false;
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

QString SingleInstanceChannel::fullServerName() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void SingleInstanceChannel::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(kSingleInstanceServerReadMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstanceChannel::readRequest(QLocalSocket *socket)
{
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    if (socket->bytesAvailable() < kSingleInstanceHeaderBytes)
        return;
    QByteArray header = socket->peek(kSingleInstanceHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header.constData());
    if (length > quint32(MaxMessageBytes)) {
        answer(socket, false);
        return;
    }
    if (socket->bytesAvailable() < kSingleInstanceHeaderBytes + qint64(length))
        return;
    socket->read(kSingleInstanceHeaderBytes);
    const QByteArray body = socket->read(length);
    // One command per message: anything after the frame makes the whole request suspect.
    if (socket->bytesAvailable() > 0) {
        answer(socket, false);
        return;
    }
    const QStringList paths = singleInstanceParseOpen(body);
    answer(socket, !paths.isEmpty());
    for (const QString &path : paths)
        emit openRequested(path);
}

void SingleInstanceChannel::answer(QLocalSocket *socket, bool accepted)
{
    socket->setProperty("answered", true);
    socket->write(accepted ? kSingleInstanceAccepted : kSingleInstanceRefused);
    socket->flush();
    socket->disconnectFromServer();
}

SingleInstanceChannel::Answer SingleInstanceChannel::sendOpenRequest(const QStringList &absolutePaths,
                                                                     int timeoutMs) const
{
    const QByteArray frame = encodeOpenRequest(absolutePaths);
    if (frame.size() - kSingleInstanceHeaderBytes > MaxMessageBytes)
        return Answer::Refused;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Answer::NoAnswer;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return Answer::NoAnswer;
    }
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= kSingleInstanceRefused.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += socket.readAll();
    }
    if (reply == kSingleInstanceAccepted)
        return Answer::Accepted;
    if (reply == kSingleInstanceRefused)
        return Answer::Refused;
    return Answer::NoAnswer;
}
