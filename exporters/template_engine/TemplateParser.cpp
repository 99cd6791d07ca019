// Turns template text into nodes: the lexer cuts it into text, "{{ }}", "{% %}" and "{# #}"
// tokens with their line numbers, the parser hands each block tag to its factory, and filter
// expressions are compiled once so that rendering only resolves them. Unknown tags and
// filters, and expressions outside the grammar of values and filters, are syntax errors, found
// before anything is rendered.

#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateTextScan.h"

#include <QCoreApplication>

#include <algorithm>

namespace tmpl {

namespace {

// Nested tags deeper than this are refused, so a hostile template cannot exhaust the stack.
constexpr int kMaxParseDepth = 200;

std::vector<Token> lexTemplate(const QString &text)
{
    std::vector<Token> tokens;
    int line = 1;
    qsizetype pos = 0;
    QString pending;
    int pendingLine = 1;
    auto flushText = [&] {
        if (!pending.isEmpty())
            tokens.push_back({Token::Text, pending, pendingLine});
        pending.clear();
    };
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), pos);
        if (open < 0 || open + 1 >= text.size()) {
            if (pending.isEmpty())
                pendingLine = line;
            pending += text.mid(pos);
            break;
        }
        const QChar kind = text.at(open + 1);
        QString close;
        Token::Type type = Token::Text;
        if (kind == QLatin1Char('{')) {
            close = QStringLiteral("}}");
            type = Token::Variable;
        } else if (kind == QLatin1Char('%')) {
            close = QStringLiteral("%}");
            type = Token::Block;
        } else if (kind == QLatin1Char('#')) {
            close = QStringLiteral("#}");
            type = Token::Comment;
        }
        qsizetype end = type == Token::Text ? -1 : text.indexOf(close, open + 2);
        // A tag ends on its own line: one that a line feed cuts is text, as templates written
        // for the engine expect.
        if (end >= 0 && QStringView(text).sliced(open + 2, end - open - 2).contains(QLatin1Char('\n')))
            end = -1;
        if (end < 0) {
            if (pending.isEmpty())
                pendingLine = line;
            pending += text.mid(pos, open + 1 - pos);
            line += int(text.mid(pos, open + 1 - pos).count(QLatin1Char('\n')));
            pos = open + 1;
            continue;
        }
        if (pending.isEmpty())
            pendingLine = line;
        pending += text.mid(pos, open - pos);
        line += int(text.mid(pos, open - pos).count(QLatin1Char('\n')));
        flushText();
        const QString inner = text.mid(open + 2, end - open - 2);
        tokens.push_back({type, inner.trimmed(), line});
        line += int(inner.count(QLatin1Char('\n')));
        pos = end + 2;
    }
    flushText();
    return tokens;
}

class TextNode : public Node
{
public:
    TextNode(const QString &name, int line, const QString &text) : Node(name, line), mText(text) {}
    void render(QString &out, Context &) const override { out += mText; }

private:
    QString mText;
};

