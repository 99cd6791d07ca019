// The tags of "{% load i18n %}": i18n, i18nc, i18np and i18ncp, each also as an "_var" tag that
// stores its text under "as name" instead of printing it, and the number tags l10n_money and
// l10n_filesize (also as "_var" tags) and with_locale. Exporter folders come without a
// translation catalogue or a locale, so the source text is used as written: %1, %2 ... take the
// arguments, the plural tags pick their English form by the count, which is %n of the text or
// else its first argument (one text may serve both forms), and numbers are written as in the C
// locale. The whole text is what the tag makes, and it is escaped as one, as a variable holding
// it would be; an argument that escape marked is escaped where it stands, even with automatic
// escaping off.

#include "exporters/template_engine/TemplateNodes.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tmpl {

namespace i18ntags {

QString i18nTr(const char *text)
{
    return QCoreApplication::translate("TemplateEngine", text);
}

// The number of the marker "%1" ... "%99" that starts at text[at], with its length; 0 when none.
int markerAt(const QString &text, qsizetype at, qsizetype *length)
{
    if (text.at(at) != QLatin1Char('%'))
        return 0;
    qsizetype end = at + 1;
    while (end < text.size() && end - at <= 2 && text.at(end).isDigit())
        ++end;
    const int number = end > at + 1 ? text.mid(at + 1, end - at - 1).toInt() : 0;
    *length = end - at;
    return number;
}

// As a chain of QString::arg calls: each argument in turn takes the lowest marker number left,
// wherever it stands. "%n" takes the count when there is one. One pass, so that an argument
// holding "%2" is not substituted again.
MarkedText substituteArguments(const MarkedText &marked, const std::vector<MarkedText> &arguments,
                               const MarkedText *count)
{
    const QString &text = marked.text();
    QList<int> numbers;
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = markerAt(text, i, &length);
        if (number > 0 && !numbers.contains(number))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    MarkedText out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('n') && count) {
            out.append(*count);
            ++i;
            continue;
        }
        const int number = markerAt(text, i, &length);
        const qsizetype rank = number > 0 ? numbers.indexOf(number) : -1;
        if (rank >= 0 && size_t(rank) < arguments.size()) {
            out.append(arguments.at(size_t(rank)));
            i += length - 1;
        } else {
            out.append(marked.mid(i, 1));
        }
    }
    return out;
}

class I18nNode : public Node
{
public:
    I18nNode(const QString &name, int line) : Node(name, line) {}
    QString singular;
    QString plural;
    bool isPlural = false;
    FilterExpression count;
    std::vector<FilterExpression> arguments;
    QString asName;

    void render(QString &out, Context &context) const override
    {
        QString countText;
        QVariant countValue;
        QString form = singular;
        if (isPlural) {
            const QVariant n = count.resolve(context);
            const double number = isList(n) ? double(toList(n).size()) : toText(n).toDouble();
            countText = isList(n) ? QString::number(toList(n).size()) : toText(n);
            countValue = withMarksOf(n, countText);
            if (number != 1.0)
                form = plural;
        }
        // The form, then the count, then the arguments.
        std::vector<QVariant> parts{QVariant(form)};
        if (isPlural)
            parts.push_back(countValue);
        for (const FilterExpression &argument : arguments)
            parts.push_back(argument.resolve(context));
        const QVariant result = textOfParts(parts, [&](const std::vector<MarkedText> &texts) {
            const size_t firstArgument = isPlural ? 2 : 1;
            std::vector<MarkedText> values;
            // A text that names the count as %n leaves %1 ... to the arguments.
            if (isPlural && !singular.contains(QLatin1String("%n")))
                values.push_back(texts.at(1));
            for (size_t i = firstArgument; i < texts.size(); ++i)
                values.push_back(texts.at(i));
            return substituteArguments(texts.at(0), values, isPlural && !countText.isNull() ? &texts.at(1) : nullptr);
        });
        if (asName.isEmpty())
            out += outputText(result, context.autoescape());
        else
            context.insert(asName, result);
    }
};

