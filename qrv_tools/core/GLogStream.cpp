#include "qrv_tools/core/GLogStream.h"

#include <QIODevice>
#include <new>
#include <utility>

GLogStream::Stream::Stream(const char *ctx, int lvl)
    : level(lvl), context(ctx)
{
    ts.setString(&buffer, QIODevice::WriteOnly);
}

GLogStream::GLogStream(const char *context, int level)
{
    if ((level == GLogServer::FATAL || (level & GLogServer::globalLevels) != 0)) {
        GLogServer *server = GLogServer::instance();
        if (server && server->isEnabled(context, level))
            d = new Stream(context, level);
    }
}

GLogStream::GLogStream(const GLogStream &other) : d(other.d)
{
    if (d)
        ++d->ref;
}

GLogStream &GLogStream::operator=(const GLogStream &other)
{
    GLogStream copy(other);
    std::swap(d, copy.d);
    return *this;
}

GLogStream::~GLogStream()
{
    if (!d)
        return;
    GLogServer *server = GLogServer::instance();
    if (!server)
        return;
    if (--d->ref > 0)
        return;
    Stream *record = d;
    d = nullptr;
    // A destructor must not throw: a line that cannot be made for lack of memory is lost, the
    // process is not.
    try {
        record->ts.flush();
        if (record->output)
            server->log(record->context, record->level, QString(record->buffer));
    } catch (const std::bad_alloc &) {
    }
    delete record;
}

GLogStream &GLogStream::setSpacing(bool on)
{
    if (d)
        d->space = on;
    return *this;
}

GLogStream &GLogStream::setOutput(bool on)
{
    if (d)
        d->output = on;
    return *this;
}

GLogStream &GLogStream::setMultiLine(bool on)
{
    if (d)
        d->multiLine = on;
    return *this;
}

GLogStream &GLogStream::addIndent(const QString &more)
{
    if (d)
        d->indent += more;
    return *this;
}

GLogStream &GLogStream::removeIndent(int count)
{
    if (d)
        d->indent.chop(count);
    return *this;
}

GLogStream &GLogStream::maybeSpace()
{
    if (d && d->space)
        d->ts << ' ';
    return *this;
}

GLogStream &GLogStream::newLine()
{
    if (d) {
        d->space = false;
        d->ts << '\n' << d->indent;
    }
    return *this;
}

GLogStream &GLogStream::writeRaw(const QString &text)
{
    if (d) {
        d->ts << text;
        maybeSpace();
    }
    return *this;
}

GLogStream &GLogStream::operator<<(const char *text)
{
    return d ? writeRaw(QString::fromUtf8(text)) : *this;
}

GLogStream &GLogStream::operator<<(const QString &text)
{
    if (d) {
        d->ts << '"' << text << '"';
        maybeSpace();
    }
    return *this;
}

GLogStream &GLogStream::operator<<(bool value)
{
    return d ? writeRaw(value ? QStringLiteral("true") : QStringLiteral("false")) : *this;
}

GLogStream &GLogStream::operator<<(int value) { return writeNumber(value); }
GLogStream &GLogStream::operator<<(unsigned int value) { return writeNumber(value); }
GLogStream &GLogStream::operator<<(qint64 value) { return writeNumber(value); }
GLogStream &GLogStream::operator<<(quint64 value) { return writeNumber(value); }
GLogStream &GLogStream::operator<<(double value) { return writeNumber(value); }
GLogStream &GLogStream::operator<<(float value) { return writeNumber(value); }

GLogStream &GLogStream::operator<<(QChar value)
{
    if (d) {
        d->ts << '\'' << value << '\'';
        maybeSpace();
    }
    return *this;
}
