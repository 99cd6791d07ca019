#include "app/ConsoleOutput.h"

#include <QIODevice>
#include <QStringList>

ConsoleOutput::ConsoleOutput(FILE *out, FILE *err)
    : mOut(out, QIODevice::ReadWrite), mErr(err, QIODevice::ReadWrite)
{
}

ConsoleOutput::~ConsoleOutput()
{
    mOut.flush();
    mErr.flush();
}

void ConsoleOutput::message(int level, const QString &text)
{
    if (level < mVerbosity) {
        mOut << text << Qt::endl;
    }
}

void ConsoleOutput::warning(const QString &text)
{
    writePrefixed(QStringLiteral("warning"), text);
}

void ConsoleOutput::error(const QString &text)
{
    writePrefixed(QStringLiteral("error"), text);
}

void ConsoleOutput::writePrefixed(const QString &kind, const QString &text)
{
    const QString prefix = QStringLiteral("Mosaicry:: %1: ").arg(kind);
    // Flush pending progress first so the two channels stay in order on a shared terminal.
    mOut.flush();
    mErr << prefix << text.split(QLatin1Char('\n'), Qt::KeepEmptyParts).join(QLatin1Char('\n') + prefix)
         << Qt::endl;
}
