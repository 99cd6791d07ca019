// The built-in filters. A filter gets the value, its argument (invalid when none was given)
// and the auto-escape state; it returns plain text (escaped on output when auto-escaping is
// on), safe text, text marked for escaping or text whose characters carry their own marks.
// Filters never throw on odd input: like the language they follow, they return an empty or
// unchanged value, so one unexpected field does not stop a whole export.

#include "exporters/template_engine/TemplateCharacters.h"
#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateTextScan.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <climits>
#include <cmath>

namespace tmpl {

bool toInteger(const QVariant &value, qlonglong *out)
{
    if (isNumber(value)) {
        const double d = value.toDouble();
        if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float) {
            if (d != std::trunc(d))
                return false;
        }
        *out = value.toLongLong();
        return true;
    }
    if (value.metaType().id() == QMetaType::Bool) {
        *out = value.toBool() ? 1 : 0;
        return true;
    }
    bool ok = false;
    *out = toText(value).trimmed().toLongLong(&ok);
    return ok;
}

QString filterText(const QVariant &value)
{
    if (isList(value) || isMap(value))
        return QString();
    return toText(value);
}

QVariant lengthOf(const QVariant &value)
{
    if (isText(value))
        return int(characterCount(toText(value)));
    if (value.metaType().id() == QMetaType::QVariantMap)
        return int(value.toMap().size());
    if (value.metaType().id() == QMetaType::QVariantHash)
        return int(value.toHash().size());
    if (isList(value))
        return int(toList(value).size());
    return QVariant();
}

namespace filters {

// What the list filters walk: a list, a text (its characters) or a map (its keys).
bool isSequence(const QVariant &value)
{
    return isList(value) || isText(value) || isMap(value);
}

// Over text whose characters carry different marks, the change keeps each one's marks, the safe
// mark too: such text is joined, and its safe parts are the template's own markup beside data
// that is no longer escaped in its letters. Text safe as a whole follows the filter's flag.
QVariant changedText(const QVariant &input, const std::function<QString(const QString &)> &change)
{
    if (isMixed(input))
        return MarkedText::of(input).mapped(change).toVariant();
    return QVariant(change(filterText(input)));
}

// Two whole numbers add up, two texts or two lists join; anything else comes back unchanged.
QVariant addValues(const QVariant &input, const QVariant &arg)
{
    if (isText(input)) {
        if (!isText(arg))
            return input;
        return textOfParts({input, arg}, [](const std::vector<MarkedText> &texts) {
            MarkedText joined = texts.at(0);
            joined.append(texts.at(1));
            return joined;
        });
    }
    if (isList(input))
        return isList(arg) ? QVariant(toList(input) + toList(arg)) : input;
    if (isWholeNumber(input)) {
        if (!isWholeNumber(arg))
            return input;
        return input.toLongLong() + arg.toLongLong();
    }
    const bool inputNumeric = isNumber(input) || input.metaType().id() == QMetaType::Bool;
    const bool argNumeric = isNumber(arg) || arg.metaType().id() == QMetaType::Bool;
    if (inputNumeric && argNumeric)
        return input.toDouble() + arg.toDouble();
    return input;
}

// QString::arg over marked text: the value, with its marks, takes the place of every
// placeholder of the lowest number, found as Qt finds them; the rest keeps the format's marks.
MarkedText withArgument(const MarkedText &format, const MarkedText &value)
{
    const QString &text = format.text();
    const QString expected = text.arg(value.text());
    struct Placeholder
    {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Placeholder> lowest;
    int lowestNumber = INT_MAX;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('%')) {
            ++i;
            continue;
        }
        qsizetype c = i + 1;
        if (c < text.size() && text.at(c) == QLatin1Char('L'))
            ++c;
        if (c >= text.size())
            break;
        int number = text.at(c).digitValue();
        if (number < 0) {
            i = c;
            continue;
        }
        ++c;
        if (c < text.size() && text.at(c).digitValue() >= 0)
            number = number * 10 + text.at(c++).digitValue();
        if (number < lowestNumber) {
            lowestNumber = number;
            lowest.clear();
        }
        if (number == lowestNumber)
            lowest.push_back({i, c});
        i = c;
    }
    MarkedText out;
    qsizetype done = 0;
    for (const Placeholder &placeholder : lowest) {
        out.append(format.mid(done, placeholder.start - done));
        out.append(value);
        done = placeholder.end;
    }
    out.append(format.mid(done, text.size() - done));
    if (out.text() == expected)
        return out;
    // Not where Qt put the value: the whole takes the marks of both.
    MarkedText whole = format;
    whole.append(value);
    return MarkedText(expected, whole.wholeMark());
}

