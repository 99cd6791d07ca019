#pragma once
// Internals of the template engine shared by the parser, the tags and the filters: tokens,
// nodes, filter expressions and the value helpers (lookup, truth, text, escaping).

#include "exporters/template_engine/TemplateEngine.h"
#include "exporters/template_engine/TemplateMarkedText.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace tmpl {

class Parser;

struct Token
{
    enum Type { Text, Variable, Block, Comment };
    Type type = Text;
    QString content;
    int line = 1;
};

class Node
{
public:
    Node(const QString &templateName, int line) : mTemplateName(templateName), mLine(line) {}
    virtual ~Node() = default;
    virtual void render(QString &out, Context &context) const = 0;
    // Every block node below this one, this one included (extends collects overrides with it).
    virtual void collectBlocks(std::vector<const Node *> &) const {}
    // The name of a block node; empty for every other node.
    virtual QString blockName() const { return QString(); }

    [[noreturn]] void fail(const QString &message) const;
    int line() const { return mLine; }
    const QString &templateName() const { return mTemplateName; }

private:
    QString mTemplateName;
    int mLine;
};

using NodeList = std::vector<std::unique_ptr<Node>>;

void renderNodes(const NodeList &nodes, QString &out, Context &context);
void collectBlocksOf(const NodeList &nodes, std::vector<const Node *> &out);

// One filter: input, optional argument (invalid when absent), auto-escape state.
struct FilterInfo
{
    std::function<QVariant(const QVariant &input, const QVariant &arg, bool autoescape, Context &context)> apply;
    // Output stays safe when the input was safe.
    bool isSafe = false;
    // Given text whose characters carry different marks, the filter sets the marks of what it
    // returns itself; any other filter's text takes the marks of the whole.
    bool marksOwn = false;
    // The filter means to escape the text it gives that is not safe, and leaves that to the
    // printing (join); where its result is printed as it stands, that text is marked for it.
    bool escapesWhenPrinted = false;
    // What the filter copies out of a text argument keeps the argument's marks, as every
    // built-in filter's does; a script's filter makes new text of it.
    bool keepsArgumentMarks = true;
};

using FilterTable = std::unordered_map<QString, FilterInfo, QtKeyHash>;
const FilterTable &builtinFilters();
// The text, list and time filters; part of the built-in filters.
FilterTable textListAndTimeFilters();

// A literal or a dotted name.
class Variable
{
public:
    Variable() = default;
    explicit Variable(const QString &text);
    QVariant resolve(const Context &context) const;
    // As a filter's argument: a constant stays safe also inside _( ).
    QVariant resolveArgument(const Context &context) const;
    bool isLiteral() const { return mIsLiteral; }
    // A part of the dotted name begins with an underscore.
    bool hasUnderscoreName() const;
    bool isNull() const { return !mIsLiteral && mPath.isEmpty(); }
    const QString &text() const { return mText; }

private:
    QString mText;
    bool mIsLiteral = false;
    // "_(...)": marked for translation, which gives plain text.
    bool mTranslated = false;
    QVariant mLiteral;
    QStringList mPath;
};

// "value|filter:arg|filter".
class FilterExpression
{
public:
    FilterExpression() = default;
    FilterExpression(const QString &text, Parser &parser, int line);
    QVariant resolve(Context &context) const;
    // The value as the filter tag prints it: text as it stands, not escaped again, but with
    // auto-escaping on, what an argument brings in is escaped once, as that value would be
    // anywhere else, and so is the text a filter leaves to the printing to escape; a list, or
    // a value made with an argument the tag cannot follow, as a variable's value.
    QString printedAsItStands(Context &context) const;
    bool isNull() const { return mVariable.isNull(); }
    QStringList filterNames() const;

private:
    // With asItStands, text arguments are marked for escaping, and opaqueArgument tells whether
    // a filter got an argument whose characters it may copy out without their marks: a list, a
    // map or an object, or text that is not safe given to a script's filter.
    QVariant resolveChain(Context &context, bool asItStands, bool *opaqueArgument) const;
    struct Applied
    {
        QString name;
        FilterInfo filter;
        Variable arg;
        bool hasArg = false;
    };
    Variable mVariable;
    std::vector<Applied> mFilters;
    // Where the expression stands, for errors of filters that do not know it.
    QString mTemplateName;
    int mLine = 0;
};

