#include "settings/RecordPrinter.h"

RecordPrinter::RecordPrinter(GLogStream &stream, const char *className)
    : mStream(stream)
{
    if (!mStream.isActive())
        return;
    mMultiLine = mStream.multiLine();
    mStream.setSpacing(false);
    mStream << className << "(";
    if (mMultiLine)
        mStream.addIndent(QStringLiteral("    "));
}

bool RecordPrinter::beginField(const char *label)
{
    if (!mStream.isActive())
        return false;
    if (!mFirst)
        mStream << ", ";
    mFirst = false;
    if (mMultiLine)
        mStream.newLine();
    mStream << label;
    return true;
}

RecordPrinter &RecordPrinter::field(const char *label, const GFileName &value)
{
    if (beginField(label))
        mStream << QString(value);
    return *this;
}

RecordPrinter &RecordPrinter::redacted(const char *label, bool empty)
{
    if (beginField(label))
        mStream << (empty ? QString() : QStringLiteral("<redacted>"));
    return *this;
}

GLogStream RecordPrinter::finish()
{
    if (!mStream.isActive())
        return mStream;
    if (mMultiLine) {
        mStream.removeIndent(4);
        mStream.newLine();
    }
    mStream << ")";
    return endShared(mStream);
}

GLogStream RecordPrinter::endShared(GLogStream &stream)
{
    stream.setSpacing(true);
    stream.maybeSpace();
    return stream;
}

GLogStream RecordPrinter::printAddress(GLogStream stream, const void *object)
{
    if (!stream.isActive())
        return stream;
    stream.setSpacing(false);
    stream << "QSharedPointer(";
    stream.record()->ts << object;
    stream << ")";
    return endShared(stream);
}
