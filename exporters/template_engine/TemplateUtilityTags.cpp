// range, ifchanged, filter, debug and media_finder. media_finder names files of the exporter
// folder only: a name outside it is refused like an include would be, and a name that is
// missing is skipped, so the tag can offer fallbacks.

#include "exporters/template_engine/TemplateNodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tmpl {

namespace utiltags {

QString utilTr(const char *text)
{
    return QCoreApplication::translate("TemplateEngine", text);
}

// A number, a boolean or a text that reads as a number, rounded to the nearest whole number;
// anything else counts as 0.
qlonglong integerOf(const QVariant &value)
{
    bool ok = false;
    const double number = numberOf(value, &ok);
    // Far beyond any loop a template can run, and within what qRound64 can take.
    constexpr double kLimit = 1e15;
    return ok ? qRound64(std::clamp(number, -kLimit, kLimit)) : 0;
}

// --- range ---------------------------------------------------------------------------------

class RangeNode : public Node
{
public:
    RangeNode(const QString &name, int line) : Node(name, line) {}
    QString asName;
    FilterExpression start;
    FilterExpression stop;
    FilterExpression step;
    bool hasStart = false;
    bool hasStep = false;
    NodeList body;

    void render(QString &out, Context &context) const override
    {
        const qlonglong first = hasStart ? integerOf(start.resolve(context)) : 0;
        const qlonglong end = integerOf(stop.resolve(context));
        const qlonglong by = hasStep ? integerOf(step.resolve(context)) : 1;
        if (first >= end)
            return;
        // The loop only counts up: a step of zero or below would never reach the end.
        if (by <= 0)
            fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine", "'range' step must be a positive number, not %1")).arg(by));
        for (qlonglong i = first; i < end; i += by) {
            context.checkInterrupt();
            if (!asName.isEmpty()) {
                context.push();
                context.insert(asName, i);
            }
            renderNodes(body, out, context);
            if (!asName.isEmpty())
                context.pop();
        }
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }
};

// {% range stop %}, {% range stop as name %}, {% range start stop as name %},
// {% range start stop step as name %}.
std::unique_ptr<Node> makeRange(Parser &parser, const Token &token)
{
    QStringList bits = smartSplit(token.content);
    bits.removeFirst();
    auto node = std::make_unique<RangeNode>(parser.templateName(), token.line);
    if (bits.size() != 1) {
        if (bits.size() <= 2)
            parser.fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine", "'range' tag requires at least three arguments")),
                        token.line);
        if (bits.at(bits.size() - 2) != QLatin1String("as") || bits.size() > 5)
            parser.fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine", "Invalid arguments to 'range' tag")), token.line);
        node->asName = bits.takeLast();
        bits.removeLast();
    }
    if (bits.size() == 1) {
        node->stop = FilterExpression(bits.at(0), parser, token.line);
    } else {
        node->hasStart = true;
        node->start = FilterExpression(bits.at(0), parser, token.line);
        node->stop = FilterExpression(bits.at(1), parser, token.line);
        if (bits.size() == 3) {
            node->hasStep = true;
            node->step = FilterExpression(bits.at(2), parser, token.line);
        }
    }
    node->body = parser.parse({QStringLiteral("endrange")});
    parser.deleteNextToken();
    return node;
}

// --- ifchanged -----------------------------------------------------------------------------

class IfChangedNode : public Node
{
public:
    IfChangedNode(const QString &name, int line) : Node(name, line) {}
    std::vector<FilterExpression> watched;
    NodeList trueList;
    NodeList falseList;

    void render(QString &out, Context &context) const override
    {
        QVariant last = valueOr(context.nodeValues(), static_cast<const void *>(this));
        // A loop that starts over starts with nothing seen.
        if (isTrue(lookupAttribute(context.lookup(QStringLiteral("forloop")), QStringLiteral("first"))))
            last = QVariant();
        QVariant seen;
        QString content;
        if (watched.empty()) {
            renderNodes(trueList, content, context);
            seen = content;
        } else {
            QVariantList values;
            for (const FilterExpression &e : watched) {
                values.append(e.resolve(context));
                // A watched name that is missing shows neither branch.
                if (!values.last().isValid())
                    return;
            }
            seen = QVariant(values);
        }
        if (last.isValid() && variantsEqual(last, seen)) {
            renderNodes(falseList, out, context);
            return;
        }
        context.nodeValues().insert_or_assign(this, seen);
        if (watched.empty()) {
            out += content;
            return;
        }
        context.push();
        context.insert(QStringLiteral("ifchanged"), QVariantMap{{QStringLiteral("firstloop"), !last.isValid()}});
        renderNodes(trueList, out, context);
        context.pop();
    }
    void collectBlocks(std::vector<const Node *> &out) const override
    {
        collectBlocksOf(trueList, out);
        collectBlocksOf(falseList, out);
    }
};

