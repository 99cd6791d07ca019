#include "tracking/PathAnonymizer.h"

namespace {
bool gFileDialogPending = false;

// The words are found by hand, as "\S*[/\\]\S*|\S*\.[A-Za-z][A-Za-z0-9]{1,8}\b" found them:
// Qt's regular expressions read an allocation that failed inside them as "no match", and a
// path went into the tracked text unmasked. Without Unicode properties "\s" is ASCII white
// space and "\w" ASCII letters, digits and '_'.
bool isSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool isWordCharacter(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() && (isAsciiLetterOrDigit(text.at(at)) || text.at(at) == u'_');
}

// The end of the word that starts at start, or -1 when none starts there.
qsizetype pathWordEnd(QStringView text, qsizetype start)
{
    qsizetype runEnd = start;
    while (runEnd < text.size() && !isSpace(text.at(runEnd)))
        ++runEnd;
    // A separator anywhere in the run: the whole run.
    for (qsizetype i = start; i < runEnd; ++i)
        if (text.at(i) == u'/' || text.at(i) == u'\\')
            return runEnd;
    // Else the last dot that a letter, one to eight letters or digits and a word's end follow,
    // with the most of them.
    for (qsizetype dot = runEnd - 1; dot >= start; --dot) {
        if (text.at(dot) != u'.' || dot + 1 >= runEnd || !isAsciiLetter(text.at(dot + 1)))
            continue;
        qsizetype tail = 0;
        while (tail < 8 && dot + 2 + tail < runEnd && isAsciiLetterOrDigit(text.at(dot + 2 + tail)))
            ++tail;
        for (; tail >= 1; --tail) {
            const qsizetype end = dot + 2 + tail;
            if (isWordCharacter(text, end - 1) != isWordCharacter(text, end))
                return end;
        }
    }
    return -1;
}

// Where the extension that "\.[A-Za-z][A-Za-z0-9]{1,8}$" finds at the word's end starts; -1
// when it has none.
qsizetype extensionStart(QStringView word)
{
    const qsizetype dot = word.lastIndexOf(u'.');
    const qsizetype tail = word.size() - (dot + 2);
    if (dot < 0 || tail < 1 || tail > 8 || !isAsciiLetter(word.at(dot + 1)))
        return -1;
    for (qsizetype i = dot + 2; i < word.size(); ++i)
        if (!isAsciiLetterOrDigit(word.at(i)))
            return -1;
    return dot;
}
} // namespace

QString anonymizeFilePaths(const QString &text)
{
    QString result = text;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = pathWordEnd(text, start);
        if (end < 0) {
            ++start;
            continue;
        }
        // Per UTF-16 unit, so a surrogate pair becomes two masks and the length is kept.
        const QStringView word = QStringView(text).sliced(start, end - start);
        const qsizetype extension = extensionStart(word);
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if ((extension < 0 || i < extension) && c != u'/' && c != u'\\' && c != u'.')
                result[start + i] = u'x';
        }
        start = end;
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
