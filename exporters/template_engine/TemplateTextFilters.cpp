// The filters that reshape text (slashes, ampersands, line breaks, line numbers, tags, slugs,
// words, truncation), sort and mark lists, print file sizes, times and time spans. Like the other
// built-in filters they never throw on odd input: a value they cannot work on comes back
// unchanged or empty, as the language does it.

#include "exporters/template_engine/TemplateCharacters.h"
#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateTextScan.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tmpl {

std::pair<double, QString> inDataSizeUnits(double bytes, bool binary)
{
    static const char *const decimalUnits[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    static const char *const binaryUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB", "ZiB", "YiB"};
    constexpr int unitCount = 9;
    const double base = binary ? 1024.0 : 1000.0;
    double divider = 1.0;
    int unit = 0;
    while (unit + 1 < unitCount && std::fabs(bytes) >= divider * base) {
        divider *= base;
        ++unit;
    }
    return {bytes / divider, QLatin1String(binary ? binaryUnits[unit] : decimalUnits[unit])};
}

namespace textfilters {

QVariant plainText(const QString &text)
{
    return text;
}

QString normaliseNewlines(const QString &text)
{
    QString out = text;
    return out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString addSlashes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\''))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString lineNumbers(const QString &text, bool escape)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const int width = int(QString::number(lines.size()).size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString number = QString::number(i + 1).rightJustified(width, QLatin1Char(' '));
        lines[i] = number + QStringLiteral(". ") + (escape ? escapeHtml(lines.at(i)) : lines.at(i));
    }
    return lines.join(QLatin1Char('\n'));
}

QString removeTags(const QString &text, const QString &tagList)
{
    // Tag names are the template author's words, compared as written.
    return withoutNamedTags(text, blankSeparatedWords(tagList));
}

QString slugify(const QString &text)
{
    QString ascii;
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed) {
        if (c.unicode() < 128)
            ascii += c;
    }
    const QString lower = ascii.toLower();
    QString kept;
    for (const QChar c : lower) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || isBlank(c))
            kept += c;
    }
    return withDashRunsJoined(kept.trimmed());
}

QString wordWrap(const QString &text, int width)
{
    // Lines keep their line feed; a line longer than width breaks at its last blank within
    // width + 1 characters, or at its first blank when a word alone is wider.
    QString out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        const bool lastLine = n + 1 == lines.size();
        while (characterCount(line) > width) {
            qsizetype space = line.left(characterStart(line, width + 1)).lastIndexOf(QLatin1Char(' ')) + 1;
            if (space == 0)
                space = line.indexOf(QLatin1Char(' ')) + 1;
            if (space == 0)
                break;
            QString head = line.left(space - 1);
            while (head.endsWith(QLatin1Char(' ')))
                head.chop(1);
            out += head + QLatin1Char('\n');
            line = line.mid(space);
            while (line.startsWith(QLatin1Char(' ')))
                line.remove(0, 1);
        }
        out += line;
        if (!lastLine)
            out += QLatin1Char('\n');
    }
    return out;
}

// One level of a nested list: an item followed by a list gets that list as its children.
QString unorderedList(const QVariantList &items, int depth, bool autoescape)
{
    const QString indent(depth, QLatin1Char('\t'));
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // An item followed by a list gets that list as its children; a list with no item
        // before it is an item without a title.
        QVariant title = items.at(i);
        QVariant children;
        if (isList(title)) {
            children = title;
            title = QString();
        } else if (i + 1 < items.size() && isList(items.at(i + 1))) {
            children = items.at(++i);
        }
        QString sublist;
        if (children.isValid()) {
            sublist = QStringLiteral("\n%1<ul>\n%2\n%1</ul>\n%1")
                          .arg(indent, unorderedList(toList(children), depth + 1, autoescape));
        }
        out.append(QStringLiteral("%1<li>%2%3</li>").arg(indent, escapedText(title, autoescape), sublist));
    }
    return out.join(QLatin1Char('\n'));
}

QDateTime toDateTime(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        return isText(value) ? QDateTime::fromString(toText(value), Qt::ISODate) : QDateTime();
    }
}

QVariant timeOf(const QVariant &input, const QVariant &arg)
{
    const QString format = arg.isValid() && !toText(arg).isEmpty() ? toText(arg) : QStringLiteral("HH:mm");
    const QTime time = input.metaType().id() == QMetaType::QTime ? input.toTime() : toDateTime(input).time();
    // As the date filter: the format's quoted text is copied out, with the escape filter's mark.
    return time.isValid() ? markedText(time.toString(format), false, needsEscape(arg)) : QVariant(QString());
}

