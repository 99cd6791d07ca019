// The built-in tags: loops, conditions, scoping, escaping control, template inheritance and
// inclusion, and the small output tags. Each factory reads its tag's arguments at parse time
// and fails there with the template's line, so a template with a typo is refused before any
// file is written.

#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateScriptLibrary.h"
#include "exporters/template_engine/TemplateTextScan.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace tmpl {

namespace tags {

// Uses the same "TemplateEngine" context that the QT_TRANSLATE_NOOP markers in this file name, so
// the marked texts are found at run time.
QString tagTr(const char *text)
{
    return QCoreApplication::translate("TemplateEngine", text);
}

// Whether text is one of the words. Fixed word lists are arrays: Qt 6.4 does not check the block
// of a list made from a brace list.
template<std::size_t N>
bool isOneOf(const QString &text, const QLatin1String (&words)[N])
{
    // Matching is exact and case-sensitive: "For" is not "for".
    return std::find(std::begin(words), std::end(words), text) != std::end(words);
}

// Includes nested deeper than this stop with an error instead of exhausting the stack.
constexpr int kMaxIncludeDepth = 32;

// The template an include or extends tag names. A refused or missing name is reported at the
// tag; errors inside the named template keep its own name and line.
TemplatePtr loadNamed(Engine *engine, const QString &name, const Node &tag)
{
    try {
        return engine->loadByName(name);
    } catch (const TemplateError &e) {
        if (e.templateName() == name && e.line() == 0)
            tag.fail(e.message());
        throw;
    }
}

// One template rendered inside another: counts the depth and gives the outer template its
// blocks back afterwards, also when the inner one fails.
class NestedRendering
{
public:
    // Copies the block table when it is built; the destructor puts that copy back and lowers the
    // depth, so the outer template gets its blocks back even when the inner rendering throws.
    explicit NestedRendering(Context &context) : mContext(context), mBlocks(context.blocks())
    {
        ++context.includeDepth();
    }
    ~NestedRendering()
    {
        --mContext.includeDepth();
        mContext.blocks() = std::move(mBlocks);
    }
    NestedRendering(const NestedRendering &) = delete;
    NestedRendering &operator=(const NestedRendering &) = delete;

private:
    Context &mContext;
    BlockTable mBlocks;
};

// --- for -----------------------------------------------------------------------------------

class ForNode : public Node
{
public:
    ForNode(const QString &name, int line) : Node(name, line) {}
    // One name takes each whole item; two or more names unpack each item.
    QStringList loopVars;
    FilterExpression sequence;
    bool reversed = false;
    NodeList body;
    NodeList empty;

    void render(QString &out, Context &context) const override
    {
        // Read only: the list is most often one the context holds, and changing it (reversing
        // it in place) would copy it unchecked. A reversed loop walks it from the end.
        const QVariantList items = toList(sequence.resolve(context));
        // An empty or missing sequence renders the empty branch without pushing a scope or setting
        // forloop.
        if (items.isEmpty()) {
            renderNodes(empty, out, context);
            return;
        }
        // Read before the push, so a nested loop sees the outer loop's forloop as parentloop; at
        // the top level the lookup is invalid and no parentloop key is added.
        const QVariant parentLoop = context.lookup(QStringLiteral("forloop"));
        // The scope keeps the loop names and forloop out of the context once the loop ends at the
        // pop below.
        context.push();
        const int count = int(items.size());
        for (int i = 0; i < count; ++i) {
            // Checked once for each item, so a long loop can be stopped between items.
            context.checkInterrupt();
            QVariantMap loop;
            loop.insert(QStringLiteral("counter0"), i);
            loop.insert(QStringLiteral("counter"), i + 1);
            // For three items at i = 0: counter0 0, counter 1, revcounter 3, revcounter0 2, first
            // true, last false.
            loop.insert(QStringLiteral("revcounter"), count - i);
            loop.insert(QStringLiteral("revcounter0"), count - i - 1);
            loop.insert(QStringLiteral("first"), i == 0);
            loop.insert(QStringLiteral("last"), i == count - 1);
            if (parentLoop.isValid())
                loop.insert(QStringLiteral("parentloop"), parentLoop);
            context.insert(QStringLiteral("forloop"), loop);
            // Reversed walks from the end: with three items, i = 0 takes item 2 and i = 2 takes
            // item 0.
            const QVariant &item = items.at(reversed ? count - 1 - i : i);
            // A single name gets the item whole, even when the item is itself a list.
            if (loopVars.size() == 1) {
                context.insert(loopVars.first(), item);
            } else if (isList(item)) {
                // Names beyond the item's length get an invalid QVariant and extra parts are
                // ignored: "for a, b" over [1] gives a = 1 and b invalid.
                const QVariantList parts = toList(item);
                for (qsizetype k = 0; k < loopVars.size(); ++k)
                    context.insert(loopVars.at(k), k < parts.size() ? parts.at(k) : QVariant());
            } else {
                // An item that is no list gives each name the item's property of that name.
                for (const QString &name : loopVars)
                    context.insert(name, lookupAttribute(item, name));
            }
            renderNodes(body, out, context);
        }
        context.pop();
    }
    // Both branches are searched, so an extends tag finds block tags inside a loop.
    void collectBlocks(std::vector<const Node *> &out) const override
    {
        collectBlocksOf(body, out);
        collectBlocksOf(empty, out);
    }
};

std::unique_ptr<Node> makeFor(Parser &parser, const Token &token)
{
    // bits[0] is the tag word "for", so the loop names start at index 1.
    QStringList bits = smartSplit(token.content);
    auto node = std::make_unique<ForNode>(parser.templateName(), token.line);
    // "for x in y" is the shortest valid form and makes four bits.
    if (bits.size() < 4)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'for' statements should use the form 'for x in y': %1"))
                        .arg(token.content),
                    token.line);
    // "reversed" is removed before "in" is looked for, so the sequence is still the last bit.
    if (bits.last() == QLatin1String("reversed")) {
        node->reversed = true;
        bits.removeLast();
    }
    // indexOf finds the first "in". It must come after at least one name and stand second to last.
    // "for a, b in items" gives [for, "a,", b, in, items], where in = 3 = size - 2.
    const qsizetype in = bits.indexOf(QStringLiteral("in"));
    if (in < 2 || in != bits.size() - 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'for' statements should use the form 'for x in y': %1"))
                        .arg(token.content),
                    token.line);
    // Names are parted by commas or blanks: "for x y in z" binds two names, not one with a blank.
    // Parted by hand: a regular expression that runs out of memory matches nothing.
    QString name;
    const auto endName = [&] {
        if (!name.isEmpty())
            node->loopVars.append(name);
        name.clear();
    };
    // Each bit is split at commas and blanks: "a,b" in one bit gives two names. endName drops the
    // empty pieces from ", ," or a trailing comma.
    for (qsizetype i = 1; i < in; ++i) {
        for (const QChar c : bits.at(i)) {
            if (c == QLatin1Char(',') || c.isSpace())
                endName();
            else
                name += c;
        }
        endName();
    }
    // Reached when the names were only commas, as in "for , in y".
    if (node->loopVars.isEmpty())
        parser.fail(
            tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'for' tag received an invalid argument: %1")).arg(token.content),
            token.line);
    node->sequence = FilterExpression(bits.last(), parser, token.line);
    // parse stops before "empty" or "endfor", and takeNextToken consumes it; after "empty" a
    // second parse runs to endfor, which is then dropped.
    node->body = parser.parse({QStringLiteral("empty"), QStringLiteral("endfor")});
    if (parser.takeNextToken().content == QLatin1String("empty")) {
        node->empty = parser.parse({QStringLiteral("endfor")});
        parser.deleteNextToken();
    }
    return node;
}

