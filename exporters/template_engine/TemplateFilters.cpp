// The built-in filters. A filter gets the value, its argument (invalid when none was given)
// and the auto-escape state; it returns plain text (escaped on output when auto-escaping is
// on) or safe text. Filters never throw on odd input: like the language they follow, they
// return an empty or unchanged value, so one unexpected field does not stop a whole export.

#include "exporters/template_engine/TemplateNodes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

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

namespace filters {

QString argText(const QVariant &arg)
{
    return toText(arg);
}

QVariant lengthOf(const QVariant &input)
{
    if (input.metaType().id() == QMetaType::QString || isSafe(input))
        return int(toText(input).size());
    if (input.metaType().id() == QMetaType::QVariantMap)
        return int(input.toMap().size());
    if (input.metaType().id() == QMetaType::QVariantHash)
        return int(input.toHash().size());
    if (isList(input))
        return int(toList(input).size());
    return 0;
}

QVariant addValues(const QVariant &input, const QVariant &arg)
{
    qlonglong a = 0, b = 0;
    if (toInteger(input, &a) && toInteger(arg, &b))
        return a + b;
    if (isNumber(input) && isNumber(arg))
        return input.toDouble() + arg.toDouble();
    if (isList(input) && isList(arg))
        return toList(input) + toList(arg);
    const bool inText = input.metaType().id() == QMetaType::QString || isSafe(input);
    const bool argText = arg.metaType().id() == QMetaType::QString || isSafe(arg);
    if (inText && argText)
        return toText(input) + toText(arg);
    return QString();
}

// Python's "%" formatting of one value: "s", "d", "05d", ".2f", "x", ...
QString pythonFormat(const QString &formatText, const QVariant &value)
{
    static const QRegularExpression pattern(QStringLiteral("^%?([-+ 0#]*)(\\d*)(?:\\.(\\d+))?([sdifFeEgGxXocr])$"));
    const QRegularExpressionMatch m = pattern.match(formatText);
    if (!m.hasMatch())
        return QString();
    const QString flags = m.captured(1);
    const int width = m.captured(2).toInt();
    const bool hasPrecision = !m.captured(3).isEmpty();
    const int precision = m.captured(3).toInt();
    const QChar conv = m.captured(4).at(0);
    const bool left = flags.contains(QLatin1Char('-'));
    const bool zero = flags.contains(QLatin1Char('0')) && !left;
    const bool plus = flags.contains(QLatin1Char('+'));
    const bool space = flags.contains(QLatin1Char(' '));
    const bool alt = flags.contains(QLatin1Char('#'));
    QString body;
    bool numeric = true;
    bool negative = false;
    switch (conv.toLatin1()) {
    case 's':
    case 'r':
        body = toText(value);
        if (hasPrecision)
            body = body.left(precision);
        numeric = false;
        break;
    case 'c':
        body = isNumber(value) ? QString(QChar(value.toInt())) : toText(value).left(1);
        numeric = false;
        break;
    case 'd':
    case 'i': {
        bool ok = false;
        double d = isNumber(value) ? value.toDouble() : toText(value).toDouble(&ok);
        if (!isNumber(value) && !ok)
            return QString();
        const qlonglong n = qlonglong(std::trunc(d));
        negative = n < 0;
        body = QString::number(negative ? -n : n);
        break;
    }
    case 'x':
    case 'X':
    case 'o': {
        qlonglong n = 0;
        if (!toInteger(value, &n))
            return QString();
        negative = n < 0;
        const int base = conv == QLatin1Char('o') ? 8 : 16;
        body = QString::number(negative ? -n : n, base);
        if (conv == QLatin1Char('X'))
            body = body.toUpper();
        if (alt)
            body.prepend(base == 8 ? QStringLiteral("0o") : (conv == QLatin1Char('X') ? QStringLiteral("0X") : QStringLiteral("0x")));
        break;
    }
    default: {
        bool ok = true;
        const double d = isNumber(value) ? value.toDouble() : toText(value).toDouble(&ok);
        if (!ok)
            return QString();
        negative = std::signbit(d) && d != 0.0;
        const char format = conv.toLatin1() == 'F' ? 'f' : conv.toLatin1();
        body = QString::number(std::fabs(d), format, hasPrecision ? precision : 6);
        if (conv == QLatin1Char('g') || conv == QLatin1Char('G')) {
            // Python drops trailing zeros in %g unless "#" is given.
            if (!alt && body.contains(QLatin1Char('.')) && !body.contains(QLatin1Char('e'))
                && !body.contains(QLatin1Char('E'))) {
                while (body.endsWith(QLatin1Char('0')))
                    body.chop(1);
                if (body.endsWith(QLatin1Char('.')))
                    body.chop(1);
            }
        }
        break;
    }
    }
    QString sign;
    if (numeric)
        sign = negative ? QStringLiteral("-") : (plus ? QStringLiteral("+") : (space ? QStringLiteral(" ") : QString()));
    QString out = sign + body;
    if (out.size() < width) {
        if (left)
            out = out.leftJustified(width, QLatin1Char(' '));
        else if (zero && numeric)
            out = sign + body.rightJustified(width - int(sign.size()), QLatin1Char('0'));
        else
            out = out.rightJustified(width, QLatin1Char(' '));
    }
    return out;
}

QVariant floatFormat(const QVariant &input, const QVariant &arg)
{
    // As the engine the exporters were written for: a value that is no number formats as 0, the
    // argument is read as a whole number (0 when it is none), one decimal without one. A negative
    // argument reaches the number formatting as it is, which then writes six decimals.
    const double value = isNumber(input) ? input.toDouble() : toText(input).trimmed().toDouble();
    const int places = arg.isValid() ? toText(arg).trimmed().toInt() : 1;
    return QString::number(value, 'f', places);
}

QVariant sliceOf(const QVariant &input, const QString &rangeText)
{
    const bool text = input.metaType().id() == QMetaType::QString || isSafe(input);
    const QVariantList list = text ? QVariantList() : toList(input);
    const qsizetype size = text ? toText(input).size() : list.size();
    const QStringList parts = rangeText.split(QLatin1Char(':'));
    auto bound = [&](const QString &s, qsizetype fallback) {
        if (s.trimmed().isEmpty())
            return fallback;
        qsizetype v = s.trimmed().toLongLong();
        if (v < 0)
            v += size;
        return std::clamp<qsizetype>(v, 0, size);
    };
    qsizetype start = 0;
    qsizetype end = size;
    if (parts.size() == 1) {
        // A single index picks one element, as python's value[i] does.
        qsizetype i = parts.first().trimmed().toLongLong();
        if (i < 0)
            i += size;
        if (i < 0 || i >= size)
            return QVariant();
        return text ? QVariant(toText(input).mid(i, 1)) : list.at(i);
    }
    start = bound(parts.at(0), 0);
    end = bound(parts.at(1), size);
    if (end < start)
        end = start;
    if (text)
        return toText(input).mid(start, end - start);
    return list.mid(start, end - start);
}

QString linebreaksOf(const QString &text, bool autoescape)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    static const QRegularExpression paragraphs(QStringLiteral("\n{2,}"));
    QStringList out;
    for (QString paragraph : normalised.split(paragraphs)) {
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
            || u == '-' || u == ';' || u == 0x2028 || u == 0x2029 || u == '`') {
            out += QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString titleOf(const QString &text)
{
    QString out = text.toLower();
    bool startOfWord = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isLetter()) {
            if (startOfWord)
                out[i] = c.toUpper();
            startOfWord = false;
        } else {
            // An apostrophe inside a word does not start a new one ("they're").
            startOfWord = !(c == QLatin1Char('\'') && i > 0 && out.at(i - 1).isLetter()) && !c.isDigit();
        }
    }
    return out;
}