// The span from early to late in the largest unit and, when not zero, the next smaller one:
// "2 weeks, 3 days". Months are 30 days and years 365; a span under a minute, or one that
// runs backwards, is "0 minutes".
QString timeSpan(const QDateTime &early, const QDateTime &late)
{
    struct Unit
    {
        qint64 seconds;
        const char *singular;
        const char *plural;
    };
    static const Unit units[] = {
        {60 * 60 * 24 * 365, "year", "years"}, {60 * 60 * 24 * 30, "month", "months"},
        {60 * 60 * 24 * 7, "week", "weeks"},   {60 * 60 * 24, "day", "days"},
        {60 * 60, "hour", "hours"},            {60, "minute", "minutes"},
    };
    constexpr int unitCount = int(sizeof(units) / sizeof(units[0]));
    auto words = [](qint64 count, const Unit &unit) {
        return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? unit.singular : unit.plural));
    };
    const qint64 since = early.secsTo(late);
    if (since < 60)
        return words(0, units[unitCount - 1]);
    int i = 0;
    while (since / units[i].seconds == 0)
        ++i;
    const qint64 count = since / units[i].seconds;
    QString result = words(count, units[i]);
    if (i + 1 < unitCount) {
        const qint64 count2 = (since - units[i].seconds * count) / units[i + 1].seconds;
        if (count2 != 0)
            result += QStringLiteral(", ") + words(count2, units[i + 1]);
    }
    return result;
}

QVariant timeSince(const QVariant &input, const QVariant &arg, bool until)
{
    const QDateTime value = toDateTime(input);
    const QDateTime other = arg.isValid() ? toDateTime(arg) : QDateTime::currentDateTime();
    if (!value.isValid() || !other.isValid())
        return QString();
    return until ? timeSpan(other, value) : timeSpan(value, other);
}

// Keys of different kinds sort by kind (missing, numbers, texts, times, anything else), so the
// order stays total when a list mixes them; keys of one kind sort by value.
int keyRank(const QVariant &key)
{
    if (!key.isValid() || key.isNull())
        return 0;
    if (isNumber(key) || key.metaType().id() == QMetaType::Bool)
        return 1;
    if (isText(key))
        return 2;
    if (key.metaType().id() == QMetaType::QDateTime)
        return 3;
    return 4;
}

QVariant dictSort(const QVariant &input, const QVariant &arg)
{
    if (!isList(input))
        return QString();
    const QStringList path = toText(arg).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QVariantList items = toList(input);
    std::vector<std::pair<QVariant, QVariant>> keyed;
    for (const QVariant &item : items) {
        QVariant key = item;
        for (const QString &part : path)
            key = lookupAttribute(key, part);
        keyed.emplace_back(key, item);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int ra = keyRank(a.first);
        const int rb = keyRank(b.first);
        if (ra != rb)
            return ra < rb;
        bool ok = false;
        const int c = compareVariants(a.first, b.first, &ok);
        return ok && c < 0;
    });
    QVariantList out;
    for (const auto &entry : keyed)
        out.append(entry.second);
    return out;
}

QVariant lengthIs(const QVariant &input, const QVariant &arg)
{
    // A missing value, a whole number or a time has no length; any other value without one
    // counts as empty.
    const int id = input.metaType().id();
    if (!input.isValid() || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::QDateTime)
        return QVariant();
    const QVariant length = lengthOf(input);
    bool ok = false;
    const qlonglong wanted = filterText(arg).trimmed().toLongLong(&ok);
    if (!ok)
        return QVariant();
    return (length.isValid() ? length.toLongLong() : 0) == wanted;
}

// "1.02 KB" or, in the binary unit system, "1.00 KiB". The argument holds up to three numbers
// separated by commas: the unit system (10 or 2), the decimals and a multiplier of the size.
QVariant fileSizeFormat(const QVariant &input, const QVariant &arg)
{
    const double size = isNumber(input) ? input.toDouble() : filterText(input).trimmed().toDouble();
    int unitSystem = 10;
    int precision = 2;
    double multiplier = 1.0;
    const QStringList parts = filterText(arg).split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool ok = false;
    if (parts.size() > 0) {
        unitSystem = parts.at(0).toInt(&ok);
        if (!ok)
            unitSystem = 10;
    }
    if (parts.size() > 1) {
        precision = parts.at(1).toInt(&ok);
        if (!ok)
            precision = 2;
    }
    if (parts.size() > 2) {
        multiplier = parts.at(2).toDouble(&ok);
        if (!ok || multiplier == 0.0)
            multiplier = 1.0;
    }
    const double scaled = size * multiplier;
    if ((unitSystem == 10 && std::fabs(scaled) < 1000) || (unitSystem == 2 && std::fabs(scaled) < 1024))
        precision = 0;
    if (unitSystem != 2)
        unitSystem = 10;

    if (size == 0.0)
        return QStringLiteral("%1 bytes").arg(QString::number(0.0, 'f', precision));
    if (size == 1.0 || size == -1.0)
        return QStringLiteral("%1 byte").arg(QString::number(1.0, 'f', precision));
    const auto [value, unit] = inDataSizeUnits(scaled, unitSystem == 2);
    return QStringLiteral("%1 %2").arg(QString::number(value, 'f', precision), unit);
}