// --- if ------------------------------------------------------------------------------------

// As variantsEqual, but a boolean equals the number 0 or 1 it stands for.
bool tagValuesEqual(const QVariant &a, const QVariant &b)
{
    // true == 1 compares 1.0 with 1.0 and is equal. Pairs without a boolean, or with a boolean and
    // a non-number, fall through to variantsEqual.
    const bool aBool = a.metaType().id() == QMetaType::Bool;
    const bool bBool = b.metaType().id() == QMetaType::Bool;
    if ((aBool && isNumber(b)) || (bBool && isNumber(a)))
        return a.toDouble() == b.toDouble();
    return variantsEqual(a, b);
}

// Operator-precedence expression of the if tag: or < and < not < in, not in, comparisons.
class Condition
{
public:
    virtual ~Condition() = default;
    // Yields the operand's value, or a boolean for an operator.
    virtual QVariant evaluate(Context &context) const = 0;
};

class OperandCondition : public Condition
{
public:
    explicit OperandCondition(FilterExpression e) : mExpression(std::move(e)) {}
    QVariant evaluate(Context &context) const override { return mExpression.resolve(context); }

private:
    FilterExpression mExpression;
};

class OperatorCondition : public Condition
{
public:
    OperatorCondition(const QString &op, std::unique_ptr<Condition> left, std::unique_ptr<Condition> right)
        : mOp(op), mLeft(std::move(left)), mRight(std::move(right))
    {
    }
    // The not node has no left side; the right side is its operand. and and or use C++
    // short-circuit, so the right side is not evaluated once the left decides.
    QVariant evaluate(Context &context) const override
    {
        if (mOp == QLatin1String("not"))
            return !isTrue(mRight->evaluate(context));
        if (mOp == QLatin1String("and"))
            return isTrue(mLeft->evaluate(context)) && isTrue(mRight->evaluate(context));
        if (mOp == QLatin1String("or"))
            return isTrue(mLeft->evaluate(context)) || isTrue(mRight->evaluate(context));
        // Every remaining operator evaluates both sides, left first.
        const QVariant a = mLeft->evaluate(context);
        const QVariant b = mRight->evaluate(context);
        if (mOp == QLatin1String("in") || mOp == QLatin1String("not in")) {
            bool found = false;
            // With a text container it tests for a substring: "an" in "banana" is true.
            if (isText(b))
                found = toText(b).contains(toText(a));
            else if (b.metaType().id() == QMetaType::QVariantMap)
                found = b.toMap().contains(toText(a));
            else if (b.metaType().id() == QMetaType::QVariantHash)
                found = b.toHash().contains(toText(a));
            else {
                // Any other container is taken as a list and searched with variantsEqual, not
                // tagValuesEqual.
                const QVariantList items = toList(b);
                for (const QVariant &item : items) {
                    if (variantsEqual(item, a)) {
                        found = true;
                        break;
                    }
                }
            }
            return mOp == QLatin1String("in") ? found : !found;
        }
        if (mOp == QLatin1String("=="))
            return tagValuesEqual(a, b);
        if (mOp == QLatin1String("!="))
            return !tagValuesEqual(a, b);
        bool ok = false;
        const int c = compareVariants(a, b, &ok);
        // Values that cannot be ordered make every ordering operator false: both a < b and a >= b
        // are false.
        if (!ok)
            return false;
        if (mOp == QLatin1String("<"))
            return c < 0;
        if (mOp == QLatin1String(">"))
            return c > 0;
        if (mOp == QLatin1String("<="))
            return c <= 0;
        // The only operator left here is ">=": bindingPower admits no other binary operator.
        return c >= 0;
    }

private:
    QString mOp;
    std::unique_ptr<Condition> mLeft;
    std::unique_ptr<Condition> mRight;
};

