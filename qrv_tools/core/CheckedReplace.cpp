#include "qrv_tools/core/CheckedReplace.h"

#include <QCoreApplication>

#include <new>
#include <vector>

bool compilesOrThrow(const QRegularExpression &rule)
{
    if (rule.isValid())
        return true;
    // The library's own text for its allocation failure, looked up in Qt's catalogue as Qt
    // looks it up; it is no text of ours to translate.
    static const char *const qtContext = "QRegularExpression";
    static const char *const noMemory = "failed to allocate heap memory";
    if (rule.errorString() == QCoreApplication::translate(qtContext, noMemory))
        throw std::bad_alloc();
    return false;
}

QString replacedOrThrow(const QString &text, const QRegularExpression &rule, const QString &replacement)
{
    struct BackReference
    {
        qsizetype position;
        qsizetype length;
        int group;
    };
    const int groups = rule.captureCount();
    std::vector<BackReference> references;
    for (qsizetype i = 0; i + 1 < replacement.size(); ++i) {
        if (replacement.at(i) != u'\\')
            continue;
        int group = replacement.at(i + 1).digitValue();
        if (group <= 0 || group > groups)
            continue;
        BackReference reference{i, 2, group};
        if (i + 2 < replacement.size()) {
            const int second = replacement.at(i + 2).digitValue();
            if (second != -1 && group * 10 + second <= groups) {
                reference.group = group * 10 + second;
                ++reference.length;
            }
        }
        references.push_back(reference);
    }

    QString result;
    qsizetype copiedUpTo = 0;
    // An empty match at the text's end leaves nothing to search after it; the iterator tells
    // that as it tells a failure.
    bool emptyMatchAtEnd = false;
    QRegularExpressionMatchIterator it = rule.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        emptyMatchAtEnd = match.capturedLength() == 0 && match.capturedEnd() == text.size();
        result += QStringView(text).sliced(copiedUpTo, match.capturedStart() - copiedUpTo);
        qsizetype from = 0;
        for (const BackReference &reference : references) {
            result += QStringView(replacement).sliced(from, reference.position - from);
            result += match.capturedView(reference.group);
            from = reference.position + reference.length;
        }
        result += QStringView(replacement).sliced(from);
        copiedUpTo = match.capturedEnd();
    }
    // The iterator ends on a match that failed or on no match: only the second is an answer.
    if (!it.isValid() && !emptyMatchAtEnd)
        throw std::bad_alloc();
    result += QStringView(text).sliced(copiedUpTo);
    return result;
}