// Qt's placeholders: the value takes the place of the lowest-numbered %1 ... %99.
QVariant stringFormat(const QVariant &input, const QVariant &arg)
{
    const QVariant value =
        isMixed(input) ? input : withMarksOf(input, input.isValid() && !isMap(input) ? toText(input) : QString());
    return textOfParts({value, arg}, [](const std::vector<MarkedText> &texts) {
        const MarkedText &format = texts.at(1);
        return hasArgPlaceholder(format.text()) ? withArgument(format, texts.at(0)) : format;
    });
}

QVariant floatFormat(const QVariant &input, const QVariant &arg)
{
    // A value that is no number formats as 0, the argument is read as a whole number (0 when it
    // is none), one decimal without one. A negative argument reaches the number formatting as it
    // is, which then writes six decimals.
    const double value = isNumber(input) ? input.toDouble() : filterText(input).trimmed().toDouble();
    const int places = arg.isValid() ? toText(arg).trimmed().toInt() : 1;
    return QString::number(value, 'f', places);
}

QVariant sliceOf(const QVariant &input, const QString &rangeText)
{
    const bool list = isList(input) || isMap(input);
    const QString text = list ? QString() : filterText(input);
    const QVariantList items = list ? toList(input) : QVariantList();
    if (!list && text.isEmpty())
        return QVariant();
    const qsizetype size = list ? items.size() : characterCount(text);
    const QStringList parts = rangeText.split(QLatin1Char(':'));
    if (parts.size() == 1) {
        // A single index picks one element, counted from the end when negative; an index that
        // is no whole number leaves the value as it is.
        bool whole = false;
        qsizetype i = parts.first().trimmed().toLongLong(&whole);
        if (!whole)
            return input;
        if (i < 0)
            i += size;
        if (i < 0 || i >= size)
            return QVariant();
        if (isMixed(input))
            return MarkedText::of(input).midCharacters(i, 1).toVariant();
        return list ? items.at(i) : QVariant(midCharacters(text, i, 1));
    }
    // Start and end as positions between elements: "1:3" holds elements 1 and 2.
    auto bound = [&](const QString &s, qsizetype fallback) {
        if (s.trimmed().isEmpty())
            return fallback;
        qsizetype v = s.trimmed().toLongLong();
        if (v < 0)
            v += size;
        return std::clamp<qsizetype>(v, 0, size);
    };
    const qsizetype start = bound(parts.at(0), 0);
    const qsizetype end = std::max(start, bound(parts.at(1), size));
    if (list)
        return OutOfMemorySafe::subList(items, start, end - start);
    if (isMixed(input))
        return MarkedText::of(input).midCharacters(start, end - start).toVariant();
    return midCharacters(text, start, end - start);
}

QString linebreaksOf(const QString &text, bool autoescape)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out;
    for (QString paragraph : paragraphsOf(normalised)) {
        if (autoescape)
            paragraph = escapeHtml(paragraph);
        out.append(QStringLiteral("<p>%1</p>").arg(paragraph.replace(QLatin1Char('\n'), QLatin1String("<br />"))));
    }
    return out.join(QLatin1String("\n\n"));
}