class ConditionParser
{
public:
    // "not" directly followed by "in" becomes one binary "not in" token: "a not in b" gives [a,
    // "not in", b]. Any other "not" stays the prefix operator.
    ConditionParser(Parser &parser, const QStringList &bits, int line) : mParser(parser), mLine(line)
    {
        for (qsizetype i = 0; i < bits.size(); ++i) {
            if (bits.at(i) == QLatin1String("not") && i + 1 < bits.size() && bits.at(i + 1) == QLatin1String("in")) {
                mTokens.append(QStringLiteral("not in"));
                ++i;
            } else {
                mTokens.append(bits.at(i));
            }
        }
    }

    // A bare "if" has no tokens and fails. After a full parse, leftover tokens, such as a closing
    // word the grammar cannot use, also fail.
    std::unique_ptr<Condition> parseAll()
    {
        if (mTokens.isEmpty())
            mParser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Missing condition in if tag")), mLine);
        auto result = expression(0);
        if (mPos < mTokens.size())
            mParser.fail(
                tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Unused '%1' at end of if expression")).arg(mTokens.at(mPos)),
                mLine);
        return result;
    }

private:
    // Higher numbers bind tighter; 0 marks an operand. "not" gets its own power of 8 at the prefix
    // below.
    static int bindingPower(const QString &op)
    {
        if (op == QLatin1String("or"))
            return 6;
        if (op == QLatin1String("and"))
            return 7;
        if (op == QLatin1String("in") || op == QLatin1String("not in"))
            return 9;
        static const QLatin1String comparisons[] = {QLatin1String("=="), QLatin1String("!="), QLatin1String("<"),
                                                    QLatin1String(">"),  QLatin1String("<="), QLatin1String(">=")};
        if (isOneOf(op, comparisons))
            return 10;
        return 0;
    }

    // Precedence climbing: the operand is read first, then operators are taken while they bind
    // tighter than rightPower. For "a or b and c", the right side of "or" is parsed at 6, takes
    // "and" at 7, and gives a or (b and c).
    std::unique_ptr<Condition> expression(int rightPower)
    {
        if (mPos >= mTokens.size())
            mParser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Unexpected end of expression in if tag")), mLine);
        const QString token = mTokens.at(mPos++);
        std::unique_ptr<Condition> left;
        if (token == QLatin1String("not")) {
            // Its operand is parsed at power 8, so "not a == b" is not (a == b), while "not a and
            // b" is (not a) and b.
            left = std::make_unique<OperatorCondition>(QStringLiteral("not"), nullptr, expression(8));
        } else {
            // An operator word where an operand is due fails, as in "if and x".
            if (bindingPower(token) > 0)
                mParser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Not expecting '%1' in this position in if tag"))
                                 .arg(token),
                             mLine);
            left = std::make_unique<OperandCondition>(FilterExpression(token, mParser, mLine));
        }
        while (mPos < mTokens.size()) {
            const QString op = mTokens.at(mPos);
            const int power = bindingPower(op);
            // Two operands in a row, as in "if a b", fail at the second one.
            if (power == 0)
                mParser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Unused '%1' at end of if expression")).arg(op),
                             mLine);
            // Stopping at equal power groups equal operators to the left: "a or b or c" is (a or
            // b) or c.
            if (power <= rightPower)
                break;
            ++mPos;
            left = std::make_unique<OperatorCondition>(op, std::move(left), expression(power));
        }
        return left;
    }

    Parser &mParser;
    int mLine;
    QStringList mTokens;
    qsizetype mPos = 0;
};

class IfNode : public Node
{
public:
    IfNode(const QString &name, int line) : Node(name, line) {}
    // A null condition is the else branch.
    std::vector<std::pair<std::unique_ptr<Condition>, NodeList>> branches;

    // The first branch whose condition is true renders; when none is true and there is no else,
    // nothing is output.
    void render(QString &out, Context &context) const override
    {
        for (const auto &branch : branches) {
            if (!branch.first || isTrue(branch.first->evaluate(context))) {
                renderNodes(branch.second, out, context);
                return;
            }
        }
    }
    void collectBlocks(std::vector<const Node *> &out) const override
    {
        for (const auto &branch : branches)
            collectBlocksOf(branch.second, out);
    }
};

std::unique_ptr<Node> makeIf(Parser &parser, const Token &token)
{
    auto node = std::make_unique<IfNode>(parser.templateName(), token.line);
    // Starts as the if tag itself; after each branch it holds the elif, else or endif tag that
    // closed it.
    Token current = token;
    // Built by appending: Qt 6.4 does not check the block of a list made from a brace list.
    QStringList ends;
    ends.append(QStringLiteral("elif"));
    ends.append(QStringLiteral("else"));
    ends.append(QStringLiteral("endif"));
    QStringList elseEnds;
    elseEnds.append(QStringLiteral("endif"));
    while (true) {
        QStringList bits = smartSplit(current.content);
        const QString command = bits.takeFirst();
        std::unique_ptr<Condition> condition;
        // else leaves the condition null, which render takes as always true.
        if (command != QLatin1String("else"))
            condition = ConditionParser(parser, bits, current.line).parseAll();
        // After else only endif may end the branch.
        NodeList body = parser.parse(command == QLatin1String("else") ? elseEnds : ends);
        node->branches.emplace_back(std::move(condition), std::move(body));
        // Consumes the closing tag; its content is the next branch's header.
        current = parser.takeNextToken();
        const QStringList next = smartSplit(current.content);
        // Extra words are refused on else and endif; elif keeps its condition words.
        if (next.first() != QLatin1String("elif") && next.size() > 1)
            //: %1 is "else" or "endif", tags of an exporter template: keep them
            parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 tag takes no arguments")).arg(next.first()),
                        current.line);
        if (current.content == QLatin1String("endif"))
            break;
    }
    return node;
}