QVariant dateOf(const QVariant &input, const QVariant &arg)
{
    QDateTime when;
    if (input.metaType().id() == QMetaType::QDateTime)
        when = input.toDateTime();
    else if (input.metaType().id() == QMetaType::QDate)
        when = input.toDate().startOfDay();
    else
        when = QDateTime::fromString(toText(input), Qt::ISODate);
    if (!when.isValid())
        return QString();
    const QString format = arg.isValid() ? toText(arg) : QStringLiteral("MMM. d, yyyy");
    return when.toString(format);
}

QVariant plain(const QString &text)
{
    return text;
}

} // namespace filters

const QHash<QString, FilterInfo> &builtinFilters()
{
    using namespace filters;
    using F = FilterInfo;
    static const QHash<QString, FilterInfo> basic{
        {"default", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return isTrue(in) ? in : arg; }, false}},
        {"default_if_none",
         F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return in.isValid() && !in.isNull() ? in : arg; }, false}},
        {"length", F{[](const QVariant &in, const QVariant &, bool, Context &) { return lengthOf(in); }, true}},
        {"upper", F{[](const QVariant &in, const QVariant &, bool, Context &) { return plain(toText(in).toUpper()); }, false}},
        {"lower", F{[](const QVariant &in, const QVariant &, bool, Context &) { return plain(toText(in).toLower()); }, false}},
        {"capfirst", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             QString t = toText(in);
             if (!t.isEmpty())
                 t[0] = t.at(0).toUpper();
             return plain(t);
         }, true}},
        {"title", F{[](const QVariant &in, const QVariant &, bool, Context &) { return plain(titleOf(toText(in))); }, true}},
        {"safe", F{[](const QVariant &in, const QVariant &, bool, Context &) { return markSafe(toText(in)); }, true}},
        {"escape", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             return isSafe(in) ? in : markSafe(escapeHtml(toText(in)));
         }, true}},
        {"force_escape",
         F{[](const QVariant &in, const QVariant &, bool, Context &) { return markSafe(escapeHtml(toText(in))); }, true}},
        {"add", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return addValues(in, arg); }, false}},
        {"cut", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return plain(toText(in).remove(argText(arg)));
         }, false}},
        {"floatformat", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return floatFormat(in, arg); }, true}},
        {"join", F{[](const QVariant &in, const QVariant &arg, bool autoescape, Context &) {
             if (!isList(in))
                 return in;
             QStringList parts;
             for (const QVariant &v : toList(in))
                 parts.append(outputText(v, autoescape));
             return markSafe(parts.join(outputText(arg, autoescape)));
         }, true}},
        {"first", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             const QVariantList l = toList(in);
             return l.isEmpty() ? QVariant() : l.first();
         }, false}},
        {"last", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             const QVariantList l = toList(in);
             return l.isEmpty() ? QVariant() : l.last();
         }, false}},
        {"slice", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return sliceOf(in, argText(arg)); }, true}},
        {"stringformat", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return plain(pythonFormat(argText(arg), in));
         }, true}},
        {"yesno", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             const QStringList words = (arg.isValid() ? argText(arg) : QStringLiteral("yes,no,maybe")).split(QLatin1Char(','));
             if (words.size() < 2)
                 return in;
             if (!in.isValid() || in.isNull())
                 return plain(words.size() > 2 ? words.at(2) : words.at(1));
             return plain(isTrue(in) ? words.at(0) : words.at(1));
         }, false}},
        {"divisibleby", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             qlonglong a = 0, b = 0;
             if (!toInteger(in, &a) || !toInteger(arg, &b) || b == 0)
                 return QVariant(false);
             return QVariant(a % b == 0);
         }, false}},
        {"linebreaks", F{[](const QVariant &in, const QVariant &, bool autoescape, Context &) {
             return markSafe(linebreaksOf(toText(in), autoescape && !isSafe(in)));
         }, true}},
        {"striptags", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             static const QRegularExpression tag(QStringLiteral("<[^>]*?>"));
             return plain(toText(in).remove(tag));
         }, true}},
        {"truncatewords", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             bool ok = false;
             const int n = argText(arg).toInt(&ok);
             if (!ok)
                 return in;
             const QStringList words = toText(in).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
             if (words.size() <= n)
                 return plain(words.join(QLatin1Char(' ')));
             return plain(QStringList(words.mid(0, std::max(n, 0))).join(QLatin1Char(' ')) + QStringLiteral(" ..."));
         }, true}},
        {"center", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             const QString t = toText(in);
             const int width = argText(arg).toInt();
             if (width <= t.size())
                 return plain(t);
             // Python's str.center puts the odd blank on the right for even-length text.
             const int total = width - int(t.size());
             const int leftPad = total / 2 + (total & int(width) & 1);
             return plain(QString(leftPad, QLatin1Char(' ')) + t + QString(total - leftPad, QLatin1Char(' ')));
         }, true}},
        {"ljust", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return plain(toText(in).leftJustified(argText(arg).toInt(), QLatin1Char(' ')));
         }, true}},
        {"rjust", F{[](const QVariant &in, const QVariant &arg, bool, Context &) {
             return plain(toText(in).rightJustified(argText(arg).toInt(), QLatin1Char(' ')));
         }, true}},
        {"date", F{[](const QVariant &in, const QVariant &arg, bool, Context &) { return dateOf(in, arg); }, false}},
        {"make_list", F{[](const QVariant &in, const QVariant &, bool, Context &) {
             QVariantList out;
             for (const QChar c : toText(in))
                 out.append(QString(c));
             return QVariant(out);
         }, false}},
        {"random", F{[](const QVariant &in, const QVariant &, bool, Context &context) {
             const QVariantList l = toList(in);
             if (l.isEmpty())
                 return QVariant();
             return l.at(qsizetype(context.random().bounded(quint32(l.size()))));
         }, false}},
        {"escapejs", F{[](const QVariant &in, const QVariant &, bool, Context &) { return markSafe(escapeJs(toText(in))); }, false}},
    };
    static const QHash<QString, FilterInfo> table = [] {
        QHash<QString, FilterInfo> all = basic;
        all.insert(textListAndTimeFilters());
        return all;
    }();
    return table;
}

} // namespace tmpl