using TagFactory = std::function<std::unique_ptr<Node>(Parser &parser, const Token &token)>;
using TagTable = std::unordered_map<QString, TagFactory, QtKeyHash>;
const TagTable &builtinTags();
// The number a tag argument stands for: a number, a boolean (0 or 1) or a text that reads as a
// number; ok false for anything else.
double numberOf(const QVariant &value, bool *ok);
// range, ifchanged, filter, debug and media_finder; part of the built-in tags.
TagTable utilityTags();
// The tags of "{% load i18n %}".
const TagTable &i18nTags();
// Every entry of more into table, replacing one of the same name.
template<typename Table>
void insertReplacing(Table &table, const Table &more)
{
    for (const auto &entry : more)
        table.insert_or_assign(entry.first, entry.second);
}

class Parser
{
public:
    Parser(Engine *engine, const QString &templateName, const QString &text);

    // Parses up to (not past) a block tag whose first word is in endTags; at the end of the
    // text, fails when endTags is not empty.
    NodeList parse(const QStringList &endTags = QStringList());
    // The same for end tags written as a brace list. The list is built by appending: Qt 6.4
    // does not check the block of a list made from a brace list.
    NodeList parse(std::initializer_list<QString> endTags);
    // The block tag that stopped the last parse; consumed.
    Token takeNextToken();
    bool hasMoreTokens() const { return mPos < mTokens.size(); }
    void skipPast(const QString &endTag, int line);
    void deleteNextToken() { ++mPos; }

    [[noreturn]] void fail(const QString &message, int line) const;
    Engine *engine() const { return mEngine; }
    const QString &templateName() const { return mTemplateName; }
    // Nodes parsed so far at the top level; extends must come first.
    bool seenNonTextNode() const { return mSeenNonText; }

    FilterTable &filters() { return mFilters; }
    TagTable &tags() { return mTags; }
    // Cycles declared with "as name" so far, for the name-only form of the tag.
    std::unordered_map<QString, const Node *, QtKeyHash> &namedCycles() { return mNamedCycles; }
    // Names of the blocks parsed so far; a name may stand once in a template.
    QStringList &blockNames() { return mBlockNames; }
    bool &extendsSeen() { return mExtendsSeen; }

private:
    Engine *mEngine;
    QString mTemplateName;
    std::vector<Token> mTokens;
    size_t mPos = 0;
    bool mSeenNonText = false;
    int mDepth = 0;
    FilterTable mFilters;
    TagTable mTags;
    std::unordered_map<QString, const Node *, QtKeyHash> mNamedCycles;
    QStringList mBlockNames;
    bool mExtendsSeen = false;
};

// A name of the expression grammar: parts of word characters joined by single dots ("a.b_1.0").
bool isName(const QString &text);
// Splits at blanks outside quotes: a|b:"x y" c → [a|b:"x y", c].
QStringList smartSplit(const QString &text);
// One past the closing quote of the quoted text that opens at text[open], a backslash taking the
// character after it along; -1 when the text is never closed. Every reader of the template
// language finds the end of a text literal with it.
qsizetype quotedTextEnd(const QString &text, qsizetype open);