class IfEqualNode : public Node
{
public:
    IfEqualNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression left;
    FilterExpression right;
    bool negate = false;
    NodeList trueList;
    NodeList falseList;

    // Used by both ifequal and ifnotequal; negate picks which of the two lists renders.
    void render(QString &out, Context &context) const override
    {
        const bool equal = tagValuesEqual(left.resolve(context), right.resolve(context));
        // ifequal renders trueList when the values are equal; ifnotequal renders it when they
        // differ.
        renderNodes(equal != negate ? trueList : falseList, out, context);
    }
    void collectBlocks(std::vector<const Node *> &out) const override
    {
        collectBlocksOf(trueList, out);
        collectBlocksOf(falseList, out);
    }
};

// The end tag is "end" plus the tag's own word, so ifnotequal closes with "endifnotequal".
std::unique_ptr<Node> makeIfEqual(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() != 3)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 takes two arguments")).arg(bits.first()), token.line);
    auto node = std::make_unique<IfEqualNode>(parser.templateName(), token.line);
    node->negate = bits.first() == QLatin1String("ifnotequal");
    node->left = FilterExpression(bits.at(1), parser, token.line);
    node->right = FilterExpression(bits.at(2), parser, token.line);
    const QString end = QStringLiteral("end") + bits.first();
    node->trueList = parser.parse({QStringLiteral("else"), end});
    if (parser.takeNextToken().content == QLatin1String("else")) {
        node->falseList = parser.parse({end});
        parser.deleteNextToken();
    }
    return node;
}

// --- with, autoescape, spaceless, comment ---------------------------------------------------

class WithNode : public Node
{
public:
    WithNode(const QString &name, int line) : Node(name, line) {}
    std::vector<std::pair<QString, FilterExpression>> names;
    NodeList body;
    void render(QString &out, Context &context) const override
    {
        // Names are bound left to right: each value sees the names before it.
        context.push();
        for (const auto &entry : names)
            context.insert(entry.first, entry.second.resolve(context));
        renderNodes(body, out, context);
        context.pop();
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }
};

// The first "=" at or after from that stands outside quoted texts; -1 when none.
qsizetype indexOfAssignment(const QString &text, qsizetype from)
{
    // Quoted texts are skipped whole. quotedTextEnd gives the index just past the closing quote,
    // and the loop's ++i lands there. An unclosed quote gives -1.
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = quotedTextEnd(text, i);
            if (end < 0)
                return -1;
            i = end - 1;
        } else if (c == QLatin1Char('=')) {
            return i;
        }
    }
    return -1;
}

std::unique_ptr<Node> makeWith(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    auto node = std::make_unique<WithNode>(parser.templateName(), token.line);
    // The form "with value as name". A value with an unquoted "=" is refused, since it reads like
    // the other form.
    if (bits.size() == 4 && bits.at(2) == QLatin1String("as")) {
        if (indexOfAssignment(bits.at(1), 0) >= 0)
            parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 expected format is 'value as name' or 'name=value'"))
                            .arg(bits.first()),
                        token.line);
        node->names.emplace_back(bits.at(3), FilterExpression(bits.at(1), parser, token.line));
    } else {
        for (qsizetype i = 1; i < bits.size(); ++i) {
            // Each argument must be name=value. eq <= 0 refuses a missing "=" or an empty name. A
            // second unquoted "=" is refused: "a=b=c" fails, while "a=x|default:'='" passes.
            const qsizetype eq = bits.at(i).indexOf(QLatin1Char('='));
            if (eq <= 0 || indexOfAssignment(bits.at(i), eq + 1) >= 0)
                parser.fail(
                    tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 expected format is 'value as name' or 'name=value'"))
                        .arg(bits.first()),
                    token.line);
            node->names.emplace_back(bits.at(i).left(eq),
                                     FilterExpression(bits.at(i).mid(eq + 1), parser, token.line));
        }
    }
    // A bare "with" has no names and fails.
    if (node->names.empty())
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "%1 expected format is 'value as name' or 'name=value'"))
                        .arg(bits.first()),
                    token.line);
    node->body = parser.parse({QStringLiteral("endwith")});
    parser.deleteNextToken();
    return node;
}

class AutoescapeNode : public Node
{
public:
    AutoescapeNode(const QString &name, int line, bool on) : Node(name, line), mOn(on) {}
    NodeList body;
    void render(QString &out, Context &context) const override
    {
        // The previous setting is restored after the body, so nested autoescape tags restore each
        // other in order.
        const bool before = context.autoescape();
        context.setAutoescape(mOn);
        renderNodes(body, out, context);
        context.setAutoescape(before);
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }

private:
    bool mOn;
};

std::unique_ptr<Node> makeAutoescape(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    // Exactly one argument, "on" or "off".
    if (bits.size() != 2 || (bits.at(1) != QLatin1String("on") && bits.at(1) != QLatin1String("off")))
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "autoescape argument should be 'on' or 'off'")),
                    token.line);
    auto node = std::make_unique<AutoescapeNode>(parser.templateName(), token.line, bits.at(1) == QLatin1String("on"));
    node->body = parser.parse({QStringLiteral("endautoescape")});
    parser.deleteNextToken();
    return node;
}