// texts: how many quoted texts lead the arguments (context, singular, plural).
std::unique_ptr<Node> makeI18n(Parser &parser, const Token &token, int texts, bool plural, bool needsAs)
{
    QStringList bits = smartSplit(token.content);
    const QString tag = bits.takeFirst();
    auto node = std::make_unique<I18nNode>(parser.templateName(), token.line);
    if (bits.size() >= 2 && bits.at(bits.size() - 2) == QLatin1String("as")) {
        node->asName = bits.last();
        bits.removeLast();
        bits.removeLast();
    } else if (needsAs) {
        //: %1 is the name of a template tag; 'as name' is template syntax: keep it
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 tag needs 'as name' at its end")).arg(tag),
                    token.line);
    }
    // A plural tag may give one text for both forms: then its count follows that text at once.
    const auto isQuotedText = [](const QString &bit) {
        const Variable text(bit);
        return text.isLiteral() && isSafe(text.resolve(Context()));
    };
    const int given = plural && (bits.size() < texts || !isQuotedText(bits.at(texts - 1))) ? texts - 1 : texts;
    if (bits.size() < given + (plural ? 1 : 0))
        //: %1 is the name of a template tag, %2 a number, %3 empty or " and a count"
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 tag takes %2 quoted texts%3"))
                        .arg(tag)
                        .arg(texts)
                        .arg(plural ? //: Fills %3 of "%1 tag takes %2 quoted texts%3"; keep the leading space
                                      i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", " and a count"))
                                    : QString()),
                    token.line);
    QStringList sources;
    for (int i = 0; i < given; ++i) {
        const Variable text(bits.at(i));
        if (!isQuotedText(bits.at(i)))
            parser.fail(
                //: %1 is the name of a template tag, %2 the argument found
                i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 tag: %2 is not a quoted text")).arg(tag, bits.at(i)),
                token.line);
        sources.append(toText(text.resolve(Context())));
    }
    // The disambiguating context leads; without a catalogue it selects nothing.
    if (plural) {
        node->singular = sources.at(texts - 2);
        node->plural = sources.at(given - 1);
        node->isPlural = true;
        node->count = FilterExpression(bits.at(given), parser, token.line);
    } else {
        node->singular = sources.last();
    }
    for (qsizetype i = given + (plural ? 1 : 0); i < bits.size(); ++i)
        node->arguments.push_back(FilterExpression(bits.at(i), parser, token.line));
    return node;
}

// --- l10n_money ------------------------------------------------------------------------------

// The amount as a number prints: without a locale there is no currency format, and the
// currency is read but not shown.
class MoneyNode : public Node
{
public:
    MoneyNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression value;
    QString asName;

    void render(QString &out, Context &context) const override
    {
        bool ok = false;
        const double amount = numberOf(value.resolve(context), &ok);
        const QString text = toText(ok ? amount : 0.0);
        if (asName.isEmpty())
            out += outputText(text, context.autoescape());
        else
            context.insert(asName, text);
    }
};

// {% l10n_money value [currency] %} and {% l10n_money_var value [currency] [as] name %}.
std::unique_ptr<Node> makeMoney(Parser &parser, const Token &token, bool toName)
{
    const QStringList bits = smartSplit(token.content);
    auto node = std::make_unique<MoneyNode>(parser.templateName(), token.line);
    if (!toName && bits.size() < 2)
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "l10n_money tag takes at least one argument")),
                    token.line);
    if (toName && bits.size() < 4)
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "l10n_money_var tag takes at least three arguments")),
                    token.line);
    node->value = FilterExpression(bits.at(1), parser, token.line);
    if (!toName && bits.size() == 3)
        FilterExpression(bits.at(2), parser, token.line);
    if (toName)
        node->asName = bits.last();
    return node;
}

// --- l10n_filesize ---------------------------------------------------------------------------

// A size too large for the whole-number formatting: the number as it prints and its unit.
QString hugeFileSize(double size, int unitSystem, double multiplier, int precision)
{
    const auto [value, unit] = inDataSizeUnits(size * multiplier, unitSystem == 2);
    const QString number = precision == 2 ? QString::number(value) : QLocale::c().toString(value, 'f', precision);
    return number + QLatin1Char(' ') + unit;
}

// The size as the C locale writes a data size: decimal units (kB, MB ...) by default or with
// unit system 10, binary ones (KiB, MiB ...) with any other; two decimals by default, none below
// one unit; the size multiplied first by the multiplier, unless that is 0.
class FileSizeNode : public Node
{
public:
    FileSizeNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression size;
    FilterExpression unitSystem;
    FilterExpression precision;
    FilterExpression multiplier;
    int argumentCount = 1;
    QString asName;

    void render(QString &out, Context &context) const override
    {
        bool ok = false;
        const double bytes = numberOf(size.resolve(context), &ok);
        // A size that is no number writes nothing.
        if (!ok)
            return;
        int units = 10;
        if (argumentCount > 1) {
            const double read = numberOf(unitSystem.resolve(context), &ok);
            units = ok ? int(qBound(-1e9, std::round(read), 1e9)) : 10;
        }
        int decimals = 2;
        if (argumentCount > 2) {
            const double read = numberOf(precision.resolve(context), &ok);
            decimals = ok ? int(qBound(0.0, std::round(read), 99.0)) : 2;
        }
        double factor = 1.0;
        if (argumentCount > 3) {
            const double read = numberOf(multiplier.resolve(context), &ok);
            factor = ok && read != 0.0 ? read : 1.0;
        }
        const double total = bytes * factor;
        if ((units == 10 && std::abs(total) < 1000.0) || (units == 2 && std::abs(total) < 1024.0))
            decimals = 0;
        QString text;
        // The exclusive bounds of a 64-bit whole number, as doubles.
        constexpr double kWholeLimit = 9223372036854775807.0;
        if (total > -kWholeLimit && total < kWholeLimit)
            text = QLocale::c().formattedDataSize(qint64(total), decimals,
                                                  units == 10 ? QLocale::DataSizeSIFormat
                                                              : QLocale::DataSizeIecFormat);
        else
            text = hugeFileSize(bytes, units == 2 ? 2 : 10, factor, decimals);
        if (asName.isEmpty())
            out += outputText(text, context.autoescape());
        else
            context.insert(asName, text);
    }
};