class VariableNode : public Node
{
public:
    VariableNode(const QString &name, int line, FilterExpression expression)
        : Node(name, line), mExpression(std::move(expression))
    {
    }
    void render(QString &out, Context &context) const override
    {
        out += outputText(mExpression.resolve(context), context.autoescape());
    }

private:
    FilterExpression mExpression;
};

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The text of a literal without its quotes, with \", \' and \\ read as the character they
// stand for; any other backslash stays as it is.
QString unescapedLiteral(const QString &literal)
{
    QString out;
    out.reserve(literal.size());
    for (qsizetype i = 1; i + 1 < literal.size(); ++i) {
        const QChar c = literal.at(i);
        if (c == QLatin1Char('\\') && i + 2 < literal.size()) {
            const QChar next = literal.at(i + 1);
            if (isQuote(next) || next == QLatin1Char('\\')) {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Reads the grammar of a variable or filter expression: a value, then "|filter" or
// "|filter:value" any number of times, with blanks allowed around "|" and after ":". A value is
// a quoted text, a number (signed or not), a dotted name of word characters, or _( ) around a
// quoted text, a number or a name. Each reader gives the end of what it read, -1 when nothing
// of its kind stands there.
class ExpressionReader
{
public:
    explicit ExpressionReader(const QString &text) : mText(text) {}

    qsizetype skipBlanks(qsizetype at) const
    {
        while (at < mText.size() && mText.at(at).isSpace())
            ++at;
        return at;
    }
    qsizetype word(qsizetype at) const
    {
        while (at < mText.size() && isWordChar(mText.at(at)))
            ++at;
        return at;
    }
    qsizetype value(qsizetype at) const
    {
        if (at >= mText.size())
            return -1;
        if (isQuote(mText.at(at)))
            return quotedTextEnd(mText, at);
        if (mText.mid(at, 2) == QLatin1String("_(")) {
            const qsizetype inner = isQuote(charAt(at + 2)) ? quotedTextEnd(mText, at + 2) : plainValue(at + 2);
            return inner > at + 2 && charAt(inner) == QLatin1Char(')') ? inner + 1 : -1;
        }
        return plainValue(at);
    }
    // A quoted text that opens at `at` (also inside "_(") and is never closed.
    bool unclosedTextAt(qsizetype at) const
    {
        if (mText.mid(at, 2) == QLatin1String("_("))
            at += 2;
        return isQuote(charAt(at)) && quotedTextEnd(mText, at) < 0;
    }
    QChar charAt(qsizetype at) const { return at < mText.size() ? mText.at(at) : QChar(); }
    // Parts of word characters joined by single dots; -1 when none starts at at.
    qsizetype name(qsizetype at) const
    {
        qsizetype i = at;
        while (true) {
            const qsizetype end = word(i);
            if (end == i)
                return -1;
            if (charAt(end) != QLatin1Char('.'))
                return end;
            i = end + 1;
        }
    }

private:
    // A number or a name, whichever reads further: "1e5x" is a name, "1.5e-3" a number.
    qsizetype plainValue(qsizetype at) const { return std::max(number(at), name(at)); }
    qsizetype digits(qsizetype at, int *count) const
    {
        while (isAsciiDigit(charAt(at))) {
            ++at;
            ++*count;
        }
        return at;
    }
    qsizetype number(qsizetype at) const
    {
        qsizetype i = at;
        if (charAt(i) == QLatin1Char('-') || charAt(i) == QLatin1Char('+'))
            ++i;
        int count = 0;
        i = digits(i, &count);
        if (charAt(i) == QLatin1Char('.'))
            i = digits(i + 1, &count);
        if (count == 0)
            return -1;
        if (charAt(i) == QLatin1Char('e') || charAt(i) == QLatin1Char('E')) {
            qsizetype j = i + 1;
            if (charAt(j) == QLatin1Char('-') || charAt(j) == QLatin1Char('+'))
                ++j;
            int exponent = 0;
            j = digits(j, &exponent);
            if (exponent > 0)
                i = j;
        }
        return i;
    }

    const QString &mText;
};

} // namespace

bool isName(const QString &text)
{
    return ExpressionReader(text).name(0) == text.size();
}

qsizetype quotedTextEnd(const QString &text, qsizetype open)
{
    const QChar quote = text.at(open);
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (c == quote)
            return i + 1;
    }
    return -1;
}

QStringList smartSplit(const QString &text)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            const qsizetype end = quotedTextEnd(text, i);
            const qsizetype stop = end < 0 ? text.size() : end;
            current += text.mid(i, stop - i);
            i = stop - 1;
        } else if (c.isSpace()) {
            if (!current.isEmpty())
                parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

Variable::Variable(const QString &text) : mText(text)
{
    if (!text.isEmpty() && isQuote(text.at(0)) && quotedTextEnd(text, 0) == text.size()) {
        mIsLiteral = true;
        // Literal strings in a template are the template author's text, not data to escape.
        mLiteral = markSafe(unescapedLiteral(text));
        return;
    }
    if (text.startsWith(QLatin1String("_(")) && text.endsWith(QLatin1Char(')'))) {
        *this = Variable(text.mid(2, text.size() - 3));
        mText = text;
        mTranslated = true;
        return;
    }
    bool ok = false;
    const int i = text.toInt(&ok);
    if (ok) {
        mIsLiteral = true;
        mLiteral = i;
        return;
    }
    const double d = text.toDouble(&ok);
    if (ok) {
        mIsLiteral = true;
        mLiteral = d;
        return;
    }
    if (text == QLatin1String("True") || text == QLatin1String("true")) {
        mIsLiteral = true;
        mLiteral = true;
        return;
    }
    if (text == QLatin1String("False") || text == QLatin1String("false")) {
        mIsLiteral = true;
        mLiteral = false;
        return;
    }
    if (text == QLatin1String("None")) {
        mIsLiteral = true;
        return;
    }
    mPath = text.split(QLatin1Char('.'));
}

QVariant Variable::resolve(const Context &context) const
{
    QVariant value;
    if (mIsLiteral) {
        value = mLiteral;
    } else if (!mPath.isEmpty()) {
        value = context.lookup(mPath.first());
        for (qsizetype i = 1; i < mPath.size() && value.isValid(); ++i)
            value = lookupAttribute(value, mPath.at(i));
    }
    // A translation is text like any other, escaped when printed, even of a literal; text the
    // escape filter marked stays marked.
    if (mTranslated && isMixed(value))
        return MarkedText::of(value).withEscapeMarksOnly().toVariant();
    if (mTranslated && isText(value))
        return markedText(toText(value), false, needsEscape(value));
    return value;
}

QVariant Variable::resolveArgument(const Context &context) const
{
    // A constant argument is the template author's text, safe whether marked for translation
    // or not.
    if (mTranslated && mIsLiteral)
        return mLiteral;
    return resolve(context);
}

bool Variable::hasUnderscoreName() const
{
    return std::any_of(mPath.cbegin(), mPath.cend(),
                       [](const QString &part) { return part.startsWith(QLatin1Char('_')); });
}

namespace {

// Names that begin with an underscore are the engine's own; templates may not read them.
void refuseUnderscoreName(const Variable &variable, Parser &parser, int line)
{
    if (variable.hasUnderscoreName())
        parser.fail(QCoreApplication::translate("TemplateEngine",
                                                "Variables and attributes may not begin with underscores: %1")
                        .arg(variable.text()),
                    line);
}

} // namespace

FilterExpression::FilterExpression(const QString &text, Parser &parser, int line)
    : mTemplateName(parser.templateName()), mLine(line)
{
    const ExpressionReader reader(text);
    const auto cannotParse = [&](qsizetype from) {
        parser.fail(QCoreApplication::translate("TemplateEngine", "Could not parse some characters: %1")
                        .arg(text.mid(from).trimmed()),
                    line);
    };
    qsizetype pos = reader.skipBlanks(0);
    if (pos == text.size() || text.at(pos) == QLatin1Char('|'))
        parser.fail(QCoreApplication::translate("TemplateEngine", "Empty variable before filter: %1").arg(text), line);
    qsizetype end = reader.value(pos);
    if (end < 0) {
        if (reader.unclosedTextAt(pos))
            cannotParse(pos);
        //: %1 is an expression of an exporter template that does not start with a name, a
        //: number or a quoted text
        parser.fail(QCoreApplication::translate("TemplateEngine", "Could not parse the remainder: %1")
                        .arg(text.mid(pos).trimmed()),
                    line);
    }
    mVariable = Variable(text.mid(pos, end - pos));
    refuseUnderscoreName(mVariable, parser, line);
    pos = end;
    while (true) {
        qsizetype at = reader.skipBlanks(pos);
        if (at == text.size())
            break;
        if (text.at(at) != QLatin1Char('|'))
            cannotParse(pos);
        at = reader.skipBlanks(at + 1);
        const qsizetype nameEnd = reader.word(at);
        if (nameEnd == at) {
            if (at < text.size() && text.at(at) != QLatin1Char('|') && text.at(at) != QLatin1Char(':'))
                cannotParse(at);
            parser.fail(QCoreApplication::translate("TemplateEngine", "Empty filter in: %1").arg(text), line);
        }
        Applied applied;
        applied.name = text.mid(at, nameEnd - at);
        auto it = parser.filters().find(applied.name);
        if (it == parser.filters().end())
            parser.fail(QCoreApplication::translate("TemplateEngine", "Unknown filter: %1").arg(applied.name), line);
        applied.filter = it->second;
        pos = nameEnd;
        if (reader.charAt(pos) == QLatin1Char(':')) {
            const qsizetype argStart = reader.skipBlanks(pos + 1);
            const qsizetype argEnd = reader.value(argStart);
            if (argEnd < 0)
                cannotParse(argStart == text.size() ? pos : argStart);
            applied.hasArg = true;
            applied.arg = Variable(text.mid(argStart, argEnd - argStart));
            refuseUnderscoreName(applied.arg, parser, line);
            pos = argEnd;
        }
        mFilters.push_back(std::move(applied));
    }
}

QStringList FilterExpression::filterNames() const
{
    QStringList names;
    for (const Applied &applied : mFilters)
        names.append(applied.name);
    return names;
}

QVariant FilterExpression::resolve(Context &context) const
{
    return resolveChain(context, false, nullptr);
}

QString FilterExpression::printedAsItStands(Context &context) const
{
    bool opaqueArgument = false;
    const QVariant value = resolveChain(context, true, &opaqueArgument);
    // A list is printed as its items' values, and what an opaque argument brought in cannot be
    // told from the rest: such a result is printed as a variable's value.
    return outputText(value, context.autoescape() && (opaqueArgument || !isText(value)));
}

namespace {

// Whether what a filter copies out of its argument still shows where it came from: numbers and
// booleans hold nothing to escape, and text keeps its marks through a filter that keeps them,
// or needs none when it is safe.
bool argumentTraceable(const QVariant &arg, const FilterInfo &filter)
{
    if (!arg.isValid() || isNumber(arg) || arg.metaType().id() == QMetaType::Bool)
        return true;
    if (isText(arg))
        return filter.keepsArgumentMarks || (isSafe(arg) && !needsEscape(arg));
    return false;
}

} // namespace

QVariant FilterExpression::resolveChain(Context &context, bool asItStands, bool *opaqueArgument) const
{
    const bool escapeForOutput = asItStands && context.autoescape();
    QVariant value = mVariable.resolve(context);
    for (const Applied &applied : mFilters) {
        QVariant arg = applied.hasArg ? applied.arg.resolveArgument(context) : QVariant();
        if (asItStands && !argumentTraceable(arg, applied.filter))
            *opaqueArgument = true;
        // The filters read its characters all the same; only what they copy out keeps the mark.
        if (escapeForOutput && isText(arg))
            arg = escapeMarked(arg);
        QVariant result;
        try {
            result = applied.filter.apply(value, arg, context.autoescape(), context);
        } catch (const TemplateError &e) {
            if (e.line() != 0 || e.templateName() != mTemplateName)
                throw;
            throw TemplateError(e.message(), mTemplateName, mLine);
        }
        value = keepingMarks(value, result, applied.filter.isSafe, applied.filter.marksOwn);
        if (escapeForOutput && applied.filter.escapesWhenPrinted && isText(value))
            value = escapeMarked(value);
    }
    return value;
}

void Node::fail(const QString &message) const
{
    throw TemplateError(message, mTemplateName, mLine);
}

void renderNodes(const NodeList &nodes, QString &out, Context &context)
{
    for (const auto &node : nodes) {
        context.checkInterrupt();
        node->render(out, context);
    }
}

void collectBlocksOf(const NodeList &nodes, std::vector<const Node *> &out)
{
    for (const auto &node : nodes)
        node->collectBlocks(out);
}

Parser::Parser(Engine *engine, const QString &templateName, const QString &text)
    : mEngine(engine), mTemplateName(templateName), mTokens(lexTemplate(text)), mFilters(builtinFilters()),
      mTags(builtinTags())
{
}

void Parser::fail(const QString &message, int line) const
{
    throw TemplateError(message, mTemplateName, line);
}

NodeList Parser::parse(std::initializer_list<QString> endTags)
{
    QStringList tags;
    for (const QString &tag : endTags)
        tags.append(tag);
    return parse(tags);
}

NodeList Parser::parse(const QStringList &endTags)
{
    if (++mDepth > kMaxParseDepth)
        fail(QCoreApplication::translate("TemplateEngine", "Tags nested too deeply"),
             mPos < mTokens.size() ? mTokens[mPos].line : 0);
    // An unclosed tag is reported at the tag that opened it.
    const int openLine = mPos > 0 && mPos <= mTokens.size() ? mTokens[mPos - 1].line : 0;
    NodeList nodes;
    while (mPos < mTokens.size()) {
        const Token &token = mTokens[mPos];
        switch (token.type) {
        case Token::Text:
            nodes.push_back(std::make_unique<TextNode>(mTemplateName, token.line, token.content));
            ++mPos;
            break;
        case Token::Comment:
            ++mPos;
            break;
        case Token::Variable: {
            if (token.content.isEmpty())
                //: A variable tag is {{ ... }} in an exporter template
                fail(QCoreApplication::translate("TemplateEngine", "Empty variable tag"), token.line);
            const Token copy = token;
            ++mPos;
            mSeenNonText = true;
            nodes.push_back(std::make_unique<VariableNode>(mTemplateName, copy.line,
                                                           FilterExpression(copy.content, *this, copy.line)));
            break;
        }
        case Token::Block: {
            if (token.content.isEmpty())
                //: A block tag is {% ... %} in an exporter template
                fail(QCoreApplication::translate("TemplateEngine", "Empty block tag"), token.line);
            const QString command = token.content.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (endTags.contains(command)) {
                --mDepth;
                return nodes;
            }
            const Token copy = token;
            ++mPos;
            auto it = mTags.find(command);
            if (it == mTags.end())
                fail(QCoreApplication::translate("TemplateEngine", "Unknown tag: %1").arg(command), copy.line);
            const TagFactory factory = it->second;
            std::unique_ptr<Node> node = factory(*this, copy);
            mSeenNonText = true;
            if (node)
                nodes.push_back(std::move(node));
            break;
        }
        }
    }
    if (!endTags.isEmpty()) {
        //: %1 is a template name, %2 a list of the tags that would close it
        fail(QCoreApplication::translate("TemplateEngine", "Unclosed tag in template %1. Expected one of: (%2)")
                 .arg(mTemplateName, endTags.join(QLatin1Char(' '))),
             openLine);
    }
    --mDepth;
    return nodes;
}

Token Parser::takeNextToken()
{
    if (mPos >= mTokens.size())
        fail(QCoreApplication::translate("TemplateEngine", "Unexpected end of template"), 0);
    return mTokens[mPos++];
}

void Parser::skipPast(const QString &endTag, int line)
{
    while (mPos < mTokens.size()) {
        const Token &token = mTokens[mPos++];
        if (token.type == Token::Block && token.content == endTag)
            return;
    }
    fail(QCoreApplication::translate("TemplateEngine", "Unclosed tag in template %1. Expected one of: (%2)")
             .arg(mTemplateName, endTag),
         line);
}

} // namespace tmpl