class SpacelessNode : public Node
{
public:
    SpacelessNode(const QString &name, int line) : Node(name, line) {}
    NodeList body;
    void render(QString &out, Context &context) const override
    {
        // The body renders into its own buffer, so trimming and blank removal touch only its
        // output, not the text already in out.
        QString inner;
        renderNodes(body, inner, context);
        out += withoutBlanksBetweenTags(inner.trimmed());
    }
    void collectBlocks(std::vector<const Node *> &out) const override { collectBlocksOf(body, out); }
};

std::unique_ptr<Node> makeSpaceless(Parser &parser, const Token &token)
{
    auto node = std::make_unique<SpacelessNode>(parser.templateName(), token.line);
    node->body = parser.parse({QStringLiteral("endspaceless")});
    parser.deleteNextToken();
    return node;
}

std::unique_ptr<Node> makeComment(Parser &parser, const Token &token)
{
    // Every token up to and including endcomment is skipped; the factory makes no node.
    parser.skipPast(QStringLiteral("endcomment"), token.line);
    return nullptr;
}

// --- cycle, firstof, now, templatetag, widthratio ------------------------------------------

class CycleNode : public Node
{
public:
    CycleNode(const QString &name, int line) : Node(name, line) {}
    std::vector<FilterExpression> values;
    QString asName;
    // A "{% cycle name %}" that advances a named cycle defined earlier.
    const CycleNode *named = nullptr;

    // The position is kept in the context, keyed by the defining node, so a "{% cycle name %}"
    // advances the same counter as its definition. With values a, b and c, position 0 prints a and
    // becomes 1, and after c it wraps to 0.
    void render(QString &out, Context &context) const override
    {
        const CycleNode *owner = named ? named : this;
        int &position = context.nodeState()[owner];
        // Printed as it stands, as firstof does, unless escape marked it; the name holds the
        // text with that mark, which a variable escapes like any other text.
        const QVariant resolved = owner->values[size_t(position) % owner->values.size()].resolve(context);
        const QString value = filterText(resolved);
        position = (position + 1) % int(owner->values.size());
        if (!owner->asName.isEmpty()) {
            context.insert(owner->asName, isMixed(resolved) ? MarkedText::of(resolved).withEscapeMarksOnly().toVariant()
                                                            : markedText(value, false, needsEscape(resolved)));
        }
        out += asItStands(resolved);
    }
};

std::unique_ptr<Node> makeCycle(Parser &parser, const Token &token)
{
    QStringList bits = smartSplit(token.content);
    auto node = std::make_unique<CycleNode>(parser.templateName(), token.line);
    // A bare "cycle" has no values and fails.
    if (bits.size() < 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'cycle' tag requires at least one argument")),
                    token.line);
    // The old form: {% cycle a,b,c %} cycles through the texts a, b and c.
    if (bits.at(1).contains(QLatin1Char(',')) && !bits.at(1).startsWith(QLatin1Char('"'))
        && !bits.at(1).startsWith(QLatin1Char('\''))) {
        // Only the first argument is checked. Its pieces become quoted literals, with backslashes
        // and quotes escaped: "cycle a,b" becomes [cycle, "\"a\"", "\"b\""]. A first argument that
        // starts with a quote is a literal and is not split.
        const QStringList texts = bits.takeAt(1).split(QLatin1Char(','));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QString quoted = texts.at(i);
            quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
            bits.insert(i + 1, QLatin1Char('"') + quoted + QLatin1Char('"'));
        }
    }
    // One argument names a cycle defined earlier in the same parse; any other name fails here,
    // including an old-form argument without a comma.
    if (bits.size() == 2) {
        auto it = parser.namedCycles().find(bits.at(1));
        if (it == parser.namedCycles().end())
            parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Named cycle '%1' does not exist")).arg(bits.at(1)),
                        token.line);
        node->named = static_cast<const CycleNode *>(it->second);
        return node;
    }
    // At least four bits are needed, so one value always remains: "cycle a as x" cycles through
    // [a] and names it x.
    if (bits.size() > 3 && bits.at(bits.size() - 2) == QLatin1String("as")) {
        node->asName = bits.last();
        bits.removeLast();
        bits.removeLast();
    }
    for (qsizetype i = 1; i < bits.size(); ++i)
        node->values.push_back(FilterExpression(bits.at(i), parser, token.line));
    // A later cycle with the same name replaces the earlier one for references that follow.
    if (!node->asName.isEmpty())
        parser.namedCycles().insert_or_assign(node->asName, node.get());
    return node;
}

class FirstOfNode : public Node
{
public:
    FirstOfNode(const QString &name, int line) : Node(name, line) {}
    std::vector<FilterExpression> values;
    void render(QString &out, Context &context) const override
    {
        // When no value is true, nothing is output.
        for (const FilterExpression &e : values) {
            const QVariant v = e.resolve(context);
            // Printed as it stands, also with automatic escaping on: an argument that must be
            // escaped says so with a filter.
            if (isTrue(v)) {
                out += asItStands(v);
                return;
            }
        }
    }
};

std::unique_ptr<Node> makeFirstOf(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() < 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'firstof' statement requires at least one argument")),
                    token.line);
    auto node = std::make_unique<FirstOfNode>(parser.templateName(), token.line);
    for (qsizetype i = 1; i < bits.size(); ++i)
        node->values.push_back(FilterExpression(bits.at(i), parser, token.line));
    return node;
}

class NowNode : public Node
{
public:
    NowNode(const QString &name, int line, const QString &format) : Node(name, line), mFormat(format) {}
    // The current local time, formatted by QDateTime::toString.
    void render(QString &out, Context &) const override { out += QDateTime::currentDateTime().toString(mFormat); }

private:
    QString mFormat;
};