QString escapeJs(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 32 || u == '\\' || u == '\'' || u == '"' || u == '>' || u == '<' || u == '&' || u == '='
            || u == '-' || u == ';' || u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// A word starts after a blank only: "a_walk_01.png" stays one word.
QString titleOf(const QString &text)
{
    return withCharactersChanged(text, [](char32_t c, char32_t previous, bool first) {
        return first || QChar::isSpace(previous) ? QChar::toUpper(c) : QChar::toLower(c);
    });
}

// Blanks added before and after the text; of text whose characters carry different marks, each
// run of blanks takes the marks of the character it stands beside.
QVariant padded(const QVariant &input, qsizetype before, qsizetype after)
{
    if (!isMixed(input))
        return QVariant(QString(before, QLatin1Char(' ')) + filterText(input) + QString(after, QLatin1Char(' ')));
    const MarkedText text = MarkedText::of(input);
    MarkedText out;
    out.append(QString(before, QLatin1Char(' ')), text.markAt(0));
    out.append(text);
    out.append(QString(after, QLatin1Char(' ')), text.markAt(text.size() - 1));
    return out.toVariant();
}

// The blanks that make the text width characters wide; none when it is as wide already.
qsizetype paddingTo(const QVariant &input, int width)
{
    return std::max<qsizetype>(width - characterCount(filterText(input)), 0);
}

// Of an odd number of blanks the larger half goes to the left.
QVariant centered(const QVariant &input, int width)
{
    const qsizetype total = paddingTo(input, width);
    return padded(input, total - total / 2, total / 2);
}

QVariant justified(const QVariant &input, int width, bool left)
{
    const qsizetype padding = paddingTo(input, width);
    return padded(input, left ? 0 : padding, left ? padding : 0);
}

// Each character is dropped with its marks where the text to cut stands.
QVariant cutOf(const QVariant &input, const QString &cut)
{
    const QString plain = filterText(input).remove(cut);
    if (!isMixed(input))
        return plain;
    const MarkedText text = MarkedText::of(input);
    MarkedText out;
    qsizetype done = 0;
    if (!cut.isEmpty()) {
        for (qsizetype at = text.text().indexOf(cut); at >= 0; at = text.text().indexOf(cut, done)) {
            out.append(text.mid(done, at - done));
            done = at + cut.size();
        }
    }
    out.append(text.mid(done, text.size() - done));
    // Cutting ";" can break an entity apart, so what is left is no longer safe.
    if (cut == QLatin1String(";"))
        out = out.remarked([](std::uint8_t mark) { return std::uint8_t(mark & EscapeMark); });
    if (out.text() != plain)
        return withMarksOf(input, plain);
    return out.toVariant();
}

QDateTime dateTimeOf(const QVariant &input)
{
    switch (input.metaType().id()) {
    case QMetaType::QDateTime:
        return input.toDateTime();
    case QMetaType::QDate:
        return input.toDate().startOfDay();
    case QMetaType::QTime:
        return QDateTime(QDate(), input.toTime());
    default:
        break;
    }
    const QString text = filterText(input);
    QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODate);
    return when;
}

QVariant dateOf(const QVariant &input, const QVariant &arg)
{
    const QDateTime when = dateTimeOf(input);
    if (!when.isValid())
        return QString();
    const QString format = filterText(arg);
    // The format's quoted text is copied out: a format that escape marked marks the result.
    return markedText(when.toString(format.isEmpty() ? QStringLiteral("MMM. d, yyyy") : format), false, needsEscape(arg));
}

QVariant defaultOf(const QVariant &input, const QVariant &arg, bool onlyMissing)
{
    if (!input.isValid())
        return arg;
    // A list, a map or an object is replaced only when empty; everything else is read as text.
    if (isList(input) || isMap(input) || asObject(input))
        return onlyMissing || isTrue(input) ? input : arg;
    if (isText(input))
        return !onlyMissing && toText(input).isEmpty() ? arg : input;
    const QString text = toText(input);
    return !onlyMissing && text.isEmpty() ? arg : QVariant(text);
}

QVariant divisibleBy(const QVariant &input, const QVariant &arg)
{
    qlonglong value = 0;
    qlonglong divisor = 0;
    if (!toInteger(input, &value) || !toInteger(arg, &divisor) || divisor == 0)
        return QString();
    // -1 divides everything; asking the machine would overflow on the smallest number.
    const bool divisible = divisor == -1 || value % divisor == 0;
    return divisible ? QStringLiteral("true") : QString();
}

QVariant getDigit(const QVariant &input, const QVariant &arg)
{
    const QString text = filterText(input);
    bool ok = false;
    text.toLongLong(&ok);
    if (!ok)
        return QString();
    qlonglong position = 0;
    const QString digits = text.trimmed().remove(QLatin1Char('-')).remove(QLatin1Char('+'));
    if (!toInteger(arg, &position) || position < 1 || position > digits.size())
        return text;
    return QString(digits.at(digits.size() - position));
}

// The items' characters keep their marks, so the escaping is done when the text is printed.
QVariant joinOf(const QVariant &input, const QVariant &arg)
{
    if (!isSequence(input))
        return QVariant();
    // The joiner is escaped unless it is safe, whatever the auto-escape state.
    const MarkedText joiner = MarkedText::of(arg).markedForEscaping();
    const QVariantList items = toList(input);
    MarkedText joined;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            joined.append(joiner);
        joined.append(MarkedText::of(items.at(i)));
    }
    return joined.toVariant();
}

QVariant makeList(const QVariant &input)
{
    if (isList(input) || isText(input))
        return toList(input);
    if (!isWholeNumber(input))
        return QVariant();
    return MarkedText(toText(input), PlainMark).characters();
}

