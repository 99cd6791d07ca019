#include "tracking/PathAnonymizer.h"

#include <QRegularExpression>

namespace {
bool gFileDialogPending = false;

// Thread-safe one-time construction through function statics.
const QRegularExpression &pathWordPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\S*[/\\]\S*|\S*\.[A-Za-z][A-Za-z0-9]{1,8}\b)"));
    return re;
}
const QRegularExpression &pathExtensionPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\.[A-Za-z][A-Za-z0-9]{1,8}$)"));
    return re;
}
} // namespace

QString anonymizeFilePaths(const QString &text)
{
    QString result = text;
    auto it = pathWordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured(0);
        if (word.isEmpty())
            continue;
        // Per UTF-16 unit, so a surrogate pair becomes two masks and the length is kept.
        QString masked = word;
        for (QChar &c : masked)
            if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('.'))
                c = QLatin1Char('x');
        const QRegularExpressionMatch ext = pathExtensionPattern().match(word);
        if (ext.hasMatch())
            masked.replace(ext.capturedStart(0), ext.capturedLength(0), ext.captured(0));
        result.replace(match.capturedStart(0), match.capturedLength(0), masked);
    }
    return result;
}

void setFileDialogPending(bool pending)
{
    gFileDialogPending = pending;
}

bool isFileDialogPending()
{
    return gFileDialogPending;
}

std::optional<QString> fileDialogResultText(bool accepted)
{
    if (!gFileDialogPending)
        return std::nullopt;
    gFileDialogPending = false;
    return accepted ? QStringLiteral("selected") : QStringLiteral("cancelled");
}