std::unique_ptr<Node> makeNow(Parser &parser, const Token &token)
{
    // The format is everything between the only two double quotes of the tag, as written.
    const QStringList parts = token.content.split(QLatin1Char('"'));
    if (parts.size() != 3)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "now tag takes one quoted format argument")), token.line);
    return std::make_unique<NowNode>(parser.templateName(), token.line, parts.at(1));
}

class TextOutputNode : public Node
{
public:
    TextOutputNode(const QString &name, int line, const QString &text) : Node(name, line), mText(text) {}
    void render(QString &out, Context &) const override { out += mText; }

private:
    QString mText;
};

std::unique_ptr<Node> makeTemplateTag(Parser &parser, const Token &token)
{
    // In a fixed order, so the refusal reads the same on every run.
    static const std::pair<const char *, const char *> kinds[] = {
        {"openblock", "{%"}, {"closeblock", "%}"},   {"openvariable", "{{"}, {"closevariable", "}}"},
        {"openbrace", "{"},  {"closebrace", "}"},    {"opencomment", "{#"},  {"closecomment", "#}"}};
    const QStringList bits = smartSplit(token.content);
    QStringList names;
    // Every name is collected on the way, so the error lists them all. "templatetag openblock"
    // outputs "{%".
    for (const auto &kind : kinds) {
        if (bits.size() >= 2 && bits.at(1) == QLatin1String(kind.first))
            return std::make_unique<TextOutputNode>(parser.templateName(), token.line, QLatin1String(kind.second));
        names.append(QLatin1String(kind.first));
    }
    // The error ends the factory, so the function needs no return after it.
    parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Invalid templatetag argument; must be one of: %1"))
                    .arg(names.join(QLatin1String(", "))),
                token.line);
}

class WidthRatioNode : public Node
{
public:
    WidthRatioNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression value, maxValue, maxWidth;
    void render(QString &out, Context &context) const override
    {
        // A missing value or maximum outputs nothing.
        const QVariant v = value.resolve(context);
        const QVariant m = maxValue.resolve(context);
        if (!v.isValid() || !m.isValid())
            return;
        // Anything that is no number counts as 0.
        bool ok = false;
        const double max = numberOf(m, &ok);
        // A maximum of 0 outputs nothing, and so does one that is no number, since it counts as 0.
        if (max == 0.0)
            return;
        // For value 175, maximum 200 and width 100, the ratio is 87.5; std::round takes halves
        // away from zero, so 88 is output. The clamp keeps the value within qint64 before
        // conversion.
        const double ratio = numberOf(v, &ok) / max * numberOf(maxWidth.resolve(context), &ok);
        out += QString::number(qint64(std::round(std::clamp(ratio, -9e15, 9e15))));
    }
};

std::unique_ptr<Node> makeWidthRatio(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    // Exactly three arguments after the tag word.
    if (bits.size() != 4)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "widthratio takes three arguments")), token.line);
    auto node = std::make_unique<WidthRatioNode>(parser.templateName(), token.line);
    node->value = FilterExpression(bits.at(1), parser, token.line);
    node->maxValue = FilterExpression(bits.at(2), parser, token.line);
    node->maxWidth = FilterExpression(bits.at(3), parser, token.line);
    return node;
}

// --- regroup --------------------------------------------------------------------------------

class RegroupNode : public Node
{
public:
    RegroupNode(const QString &name, int line) : Node(name, line) {}
    FilterExpression list;
    QString attribute;
    // "by attribute|filter ...": the grouper is the filtered value, read as asName.attribute.
    FilterExpression filteredGrouper;
    bool hasFilters = false;
    QString asName;

    // Without filters this follows the dotted path: "author.name" looks up author, then name. With
    // filters the item is bound under asName in a short-lived scope, and the prepared expression,
    // such as "groups.kind|lower", is resolved.
    QVariant grouperOf(const QVariant &item, Context &context) const
    {
        if (!hasFilters) {
            QVariant value = item;
            for (const QString &part : attribute.split(QLatin1Char('.')))
                value = lookupAttribute(value, part);
            return value;
        }
        context.push();
        context.insert(asName, item);
        const QVariant value = filteredGrouper.resolve(context);
        context.pop();
        return value;
    }

    // Only neighbouring items join a group: keys a, a, b, a make three groups, not two, so the
    // list must already be sorted by the attribute.
    void render(QString &, Context &context) const override
    {
        QVariantList groups;
        QVariantMap current;
        QVariantList members;
        bool started = false;
        const QVariantList items = toList(list.resolve(context));
        for (const QVariant &item : items) {
            // Items group by the text of their value, as it would print.
            const QVariant value = grouperOf(item, context);
            const QString key = filterText(value);
            // Compared as text, so the number 1 and the text "1" share a group.
            if (started && toText(current.value(QStringLiteral("grouper"))) == key) {
                members.append(item);
                continue;
            }
            // A new key closes the group before it.
            if (started) {
                current.insert(QStringLiteral("list"), members);
                groups.append(current);
            }
            started = true;
            // The grouper is text made from the value: it keeps the escape filter's mark, and
            // what the filters of the tag made of it keeps all its marks.
            const QVariant grouper =
                hasFilters && isText(value) ? value : markedText(key, false, needsEscape(value));
            current = QVariantMap{{QStringLiteral("grouper"), grouper}};
            members = QVariantList();
            members.append(item);
        }
        if (started) {
            current.insert(QStringLiteral("list"), members);
            groups.append(current);
        }
        // Bound in the current scope without a push, so the result can be used after the tag; an
        // empty list binds an empty list.
        context.insert(asName, groups);
    }
};