std::unique_ptr<Node> makeIfChanged(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    auto node = std::make_unique<IfChangedNode>(parser.templateName(), token.line);
    for (qsizetype i = 1; i < bits.size(); ++i)
        node->watched.push_back(FilterExpression(bits.at(i), parser, token.line));
    node->trueList = parser.parse({QStringLiteral("else"), QStringLiteral("endifchanged")});
    if (parser.takeNextToken().content == QLatin1String("else")) {
        node->falseList = parser.parse({QStringLiteral("endifchanged")});
        parser.deleteNextToken();
    }
    return node;
}

// --- filter --------------------------------------------------------------------------------

class FilterNode : public Node
{
public:
    FilterNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression expression;
    NodeList body;

    void render(QString &out, Context &context) const override
    {
        // The rendered body is the author's markup with each variable in it escaped once: the
        // filters get it as the safe text a literal of the same text is, and what they make of
        // it is printed as it stands, for a filter that drops the safe mark (upper, striptags)
        // has not made the markup unsafe. Only what the chain brings in from elsewhere, and
        // what a filter means to escape, is escaped.
        QString content;
        renderNodes(body, content, context);
        context.push();
        context.insert(QStringLiteral("var"), markSafe(content));
        const QString printed = expression.printedAsItStands(context);
        context.pop();
        out += printed;
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }
};

std::unique_ptr<Node> makeFilter(Parser &parser, const Token &token)
{
    const qsizetype blank = token.content.indexOf(QLatin1Char(' '));
    const QString filters = blank < 0 ? QString() : token.content.mid(blank + 1).trimmed();
    if (filters.isEmpty())
        parser.fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine", "'filter' tag requires at least one filter")),
                    token.line);
    auto node = std::make_unique<FilterNode>(parser.templateName(), token.line);
    node->expression = FilterExpression(QStringLiteral("var|") + filters, parser, token.line);
    for (const QString &name : node->expression.filterNames()) {
        if (name == QLatin1String("safe") || name == QLatin1String("escape"))
            parser.fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine",
                                                 "'filter %1' is not permitted. Use the 'autoescape' tag instead."))
                            .arg(name),
                        token.line);
    }
    node->body = parser.parse({QStringLiteral("endfilter")});
    parser.deleteNextToken();
    return node;
}

// --- debug ---------------------------------------------------------------------------------

// Names and types of everything in the context, innermost scope first; values stay out.
class DebugNode : public Node
{
public:
    using Node::Node;
    void render(QString &out, Context &context) const override
    {
        out += QStringLiteral("\n\nContext:\n");
        const auto &scopes = context.scopes();
        for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
            QStringList keys;
            for (const auto &entry : *scope)
                keys.append(entry.first);
            keys.sort();
            for (const QString &key : std::as_const(keys)) {
                const QVariant &value = scope->at(key);
                const char *type = isSafe(value) ? "SafeString" : value.metaType().name();
                out += QStringLiteral("key %1, type %2\n").arg(key, QLatin1String(type ? type : "invalid"));
            }
        }
        out += QStringLiteral("End context:\n\n");
    }
};

std::unique_ptr<Node> makeDebug(Parser &parser, const Token &token)
{
    return std::make_unique<DebugNode>(parser.templateName(), token.line);
}

// --- media_finder --------------------------------------------------------------------------

class MediaFinderNode : public Node
{
public:
    MediaFinderNode(const QString &name, int line, Engine *engine) : Node(name, line), mEngine(engine) {}
    std::vector<FilterExpression> names;

    void render(QString &out, Context &context) const override
    {
        for (const FilterExpression &e : names) {
            const QVariant name = e.resolve(context);
            if (!isTrue(name))
                continue;
            const QString text = toText(name);
            if (mEngine->findFile(text, templateName(), line()).isEmpty())
                continue;
            const QString folder = QUrl::fromLocalFile(mEngine->templateDir() + QLatin1Char('/')).toString();
            out += outputText(markedText(folder + QDir::cleanPath(text), false, needsEscape(name)),
                              context.autoescape());
            return;
        }
    }

private:
    Engine *mEngine;
};

std::unique_ptr<Node> makeMediaFinder(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() < 2)
        parser.fail(utilTr(QT_TRANSLATE_NOOP("TemplateEngine", "'media_finder' tag requires at least one argument")),
                    token.line);
    auto node = std::make_unique<MediaFinderNode>(parser.templateName(), token.line, parser.engine());
    for (qsizetype i = 1; i < bits.size(); ++i)
        node->names.push_back(FilterExpression(bits.at(i), parser, token.line));
    return node;
}

} // namespace utiltags

TagTable utilityTags()
{
    return {
        {QStringLiteral("range"), utiltags::makeRange},
        {QStringLiteral("ifchanged"), utiltags::makeIfChanged},
        {QStringLiteral("filter"), utiltags::makeFilter},
        {QStringLiteral("debug"), utiltags::makeDebug},
        {QStringLiteral("media_finder"), utiltags::makeMediaFinder},
    };
}

} // namespace tmpl
