#include "app/ConsoleOutput.h"

#include "qrv_tools/core/FaultInjection.h"
#include "qrv_tools/core/GLogServer.h"

#include <QIODevice>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// Read on whatever thread Qt reports from; written by the console that filters.
std::atomic<bool> gQtMessagesShown{false};
// Standard error carries an output of the run: nothing else may reach it.
std::atomic<bool> gStandardErrorCarriesData{false};
QtMessageHandler gForwardQtMessage = nullptr;

bool foreignMessagesShown()
{
    return gQtMessagesShown.load(std::memory_order_relaxed) || GLogServer::globalLevels == GLogServer::AllLevels;
}

void filteredQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if ((type == QtFatalMsg || foreignMessagesShown()) && gForwardQtMessage)
        gForwardQtMessage(type, context, text);
}

void writeToDescriptor(int fd, const char *data, size_t size) noexcept
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

// Gathers bytes in a fixed buffer and hands them to the descriptor whenever it fills.
class ConsoleLineWriter
{
public:
    ConsoleLineWriter(int fd, char *buffer, size_t capacity) noexcept : mFd(fd), mBuffer(buffer), mCapacity(capacity) {}
    ~ConsoleLineWriter() { flush(); }

    void append(const char *text) noexcept
    {
        for (; *text; ++text)
            put(*text);
    }
    // One UTF-16 text as UTF-8, a lone surrogate as U+FFFD, as the console's text stream writes
    // it (QString::toUtf8 would write '?').
    void appendUtf8(const QChar *begin, const QChar *end, const char *prefix) noexcept
    {
        for (const QChar *p = begin; p != end; ++p) {
            char32_t c = p->unicode();
            if (QChar::isHighSurrogate(c) && p + 1 != end && (p + 1)->isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), (p + 1)->unicode());
                ++p;
            } else if (QChar::isSurrogate(c)) {
                c = 0xfffd;
            }
            if (c == U'\n') {
                put('\n');
                append(prefix);
            } else {
                putCodePoint(c);
            }
        }
    }
    void put(char c) noexcept
    {
        if (mUsed == mCapacity)
            flush();
        mBuffer[mUsed++] = c;
    }
    void flush() noexcept
    {
        writeToDescriptor(mFd, mBuffer, mUsed);
        mUsed = 0;
    }

private:
    void putCodePoint(char32_t c) noexcept
    {
        if (c < 0x80) {
            put(char(c));
        } else if (c < 0x800) {
            put(char(0xc0 | (c >> 6)));
            put(char(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            put(char(0xe0 | (c >> 12)));
            put(char(0x80 | ((c >> 6) & 0x3f)));
            put(char(0x80 | (c & 0x3f)));
        } else {
            put(char(0xf0 | (c >> 18)));
            put(char(0x80 | ((c >> 12) & 0x3f)));
            put(char(0x80 | ((c >> 6) & 0x3f)));
            put(char(0x80 | (c & 0x3f)));
        }
    }

    int mFd;
    char *mBuffer;
    size_t mCapacity;
    size_t mUsed = 0;
};

FILE *gOriginalStderr = nullptr;

// Standard error as libpng and the rest of the process see it: libpng prints its errors itself
// ("libpng error: IDAT: insufficient memory"), and its lines are dropped unless details are
// shown. Unbuffered, so everything else passes on at once, a dying program's last words too.
// libpng writes a line's text and its line end in two calls of one thread.
ssize_t writeFilteredStderr(void *, const char *data, size_t size)
{
    static thread_local bool atLineStart = true;
    static thread_local bool dropping = false;
    const int fd = fileno(gOriginalStderr);
    if (gStandardErrorCarriesData.load(std::memory_order_relaxed))
        return ssize_t(size);
    size_t at = 0;
    while (at < size) {
        if (atLineStart) {
            static const char libpng[] = "libpng ";
            const size_t n = sizeof libpng - 1;
            dropping = size - at >= n && std::memcmp(data + at, libpng, n) == 0 && !foreignMessagesShown();
            atLineStart = false;
        }
        const auto *lineEnd = static_cast<const char *>(std::memchr(data + at, '\n', size - at));
        const size_t end = lineEnd ? size_t(lineEnd - data) + 1 : size;
        if (!dropping)
            writeToDescriptor(fd, data + at, end - at);
        atLineStart = lineEnd != nullptr;
        at = end;
    }
    return ssize_t(size);
}

// Takes whatever is written and keeps nothing.
class DiscardingDevice : public QIODevice
{
public:
    DiscardingDevice() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override { return size; }
};

} // namespace