// {% l10n_filesize size [unit system [precision [multiplier]]] %} and
// {% l10n_filesize_var size [unit system [precision [multiplier]]] name %}.
std::unique_ptr<Node> makeFileSize(Parser &parser, const Token &token, bool toName)
{
    QStringList bits = smartSplit(token.content);
    bits.removeFirst();
    auto node = std::make_unique<FileSizeNode>(parser.templateName(), token.line);
    if (toName) {
        if (bits.size() < 2)
            //: "l10n_filesize_var" is a template tag: keep it
            parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine",
                                                 "l10n_filesize_var tag takes at least two arguments: the file size "
                                                 "and the name to store it under")),
                        token.line);
        node->asName = bits.takeLast();
    } else if (bits.isEmpty()) {
        //: "l10n_filesize" is a template tag: keep it
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine", "l10n_filesize tag takes at least the file size")),
                    token.line);
    }
    node->argumentCount = int(std::min<qsizetype>(bits.size(), 4));
    FilterExpression *parts[] = {&node->size, &node->unitSystem, &node->precision, &node->multiplier};
    for (int i = 0; i < node->argumentCount; ++i)
        *parts[i] = FilterExpression(bits.at(i), parser, token.line);
    return node;
}

// --- with_locale -----------------------------------------------------------------------------

// Without a catalogue or locales the body renders as it would outside, in a scope of its own.
class WithLocaleNode : public Node
{
public:
    WithLocaleNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression locale;
    NodeList body;

    void render(QString &out, Context &context) const override
    {
        locale.resolve(context);
        context.push();
        try {
            renderNodes(body, out, context);
        } catch (...) {
            context.pop();
            throw;
        }
        context.pop();
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }
};

std::unique_ptr<Node> makeWithLocale(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() != 2)
        //: "with_locale" is a template tag: keep it, and keep "de_DE" as it stands
        parser.fail(i18nTr(QT_TRANSLATE_NOOP("TemplateEngine",
                                             "with_locale tag takes one argument, a locale name such as \"de_DE\"")),
                    token.line);
    auto node = std::make_unique<WithLocaleNode>(parser.templateName(), token.line);
    node->locale = FilterExpression(bits.at(1), parser, token.line);
    node->body = parser.parse({QStringLiteral("endwith_locale")});
    parser.deleteNextToken();
    return node;
}

} // namespace i18ntags

const TagTable &i18nTags()
{
    using i18ntags::makeI18n;
    static const TagTable table{
        {QStringLiteral("i18n"), [](Parser &p, const Token &t) { return makeI18n(p, t, 1, false, false); }},
        {QStringLiteral("i18nc"), [](Parser &p, const Token &t) { return makeI18n(p, t, 2, false, false); }},
        {QStringLiteral("i18np"), [](Parser &p, const Token &t) { return makeI18n(p, t, 2, true, false); }},
        {QStringLiteral("i18ncp"), [](Parser &p, const Token &t) { return makeI18n(p, t, 3, true, false); }},
        {QStringLiteral("i18n_var"), [](Parser &p, const Token &t) { return makeI18n(p, t, 1, false, true); }},
        {QStringLiteral("i18nc_var"), [](Parser &p, const Token &t) { return makeI18n(p, t, 2, false, true); }},
        {QStringLiteral("i18np_var"), [](Parser &p, const Token &t) { return makeI18n(p, t, 2, true, true); }},
        {QStringLiteral("i18ncp_var"), [](Parser &p, const Token &t) { return makeI18n(p, t, 3, true, true); }},
        {QStringLiteral("l10n_money"), [](Parser &p, const Token &t) { return i18ntags::makeMoney(p, t, false); }},
        {QStringLiteral("l10n_money_var"), [](Parser &p, const Token &t) { return i18ntags::makeMoney(p, t, true); }},
        {QStringLiteral("l10n_filesize"), [](Parser &p, const Token &t) { return i18ntags::makeFileSize(p, t, false); }},
        {QStringLiteral("l10n_filesize_var"),
         [](Parser &p, const Token &t) { return i18ntags::makeFileSize(p, t, true); }},
        {QStringLiteral("with_locale"), i18ntags::makeWithLocale},
    };
    return table;
}

} // namespace tmpl