std::unique_ptr<Node> makeRegroup(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    // Exactly the form "regroup list by attribute as name".
    if (bits.size() != 6 || bits.at(2) != QLatin1String("by") || bits.at(4) != QLatin1String("as"))
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "regroup syntax is 'regroup list by attribute as name'")),
                    token.line);
    // A filter with no attribute before it ("by add:'x'") would look up no attribute and put
    // every item in one group under an empty key.
    if (!isName(bits.at(3).section(QLatin1Char('|'), 0, 0)))
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "regroup needs an attribute to group by, not %1"))
                        .arg(bits.at(3)),
                    token.line);
    auto node = std::make_unique<RegroupNode>(parser.templateName(), token.line);
    node->list = FilterExpression(bits.at(1), parser, token.line);
    node->attribute = bits.at(3);
    node->asName = bits.at(5);
    // Filters after the attribute are kept whole in an expression that reads the attribute through
    // the bound name.
    if (bits.at(3).contains(QLatin1Char('|'))) {
        node->hasFilters = true;
        node->filteredGrouper = FilterExpression(node->asName + QLatin1Char('.') + bits.at(3), parser, token.line);
    }
    return node;
}

// --- include, extends, block, load ----------------------------------------------------------

class IncludeNode : public Node
{
public:
    IncludeNode(const QString &name, int line, Engine *engine) : Node(name, line), mEngine(engine) {}
    FilterExpression templateName;
    void render(QString &out, Context &context) const override
    {
        // The name is resolved on each render, so a variable can choose the template.
        const QString name = toText(templateName.resolve(context));
        // Checked before loading, so a template that includes itself fails after 32 levels.
        if (context.includeDepth() >= kMaxIncludeDepth)
            fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Templates included too deeply: %1")).arg(name));
        const TemplatePtr included = loadNamed(mEngine, name, *this);
        // Restores the including template's blocks and depth after the included one, also when it
        // throws.
        const NestedRendering nested(context);
        // The included template's blocks are its own, not overrides of the including chain.
        context.blocks().clear();
        included->renderInto(out, context);
    }

private:
    Engine *mEngine;
};

std::unique_ptr<Node> makeInclude(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    // Exactly one argument: the template name or an expression that gives it.
    if (bits.size() != 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Error: Include tag takes only one argument")),
                    token.line);
    auto node = std::make_unique<IncludeNode>(parser.templateName(), token.line, parser.engine());
    node->templateName = FilterExpression(bits.at(1), parser, token.line);
    return node;
}

class BlockNode : public Node
{
public:
    BlockNode(const QString &name, int line, const QString &blockName) : Node(name, line), mName(blockName) {}
    NodeList body;
    QString blockName() const override { return mName; }
    // The block adds itself first, then the blocks nested in it, so an extends tag registers
    // nested blocks as overrides too.
    void collectBlocks(std::vector<const Node *> &out) const override
    {
        out.push_back(this);
        collectBlocksOf(body, out);
    }
    void render(QString &out, Context &context) const override
    {
        // A copy: the chain edited here must not change the table. A missing name gives an empty
        // chain. When a child overrides a base block and the base renders it, the chain is
        // [child], and appending the base gives [child, base].
        std::vector<const Node *> chain = valueOr(context.blocks(), mName);
        // The chain holds overrides, most derived first; this block is where the chain ends
        // when rendered from the base, or one of the chain when rendered inside an override.
        auto self = std::find(chain.begin(), chain.end(), this);
        // Rendered from inside an override, the entries before this block are dropped, so only
        // this block and those it extends remain.
        if (self != chain.end())
            chain.erase(chain.begin(), self);
        else
            chain.push_back(this);
        renderChain(chain, 0, out, context);
    }

private:
    // The less derived entries render first into super, marked safe so they are not escaped again.
    // block.super exists only when a further entry follows.
    static void renderChain(const std::vector<const Node *> &chain, size_t index, QString &out, Context &context)
    {
        const auto *block = static_cast<const BlockNode *>(chain[index]);
        QVariantMap blockVar;
        if (index + 1 < chain.size()) {
            QString super;
            renderChain(chain, index + 1, super, context);
            blockVar.insert(QStringLiteral("super"), markSafe(super));
        }
        context.push();
        context.insert(QStringLiteral("block"), blockVar);
        // Blocks nested in this one resolve against the remaining chain only.
        auto saved = context.blocks();
        renderNodes(block->body, out, context);
        context.blocks() = std::move(saved);
        context.pop();
    }

    QString mName;
};

std::unique_ptr<Node> makeBlock(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() != 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "block tag takes one argument")), token.line);
    // Names are tracked for each parser; a second block with the same name in one template fails.
    if (parser.blockNames().contains(bits.at(1)))
        //: "block" is a template tag: keep it; %1 is a block name
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'block' tag with name '%1' appears more than once"))
                        .arg(bits.at(1)),
                    token.line);
    parser.blockNames().append(bits.at(1));
    auto node = std::make_unique<BlockNode>(parser.templateName(), token.line, bits.at(1));
    node->body = parser.parse({QStringLiteral("endblock")});
    const Token end = parser.takeNextToken();
    const QStringList endBits = smartSplit(end.content);
    // endblock may repeat the block's name; a different name fails at the endblock's line.
    if (endBits.size() > 1 && endBits.at(1) != bits.at(1))
        //: "endblock" and "block" are template tags: keep them; %1 and %2 are block names
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "endblock %1 does not close block %2"))
                        .arg(endBits.at(1), bits.at(1)),
                    end.line);
    return node;
}