ConsoleOutput::ConsoleOutput(FILE *out, FILE *err)
    : mOut(out, QIODevice::ReadWrite), mOutFile(out), mErr(err)
{
}

ConsoleOutput::~ConsoleOutput()
{
    if (mFiltersForeignMessages) {
        gStandardErrorCarriesData = false;
        qInstallMessageHandler(gForwardQtMessage);
        // The filtering stream stays open: a thread may be printing through it right now.
        if (gOriginalStderr)
            stderr = gOriginalStderr;
    }
    try {
        mOut.flush();
    } catch (...) {
    }
}

void ConsoleOutput::setVerbosity(int level)
{
    mVerbosity = level;
    if (mFiltersForeignMessages)
        gQtMessagesShown = level > 2;
}

void ConsoleOutput::keepStandardOutputForData()
{
    if (mOutCarriesData)
        return;
    mOutCarriesData = true;
    mOut.flush();
    if (mErrCarriesData) {
        mNullDevice = std::make_unique<DiscardingDevice>();
        mOut.setDevice(mNullDevice.get());
    } else if (mErrDevice.open(mErr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        mOut.setDevice(&mErrDevice);
    }
}

void ConsoleOutput::keepStandardErrorForData()
{
    if (mErrCarriesData)
        return;
    mErrCarriesData = true;
    if (mFiltersForeignMessages)
        gStandardErrorCarriesData = true;
    if (mOutCarriesData) {
        mOut.flush();
        mNullDevice = std::make_unique<DiscardingDevice>();
        mOut.setDevice(mNullDevice.get());
    }
}

void ConsoleOutput::filterForeignMessages()
{
    if (mFiltersForeignMessages)
        return;
    mFiltersForeignMessages = true;
    gQtMessagesShown = mVerbosity > 2;
    gStandardErrorCarriesData = mErrCarriesData;
    gForwardQtMessage = qInstallMessageHandler(filteredQtMessage);
    // The C library lets a program replace its standard streams; every later print to stderr,
    // in any library, goes through the filter.
    const cookie_io_functions_t functions{nullptr, writeFilteredStderr, nullptr, nullptr};
    if (FILE *filtered = fopencookie(nullptr, "w", functions)) {
        std::setvbuf(filtered, nullptr, _IONBF, 0);
        std::fflush(stderr);
        gOriginalStderr = stderr;
        stderr = filtered;
    }
}

void ConsoleOutput::message(int level, const QString &text)
{
    if (level < mVerbosity) {
        mOut << text << Qt::endl;
    }
}

void ConsoleOutput::warning(const QString &text)
{
    writePrefixed("warning", text, false);
}

void ConsoleOutput::error(const QString &text)
{
    writePrefixed("error", text, true);
}

void ConsoleOutput::writePrefixed(const char *kind, const QString &text, bool isError) noexcept
{
    // Standard error carries an output: the line goes to standard output when that is free.
    FILE *target = !mErrCarriesData ? mErr : !mOutCarriesData ? mOutFile : isError ? mErr : nullptr;
    if (!target)
        return;
    // Pending progress goes first, so the two channels stay in order on a shared terminal;
    // when even that needs memory there is none, progress is what is lost.
    try {
        FaultInjection::reach("console");
        mOut.flush();
    } catch (...) {
    }
    char prefix[32] = "Mosaicry:: ";
    std::strncat(prefix, kind, sizeof prefix - std::strlen(prefix) - 3);
    std::strcat(prefix, ": ");
    // Anything the stream left unwritten goes before the line.
    std::fflush(target);
    ConsoleLineWriter line(fileno(target), mLine.data(), mLine.size());
    line.append(prefix);
    line.appendUtf8(text.constData(), text.constData() + text.size(), prefix);
    line.put('\n');
}
