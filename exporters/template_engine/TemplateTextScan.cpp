// Hand-written scans of the tags and filters (see the header for why they are not regular
// expressions). Each gives what its expression gave for every text, with one exception: a text
// holding half of a surrogate pair is scanned like any other, where Qt's expressions refused
// to look at it and left it unchanged.

#include "exporters/template_engine/TemplateTextScan.h"

namespace tmpl {

namespace {

// The index just past the run of characters that pass test, from from on.
template<typename Test>
qsizetype skipWhile(QStringView text, qsizetype from, Test test)
{
    while (from < text.size() && test(text.at(from)))
        ++from;
    return from;
}

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    return skipWhile(text, from, isBlank);
}

// Where an opening tag of name that starts with the '<' at start ends (just past its '>'), or
// -1 when there is none there.
qsizetype openingTagEnd(QStringView text, qsizetype start, QStringView name)
{
    if (!text.sliced(start + 1).startsWith(name))
        return -1;
    const qsizetype after = start + 1 + name.size();
    if (after >= text.size())
        return -1;
    const QChar next = text.at(after);
    if (next == QLatin1Char('>'))
        return after + 1;
    if (next == QLatin1Char('/'))
        return after + 1 < text.size() && text.at(after + 1) == QLatin1Char('>') ? after + 2 : -1;
    if (!isBlank(next))
        return -1;
    const qsizetype close = text.indexOf(QLatin1Char('>'), after + 1);
    return close < 0 ? -1 : close + 1;
}

qsizetype closingTagEnd(QStringView text, qsizetype start, QStringView name)
{
    if (start + 1 >= text.size() || text.at(start + 1) != QLatin1Char('/') || !text.sliced(start + 2).startsWith(name))
        return -1;
    const qsizetype after = start + 2 + name.size();
    return after < text.size() && text.at(after) == QLatin1Char('>') ? after + 1 : -1;
}

// The text without each tag that tagEnd finds at a '<' for one of names, the first name that
// fits winning.
template<typename TagEnd>
QString withoutTagsOf(QStringView text, const QStringList &names, TagEnd tagEnd)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = -1;
        if (text.at(i) == QLatin1Char('<')) {
            for (const QString &name : names) {
                end = tagEnd(text, i, QStringView(name));
                if (end >= 0)
                    break;
            }
        }
        if (end >= 0) {
            i = end;
        } else {
            out += text.at(i);
            ++i;
        }
    }
    return out;
}

} // namespace

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isWordChar(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

QStringList blankSeparatedWords(QStringView text)
{
    QStringList words;
    qsizetype i = skipBlanks(text, 0);
    while (i < text.size()) {
        const qsizetype end = skipWhile(text, i, [](QChar c) { return !isBlank(c); });
        words.append(text.sliced(i, end - i).toString());
        i = skipBlanks(text, end);
    }
    return words;
}

QString withoutBlanksBetweenTags(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        out += text.at(i);
        if (text.at(i) == QLatin1Char('>')) {
            const qsizetype end = skipBlanks(text, i + 1);
            if (end > i + 1 && end < text.size() && text.at(end) == QLatin1Char('<')) {
                i = end;
                continue;
            }
        }
        ++i;
    }
    return out;
}

QStringList paragraphsOf(QStringView text)
{
    QStringList paragraphs;
    qsizetype start = 0;
    // A run found from start is whole on its left: start is past the previous run.
    for (qsizetype run = text.indexOf(u"\n\n"); run >= 0; run = text.indexOf(u"\n\n", start)) {
        paragraphs.append(text.sliced(start, run - start).toString());
        start = skipWhile(text, run, [](QChar c) { return c == QLatin1Char('\n'); });
    }
    paragraphs.append(text.sliced(start).toString());
    return paragraphs;
}

QString withoutTags(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        out += text.sliced(i, open - i);
        i = close + 1;
    }
    out += text.sliced(i);
    return out;
}

QString withoutNamedTags(QStringView text, const QStringList &names)
{
    if (names.isEmpty())
        return text.toString();
    // The closing tags go second, also those that taking out an opening tag has joined.
    const QString opened = withoutTagsOf(text, names, openingTagEnd);
    return withoutTagsOf(opened, names, closingTagEnd);
}

QString withBareAmpersandsEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (text.at(i) != QLatin1Char('&'))
            continue;
        const qsizetype nameEnd = skipWhile(text, i + 1, isWordChar);
        const bool named = nameEnd > i + 1 && nameEnd < text.size() && text.at(nameEnd) == QLatin1Char(';');
        bool numbered = false;
        if (!named && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('#')) {
            const qsizetype digitsEnd = skipWhile(text, i + 2, isAsciiDigit);
            numbered = digitsEnd > i + 2 && digitsEnd < text.size() && text.at(digitsEnd) == QLatin1Char(';');
        }
        if (!named && !numbered)
            out += QLatin1String("amp;");
    }
    return out;
}

bool hasArgPlaceholder(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        qsizetype digit = i + 1;
        if (text.at(digit) == QLatin1Char('L'))
            ++digit;
        if (digit < text.size() && isAsciiDigit(text.at(digit)))
            return true;
    }
    return false;
}

QString withDashRunsJoined(QStringView text)
{
    const auto dashOrBlank = [](QChar c) { return c == QLatin1Char('-') || isBlank(c); };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (dashOrBlank(text.at(i))) {
            out += QLatin1Char('-');
            i = skipWhile(text, i, dashOrBlank);
        } else {
            out += text.at(i);
            ++i;
        }
    }
    return out;
}

} // namespace tmpl