// Value helpers.
QObject *asObject(const QVariant &value);
// Text whose characters carry different marks (a MixedText).
bool isMixed(const QVariant &value);
// Text carries two marks of its own: safe (the safe filters, literals, mark_safe) and needs
// escaping (the escape filter). Both may be set, as after escape and then safe: the text then
// answers safe to a script and is still printed escaped.
bool isSafe(const QVariant &value);
// Text the escape filter marked: printed escaped even where auto-escaping is off. Text with
// mixed marks answers safe when every character is, and marked when any character is.
bool needsEscape(const QVariant &value);
QVariant markForEscaping(const QString &text);
// What the escape filter makes of a value: every character that is neither safe nor marked,
// marked for escaping; a list or a map reads as empty text.
QVariant escapeMarked(const QVariant &value);
// Text with the given marks; plain text when neither is set.
QVariant markedText(const QString &text, bool safe, bool escape);
// New text with the marks of the value it was made from.
QVariant withMarksOf(const QVariant &from, const QString &text);
// Whether the text is escaped when printed: marked for escaping, or not safe while
// auto-escaping is on. Filters that escape their input themselves ask this.
bool escapedOnOutput(const QVariant &value, bool autoescape);
bool isTrue(const QVariant &value);
bool isNumber(const QVariant &value);
// An integer type, not a floating-point one.
bool isWholeNumber(const QVariant &value);
bool isList(const QVariant &value);
// A QVariantMap or a QVariantHash.
bool isMap(const QVariant &value);
// A QString, a SafeString or text marked for escaping.
bool isText(const QVariant &value);
// What a filter's text result keeps of its input's marks, for built-in and script filters
// alike: safe stays safe through a safe filter; text marked for escaping stays marked, unless
// the filter returned safe text of its own making (it escaped what needed it). Text with mixed
// marks passes unchanged, and so does what a filter that sets its own marks made of it.
QVariant keepingMarks(const QVariant &in, const QVariant &out, bool filterIsSafe, bool marksOwn = false);
// A whole number, a boolean (0 or 1) or a text that reads as a whole number.
bool toInteger(const QVariant &value, qlonglong *out);
// Of a list value, the list itself: its block is most often shared with a list the context
// holds. Read it through a const list; a change to it, or a range-for over the returned
// temporary (which asks for writable iterators), copies the block, and Qt 6.4 does not check
// that copy.
QVariantList toList(const QVariant &value);
QString toText(const QVariant &value);
// The text a filter works on and a tag prints as it stands: as toText, but a list or a map
// reads as empty text.
QString filterText(const QVariant &value);
// The length of a text, a list or a map; invalid for any other value.
QVariant lengthOf(const QVariant &value);
// A size in bytes in the largest unit it reaches, in steps of 1000 ("KB" ... "YB") or, when
// binary, of 1024 ("KiB" ... "YiB"); below the first step in "bytes".
std::pair<double, QString> inDataSizeUnits(double bytes, bool binary);
QString escapeHtml(const QString &text);
QVariant lookupAttribute(const QVariant &value, const QString &name);
bool variantsEqual(const QVariant &a, const QVariant &b);
// <0, 0, >0; ok false when the two cannot be ordered.
int compareVariants(const QVariant &a, const QVariant &b, bool *ok);
// The text of a value as a variable node prints it, escaped when needed.
QString outputText(const QVariant &value, bool autoescape);
// Text that make builds from the characters of parts, for every filter and tag that joins texts.
// Where escape marked a part, every character keeps its marks and is escaped (or not) when the
// text is printed; otherwise the whole is safe only when every part was.
QVariant textOfParts(const std::vector<QVariant> &parts,
                     const std::function<MarkedText(const std::vector<MarkedText> &)> &make);
// The filter text of a value as it would print: for filters that put markup around it.
QString escapedText(const QVariant &value, bool autoescape);
// A value as firstof and cycle print it: as it stands, unless escape marked it.
QString asItStands(const QVariant &value);
QVariant markSafe(const QString &text);

// Held by values that needsEscape() reports.
struct PendingEscape
{
    QString text;
    bool safe = false;
};

} // namespace tmpl

Q_DECLARE_METATYPE(tmpl::PendingEscape)