class ExtendsNode : public Node
{
public:
    ExtendsNode(const QString &name, int line, Engine *engine) : Node(name, line), mEngine(engine) {}
    FilterExpression parentName;
    NodeList body;
    void render(QString &out, Context &context) const override
    {
        const QString name = toText(parentName.resolve(context));
        // The parent is loaded on each render, so its name may come from a variable.
        const TemplatePtr parent = loadNamed(mEngine, name, *this);
        // A template that extends itself, directly or through others, would never end.
        if (context.includeDepth() >= kMaxIncludeDepth)
            fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Templates extended too deeply: %1")).arg(name));
        std::vector<const Node *> blocks;
        // This template's blocks are appended after those already registered. For grandchild,
        // child and base, the grandchild's X is pushed first, then the child's X, and the base
        // block appends itself last.
        collectBlocksOf(body, blocks);
        // Raises the depth, so a chain of extends that loops ends at the limit, and restores the
        // table afterwards.
        const NestedRendering nested(context);
        for (const Node *block : blocks)
            context.blocks()[block->blockName()].push_back(block);
        // Only the parent renders; this template's body serves only to supply blocks, so its text
        // outside blocks is not output.
        parent->renderInto(out, context);
    }

private:
    Engine *mEngine;
};

std::unique_ptr<Node> makeExtends(Parser &parser, const Token &token)
{
    const QStringList bits = smartSplit(token.content);
    if (bits.size() != 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Error: Extends tag takes only one argument")),
                    token.line);
    // extends must come before any tag or variable; plain text before it is allowed.
    if (parser.seenNonTextNode())
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Extends tag may only be first in template")),
                    token.line);
    if (parser.extendsSeen())
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Extends tag may only appear once in a template")),
                    token.line);
    parser.extendsSeen() = true;
    auto node = std::make_unique<ExtendsNode>(parser.templateName(), token.line, parser.engine());
    node->parentName = FilterExpression(bits.at(1), parser, token.line);
    // With no end tags, the parse runs to the end of the template.
    node->body = parser.parse();
    return node;
}

std::unique_ptr<Node> makeLoad(Parser &parser, const Token &token)
{
    // The engine's own libraries are always loaded; naming them is allowed and does nothing.
    static const QLatin1String builtIn[] = {QLatin1String("grantlee_defaulttags"), QLatin1String("grantlee_loadertags"),
                                            QLatin1String("grantlee_defaultfilters"),
                                            QLatin1String("grantlee_scriptabletags"), QLatin1String("l10n")};
    static const QLatin1String i18nNames[] = {QLatin1String("i18n"), QLatin1String("i18ntags"),
                                              QLatin1String("grantlee_i18ntags")};
    const QStringList bits = smartSplit(token.content);
    if (bits.size() < 2)
        parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "'load' tag requires at least one argument")),
                    token.line);
    // Each name is handled in turn. The i18n names add the i18n tags, replacing tags of the same
    // name.
    for (qsizetype i = 1; i < bits.size(); ++i) {
        const QString name = bits.at(i);
        if (isOneOf(name, builtIn))
            continue;
        if (isOneOf(name, i18nNames)) {
            insertReplacing(parser.tags(), i18nTags());
            continue;
        }
        // A script library is found through the engine; none found fails at the tag. One found
        // registers its filters and tags into this parser.
        ScriptLibrary *library = parser.engine()->scriptLibrary(name, parser.templateName(), token.line);
        if (!library)
            parser.fail(tagTr(QT_TRANSLATE_NOOP("TemplateEngine", "Plugin library '%1' not found.")).arg(name),
                        token.line);
        library->registerInto(parser);
    }
    return nullptr;
}

} // namespace tags

// A boolean counts as 1 or 0, and text is trimmed and parsed: " 2.5 " gives 2.5. Text that is not
// a finite number, and every other type, gives 0 with ok false.
double numberOf(const QVariant &value, bool *ok)
{
    *ok = true;
    if (isNumber(value))
        return value.toDouble();
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isText(value)) {
        const double number = toText(value).trimmed().toDouble(ok);
        *ok = *ok && std::isfinite(number);
        return *ok ? number : 0.0;
    }
    *ok = false;
    return 0.0;
}

const TagTable &builtinTags()
{
    // Built once per run; ifequal and ifnotequal share one factory, which tells them apart by the
    // tag word.
    static const TagTable basic{
        {QStringLiteral("for"), tags::makeFor},
        {QStringLiteral("if"), tags::makeIf},
        {QStringLiteral("ifequal"), tags::makeIfEqual},
        {QStringLiteral("ifnotequal"), tags::makeIfEqual},
        {QStringLiteral("with"), tags::makeWith},
        {QStringLiteral("comment"), tags::makeComment},
        {QStringLiteral("autoescape"), tags::makeAutoescape},
        {QStringLiteral("spaceless"), tags::makeSpaceless},
        {QStringLiteral("cycle"), tags::makeCycle},
        {QStringLiteral("firstof"), tags::makeFirstOf},
        {QStringLiteral("now"), tags::makeNow},
        {QStringLiteral("include"), tags::makeInclude},
        {QStringLiteral("extends"), tags::makeExtends},
        {QStringLiteral("block"), tags::makeBlock},
        {QStringLiteral("load"), tags::makeLoad},
        {QStringLiteral("templatetag"), tags::makeTemplateTag},
        {QStringLiteral("widthratio"), tags::makeWidthRatio},
        {QStringLiteral("regroup"), tags::makeRegroup},
    };
    // The utility tags are added over the basic ones, replacing any tag of the same name.
    static const TagTable table = [] {
        TagTable all = basic;
        insertReplacing(all, utilityTags());
        return all;
    }();
    return table;
}

} // namespace tmpl