QVariant truncateChars(const QVariant &input, const QVariant &arg)
{
    const QString text = filterText(input);
    qlonglong count = 0;
    if (!toInteger(arg, &count) || count >= characterCount(text))
        return isMixed(input) ? input : QVariant(text);
    const qsizetype kept = qsizetype(std::max<qlonglong>(count, 0));
    if (isMixed(input)) {
        MarkedText out = MarkedText::of(input).midCharacters(0, kept);
        out.append(QStringLiteral("..."), SafeMark);
        return out.toVariant();
    }
    return midCharacters(text, 0, kept) + QStringLiteral("...");
}

// Words are separated by blanks; a line feed belongs to the word it stands in.
QVariant truncateWords(const QVariant &input, const QVariant &arg)
{
    qlonglong count = 0;
    if (!toInteger(arg, &count))
        return input;
    QStringList words = filterText(input).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > count) {
        words = OutOfMemorySafe::subList(words, 0, std::max<qlonglong>(count, 0));
        if (words.isEmpty() || !words.last().endsWith(QLatin1String("...")))
            words.append(QStringLiteral("..."));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace textfilters

FilterTable textListAndTimeFilters()
{
    using namespace textfilters;
    using F = FilterInfo;
    return {
        {"addslashes", F{[](const QVariant &in, const QVariant &, bool, Context &) { return plainText(addSlashes(filterText(in))); }, true}},
        {"fix_ampersands", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return plainText(withBareAmpersandsEscaped(filterText(in)));
         }, true}},
        {"linebreaksbr", F{[](const QVariant &in, const QVariant &, bool autoescape, Context &) {
             // The text is escaped before the breaks go in, so they stay markup.
             QString text = normaliseNewlines(isMixed(in) ? escapedText(in, autoescape) : filterText(in));
             if (!isMixed(in) && escapedOnOutput(in, autoescape))
                 text = escapeHtml(text);
             return markSafe(text.replace(QLatin1Char('\n'), QLatin1String("<br />")));
         }, true}},
        {"linenumbers", F{[](const QVariant &in, const QVariant &, bool autoescape, Context &) {
             if (isMixed(in))
                 return markSafe(lineNumbers(escapedText(in, autoescape), false));
             return markSafe(lineNumbers(filterText(in), escapedOnOutput(in, autoescape)));
         }, true}},
        {"removetags", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return withMarksOf(in, removeTags(filterText(in), filterText(arg)));
         }, false}},
        {"slugify", F{[](const QVariant &in, const QVariant &, bool, Context &) { return markSafe(slugify(filterText(in))); }, true}},
        {"wordcount", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return QVariant(int(blankSeparatedWords(filterText(in)).size()));
         }, true}},
        {"wordwrap", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             qlonglong width = 0;
             if (!toInteger(arg, &width) || width < 1)
                 return in;
             return plainText(wordWrap(filterText(in), int(std::min<qlonglong>(width, INT_MAX - 1))));
         }, true}},
        {"unordered_list", F{[](const QVariant &in, const QVariant &, bool autoescape, Context &) {
             if (!isList(in))
                 return QVariant();
             return markSafe(unorderedList(toList(in), 1, autoescape));
         }, true}},
        {"safeseq", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             if (!isList(in))
                 return in;
             const QVariantList items = toList(in);
             QVariantList out;
             for (const QVariant &item : items) {
                 if (isMixed(item))
                     out.append(MarkedText::of(item).markedSafe().toVariant());
                 else
                     out.append(markedText(filterText(item), true, needsEscape(item)));
             }
             return QVariant(out);
         }, true}},
        {"dictsort", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return dictSort(in, arg); }, false}},
        {"length_is", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return lengthIs(in, arg); }, true}},
        {"filesizeformat", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return fileSizeFormat(in, arg); }, true}},
        {"truncatechars",
         F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return truncateChars(in, arg); }, true, true}},
        {"truncatewords", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return truncateWords(in, arg); }, true}},
        {"time", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return timeOf(in, arg); }, false}},
        {"timesince", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return timeSince(in, arg, false); }, false}},
        {"timeuntil", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return timeSince(in, arg, true); }, false}},
    };
}

} // namespace tmpl