QVariant yesNo(const QVariant &input, const QVariant &arg)
{
    const QString words = filterText(arg);
    const QStringList choices =
        words.isEmpty() ? OutOfMemorySafe::listOf({QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("maybe")})
                        : words.split(QLatin1Char(','));
    if (choices.size() < 2 || choices.size() > 3)
        return input;
    // A choice is text of the argument: it keeps the escape filter's mark.
    const QString choice = !input.isValid() ? choices.value(2, choices.at(1)) : choices.at(isTrue(input) ? 0 : 1);
    return markedText(choice, false, needsEscape(arg));
}

} // namespace filters

const FilterTable &builtinFilters()
{
    using namespace filters;
    using F = FilterInfo;
    static const FilterTable basic{
        {"default", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return defaultOf(in, arg, false); }, false}},
        {"default_if_none", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return defaultOf(in, arg, true); }, false}},
        {"length", F{[](const QVariant &in, const QVariant &, bool, Context &) { return lengthOf(in); }, true}},
        {"upper", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return changedText(in, [](const QString &t) { return t.toUpper(); });
         }, false, true}},
        {"lower", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return changedText(in, [](const QString &t) { return t.toLower(); });
         }, true, true}},
        {"capfirst", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return changedText(in, withFirstCharacterUpper);
         }, true, true}},
        {"title",
         F{[](const QVariant &in, const QVariant &, bool, Context &) { return changedText(in, titleOf); }, true, true}},
        // What the escape filter marked stays marked: it is printed escaped all the same.
        {"safe", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             if (isMixed(in))
                 return MarkedText::of(in).markedSafe().toVariant();
             return markedText(filterText(in), true, needsEscape(in));
         }, true, true}},
        {"escape", F{[](const QVariant &in, const QVariant &, bool, Context &) { return escapeMarked(in); }, true, true}},
        {"force_escape",
         F{[](const QVariant &in, const QVariant &, bool, Context &) { return markSafe(escapeHtml(filterText(in))); }, true}},
        {"add",
         F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return addValues(in, arg); }, false, true}},
        {"cut", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             const QString cut = filterText(arg);
             if (isMixed(in))
                 return cutOf(in, cut);
             const QString out = filterText(in).remove(cut);
             // Cutting ";" can break an entity apart, so the result is no longer safe.
             return cut != QLatin1String(";") ? withMarksOf(in, out) : QVariant(out);
         }, false, true}},
        {"floatformat", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return floatFormat(in, arg); }, true}},
        {"join",
         F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return joinOf(in, arg); }, true, true, true}},
        {"first", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             if (!isSequence(in))
                 return QVariant();
             const QVariantList l = toList(in);
             return l.isEmpty() ? QVariant(QString()) : l.first();
         }, false, true}},
        {"last", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             if (!isSequence(in))
                 return QVariant();
             const QVariantList l = toList(in);
             return l.isEmpty() ? QVariant(QString()) : l.last();
         }, false, true}},
        {"slice", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return sliceOf(in, filterText(arg));
         }, true, true}},
        // Not safe by the input alone: the format has its say (see textOfParts).
        {"stringformat", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return stringFormat(in, arg);
         }, false, true}},
        {"yesno", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return yesNo(in, arg); }, false}},
        {"divisibleby", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return divisibleBy(in, arg); }, false}},
        {"linebreaks", F{[](const QVariant &in, const QVariant &, bool autoescape, Context &) {
             if (isMixed(in))
                 return markSafe(linebreaksOf(escapedText(in, autoescape), false));
             return markSafe(linebreaksOf(filterText(in), escapedOnOutput(in, autoescape)));
         }, true}},
        {"striptags", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return QVariant(withoutTags(filterText(in)));
         }, false}},
        {"center", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return centered(in, filterText(arg).toInt());
         }, true, true}},
        {"ljust", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return justified(in, filterText(arg).toInt(), true);
         }, true, true}},
        {"rjust", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return justified(in, filterText(arg).toInt(), false);
         }, true, true}},
        {"date", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return dateOf(in, arg); }, false}},
        {"make_list", F{[](const QVariant &in, const QVariant &, bool, Context &) { return makeList(in); }, true}},
        {"random", F{[](const QVariant &in, const QVariant &, bool, Context &context) {
             if (!isSequence(in))
                 return QVariant();
             const QVariantList l = toList(in);
             if (l.isEmpty())
                 return QVariant();
             return l.at(qsizetype(context.random().bounded(quint32(l.size()))));
         }, true, true}},
        {"escapejs", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return changedText(in, escapeJs);
         }, false, true}},
        {"get_digit", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return getDigit(in, arg); }, false}},
    };
    static const FilterTable table = [] {
        FilterTable all = basic;
        insertReplacing(all, textListAndTimeFilters());
        return all;
    }();
    return table;
}

} // namespace tmpl
