/*
 * Checks the template engine by comparing rendered text, or an error's message and line, with what
 * each case expects. The fixture writes helper templates and script libraries into a fresh
 * temporary folder and fills one context with the values the rows name. rendersOrFailsWithLine
 * writes each row of kEngineCases as case.txt and loads it through an engine rooted at that
 * folder. The other tests check things a single row cannot: the filter tag against literals for
 * every built-in filter, errors named after included templates, links out of the folder,
 * interrupts, script time limits and repeatable random picks.
 */
#include "exporters/template_engine/TemplateEngine.h"
#include "exporters/template_engine/TemplateNodes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace {

// One row of the table: a template, and either its rendered text or the text its error must
// contain along with the line the error names. A row expects an error exactly when errorContains
// is not null. The unused field of the pair is then null or 0 and is never read.
struct EngineCase
{
    // Also serves as the test's name suffix (see the instantiation after the table), so it must be
    // unique and made of letters, digits and underscores.
    const char *name;
    const char *templateText;
    const char *expected;       // rendered text, when no error is expected
    const char *errorContains;  // non-null: rendering or parsing must fail with this text
    int errorLine;              // line the error names
};

// GoogleTest prints a parameter through a PrintTo found beside its type. Printing only the name
// keeps failure messages short, instead of a dump of the struct's bytes.
void PrintTo(const EngineCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each test gets a new fixture, so the folder, its files and the context are built again, and one
// row cannot leave files or names behind for another.
class TemplateEngineCases : public ::testing::TestWithParam<EngineCase>
{
protected:
    // Writes every file the rows refer to by name, then fills mContext. The engine reads these
    // files from mDir, so anything a row includes, extends or loads must be written here, into
    // folders that already exist.
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no row renders against a folder that
        // could not be created.
        ASSERT_TRUE(mDir.isValid());
        // Two blocks that render unchanged as [H|B]. extendsWithSuper traces the chain: middle.txt
        // overrides head with M plus its parent's H, and case.txt overrides body with C plus B,
        // giving [MH|CB].
        writeFile("base.txt", "[{% block head %}H{% endblock %}|{% block body %}B{% endblock %}]");
        writeFile("middle.txt", "{% extends \"base.txt\" %}{% block head %}M{{ block.super }}{% endblock %}");
        // An included template reads the including template's context. With name set to world this
        // gives <world>, and the angle brackets print as they stand because they are template
        // text.
        writeFile("part.txt", "<{{ name }}>");
        writeFile("broken.txt", "line1\n{% if %}");
        // A file named native.so that is not a script. nativeLibraryIsNotLoaded expects that
        // loading native reports the library as not found, so only script files count as
        // libraries.
        writeFile("native.so", "\x7f" "ELF");
        // Script filters and one tag, each registered through Library. A filter function carries
        // its template name on filterName and may set isSafe. A tag is a factory that returns Node
        // with a constructor name and its arguments. shout and wrap are plain filters, and raw
        // reports each string object's text and safe flag. trust, keep, marksafe, markthenkeep,
        // extend, copy, safearg, args, marknothing and selfescape test how the safe and escape
        // marks pass through a script. pair returns a list, and sneaky reports the types of three
        // host objects, which the sandbox row expects to be undefined.
        writeFile("lib.qs", R"JS(
var Shout = function(input, arg) { return String(input).toUpperCase() + (arg === undefined ? "!" : arg); };
Shout.filterName = "shout";
Library.addFilter("Shout");
var Wrap = function(input) { return mark_safe("<" + input + ">"); };
Wrap.filterName = "wrap";
Wrap.isSafe = true;
Library.addFilter("Wrap");
function HelloNode(who) { this.who = who; }
HelloNode.prototype.render = function(context) { return "hello " + context.lookup(this.who); };
function HelloFactory(tagContent, parser) { return Node("HelloNode", tagContent.split(" ")[1]); }
Library.addFactory("HelloFactory", "hello");
var Raw = function(input, arg) {
    return input.rawString() + ":" + input.isSafe() + (arg === undefined ? "" : "/" + arg.rawString() + ":" + arg.isSafe());
};
Raw.filterName = "raw";
Library.addFilter("Raw");
var Trust = function(input) { input.setSafety(true); return input; };
Trust.filterName = "trust";
Library.addFilter("Trust");
var Keep = function(input) { return input; };
Keep.filterName = "keep";
Library.addFilter("Keep");
var MarkSafe = function(input) { return mark_safe(input); };
MarkSafe.filterName = "marksafe";
Library.addFilter("MarkSafe");
var MarkThenKeep = function(input) { mark_safe(input); return input; };
MarkThenKeep.filterName = "markthenkeep";
Library.addFilter("MarkThenKeep");
var Extend = function(input) { return input + "x"; };
Extend.filterName = "extend";
Library.addFilter("Extend");
var Copy = function(input) { return String(input); };
Copy.filterName = "copy";
Library.addFilter("Copy");
var SafeArg = function(input, arg) { return mark_safe(arg); };
SafeArg.filterName = "safearg";
Library.addFilter("SafeArg");
var Args = function(input, arg) { return arg; };
Args.filterName = "args";
Args.isSafe = true;
Library.addFilter("Args");
var MarkNothing = function(input, arg) { return mark_safe(arg === undefined ? undefined : null); };
MarkNothing.filterName = "marknothing";
Library.addFilter("MarkNothing");
var SelfEscape = function(input) {
    return input.isSafe() ? input : String(input).replace(/&/g, "&amp;").replace(/'/g, "&#39;");
};
SelfEscape.filterName = "selfescape";
Library.addFilter("SelfEscape");
var Pair = function(input) { return [input, input]; };
Pair.filterName = "pair";
Library.addFilter("Pair");
var Sneaky = function(input) { return typeof XMLHttpRequest + "," + typeof Qt + "," + typeof require; };
Sneaky.filterName = "sneaky";
Library.addFilter("Sneaky");
)JS");

        // Tags that use the script side of the parser and renderer. upperof resolves a
        // FilterExpression and prints it back with toString, ifsame compares two of them with
        // equals, and truth asks isTrue. ifsame also parses its own body up to else or endifsame
        // through parse, takeNextToken and removeNextToken. greet renders a sub-template either in
        // the shared context, between push and pop, or over a map of its own. countargs counts the
        // parts from smartSplit. brokentemplate, throwing and catching raise errors during
        // rendering or swallow them.
        writeFile("objects.qs", R"JS(
function UpperOfNode(expression) { this.expression = expression; }
UpperOfNode.prototype.render = function(context) {
    return String(this.expression.resolve(context)).toUpperCase() + "/" + this.expression.toString();
};
Library.addFactory("UpperOfFactory", "upperof");
function UpperOfFactory(content, parser) {
    return Node("UpperOfNode", new FilterExpression(AbstractNodeFactory.smartSplit(content)[1], parser));
}
function IfSameNode(a, b) { this.a = a; this.b = b; }
IfSameNode.prototype.render = function(context) {
    var same = this.a.equals(this.b, context);
    return (same ? this.yes : this.no).render(context);
};
function IfSameFactory(content, parser) {
    var bits = AbstractNodeFactory.getSmartSplit(content);
    var node = Node("IfSameNode", new FilterExpression(bits[1], parser), new FilterExpression(bits[2], parser));
    node.setNodeList("yes", parser.parse(node, ["else", "endifsame"]));
    if (parser.takeNextToken().content == "else") {
        node.setNodeList("no", parser.parse(node, "endifsame"));
        parser.removeNextToken();
    } else {
        node.setNodeList("no", parser.parse(node, []));
    }
    return node;
}
Library.addFactory("IfSameFactory", "ifsame");
function TruthNode(e) { this.e = e; }
TruthNode.prototype.render = function(context) { return this.e.isTrue(context) ? "T" : "F"; };
Library.addFactory("TruthFactory", "truth");
function TruthFactory(content, parser) { return Node("TruthNode", new FilterExpression(content.split(" ")[1], parser)); }
function GreetNode(shared) { this.shared = shared; }
GreetNode.prototype.render = function(context) {
    if (this.shared) {
        context.push();
        context.insert("who", "shared " + context.lookup("name"));
        var text = new Template("Hi {{ who }} {{ obj.count }}").render(context);
        context.pop();
        return text;
    }
    return new Template("Hi {{ who|upper }}{{ obj.count }}").render({ who: context.lookup("name") });
};
Library.addFactory("GreetFactory", "greet");
function GreetFactory(content, parser) { return Node("GreetNode", content.indexOf("shared") > 0); }
function CountArgsNode(n) { this.n = n; }
CountArgsNode.prototype.render = function(context) { return this.n; };
Library.addFactory("CountArgsFactory", "countargs");
function CountArgsFactory(content, parser) { return Node("CountArgsNode", AbstractNodeFactory.smartSplit(content).length - 1); }
function BrokenTemplateNode() {}
BrokenTemplateNode.prototype.render = function(context) { return new Template("a\n{% if %}").render(context); };
Library.addFactory("BrokenTemplateFactory", "brokentemplate");
function BrokenTemplateFactory(content, parser) { return Node("BrokenTemplateNode"); }
function ThrowingNode() {}
ThrowingNode.prototype.render = function(context) { throw new Error("node gave up"); };
Library.addFactory("ThrowingFactory", "throwing");
function ThrowingFactory(content, parser) { return Node("ThrowingNode"); }
function CatchingNode(body) { this.body = body; }
CatchingNode.prototype.render = function(context) {
    try { return this.body.render(context); } catch (e) { return "swallowed"; }
};
Library.addFactory("CatchingFactory", "catching");
function CatchingFactory(content, parser) {
    var body = parser.parse(null, ["endcatching"]);
    parser.removeNextToken();
    return Node("CatchingNode", body);
}
)JS");
        writeFile("rec.qs", R"JS(
var made = 0;
function RecNode() {}
RecNode.prototype.render = function(context) { return ""; };
function RecFactory(content, parser) { made++; new Template("{% load rec %}{% rec %}", "made" + made); return Node("RecNode"); }
Library.addFactory("RecFactory", "rec");
function DeepNode() {}
DeepNode.prototype.render = function(context) { return new Template("{% load rec %}{% deep %}").render(context); };
function DeepFactory(content, parser) { return Node("DeepNode"); }
Library.addFactory("DeepFactory", "deep");
)JS");
        // Two version folders, each with a library named versioned that defines a filter called
        // which. scriptLibraryInVersionFolder expects new, the library in 5.10. The names are
        // chosen so that 5.3 sorts after 5.10 as text but before it as numbers.
        QDir(mDir.path()).mkpath("grantlee/5.3");
        QDir(mDir.path()).mkpath("grantlee/5.10");
        writeFile("grantlee/5.3/versioned.qs", "var Old = function(i) { return 'old'; }; Old.filterName = 'which'; Library.addFilter('Old');");
        writeFile("grantlee/5.10/versioned.qs", "var New = function(i) { return 'new'; }; New.filterName = 'which'; Library.addFilter('New');");

        // A QObject whose dynamic properties and object name the templates read: obj.count prints
        // 3 and obj.objectName prints obj. obj.title holds an ampersand and an angle bracket, to
        // show that text from an object is escaped like any other text.
        mObject.setProperty("title", QStringLiteral("Hero & <Co>"));
        mObject.setProperty("count", 3);
        mObject.setObjectName(QStringLiteral("obj"));
        // The properties that forNamesPartedByBlanks unpacks. A loop naming trimmedName and
        // rotated over allSprites reads each name as a property of the one sprite, and prints its
        // name escaped followed by false.
        mSprite.setProperty("trimmedName", QStringLiteral("a&b'c"));
        mSprite.setProperty("rotated", false);
        // What a template gets from an exporter: plain text that needs escaping, a flag, a count.
        mContext.insert("n", QStringLiteral("a&b'c"));
        // b and z are the false flag and the number 1 that the filter rows use.
        // booleanEqualsItsNumber expects b == 0 to hold and z != True not to, so a boolean
        // compares equal to its number.
        mContext.insert("b", false);
        mContext.insert("z", 1);
        // Most rows use name as world. In the table its upper form gives WORLD, slice 1:3 gives
        // or, and add with an exclamation mark gives world!.
        mContext.insert("name", QStringLiteral("world"));
        // Holds all five characters that escaping changes: both angle brackets, both kinds of
        // quote and the ampersand. autoescapeOnByDefault therefore shows every replacement in one
        // value.
        mContext.insert("html", QStringLiteral("<b>\"x\" & 'y'</b>"));
        // Three items for the loop counters. forCounters prints counter, counter0 and revcounter
        // before each item (1 0 3 a, then 2 1 2 b, then 3 2 1 c), giving 103a;212b;321c;.
        mContext.insert("items", QVariantList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Four numbers, so a cycle over odd and even goes round twice, and the plural tags see a
        // count of 4 from numbers|length.
        mContext.insert("numbers", QVariantList{1, 2, 3, 4});
        // Two inner lists, one of two numbers and one of a single number. forParentloop prints the
        // outer counter before each inner item: 1.1 1.2 2.3.
        mContext.insert("nested", QVariantList{QVariantList{1, 2}, QVariantList{3}});
        // An empty list: the for tag takes its empty branch, default replaces it, and
        // unordered_list prints nothing for it.
        mContext.insert("empty", QVariantList{});
        // A QVariantMap keeps its keys sorted, so loops over map and over map.items visit k before
        // n whatever order the keys were inserted in.
        mContext.insert("map", QVariantMap{{"k", QStringLiteral("v")}, {"n", 5}});
        // Inserted as a pointer, so lookups read the live object. mObject is a member of the
        // fixture and outlives every render in it.
        mContext.insert("obj", &mObject);
        mContext.insert("allSprites", QVariantList{QVariant::fromValue(&mSprite)});
        // floatformat rounds this to one decimal without an argument, giving 3.1, and to three
        // decimals with the argument 3, giving 3.142.
        mContext.insert("pi", 3.14159);
        // A zero that is still a value: if finds it false, default keeps it and prints 0, and
        // default_if_none keeps it as well.
        mContext.insert("zero", QVariant(0));
        // Prints as true, and yesno picks the first choice for it.
        mContext.insert("flag", QVariant(true));
        // One item with markup and one plain. join escapes each item but not a literal joiner, so
        // joining with a literal < gives &lt;a&gt;<b.
        mContext.insert("tags", QVariantList{QStringLiteral("<a>"), QStringLiteral("b")});
        // Four words: truncatewords with 2 keeps one two and appends ..., and wordcount gives 4.
        mContext.insert("words", QStringLiteral("one two three four"));
        // Ann and Bob share a city and Cy does not, so regroup by city gives two groups,
        // Oslo:AnnBob; and Rome:Cy;, and ifchanged on the city fires twice.
        mContext.insert("people", QVariantList{QVariantMap{{"name", "Ann"}, {"city", "Oslo"}},
                                               QVariantMap{{"name", "Bob"}, {"city", "Oslo"}},
                                               QVariantMap{{"name", "Cy"}, {"city", "Rome"}}});
        // The fixed moment that the date, time and timesince rows read. The values below are
        // offsets from this same moment, so the expected durations do not depend on when or where
        // the test runs.
        mContext.insert("when", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        // 17 days make 2 weeks and 3 days. The 4 hours beyond them do not show, so timesince and
        // timeuntil in both directions print 2 weeks, 3 days.
        mContext.insert("later", when.addDays(17).addSecs(4 * 3600));
        // 400 days on prints as 1 year, 1 month.
        mContext.insert("yearLater", when.addDays(400));
        // One hour and 20 seconds on prints as 1 hour; the seconds are dropped.
        mContext.insert("hourLater", when.addSecs(3600 + 20));
        // 30 seconds on, under one minute, prints as 0 minutes.
        mContext.insert("soon", when.addSecs(30));
        // An apostrophe, double quotes and a backslash. addslashes puts a backslash before each of
        // them, and the literal rows remove one kind of quote from the text with cut.
        mContext.insert("quotes", QStringLiteral("I'm \"here\" \\ ok"));
        // A literal cannot hold a line feed: a tag ends on its own line.
        mContext.insert("paragraphs", QStringLiteral("a\nb\n\nc"));
        // Four words on two lines. wordwrap with width 1 puts each word on a line of its own,
        // giving a, b, c and d joined by line feeds.
        mContext.insert("twoLines", QStringLiteral("a b\nc d"));
        // All three kinds of line break plus a tag. linebreaksbr turns the carriage return with
        // line feed, the lone carriage return and the lone line feed each into one br element,
        // after it has escaped the tag.
        mContext.insert("multiline", QStringLiteral("a<b>\r\nc\rd\ne"));
        // Ten lines, so linenumbers pads every number to the width of 10: the first line starts
        // with a space before 1., and the last starts with 10. followed by the escaped <x>.
        mContext.insert("tenlines", QStringLiteral("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\n<x>"));
        // Thirty characters, with accented letters and an apostrophe. slugify folds the accents
        // into plain letters, giving creme-brulee-sil-vous-plait, wordcount gives 5, and length_is
        // with 30 answers true.
        mContext.insert("unicode", QStringLiteral("Crème Brûlée, s'il vous plaît!"));
        // Half a surrogate pair, as a name from a file system that allows one holds it.
        mContext.insert("halfPair", QString(QChar(0xD83D)) + QStringLiteral(" a b"));
        // Arguments from data: a format, choices, a date format that copies out a quoted "<".
        mContext.insert("format", QStringLiteral("<%1>"));
        // As the choices for yesno, a true value picks <y>, which prints as &lt;y&gt; because it
        // came from a variable.
        mContext.insert("choices", QStringLiteral("<y>,<n>"));
        // A date format that copies the quoted < out as text. Through the date filter in the
        // filter tag, the copied < prints escaped as &lt;.
        mContext.insert("quotedLt", QStringLiteral("'<'"));
        // Values of mixed kinds under v: two numbers, a text, and one entry without v. dictsort by
        // v expects dabc: the entry without v first, then 9, then 10, then the text. Sorting by n
        // gives abcd.
        mContext.insert("scores", QVariantList{QVariantMap{{"n", "b"}, {"v", 10}}, QVariantMap{{"n", "a"}, {"v", 9}},
                                               QVariantMap{{"n", "c"}, {"v", "x"}}, QVariantMap{{"n", "d"}}});
        // A list in which each inner list follows the item it belongs to. unordered_list nests
        // Kansas under States, and Lawrence and Topeka under Kansas, each level one tab deeper.
        mContext.insert("states", QVariantList{QStringLiteral("States"),
                                               QVariantList{QStringLiteral("Kansas"),
                                                            QVariantList{QStringLiteral("Lawrence"), QStringLiteral("Topeka")},
                                                            QStringLiteral("Illinois")}});
    }

    // A fatal assertion here returns from this helper only, not from the test, so a failed open
    // marks the test failed but lets it keep running. A name may include a subfolder, which must
    // already exist.
    void writeFile(const QString &name, const QByteArray &text)
    {
        QFile f(mDir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Removed together with the fixture, and every file written into it goes too.
    QTemporaryDir mDir;
    QObject mObject;
    QObject mSprite;
    // Declared after the two objects it points to, so it is destroyed before them.
    tmpl::Context mContext;
};

// Each row parses and renders its case.txt through an engine rooted at the fixture folder. Parse
// errors and render errors both arrive as TemplateError, so one handler checks every error row. A
// row that expected an error but rendered fails on the assertion that follows the render.
TEST_P(TemplateEngineCases, rendersOrFailsWithLine)
{
    const EngineCase &c = GetParam();
    tmpl::Engine engine(mDir.path());
    try {
        // case.txt is rewritten for every row. selfInclude and selfExtends name this same file,
        // and so include or extend themselves.
        writeFile("case.txt", c.templateText);
        // loadByName parses case.txt from the engine's folder and render fills it from mContext. A
        // TemplateError from either step jumps to the handler.
        const QString out = engine.loadByName("case.txt")->render(mContext);
        // A null errorContains is the only sign that the row expects output. The ASSERT stops the
        // test before the output comparison when an error was expected.
        ASSERT_EQ(c.errorContains, nullptr) << "expected an error, got: " << out.toStdString();
        // Compared as std::string, so a mismatch prints both texts in full.
        EXPECT_EQ(out.toStdString(), std::string(c.expected));
    } catch (const tmpl::TemplateError &e) {
        // An error in a row that expected output fails here, printing the full message with its
        // template and line.
        ASSERT_NE(c.errorContains, nullptr) << "unexpected error: " << e.fullMessage().toStdString();
        // Only message() has to contain the expected text; fullMessage() is used for the printout
        // on failure.
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.errorContains))) << e.fullMessage().toStdString();
        // Lines count from 1. scriptTemplateSyntaxError expects 2 because the failing text is the
        // script's own template, a, a line feed, then an if with no condition.
        EXPECT_EQ(e.line(), c.errorLine) << e.fullMessage().toStdString();
        // Every error must name some template, including one created by a script.
        EXPECT_FALSE(e.templateName().isEmpty());
    }
}

// Rows grouped by topic. An expected text is what the engine prints with auto-escaping on, unless
// the row turns it off. The raw strings keep backslashes exactly as the template sees them. For
// example, in literalEscapesInFilterArguments, name with add of a backslash (written as two inside
// the quotes) and then cut of o prints wrld followed by one backslash. Error rows check both the
// message fragment and the line; each line counts the line feeds that come before the failing tag.
const EngineCase kEngineCases[] = {
    // Variables and lookups.
    {"plainVariable", "Hello {{ name }}!", "Hello world!", nullptr, 0},
    {"missingVariableIsEmpty", "[{{ nothing.at.all }}]", "[]", nullptr, 0},
    {"mapLookup", "{{ map.k }}{{ map.n }}", "v5", nullptr, 0},
    {"listIndex", "{{ items.1 }}{{ items.9 }}", "b", nullptr, 0},
    {"objectProperty", "{{ obj.count }} {{ obj.objectName }}", "3 obj", nullptr, 0},
    {"numbersPrintShortest", "{{ pi }} {{ zero }}", "3.14159 0", nullptr, 0},
    {"boolPrints", "{{ flag }}", "true", nullptr, 0},
    // Escaping.
    {"autoescapeOnByDefault", "{{ html }}", "&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;", nullptr, 0},
    {"objectTextEscaped", "{{ obj.title }}", "Hero &amp; &lt;Co&gt;", nullptr, 0},
    {"safeFilter", "{{ html|safe }}", "<b>\"x\" & 'y'</b>", nullptr, 0},
    {"autoescapeOff", "{% autoescape off %}{{ html }}{% endautoescape %}", "<b>\"x\" & 'y'</b>", nullptr, 0},
    {"escapeInsideAutoescapeOff", "{% autoescape off %}{{ html|escape }}{% endautoescape %}",
     "&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;", nullptr, 0},
    {"forceEscapeNotDoubledWithAutoescape", "{{ html|force_escape }}",
     "&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;", nullptr, 0},
    {"literalArgumentIsSafe", "{{ nothing|default:\"<none>\" }}", "<none>", nullptr, 0},
    // Text literals read \", \' and \\; any other backslash stays. A literal is the author's text
    // and prints as it stands, but what a filter makes of it is escaped as usual.
    {"literalEscapedQuotes",
     R"T({{ "a\"b"|upper }}|{{ 'it\'s'|upper }}|{{ "a\"b" }}|{{ 'it\'s' }}|{{ "<\"b\">"|upper }}|{{ "x'y" }}{{ 'x"y' }})T",
     R"T(A&quot;B|IT&#39;S|a"b|it's|&lt;&quot;B&quot;&gt;|x'yx"y)T", nullptr, 0},
    {"literalEscapedBackslashEndsIt", R"T({{ "a\\"|upper }}|{{ 'b\\' }}|{{ "c\\\"d" }}|{{ "e\nf\x" }}|{{ "g\\\\"|length }})T",
     R"T(A\|b\|c\"d|e\nf\x|3)T", nullptr, 0},
    {"literalEscapesInFilterArguments",
     R"T({{ nothing|default:"a\"b" }}|{{ nothing|default:'it\'s'|upper }}|{{ name|add:"\\"|cut:"o" }}|)T"
     R"T({{ items|join:"\"|\"" }}|{{ quotes|cut:'\'' }})T",
     R"T(a"b|IT&#39;S|wrld\|a"|"b"|"c|Im &quot;here&quot; \ ok)T", nullptr, 0},
    {"literalEscapesInTagArguments",
     R"T({% if quotes|cut:"\"" == "I'm here \\ ok" %}if {% endif %}{% ifequal quotes 'I\'m "here" \\ ok' %}ifequal {% endifequal %})T"
     R"T({% with q='it\'s'|upper r="a\"b" %}{{ q }} {{ r }} {% endwith %}{% for i in numbers %}{% cycle "a\"|" 'b\'' %}{% endfor %} )T"
     R"T({% firstof nothing "x\"y"|lower %} {% load i18n %}{% i18n "say \"%1\"" name %})T",
     R"T(if ifequal IT&#39;S a"b a"|b'a"|b' x"y say &quot;world&quot;)T", nullptr, 0},
    {"literalUnclosedFails", "\n{{ \"a\\\"|upper }}", nullptr, "Could not parse some characters", 2},
    {"literalUnclosedArgumentFails", "{{ name|default:'x\\' }}", nullptr, "Could not parse some characters", 1},
    {"escapejs", "{{ html|escapejs }}", "\\u003Cb\\u003E\\u0022x\\u0022 \\u0026 \\u0027y\\u0027\\u003C/b\\u003E", nullptr, 0},
    // Loops.
    {"forCounters", "{% for i in items %}{{ forloop.counter }}{{ forloop.counter0 }}{{ forloop.revcounter }}{{ i }};{% endfor %}",
     "103a;212b;321c;", nullptr, 0},
    {"forFirstLast", "{% for i in items %}{% if forloop.first %}[{% endif %}{{ i }}{% if not forloop.last %},{% endif %}{% if forloop.last %}]{% endif %}{% endfor %}",
     "[a,b,c]", nullptr, 0},
    {"forReversed", "{% for i in items reversed %}{{ i }}{% endfor %}", "cba", nullptr, 0},
    {"forEmpty", "{% for i in empty %}x{% empty %}none{% endfor %}", "none", nullptr, 0},
    {"forParentloop", "{% for l in nested %}{% for n in l %}{{ forloop.parentloop.counter }}.{{ n }} {% endfor %}{% endfor %}",
     "1.1 1.2 2.3 ", nullptr, 0},
    {"forUnpacking", "{% for k, v in map.items %}{{ k }}={{ v }};{% endfor %}", "k=v;n=5;", nullptr, 0},
    {"forOverMapKeys", "{% for k in map %}{{ k }}{% endfor %}", "kn", nullptr, 0},
    // Conditions.
    {"ifElifElse", "{% if zero %}a{% elif flag and not zero %}b{% else %}c{% endif %}", "b", nullptr, 0},
    {"ifComparisons", "{% if obj.count > 2 and obj.count <= 3 %}y{% endif %}{% if name == \"world\" %}w{% endif %}{% if 1 != 1 %}n{% endif %}",
     "yw", nullptr, 0},
    {"ifIn", "{% if \"b\" in items %}1{% endif %}{% if \"z\" not in items %}2{% endif %}{% if \"k\" in map %}3{% endif %}{% if \"orl\" in name %}4{% endif %}",
     "1234", nullptr, 0},
    {"ifPrecedence", "{% if flag or zero and zero %}t{% else %}f{% endif %}", "t", nullptr, 0},
    {"ifWithFilter", "{% if items|length == 3 %}three{% endif %}", "three", nullptr, 0},
    {"ifequal", "{% ifequal name \"world\" %}eq{% else %}ne{% endifequal %}{% ifnotequal obj.count 3 %}x{% else %}y{% endifnotequal %}",
     "eqy", nullptr, 0},
    // Scoping and other tags.
    {"withNewAndOld", "{% with k=obj.count m=name %}{{ k }}{{ m }}{% endwith %}{% with name as x %}{{ x }}{% endwith %}{{ k }}",
     "3worldworld", nullptr, 0},
    {"comments", "a{# hidden #}b{% comment %}{{ broken|nofilter }}{% endcomment %}c", "abc", nullptr, 0},
    {"spaceless", "{% spaceless %} <p>\n  <a>x</a>  </p> {% endspaceless %}", "<p><a>x</a></p>", nullptr, 0},
    {"cycle", "{% for i in numbers %}{% cycle 'odd' 'even' %} {% endfor %}", "odd even odd even ", nullptr, 0},
    {"cycleNamed", "{% cycle 'a' 'b' as ab %}{% cycle ab %}{% cycle ab %}", "aba", nullptr, 0},
    {"firstof", "{% firstof zero nothing name 'x' %}", "world", nullptr, 0},
    {"templatetag", "{% templatetag openblock %} {% templatetag closevariable %}{% templatetag openbrace %}", "{% }}{", nullptr, 0},
    {"widthratio", "{% widthratio 175 200 100 %}", "88", nullptr, 0},
    {"regroup", "{% regroup people by city as groups %}{% for g in groups %}{{ g.grouper }}:{% for p in g.list %}{{ p.name }}{% endfor %};{% endfor %}",
     "Oslo:AnnBob;Rome:Cy;", nullptr, 0},
    {"include", "{% include \"part.txt\" %}", "<world>", nullptr, 0},
    {"extendsWithSuper", "{% extends \"middle.txt\" %}{% block body %}C{{ block.super }}{% endblock %}", "[MH|CB]", nullptr, 0},
    {"loadBuiltinLibrariesIsAllowed", "{% load grantlee_scriptabletags %}ok", "ok", nullptr, 0},
    {"nowUsesQtFormat", "{% now \"'x'\" %}", "x", nullptr, 0},
    // Filters.
    {"defaultFilters", "{{ zero|default:\"d\" }} {{ zero|default_if_none:\"d\" }} {{ nothing|default_if_none:\"n\" }}", "0 0 n", nullptr, 0},
    {"lengthAndCase", "{{ items|length }} {{ name|upper }} {{ \"ABC\"|lower }} {{ name|capfirst }} {{ \"hello big world\"|title }}",
     "3 WORLD abc World Hello Big World", nullptr, 0},
    {"addCut", "{{ obj.count|add:2 }} {{ \"1\"|add:\"2\" }} {{ name|add:\"!\" }} {{ \"a-b-c\"|cut:\"-\" }}", "5 12 world! abc", nullptr, 0},
    // Without an argument one decimal, whole or not; non-numbers count as 0. An argument that is
    // no whole number counts as 0; a negative one gives the formatting's six decimals.
    {"floatformatWithoutArgument",
     "{{ pi|floatformat }} {{ 34|floatformat }} {{ 2.0|floatformat }} {{ 0.0138|floatformat }} {{ -0.04|floatformat }} "
     "{{ -3|floatformat }} {{ -2.45|floatformat }} {{ \"1.42\"|floatformat }} {{ name|floatformat }} {{ nothing|floatformat }}",
     "3.1 34.0 2.0 0.0 -0.0 -3.0 -2.5 1.4 0.0 0.0", nullptr, 0},
    {"floatformatWithArgument",
     "{{ pi|floatformat:3 }} {{ 34|floatformat:2 }} {{ 0.0138|floatformat:3 }} {{ 0.0138|floatformat:0 }} "
     "{{ -0.04|floatformat:1 }} {{ -2.45|floatformat:\"1\" }} {{ name|floatformat:2 }} {{ 2.5|floatformat:-2 }} {{ 2.0|floatformat:-2 }} "
     "{{ 2.25|floatformat:\"x\" }} {{ -7.5|floatformat:\" 2 \" }}",
     "3.142 34.00 0.014 0 -0.0 -2.5 0.00 2.500000 2.000000 2 -7.50", nullptr, 0},
    {"joinFirstLastSlice", "{{ items|join:\", \" }} {{ items|first }}{{ items|last }} {{ items|slice:\":2\"|join:\"\" }} {{ name|slice:\"1:3\" }}",
     "a, b, c ac ab or", nullptr, 0},
    {"joinEscapesItemsNotLiteralJoiner", "{{ tags|join:\"<\" }}", "&lt;a&gt;<b", nullptr, 0},
    {"stringformat", "[{{ name|stringformat:\"<%1>\" }}][{{ name|stringformat:\"%s\" }}]", "[&lt;world&gt;][%s]", nullptr, 0},
    {"yesno", "{{ flag|yesno:\"on,off\" }} {{ zero|yesno:\"on,off\" }} {{ nothing|yesno:\"y,n,u\" }} {{ flag|yesno }}", "on off u yes", nullptr, 0},
    {"divisibleby", "{{ 21|divisibleby:3 }} {{ 20|divisibleby:3 }}", "true ", nullptr, 0},
    {"linebreaks", "{{ paragraphs|linebreaks }}", "<p>a<br />b</p>\n\n<p>c</p>", nullptr, 0},
    {"striptagsTruncate", "{{ html|striptags }} {{ words|truncatewords:2 }}", "&quot;x&quot; &amp; &#39;y&#39; one two ...", nullptr, 0},
    {"justify", "[{{ \"ab\"|center:6 }}][{{ \"ab\"|ljust:4 }}][{{ \"ab\"|rjust:4 }}]", "[  ab  ][ab  ][  ab]", nullptr, 0},
    {"date", "{{ when|date:\"yyyy-MM-dd HH:mm\" }}", "2024-03-05 14:07", nullptr, 0},
    {"makeList", "{{ \"abc\"|make_list|join:\"-\" }}", "a-b-c", nullptr, 0},
    {"randomPicksFromList", "{% with r=items|random %}{% if r in items %}ok{% endif %}{% endwith %}", "ok", nullptr, 0},
    // Loop and output tags of the standard library.
    {"rangeStop", "{% range 3 as i %}{{ i }}{% endrange %}", "012", nullptr, 0},
    {"rangeStartStopStep", "{% range 1 8 3 as i %}{{ i }},{% endrange %}", "1,4,7,", nullptr, 0},
    {"rangeWithoutName", "{% range 3 %}x{% endrange %}", "xxx", nullptr, 0},
    {"rangeFromVariables", "{% range obj.count numbers|length as i %}{{ i }}{% endrange %}{{ i }}", "3", nullptr, 0},
    {"rangeStartNotBelowStopIsEmpty", "[{% range 5 2 as i %}x{% endrange %}]", "[]", nullptr, 0},
    {"rangeOfNonNumberIsEmpty", "[{% range name as i %}x{% endrange %}]", "[]", nullptr, 0},
    {"rangeZeroStepFails", "\n{% range 0 5 zero as i %}x{% endrange %}", nullptr, "step must be a positive number", 2},
    {"rangeTwoArgumentsFail", "{% range 1 5 %}{% endrange %}", nullptr, "requires at least three arguments", 1},
    {"rangeWithoutAsFails", "\n{% range 1 5 2 i %}{% endrange %}", nullptr, "Invalid arguments to 'range' tag", 2},
    {"rangeUnclosed", "\n{% range 3 %}x", nullptr, "Unclosed tag", 2},
    {"ifchangedContent", "{% for p in people %}{% ifchanged %}{{ p.city }};{% endifchanged %}{% endfor %}", "Oslo;Rome;", nullptr, 0},
    {"ifchangedValuesWithElse",
     "{% for p in people %}{% ifchanged p.city %}[{{ p.city }}]{% else %}-{% endifchanged %}{{ p.name }} {% endfor %}",
     "[Oslo]Ann -Bob [Rome]Cy ", nullptr, 0},
    {"ifchangedStartsOverWithItsLoop",
     "{% for l in nested %}{% for n in numbers %}{% ifchanged %}x{% endifchanged %}{% endfor %};{% endfor %}", "x;x;", nullptr, 0},
    {"ifchangedUnclosed", "{% ifchanged %}x", nullptr, "Unclosed tag", 1},
    {"filterTag", "{% filter upper|cut:\" \" %}a b {{ name }}{% endfilter %}", "ABWORLD", nullptr, 0},
    {"filterRefusesEscape", "\n{% filter lower|escape %}x{% endfilter %}", nullptr, "'filter escape' is not permitted", 2},
    {"filterRefusesSafe", "{% filter safe %}x{% endfilter %}", nullptr, "'filter safe' is not permitted", 1},
    {"filterUnknownFilter", "\n\n{% filter nofilter %}x{% endfilter %}", nullptr, "Unknown filter: nofilter", 3},
    {"filterNeedsAFilter", "{% filter %}x{% endfilter %}", nullptr, "requires at least one filter", 1},
    {"mediaFinderMissingNamesGiveNothing", "[{% media_finder \"none.png\" zero nothing %}]", "[]", nullptr, 0},
    {"mediaFinderParentFolderRefused", "\n{% media_finder \"../x.png\" %}", nullptr, "refused", 2},
    {"mediaFinderAbsoluteRefused", "{% media_finder \"none.png\" \"/etc/passwd\" %}", nullptr, "refused", 1},
    {"mediaFinderNeedsArgument", "{% media_finder %}", nullptr, "requires at least one argument", 1},
    {"nativeLibraryIsNotLoaded", "\n{% load native %}", nullptr, "Plugin library 'native' not found", 2},
    // Filters of the standard library.
    {"addslashes", "{{ quotes|addslashes }}|{% autoescape off %}{{ quotes|addslashes }}{% endautoescape %}",
     "I\\&#39;m \\&quot;here\\&quot; \\\\ ok|I\\'m \\\"here\\\" \\\\ ok", nullptr, 0},
    {"dictsort",
     "{% for s in scores|dictsort:\"v\" %}{{ s.n }}{% endfor %} {% for s in scores|dictsort:\"n\" %}{{ s.n }}{% endfor %} "
     "{% for p in people|dictsort:\"city\" %}{{ p.name }}{% endfor %}[{{ name|dictsort:\"v\" }}][{{ empty|dictsort:\"v\"|length }}]",
     "dabc abcd AnnBobCy[][0]", nullptr, 0},
    {"fixAmpersands", "{{ \"a & b &amp; &#38; &x\"|fix_ampersands }}", "a &amp; b &amp; &#38; &amp;x", nullptr, 0},
    {"getDigit", "{{ 123456789|get_digit:2 }} {{ 123|get_digit:5 }} {{ 123|get_digit:0 }} {{ name|get_digit:1 }} {{ -47|get_digit:1 }} {{ 12|get_digit:\"x\" }} {{ pi|get_digit:1 }}",
     "8 123 123  7 12 ", nullptr, 0},
    {"lengthIs", "{{ items|length_is:3 }} {{ items|length_is:\"4\" }} {{ unicode|length_is:30 }} [{{ zero|length_is:1 }}] [{{ items|length_is:\"x\" }}] {{ empty|length_is:0 }}",
     "true false true [] [] true", nullptr, 0},
    {"linebreaksbr", "{{ multiline|linebreaksbr }}|{{ multiline|safe|linebreaksbr }}|{% autoescape off %}{{ multiline|linebreaksbr }}{% endautoescape %}",
     "a&lt;b&gt;<br />c<br />d<br />e|a<b><br />c<br />d<br />e|a<b><br />c<br />d<br />e", nullptr, 0},
    {"linenumbers", "{{ tenlines|linenumbers }}|{{ \"\"|linenumbers }}",
     " 1. l1\n 2. l2\n 3. l3\n 4. l4\n 5. l5\n 6. l6\n 7. l7\n 8. l8\n 9. l9\n10. &lt;x&gt;|1. ", nullptr, 0},
    {"removetags", "{{ \"<b>Joel</b> <button>is</button> a <span class='x'>slug</span><br/>\"|removetags:\"b span br\" }}|{{ \"<ab>x</ab>\"|removetags:\"a.*\" }}|{{ html|removetags:\"b\" }}",
     "Joel <button>is</button> a slug|<ab>x</ab>|&quot;x&quot; &amp; &#39;y&#39;", nullptr, 0},
    {"safeseq", "{{ tags|safeseq|join:\",\" }} {{ tags|join:\",\" }} {{ name|safeseq }}", "<a>,b &lt;a&gt;,b world", nullptr, 0},
    {"slugify", "{{ \" Joel is a slug \"|slugify }} {{ unicode|slugify }} [{{ \"日本\"|slugify }}] {{ \"--a__b  -c_\"|slugify }} {{ html|slugify }}",
     "joel-is-a-slug creme-brulee-sil-vous-plait [] -a__b-c_ bx-yb", nullptr, 0},
    {"time", "{{ when|time:\"HH:mm:ss\" }} {{ when|time }} [{{ name|time }}] [{{ nothing|time }}]", "14:07:09 14:07 [] []", nullptr, 0},
    {"timesinceAndTimeuntil",
     "{{ when|timesince:later }}|{{ later|timeuntil:when }}|{{ later|timesince:when }}|{{ when|timesince:soon }}|"
     "{{ when|timesince:yearLater }}|{{ when|timesince:hourLater }}|[{{ name|timesince:when }}]",
     "2 weeks, 3 days|2 weeks, 3 days|0 minutes|0 minutes|1 year, 1 month|1 hour|[]", nullptr, 0},
    {"unorderedList", "{{ states|unordered_list }}",
     "\t<li>States\n\t<ul>\n\t\t<li>Kansas\n\t\t<ul>\n\t\t\t<li>Lawrence</li>\n\t\t\t<li>Topeka</li>\n\t\t</ul>\n\t\t</li>\n"
     "\t\t<li>Illinois</li>\n\t</ul>\n\t</li>", nullptr, 0},
    {"unorderedListEscapesItems", "{{ tags|unordered_list }}|{{ empty|unordered_list }}|{{ nothing|unordered_list }}",
     "\t<li>&lt;a&gt;</li>\n\t<li>b</li>||", nullptr, 0},
    {"wordcount", "{{ words|wordcount }} {{ \"  \"|wordcount }} {{ unicode|wordcount }} {{ nothing|wordcount }}", "4 0 5 0", nullptr, 0},
    // Blanks are tab, line feed, vertical tab, form feed, carriage return and space; a no-break
    // or ideographic space is text, as are 0x1C and letters and digits beyond ASCII.
    {"scanWordcountAtBlanks",
     "{% filter wordcount %}a\xc2\xa0" "b\xe3\x80\x80" "c d{% endfilter %}|{% filter wordcount %} \v\f\t\r\n a \x1c b \n{% endfilter %}|"
     "{% filter wordcount %}{% endfilter %}",
     "2|3|0", nullptr, 0},
    {"scanSpacelessAtBlanksAndEnds",
     "{% spaceless %}<a>\xc2\xa0<b>\v<c>\n\t <d> x <e>{% endspaceless %}|{% spaceless %}\n <a> </a> \n{% endspaceless %}|"
     "{% spaceless %}{% endspaceless %}|{% spaceless %}> <{% endspaceless %}",
     "<a>\xc2\xa0<b><c><d> x <e>|<a></a>||><", nullptr, 0},
    {"scanLinebreaksRunsAtTheEnds", "{% filter linebreaks %}\n\na\n\n\nb\n{% endfilter %}|{{ \"\"|linebreaks }}",
     "<p></p>\n\n<p>a</p>\n\n<p>b<br /></p>|<p></p>", nullptr, 0},
    {"scanFixAmpersandsAsciiEntities",
     "{{ \"&\xc3\xa9; &#\xd9\xa1; &#; &_; &a1;&#12;&\"|fix_ampersands }}",
     "&amp;\xc3\xa9; &amp;#\xd9\xa1; &amp;#; &_; &a1;&#12;&amp;", nullptr, 0},
    {"scanStringformatAsciiPlaceholders",
     "{{ \"x\"|stringformat:\"%L1\" }}|{{ \"x\"|stringformat:\"%\xd9\xa1 %\" }}|{{ \"x\"|stringformat:\"%L\" }}|{{ \"x\"|stringformat:\"\" }}",
     "x|%\xd9\xa1 %|%L|", nullptr, 0},
    {"scanStriptagsUpToTheFirstClose", "{{ \"<a<b>c<d\"|striptags }}|{% filter striptags %}<>x<\n>y{% endfilter %}",
     "c&lt;d|xy", nullptr, 0},
    {"scanSlugifyRunsAndBlanks", "{% filter slugify %} -A\xc2\xa0" "b\vc\xe3\x80\x80" "d_ -{% endfilter %}|{{ \"\"|slugify }}",
     "-a-b-c-d_-|", nullptr, 0},
    {"scanRemovetagsNamesAtAsciiBlanks",
     "{{ \"<b>x</b><i>y</i><b\xc2\xa0i>z\"|removetags:\"b\xc2\xa0i i\" }}|"
     "{% filter removetags:\"br b\" %}<br/><br\v/><br\xc2\xa0/><brx><b\nclass=x></b >{% endfilter %}|{{ \"<b>\"|removetags:\" \" }}",
     "<b>x</b>yz|<br\xc2\xa0/><brx></b >|<b>", nullptr, 0},
    // Half a surrogate pair is text to the scans, and one character; Qt's expressions gave up on
    // such a text and counted it as one word, tags and all.
    {"scanHalfSurrogateIsText", "{{ halfPair|wordcount }}|{{ halfPair|add:\"<i>\"|striptags|length }}", "3|5", nullptr, 0},
    {"wordwrap", "{{ \"Joel is a slug\"|wordwrap:5 }}|{{ \"abcdefgh ij\"|wordwrap:3 }}|{{ twoLines|wordwrap:1 }}|{{ words|wordwrap:\"x\" }}|{{ words|wordwrap:0 }}",
     "Joel\nis a\nslug|abcdefgh\nij|a\nb\nc\nd|one two three four|one two three four", nullptr, 0},
    // Filters: what each reads and returns, and which keep a safe mark. n is the text a&b'c, not
    // marked safe, b is false and z is 1. Rows named "...Sound" show where the rule the filter
    // follows elsewhere would give a wrong answer, crash or hang, and the filter answers soundly.
    {"filterTitleStartsWordsAfterBlanks", R"T({{ "a_walk_01.png"|title }}|{{ "ABC dEF"|title }}|{{ "they're o'neil"|title }})T",
     "A_walk_01.png|Abc Def|They're O'neil", nullptr, 0},
    {"filterAddNumbersTextsLists",
     R"T({{ "3"|add:"4" }}|{{ z|add:"4" }}|{{ n|add:z }}|{{ "a<"|add:"b" }}|{{ n|add:"<" }}|{{ z|add:2 }}|{{ b|add:2 }}|)T"
     R"T({{ 2.5|add:z }}|{{ z|add:2.5 }}|{{ items|add:items|length }})T",
     "34|1|a&amp;b&#39;c|a<b|a&amp;b&#39;c&lt;|3|2|3.5|1|6", nullptr, 0},
    {"filterStringformatTakesQtPlaceholders",
     R"T({{ n|stringformat:"\"%1\"" }}|{{ "ab"|stringformat:"%s" }}|{{ "ab"|stringformat:"<%1%1>" }}|{{ "ab"|stringformat:"%2-%1" }})T",
     "&quot;a&amp;b&#39;c&quot;|%s|<abab>|%2-ab", nullptr, 0},
    {"filterStringformatOfNumberSound", R"T({{ z|stringformat:"[%1]" }}{{ 2.5|stringformat:"[%1]" }})T", "[1][2.5]", nullptr, 0},
    {"filterDefaultReplacesMissingOrEmptyText",
     R"T({{ b|default:"x" }}|{{ 0|default:"x" }}|{{ ""|default:"x<" }}|{{ missing|default:"x<" }}|{{ missing|default:n }}|)T"
     R"T({{ ""|default_if_none:"x" }}|{{ missing|default_if_none:"x" }})T",
     "false|0|x<|x<|a&amp;b&#39;c||x", nullptr, 0},
    {"filterDefaultKeepsFilledListSound", R"T({{ items|default:"x"|length }}|{{ empty|default:"x" }})T", "3|x", nullptr, 0},
    {"filterLengthOfMissingOrNumberIsEmpty", "[{{ missing|length }}][{{ z|length }}][{{ n|length }}][{{ items|length }}]",
     "[][][5][3]", nullptr, 0},
    {"filterLengthIs", "{{ n|length_is:5 }}|[{{ z|length_is:1 }}]|[{{ missing|length_is:0 }}]|{{ 2.5|length_is:1 }}|[{{ n|length_is:b }}]",
     "true|[]|[]|false|[]", nullptr, 0},
    {"filterSafeFiltersKeepTheLiteralsMark",
     R"T({{ "a<"|lower }}|{{ "a<"|upper }}|{{ "a<"|capfirst }}|{{ "a<"|center:3 }}|{{ "a<"|cut:"x" }}|{{ "a;<"|cut:";" }}|)T"
     R"T({{ "<b>x</b><"|striptags }}|{{ "<b>x</b><"|removetags:"b" }}|{{ n|removetags:"b" }})T",
     "a<|A&lt;|A<| a<|a<|a&lt;|x&lt;|x<|a&amp;b&#39;c", nullptr, 0},
    {"filterSafeInputStaysSafeThroughSafeFilters",
     "{{ n|force_escape|lower }}|{{ n|force_escape|upper }}|{{ n|force_escape|linebreaksbr }}|{{ n|force_escape|title }}",
     "a&amp;b&#39;c|A&amp;AMP;B&amp;#39;C|a&amp;b&#39;c|A&amp;b&#39;c", nullptr, 0},
    {"filterEscapeMarksTextForOutput",
     R"T({% autoescape off %}{{ n|escape|upper }}|{{ n|escape|add:"<" }}|{{ n|escape|safe }}|{{ n|upper }}|)T"
     R"T({{ n|escape|length }}{% endautoescape %}|{{ n|escape|upper }})T",
     "A&amp;B&#39;C|a&amp;b&#39;c<|a&amp;b&#39;c|A&B'C|5|A&amp;B&#39;C", nullptr, 0},
    {"filterEscapedTextReachesScriptFilterAsText", "{% load lib %}{{ n|escape|shout }}", "A&amp;B&#39;C!", nullptr, 0},
    {"filterEscapeMarkOutlivesAScriptFilter",
     "{% load lib %}{% autoescape off %}{{ n|escape|shout }}|{{ n|shout }}{% endautoescape %}", "A&amp;B&#39;C!|A&B'C!",
     nullptr, 0},
    {"filterFilterTagLower", "{% filter lower %}{{ n }}{% endfilter %}", "a&amp;b&#39;c", nullptr, 0},
    {"filterLinebreaksbrEscapesPlainTextOnly",
     R"T({{ "a<"|linebreaksbr }}|{{ n|linebreaksbr }}|{% autoescape off %}{{ n|linebreaksbr }}{% endautoescape %})T",
     "a<|a&amp;b&#39;c|a&b'c", nullptr, 0},
    {"filterJoinEscapesItemsAndAnUnsafeJoiner",
     R"T({{ items|join:n }}|{% autoescape off %}{{ tags|join:n }}|{{ tags|join:"<" }}{% endautoescape %})T",
     "aa&amp;b&#39;cba&amp;b&#39;cc|<a>a&amp;b&#39;cb|<a><b", nullptr, 0},
    {"filterTextFiltersReadListsAsEmpty", "[{{ items|upper }}][{{ items|safe }}][{{ items|center:3 }}]", "[][][   ]", nullptr, 0},
    {"filterDivisiblebyGivesTrueOrNothing", R"T([{{ 7|divisibleby:2 }}][{{ 8|divisibleby:2 }}][{{ "8"|divisibleby:z }}][{{ z|divisibleby:2 }}])T",
     "[][true][true][]", nullptr, 0},
    {"filterDivisiblebyTextDivisorZeroAndNonNumberSound", R"T([{{ 8|divisibleby:"2" }}][{{ 8|divisibleby:0 }}][{{ n|divisibleby:2 }}])T",
     "[true][][]", nullptr, 0},
    {"filterCenterGivesTheLeftTheLargerHalf", R"T([{{ "abc"|center:8 }}][{{ "ab"|center:7 }}][{{ "abc"|center:2 }}])T",
     "[   abc  ][   ab  ][abc]", nullptr, 0},
    {"filterEscapejsLeavesBackquote", R"T({{ "a`b"|escapejs }}|{{ n|escapejs }})T", "a`b|a\\u0026b\\u0027c", nullptr, 0},
    {"filterTruncatechars",
     R"T({{ "abcdefgh"|truncatechars:5 }}|{{ "abcd"|truncatechars:5 }}|{{ n|truncatechars:2 }}|{{ "abcd"|truncatechars:0 }})T",
     "abcde...|abcd|a&amp;...|...", nullptr, 0},
    {"filterTruncatecharsOfFittingTextSound", R"T({{ "abcde"|truncatechars:5 }}|{{ "abcd"|truncatechars:"x" }})T", "abcde|abcd",
     nullptr, 0},
    {"filterTruncatewords",
     R"T({{ "a  b c"|truncatewords:2 }}|{{ "a b... c"|truncatewords:2 }}|{{ "a b c"|truncatewords:5 }}|{{ n|truncatewords:1 }})T",
     "a b ...|a b...|a b c|a&amp;b&#39;c", nullptr, 0},
    {"filterTruncatewordsZeroAndNoNumberSound", R"T({{ "a b"|truncatewords:0 }}|{{ "a b"|truncatewords:"x" }})T", "...|a b",
     nullptr, 0},
    {"filterFilesizeformat",
     R"T({{ 1023|filesizeformat }}|{{ 0|filesizeformat }}|{{ 1|filesizeformat }}|{{ 999|filesizeformat }}|)T"
     R"T({{ 1024|filesizeformat:"2" }}|{{ 123456789|filesizeformat:"2,1" }}|{{ 1500|filesizeformat:"10,2,1024" }}|)T"
     R"T({{ "1500"|filesizeformat }}|{{ -2048|filesizeformat:"2" }}|{{ 1e30|filesizeformat }}|{{ n|filesizeformat }})T",
     "1.02 KB|0 bytes|1 byte|999 bytes|1.00 KiB|117.7 MiB|1.54 MB|1.50 KB|-2.00 KiB|1000000.00 YB|0 bytes", nullptr, 0},
    {"filterSliceSound",
     R"T({{ "abcdef"|slice:"1:3" }}|{{ "abcdef"|slice:":2" }}|{{ "abcdef"|slice:"-2:" }}|{{ "abcdef"|slice:"1" }}|)T"
     R"T({{ items|slice:"1:"|join:"" }}|{{ items|slice:"x"|length }})T",
     "bc|ab|ef|b|bc|3", nullptr, 0},
    {"filterYesnoOfFalseSound",
     R"T({{ b|yesno }}|{{ 0|yesno:"y,n" }}|{{ missing|yesno:"y,n" }}|{{ missing|yesno }}|{{ z|yesno:"y,n,m" }})T",
     "no|n|n|maybe|y", nullptr, 0},
    {"filterWordwrapKeepsFittingLinesSound", R"T({{ "Joel is a slug"|wordwrap:5 }})T", "Joel\nis a\nslug", nullptr, 0},
    {"filterWordcountSkipsEmptyWordsSound", R"T({{ "a  b"|wordcount }}|{{ ""|wordcount }})T", "2|0", nullptr, 0},
    {"filterMakeListPrintsAListSound", R"T({{ "ab"|make_list }}|{{ z|make_list|first }})T", "[&#39;a&#39;, &#39;b&#39;]|1",
     nullptr, 0},
    {"filterJoinFirstLastOverTextSound", R"T({{ "abc"|join:"-" }}|{{ n|first }}{{ n|last }}|[{{ z|join:"-" }}])T", "a-b-c|ac|[]",
     nullptr, 0},
    {"filterGetDigit", "{{ 123456789|get_digit:2 }}|{{ 123|get_digit:5 }}|[{{ n|get_digit:1 }}]|{{ -47|get_digit:1 }}",
     "8|123|[]|7", nullptr, 0},
    {"filterGetDigitOutOfRangeSound", R"T({{ 123|get_digit:0 }}|{{ 123|get_digit:-1 }}|{{ 12|get_digit:"x" }})T", "123|123|12",
     nullptr, 0},
    {"filterUnorderedListKeepsEveryItemSound", "{{ items|unordered_list }}", "\t<li>a</li>\n\t<li>b</li>\n\t<li>c</li>", nullptr, 0},
    {"filterSafeseqOfTextSound", "{{ n|safeseq }}", "a&amp;b&#39;c", nullptr, 0},
    // Script libraries.
    {"scriptFilters", "{% load lib %}{{ name|shout }} {{ name|shout:\"?\" }} {{ name|wrap }}", "WORLD! WORLD? <world>", nullptr, 0},
    {"scriptTag", "{% load lib %}{% hello name %}", "hello world", nullptr, 0},
    {"scriptLibraryInVersionFolder", "{% load versioned %}{{ name|which }}", "new", nullptr, 0},
    {"scriptSandboxHasNoHostObjects", "{% load lib %}{{ name|sneaky }}", "undefined,undefined,undefined", nullptr, 0},
    // Script objects: filter expressions, sub-templates and tag splitting.
    {"scriptFilterExpression", "{% load lib objects %}{% upperof name|shout:\"?\" %} {% upperof obj.title %}",
     "WORLD?/name|shout:\"?\" HERO & <CO>/obj.title", nullptr, 0},
    {"scriptFilterExpressionEquals", "{% load objects %}{% ifsame obj.count 3 %}y{% else %}n{% endifsame %}{% ifsame name \"x\" %}y{% else %}n{% endifsame %}",
     "yn", nullptr, 0},
    {"scriptFilterExpressionIsTrue", "{% load objects %}{% truth flag %}{% truth zero %}{% truth empty %}{% truth items|length %}",
     "TFFT", nullptr, 0},
    {"scriptTemplateWithOwnValues", "{% load objects %}{% greet %}", "Hi WORLD", nullptr, 0},
    {"scriptTemplateWithSharedContext", "{% load objects %}{% greet shared %}[{{ who }}]", "Hi shared world 3[]", nullptr, 0},
    {"scriptSmartSplitKeepsQuotes", "{% load objects %}{% countargs a \"b c\" 'd e' f %}", "4", nullptr, 0},
    {"scriptFilterExpressionUnknownFilter", "{% load objects %}\n\n{% upperof name|nofilter %}", nullptr,
     "Unknown filter: nofilter", 3},
    {"scriptTemplateSyntaxError", "{% load objects %}{% brokentemplate %}", nullptr, "Missing condition", 2},
    {"scriptRenderThrows", "{% load objects %}\n{% throwing %}", nullptr, "node gave up", 2},
    // A template error inside script-rendered nodes stays the template's, even if the script catches it.
    {"scriptRenderedBodyErrorKeepsItsLine", "{% load objects %}{% catching %}\n\n{% include \"nope.txt\" %}{% endcatching %}",
     nullptr, "Template not found", 3},
    // Runaway recursion through script-made templates stops with an error, not a crash.
    {"scriptRecursionWhileParsing", "{% load rec %}{% rec %}", nullptr, "calls itself too deeply", 1},
    {"scriptRecursionWhileRendering", "{% load rec %}{% deep %}", nullptr, "too deeply", 1},
    // Translation tags, with no catalogue: arguments substituted into the source text.
    {"i18n", "{% load i18n %}{% i18n \"Hello %1 and %2\" name obj.count %}", "Hello world and 3", nullptr, 0},
    {"i18nTextIsEscapedAsAWhole", "{% load i18n %}{% i18n \"<i>%1</i>\" html %}",
     "&lt;i&gt;&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;&lt;/i&gt;", nullptr, 0},
    {"i18nArgumentNotSubstitutedTwice", "{% load i18n %}{% i18n \"%1-%2\" \"%2\" \"x\" %}", "%2-x", nullptr, 0},
    {"i18nc", "{% load i18n %}{% i18nc \"menu\" \"Open %1\" name %}", "Open world", nullptr, 0},
    {"i18npForms", "{% load i18n %}{% i18np \"%1 item\" \"%1 items\" numbers|length %}|{% i18np \"One file\" \"%1 files\" 1 %}|{% i18np \"%n sheet of %2\" \"%n sheets of %2\" zero name %}",
     "4 items|One file|0 sheets of world", nullptr, 0},
    {"i18ncp", "{% load i18n %}{% i18ncp \"ctx\" \"%1 sprite\" \"%1 sprites\" items %}", "3 sprites", nullptr, 0},
    {"i18nVarForms", "{% load i18n %}{% i18n_var \"Hi %1\" html as g %}{% i18np_var \"%1 a\" \"%1 b\" 1 as p %}[{{ g }}][{{ p }}]",
     "[Hi &lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;][1 a]", nullptr, 0},
    {"i18nAsOnPlainTag", "{% load i18n %}{% i18nc \"c\" \"T%1\" name as t %}<{{ t }}>", "<Tworld>", nullptr, 0},
    {"translationMarker", "{{ _(\"Hello\") }} {{ _(\"a<b\")|upper }}", "Hello A&lt;B", nullptr, 0},
    {"i18nNeedsLoad", "\n{% i18n \"x\" %}", nullptr, "Unknown tag: i18n", 2},
    {"i18nTextMustBeQuoted", "{% load i18n %}\n{% i18n name %}", nullptr, "is not a quoted text", 2},
    {"i18npNeedsCount", "{% load i18n %}{% i18np \"a\" \"b\" %}", nullptr, "quoted texts and a count", 1},
    {"i18nVarNeedsAs", "{% load i18n %}\n\n{% i18n_var \"x\" %}", nullptr, "needs 'as name'", 3},
    // Errors carry the line.
    {"unknownTag", "a\nb\n{% frobnicate %}", nullptr, "Unknown tag: frobnicate", 3},
    {"unknownFilter", "\n{{ name|nofilter }}", nullptr, "Unknown filter: nofilter", 2},
    {"unclosedFor", "\n{% for i in items %}\nx", nullptr, "Unclosed tag", 2},
    {"badForSyntax", "x\n\n\n{% for i of items %}{% endfor %}", nullptr, "'for' statements", 4},
    {"badIfExpression", "\n{% if a == %}{% endif %}", nullptr, "Unexpected end of expression", 2},
    {"extendsNotFirst", "{{ name }}\n{% extends \"base.txt\" %}", nullptr, "Extends tag may only be first", 2},
    {"includeMissing", "\n\n{% include \"nope.txt\" %}", nullptr, "Template not found", 3},
    {"includeParentFolderRefused", "\n{% include \"../secret.txt\" %}", nullptr, "refused", 2},
    {"includeAbsoluteRefused", "{% include \"/etc/passwd\" %}", nullptr, "refused", 1},
    {"missingScriptLibrary", "\n{% load nolib %}", nullptr, "Plugin library 'nolib' not found", 2},
    {"scriptLibraryPathRefused", "{% load ../lib %}", nullptr, "refused", 1},
    {"selfInclude", "{% include \"case.txt\" %}", nullptr, "included too deeply", 1},

    // Tags over plain text with & and ', safe literals, numbers, missing names and lists. A tag
    // that prints an expression (firstof, cycle) prints it as it stands; the filter tag's body
    // is a safe literal, and what its filters make of it prints as it stands, but for what an
    // argument brings in and what a filter escapes by its meaning; the i18n and l10n tags make
    // plain text, escaped as a whole. Rows marked "sound" keep a result where the
    // obvious reading of the tag beats silence, a crash or a hang.
    {"firstofPrintsAsItStands", R"T({% firstof "" n %}|{% firstof nothing b z %}|{% firstof n|force_escape %}|{% firstof "<x>" %}|{% autoescape off %}{% firstof n %}{% endautoescape %})T",
     R"T(a&b'c|1|a&amp;b&#39;c|<x>|a&b'c)T", nullptr, 0},
    {"filterLowerKeepsBodyEscapedOnce", "{% filter lower %}{{ n }}{% endfilter %}", "a&amp;b&#39;c", nullptr, 0},
    {"filterLinebreaksbrEscapesBodyOnce",
     "{% filter linebreaksbr %}{{ n }}{% endfilter %}|{% autoescape off %}{% filter linebreaksbr %}{{ n }}{% endfilter %}{% endautoescape %}",
     "a&amp;b&#39;c|a&b'c", nullptr, 0},
    // The body was escaped once as it was rendered: a filter that drops the safe mark (upper,
    // lower, striptags, cut, an inner filter tag) does not have it escaped again.
    {"filterPrintsResultAsItStands",
     "{% filter upper %}a<b {{ n }}{% endfilter %}|{% filter force_escape %}a<b{% endfilter %}|"
     "{% filter lower %}{% filter upper %}{{ n }}{% endfilter %}{% endfilter %}|"
     "{% autoescape off %}{% filter upper %}a<b {{ n }}{% endfilter %}{% endautoescape %}|"
     R"T({% filter cut:"x" %}<x>{{ n }}{% endfilter %}|{% filter last %}<b>{% endfilter %})T",
     "A<B A&AMP;B&#39;C|a&lt;b|a&amp;b&#39;c|A<B A&B'C|<>a&amp;b&#39;c|>", nullptr, 0},
    {"filterUpperOfVariableNotEscapedTwice", "{% filter upper %}{{ n }}{% endfilter %}", "A&AMP;B&#39;C", nullptr, 0},
    {"filterUpperLowerOfVariableNotEscapedTwice", "{% filter upper|lower %}{{ n }}{% endfilter %}", "a&amp;b&#39;c",
     nullptr, 0},
    {"filterUpperKeepsMarkupAroundVariable", "{% filter upper %}<i>{{ n }}</i>{% endfilter %}", "<I>A&AMP;B&#39;C</I>",
     nullptr, 0},
    {"filterStriptagsKeepsVariableEscapedOnce", "{% filter striptags %}<i>{{ n }}</i>{% endfilter %}", "a&amp;b&#39;c",
     nullptr, 0},
    {"filterUpperKeepsMarkupAndEntityOfText", "{% filter upper %}a<b>&amp; c{% endfilter %}", "A<B>&AMP; C", nullptr, 0},
    {"filterForceEscapeOfInnerFilterTagEscapesOnce",
     "{% filter force_escape %}{% filter upper %}<b>{% endfilter %}{% endfilter %}", "&lt;B&gt;", nullptr, 0},
    {"filterForceEscapeOfVariableEscapesAgain", "{% filter force_escape %}{{ n }}{% endfilter %}",
     "a&amp;amp;b&amp;#39;c", nullptr, 0},
    // What a filter's argument brings in is escaped once, as the same variable is anywhere else;
    // outside the tag add joins it as before.
    {"filterAddEscapesItsVariableOnce", "{% filter add:n %}<i>{{ n }}</i>{% endfilter %}",
     "<i>a&amp;b&#39;c</i>a&amp;b&#39;c", nullptr, 0},
    {"filterArgumentsBringInEscapedOnce",
     R"T({% filter add:n|upper %}<i>{% endfilter %}|{% filter default:n %}{% endfilter %}|)T"
     R"T({% filter stringformat:format %}<b>{% endfilter %}|{% filter yesno:choices %}x{% endfilter %}|)T"
     R"T({% filter date:quotedLt %}2024-03-05T14:07:09{% endfilter %}|{% filter add:"<s>" %}<i>{% endfilter %}|)T"
     R"T({% with s=html|safe %}{% filter add:s %}<i>{% endfilter %}{% endwith %}|{{ "<i>"|add:n }}|)T"
     R"T({% autoescape off %}{% filter add:n %}<i>{% endfilter %}{% endautoescape %})T",
     "<I>A&amp;B&#39;C|a&amp;b&#39;c|&lt;<b>&gt;|&lt;y&gt;|&lt;|<i><s>|<i><b>\"x\" & 'y'</b>|&lt;i&gt;a&amp;b&#39;c|<i>a&b'c",
     nullptr, 0},
    // A script's filter makes new text of its argument: with text that is not safe its result
    // prints as a variable's value, since the tag cannot tell which characters it copied.
    {"filterScriptFilterOfAVariableArgumentPrintsAsAVariableDoes",
     R"T({% load lib %}{% filter shout:n %}<i>{% endfilter %}|{% filter shout %}<i>{% endfilter %}|)T"
     R"T({% filter shout:"<s>" %}<i>{% endfilter %}|{% autoescape off %}{% filter shout:n %}<i>{% endfilter %}{% endautoescape %})T",
     "&lt;I&gt;a&amp;b&#39;c|<I>!|<I><s>|<I>a&b'c", nullptr, 0},
    // A list, and what a list argument brings in, prints as a variable's value does.
    {"filterListsPrintAsAVariableDoes",
     "{% filter make_list %}<b>{% endfilter %}|{% filter default:tags %}{% endfilter %}|"
     "{% filter default:tags|first %}{% endfilter %}|{% autoescape off %}{% filter default:tags|first %}{% endfilter %}"
     "{% endautoescape %}",
     "[&#39;&lt;&#39;, &#39;b&#39;, &#39;&gt;&#39;]|[&#39;&lt;a&gt;&#39;, &#39;b&#39;]|&lt;a&gt;|<a>", nullptr, 0},
    // The body is the safe text a literal of the same text is: filters that make new text of its
    // characters (make_list, first) drop the safe mark, as they do for the literal, and join
    // escapes what is not safe by its meaning.
    {"filterTagBodyIsASafeLiteral",
     R"T({% filter make_list|join:"/" %}<b>{% endfilter %}|{{ "<b>"|make_list|join:"/" }}|{% filter first %}<b>{% endfilter %}|)T"
     R"T({% filter make_list|slice:"1:"|join:"" %}<b>{% endfilter %}|{% filter slice:"1:" %}<b>{% endfilter %}|)T"
     R"T({% autoescape off %}{% filter make_list|join:"/" %}<b>{% endfilter %}{% endautoescape %})T",
     "&lt;/b/&gt;|&lt;/b/&gt;|<|b&gt;|b>|</b/>", nullptr, 0},
    // Sound: a text is a sequence of characters, not nothing.
    {"forOverTextGivesCharacters", "{% for c in \"abc\" %}{{ c }},{% endfor %}|{% for c in n %}{{ c }}{% empty %}none{% endfor %}",
     "a,b,c,|a&amp;b&#39;c", nullptr, 0},
    {"forUnpacksPropertiesOfItemsThatAreNoLists", "{% for name, city in people %}{{ name }}:{{ city }};{% endfor %}",
     "Ann:Oslo;Bob:Oslo;Cy:Rome;", nullptr, 0},
    {"forOverNumberIsEmpty", "{% for i in z %}x{% empty %}none{% endfor %}", "none", nullptr, 0},
    {"rangeRoundsNumbersAndCountsUpOnly",
     "{% range 2.7 as i %}{{ i }}{% endrange %}|{% range 0 3 1.6 as i %}{{ i }}{% endrange %}|"
     "{% range 0 -3 -1 as i %}x{% endrange %}|{% range 5 2 0 as i %}x{% endrange %}|{% range z 3 as i %}{{ i }}{% endrange %}",
     "012|02|||12", nullptr, 0},
    // Sound: a text that reads as a number counts as that number, in every tag that takes one.
    {"rangeOfTextThatReadsAsNumber", "{% range \"3\" as i %}{{ i }}{% endrange %}", "012", nullptr, 0},
    // Sound: a step that would never reach the end is an error, not a hang.
    {"rangeZeroStepUpwardsFails", "{% range 0 3 0 as i %}x{% endrange %}", nullptr, "step must be a positive number", 1},
    // Sound: a template that extends itself is an error, not a crash.
    {"selfExtends", "\n{% extends \"case.txt\" %}", nullptr, "extended too deeply", 2},
    {"cyclePrintsAsItStandsAndNamesPlainText",
     "{% for i in items %}{% cycle n \"<b>\" %}{% endfor %}|{% cycle n \"b\" as ab %}{{ ab }}|{% for i in items %}{% cycle z b %}{% endfor %}",
     "a&b'c<b>a&b'c|a&b'ca&amp;b&#39;c|1false1", nullptr, 0},
    {"cycleCommaList", "{% for i in items %}{% cycle x,y %}{% endfor %}", "xyx", nullptr, 0},
    {"ifchangedMissingNameShowsNothing", "[{% for p in people %}{% ifchanged p.nothing %}x{% else %}-{% endifchanged %}{% endfor %}]",
     "[]", nullptr, 0},
    {"ifchangedFirstloop", "{% for p in people %}{% ifchanged p.city %}{{ ifchanged.firstloop }},{% endifchanged %}{% endfor %}",
     "true,false,", nullptr, 0},
    {"widthratioOfNonNumbersAndMissingNames",
     "{% widthratio n 10 100 %}|{% widthratio 5 10 nothing %}|{% widthratio nothing 10 100 %}|{% widthratio 1 0 100 %}|"
     "{% widthratio 2.5 2 3 %}|{% widthratio -1 3 100 %}",
     "0|0|||4|-33", nullptr, 0},
    // Sound: as with range.
    {"widthratioOfTextsThatReadAsNumbers", "{% widthratio \"5\" \"10\" \"100\" %}", "50", nullptr, 0},
    {"templatetagTakesItsFirstArgument", "{% templatetag openblock closeblock %}", "{%", nullptr, 0},
    {"nowNeedsDoubleQuotes", "\n{% now 'yyyy' %}", nullptr, "now tag takes one quoted format argument", 2},
    {"withFilteredValue", "{% with m=n|upper %}{{ m }}{% endwith %}|{% with m=\"a<\" %}{{ m }}{% endwith %}",
     "A&amp;B&#39;C|a<", nullptr, 0},
    {"withDoubleEqualsFails", "{% with m==z %}{{ m }}{% endwith %}", nullptr, "expected format", 1},
    {"withAssignmentAsNameFails", "{% with m=z as q %}{{ q }}{% endwith %}", nullptr, "expected format", 1},
    {"regroupByMissingAttributeIsOneGroup",
     "{% regroup people by nothing as g %}{% for x in g %}[{{ x.grouper }}]{{ x.list|length }};{% endfor %}", "[]3;", nullptr, 0},
    // Sound: an included template renders its own blocks, also inside an override.
    {"includeInsideBlockOverride",
     "{% extends \"base.txt\" %}{% block head %}<{% include \"base.txt\" %}{% include \"middle.txt\" %}>{% endblock %}",
     "[<[H|B][MH|B]>|B]", nullptr, 0},
    {"extendsTwiceFails", "{% extends \"base.txt\" %}\n{% extends \"base.txt\" %}", nullptr, "may only appear once", 2},
    {"blockNameTwiceFails", "{% block a %}{% endblock %}\n{% block a %}{% endblock %}", nullptr, "appears more than once", 2},
    {"loadNeedsAName", "\n{% load %}", nullptr, "requires at least one argument", 2},
    {"spacelessKeepsEscaping", "{% spaceless %} <p>  <a>{{ n }}</a>  </p> {% endspaceless %}", "<p><a>a&amp;b&#39;c</a></p>",
     nullptr, 0},
    {"autoescapeNested", "{% autoescape off %}{% autoescape on %}{{ n }}{% endautoescape %}{{ n }}{% endautoescape %}",
     "a&amp;b&#39;ca&b'c", nullptr, 0},
    {"commentWithNote", "{% comment note %}y{% endcomment %}x", "x", nullptr, 0},
    {"ifequalKinds", "{% ifequal z 1 %}a{% endifequal %}{% ifequal z \"1\" %}b{% endifequal %}{% ifequal n \"a&b'c\" %}c{% endifequal %}"
                     "{% ifequal nothing missing %}d{% endifequal %}{% ifequal z 1.0 %}e{% endifequal %}",
     "acde", nullptr, 0},
    {"booleanEqualsItsNumber", "{% if b == 0 %}a{% endif %}{% if z != True %}b{% endif %}{% ifequal b 0 %}c{% endifequal %}"
                               "{% ifnotequal z 1 %}d{% endifnotequal %}{% if b == \"\" %}e{% endif %}",
     "ac", nullptr, 0},
    // Sound: texts are ordered as texts.
    {"ifOrdersTexts", "{% if \"a\" < \"b\" %}a{% endif %}{% if n >= \"a\" %}b{% endif %}{% if z < \"2\" %}c{% endif %}", "ab",
     nullptr, 0},
    // Sound: True and False are the two truth values, not names to look up.
    {"trueAndFalseAreLiterals", "{% if True %}t{% endif %}{% if not False %}f{% endif %}{% if b == False %}b{% endif %}{{ True }}",
     "tfbtrue", nullptr, 0},
    // Sound: a text argument is substituted, not dropped; the count 1 takes the singular.
    {"i18nTextArguments", "{% load grantlee_i18ntags %}{% i18n \"a %1 b\" n %}|{% i18n \"<%1>\" z %}|{% i18np \"%1 file\" \"%1 files\" z %}",
     "a a&amp;b&#39;c b|&lt;1&gt;|1 file", nullptr, 0},
    {"i18npCountAsPercentN",
     "{% load grantlee_i18ntags %}{% i18np \"%n sheet of %1\" \"%n sheets of %1\" 2 name %}|"
     "{% i18np \"%n sheet of %2\" \"%n sheets of %2\" 1 name %}|{% i18np \"%1 sheet of %2\" \"%1 sheets of %2\" 2 name %}",
     "2 sheets of world|1 sheet of world|2 sheets of world", nullptr, 0},
    {"translationMarkerGivesPlainText", "{{ _(\"a<b\") }}|{% autoescape off %}{{ _(\"a<b\") }}{% endautoescape %}",
     "a&lt;b|a<b", nullptr, 0},
    {"l10nMoney", "{% load grantlee_i18ntags %}{% l10n_money 3.5 \"EUR\" %}|{% l10n_money z %}|{% l10n_money nothing %}|"
                  "{% l10n_money n %}|{% l10n_money 1e20 %}|{% l10n_money 0.1 \"EUR\" ignored|nofilter %}",
     "3.5|1|0|0|1e+20|0.1", nullptr, 0},
    // Sound: an amount keeps every digit, and a text that reads as a number counts.
    {"l10nMoneyKeepsEveryDigit", "{% load grantlee_i18ntags %}{% l10n_money 1234567.891 %}|{% l10n_money \"7.25\" %}",
     "1234567.891|7.25", nullptr, 0},
    {"l10nMoneyVar", "{% load grantlee_i18ntags %}{% l10n_money_var 3.5 \"EUR\" as m %}[{{ m }}]{% l10n_money_var z x m2 %}[{{ m2 }}]",
     "[3.5][1]", nullptr, 0},
    {"l10nMoneyVarNeedsName", "{% load grantlee_i18ntags %}\n{% l10n_money_var 3.5 m %}", nullptr,
     "l10n_money_var tag takes at least three arguments", 2},
    {"l10nMoneyNeedsValue", "{% load grantlee_i18ntags %}{% l10n_money %}", nullptr, "l10n_money tag takes at least one argument", 1},
    {"l10nFilesize",
     "{% load grantlee_i18ntags %}{% l10n_filesize 2048 %}|{% l10n_filesize 0 %}|{% l10n_filesize 1 %}|{% l10n_filesize 1023 %}|"
     "{% l10n_filesize 2048 2 %}|{% l10n_filesize 1023 2 %}|{% l10n_filesize 123456789 10 1 %}|{% l10n_filesize 123456789 2 3 %}|"
     "{% l10n_filesize 2.5 10 2 1000 %}|{% l10n_filesize -2048 %}|{% l10n_filesize 2048 16 %}|{% l10n_filesize 2 10 2 0 %}|"
     "{% l10n_filesize 1 2 3 4 5 %}",
     "2.05 kB|0 bytes|1 bytes|1.02 kB|2.00 KiB|1023 bytes|123.5 MB|117.738 MiB|2.50 kB|-2.05 kB|2.00 KiB|2 bytes|4 bytes", nullptr, 0},
    {"l10nFilesizeOfNonNumbers",
     "{% load grantlee_i18ntags %}[{% l10n_filesize n %}|{% l10n_filesize nothing %}|{% l10n_filesize items %}|"
     "{% l10n_filesize b %}|{% l10n_filesize \"2048\" %}|{% l10n_filesize 2048 n n n %}]",
     "[|||0 bytes|2.05 kB|2.05 kB]", nullptr, 0},
    {"l10nFilesizeBeyondWholeNumbers",
     "{% load grantlee_i18ntags %}{% l10n_filesize 1e30 %}|{% l10n_filesize 1e30 2 %}|{% l10n_filesize 3 10 1 1e19 %}|"
     "{% l10n_filesize 1e30 10 0 %}",
     "1e+06 YB|827181 YiB|30.0 EB|1000000 YB", nullptr, 0},
    {"l10nFilesizeNeedsSize", "{% load grantlee_i18ntags %}\n{% l10n_filesize %}", nullptr, "at least the file size", 2},
    {"l10nFilesizeVar",
     "{% load grantlee_i18ntags %}{% l10n_filesize_var 2048 fs %}[{{ fs }}]{% l10n_filesize_var 2048 2 3 2 fs %}[{{ fs }}]"
     "{% l10n_filesize_var n other %}[{{ other }}]",
     "[2.05 kB][4.000 KiB][]", nullptr, 0},
    {"l10nFilesizeVarNeedsName", "{% load grantlee_i18ntags %}{% l10n_filesize_var 2048 %}", nullptr, "at least two arguments", 1},
    {"withLocale",
     "{% load grantlee_i18ntags %}{% with_locale \"de\" %}{% i18n \"x\" %}{% endwith_locale %}|"
     "{% with_locale \"de_DE\" %}{% l10n_filesize 2048 %}|{% l10n_money 3.5 %}|{{ pi }}{% l10n_filesize_var 1 fs %}{% endwith_locale %}[{{ fs }}]",
     "x|2.05 kB|3.5|3.14159[]", nullptr, 0},
    {"withLocaleNeedsOneName", "{% load grantlee_i18ntags %}\n{% with_locale \"de\" \"fr\" %}x{% endwith_locale %}", nullptr,
     "with_locale tag takes one argument", 2},
    {"withLocaleUnclosed", "{% load grantlee_i18ntags %}{% with_locale \"de\" %}x", nullptr, "Unclosed tag", 1},
    {"withLocaleNeedsLoad", "{% with_locale \"de\" %}x{% endwith_locale %}", nullptr, "Unknown tag: with_locale", 1},

    // The grammar of a variable or filter expression: a value (a quoted text, a number, a dotted
    // name of word characters, or _( ) around one of those), then "|filter" or "|filter:value".
    // Blanks may stand around "|" and after ":". Anything else is refused with its line, in a
    // variable tag and in every tag argument, instead of reading as a missing name.
    {"expressionGrammarAcceptsEveryKindOfValue",
     R"T({{ -1 }}|{{ +2 }}|{{ .5 }}|{{ 2. }}|{{ 1.5e2 }}|{{ -2e-1 }}|{{ 1e30|filesizeformat }}|{{ obj.count|add:-1 }}|)T"
     R"T({{ _('a<') }}|{{ _(name) }}|{{ _(3) }}|{{ items.1 }}|{{ "a|b"|cut:"|" }}|{{ 'x:y'|default:"z" }})T",
     "-1|2|0.5|2|150|-0.2|1000000.00 YB|2|a&lt;|world|3|b|ab|x:y", nullptr, 0},
    {"expressionBlanksAroundBarAndAfterColon",
     "{{ name | upper }}|{{ name|default: \"x\" }}|{{ nothing |default:  n| upper }}",
     "WORLD|world|A&amp;B&#39;C", nullptr, 0},
    {"ifWithoutBlanksAroundOperatorFails", "{% if z==1 %}y{% else %}n{% endif %}", nullptr,
     "Could not parse some characters: ==1", 1},
    {"ifParenthesesFail", "\n{% if (z) %}y{% else %}n{% endif %}", nullptr, "Could not parse the remainder: (z)", 2},
    {"negatedNameFails", "{{ -z }}", nullptr, "Could not parse the remainder: -z", 1},
    {"elifOutsideGrammarFails", "{% if b %}\n{% elif !z %}{% endif %}", nullptr, "Could not parse the remainder: !z", 2},
    {"twoWordsInAVariableFail", "x\n{{ name other }}", nullptr, "Could not parse some characters: other", 2},
    {"nameEndingInADotFails", "{{ obj. }}", nullptr, "Could not parse the remainder: obj.", 1},
    {"nameWithTwoDotsFails", "{{ obj..count }}", nullptr, "Could not parse the remainder: obj..count", 1},
    {"nameWithBracketFails", "{% for i in items[0] %}{% endfor %}", nullptr, "Could not parse some characters: [0]", 1},
    {"textAfterAFilterFails", "{{ name|upper) }}", nullptr, "Could not parse some characters: )", 1},
    {"colonAfterAValueFails", "{{ name:\"x\" }}", nullptr, "Could not parse some characters: :\"x\"", 1},
    {"blankBeforeColonFails", "{{ name|default :\"x\" }}", nullptr, "Could not parse some characters: :\"x\"", 1},
    {"filterArgumentOutsideGrammarFails", "\n\n{{ name|default:-z }}", nullptr, "Could not parse some characters: -z", 3},
    {"filterArgumentMissingFails", "{{ name|default: }}", nullptr, "Could not parse some characters: :", 1},
    {"quotedTextAsFilterNameFails", "{{ name|\"upper\" }}", nullptr, "Could not parse some characters: \"upper\"", 1},
    {"emptyFilterStillNamed", "{{ name||upper }}", nullptr, "Empty filter in: name||upper", 1},
    {"translationWithoutClosingParenthesisFails", "{{ _(\"x\" }}", nullptr, "Could not parse the remainder: _(\"x\"", 1},
    {"tagArgumentsOutsideGrammarFail",
     "{% with a=z %}{% endwith %}\n{% firstof a+b %}", nullptr, "Could not parse some characters: +b", 2},
    {"withValueOutsideGrammarFails", "{% with a=-z %}{% endwith %}", nullptr, "Could not parse the remainder: -z", 1},
    {"i18nArgumentOutsideGrammarFails", "{% load i18n %}\n{% i18n \"%1\" (z) %}", nullptr,
     "Could not parse the remainder: (z)", 2},
    // Names of with are bound left to right, each value seeing the names before it.
    {"withBindsLeftToRight",
     "{% with x=\"1\" y=x %}[{{ y }}]{% endwith %}{% with x=z|add:1 y=x|add:1 %}{{ x }}{{ y }}{% endwith %}"
     "{% with z=z|add:1 %}{{ z }}{% endwith %}{{ z }}",
     "[1]2321", nullptr, 0},
    // One text may serve both forms of a plural tag; its count follows it at once.
    {"i18npOneTextServesBothForms",
     "{% load i18n %}{% i18np \"%1 item\" 2 %}|{% i18np \"%1 item\" 1 %}|{% i18ncp \"ctx\" \"%1 sprite\" items %}|"
     "{% i18np \"%n of %1\" numbers|length name %}|{% i18np_var \"%1 x\" 5 as v %}[{{ v }}]",
     "2 item|1 item|3 sprite|4 of world|[5 x]", nullptr, 0},
    {"i18npSecondQuotedTextIsThePlural", "{% load i18n %}{% i18np \"%1 a\" \"%1 b\" 2 %}", "2 b", nullptr, 0},
    {"i18npOneTextNeedsACount", "{% load i18n %}{% i18np \"a\" %}", nullptr, "quoted texts and a count", 1},
    // As the engine the exporter folders were written for refuses, binds and prints: a tag
    // ends on its own line, template files lose every carriage return, names that begin with
    // an underscore are refused, loop names are parted by blanks too, and a constant filter
    // argument is safe also when marked for translation.
    {"endifWithArgumentFails", "{% if b %}1\n{% endif z %}2{% endif %}", nullptr, "endif tag takes no arguments", 2},
    {"elseWithArgumentFails", "{% if b %}1{% else x %}2{% endif %}", nullptr, "else tag takes no arguments", 1},
    {"endifWithArgumentNamesEndif", "{% if z %}y{% endif z %}", nullptr, "endif tag takes no arguments", 1},
    {"underscoreVariableFails", "{{ _x|default:\"u\" }}", nullptr,
     "Variables and attributes may not begin with underscores: _x", 1},
    {"underscoreAttributeFails", "\n{{ n._x }}", nullptr, "Variables and attributes may not begin with underscores: n._x", 2},
    {"underscoreFilterArgumentFails", "{{ n|default:_x }}", nullptr, "may not begin with underscores: _x", 1},
    {"underscoreInTagArgumentFails", "{% if z %}\n{% elif n._x %}{% endif %}", nullptr, "may not begin with underscores", 2},
    {"forNamesPartedByBlanks", "{% for trimmedName rotated in allSprites %}[{{ trimmedName }}|{{ rotated }}]{% endfor %}",
     "[a&amp;b&#39;c|false]", nullptr, 0},
    {"translatedConstantArgumentIsSafe", "{{ missing|default:_(\"x<\") }}|{{ missing|default:_(n) }}", "x<|a&amp;b&#39;c",
     nullptr, 0},
    {"variableTagCutByLineFeedIsText", "{{\nn\n}}|{{ n\n}}", "{{\nn\n}}|{{ n\n}}", nullptr, 0},
    {"ifTagCutByLineFeedLeavesEndifStray", "{% if z\n%}y{% endif %}", nullptr, "Unknown tag: endif", 2},
    {"elseTagCutByLineFeedIsText", "{% if z %}a{% else\n%}b{% endif %}", "a{% else\n%}b", nullptr, 0},
    {"commentCutByLineFeedIsText", "{# a\nb #}c", "{# a\nb #}c", nullptr, 0},
    {"carriageReturnsOfTheFileDropped", "{{ n }}\r\n{{ z }}|a\rb\r", "a&amp;b&#39;c\n1|ab", nullptr, 0},
    {"templatetagRefusalListsKeywordsInOneOrder", "{% templatetag x %}", nullptr,
     "must be one of: openblock, closeblock, openvariable, closevariable, openbrace, closebrace, opencomment, closecomment",
     1},
    // Script filters get texts as the engine's string objects: a literal is safe, a value from
    // the context is not, and a filter may hand the object back marked safe.
    {"scriptFilterGetsStringObjects", "{% load lib %}{{ n|raw }}|{{ \"<\"|raw:n }}|{{ n|raw:\"<\" }}|{{ n|escape|raw }}",
     "a&amp;b&#39;c:false|&lt;:true/a&amp;b&#39;c:false|a&amp;b&#39;c:false/&lt;:true|a&amp;b&#39;c:false", nullptr, 0},
    {"scriptFilterSetsSafety", "{% load lib %}{{ n|trust }}|{{ n|upper|trust }}|{{ \"<\"|trust|shout }}", "a&b'c|A&B'C|&lt;!",
     nullptr, 0},
    // The escape filter's mark lives in the string object a script filter gets: handed back
    // unchanged or marked safe (by mark_safe or setSafety), the text is still escaped on output,
    // with auto-escaping on or off, as after escape and then safe.
    {"scriptFilterMarkSafeKeepsEscapeMark",
     "{% load lib %}{{ n|escape|marksafe }}|{% autoescape off %}{{ n|escape|marksafe }}{% endautoescape %}|"
     "{{ n|escape|safe }}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    {"scriptFilterSetSafetyKeepsEscapeMark",
     "{% load lib %}{{ n|escape|trust }}|{% autoescape off %}{{ n|escape|trust }}{% endautoescape %}",
     "a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    {"scriptFilterReturningEscapedInputKeepsMark",
     "{% load lib %}{{ n|escape|keep }}|{% autoescape off %}{{ n|escape|keep }}|{{ n|escape|markthenkeep }}{% endautoescape %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    {"scriptFilterArgumentKeepsEscapeMark",
     "{% load lib %}{% with m=n|escape %}{{ \"x\"|safearg:m }}|{% autoescape off %}{{ \"x\"|safearg:m }}{% endautoescape %}{% endwith %}",
     "a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    // A new string a script builds from escaped text is plain text, escaped on output because
    // its input was marked, as after any filter; one the script marks safe itself is printed as
    // it stands, as force_escape's result is not escaped twice.
    {"scriptFilterNewStringFromEscapedText",
     "{% load lib %}{% autoescape off %}{{ n|escape|extend }}|{{ n|escape|copy }}|{{ n|escape|wrap }}{% endautoescape %}|"
     "{{ n|escape|extend }}",
     "a&amp;b&#39;cx|a&amp;b&#39;c|<a&b'c>|a&amp;b&#39;cx", nullptr, 0},
    // Unescaped text: what comes back unmarked follows auto-escaping; marked safe it stands.
    {"scriptFilterOnUnescapedText",
     "{% load lib %}{{ n|keep }}|{{ n|marksafe }}|{{ n|extend }}|{% autoescape off %}"
     "{{ n|keep }}|{{ n|marksafe }}|{{ n|extend }}{% endautoescape %}",
     "a&amp;b&#39;c|a&b'c|a&amp;b&#39;cx|a&b'c|a&b'c|a&b'cx", nullptr, 0},
    // mark_safe marks the string object it is given, not a copy of it.
    {"scriptMarkSafeMarksTheObjectItGets", "{% load lib %}{{ n|markthenkeep }}", "a&b'c", nullptr, 0},
    // Safe text stays safe when a script hands it back; a new string built from it is not.
    {"scriptFilterAfterSafe", "{% load lib %}{{ n|safe|keep }}|{{ n|safe|marksafe }}|{{ n|safe|extend }}|{{ n|safe|copy }}",
     "a&b'c|a&b'c|a&amp;b&#39;cx|a&amp;b&#39;c", nullptr, 0},
    // Text that escape marked is printed escaped also where a filter that makes markup of its
    // input (line breaks, line numbers, lists) runs with auto-escaping off; the markup stays.
    {"escapedTextStaysEscapedThroughLinebreaksbr",
     "{{ n|escape|linebreaksbr }}|{{ n|escape|safe|linebreaksbr }}|{{ multiline|escape|linebreaksbr }}|{% autoescape off %}"
     "{{ n|escape|linebreaksbr }}|{{ n|escape|safe|linebreaksbr }}|{{ multiline|escape|linebreaksbr }}{% endautoescape %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&lt;b&gt;<br />c<br />d<br />e|"
     "a&amp;b&#39;c|a&amp;b&#39;c|a&lt;b&gt;<br />c<br />d<br />e", nullptr, 0},
    {"escapedTextStaysEscapedThroughMarkupFilters",
     "{% load lib %}{% autoescape off %}{{ n|escape|linebreaks }}|{{ n|escape|safe|linenumbers }}|"
     "{{ n|escape|pair|join:\",\" }}|{{ n|escape|pair|safeseq|join:\",\" }}|{{ n|escape|pair|unordered_list }}"
     "{% endautoescape %}|{{ n|escape|pair|join:\",\" }}",
     "<p>a&amp;b&#39;c</p>|1. a&amp;b&#39;c|a&amp;b&#39;c,a&amp;b&#39;c|a&amp;b&#39;c,a&amp;b&#39;c|"
     "\t<li>a&amp;b&#39;c</li>\n\t<li>a&amp;b&#39;c</li>|a&amp;b&#39;c,a&amp;b&#39;c", nullptr, 0},
    // A safe script filter given safe text that hands back what escape marked: safe and still
    // escaped on output.
    {"safeScriptFilterReturningEscapedTextKeepsEscaping",
     "{% load lib %}{% with m=n|escape %}{{ \"x\"|args:m }}|{{ n|safe|args:m }}|{{ n|force_escape|args:m }}|"
     "{% autoescape off %}{{ \"x\"|args:m }}|{{ n|safe|args:m }}|{{ n|force_escape|args:m }}|"
     "<s n=\"{{ \"x\"|args:m }}\"/>{% endautoescape %}{% endwith %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|<s n=\"a&amp;b&#39;c\"/>",
     nullptr, 0},
    {"scriptMarkSafeOfNothingPrintsNothing",
     "{% load lib %}[{{ n|marknothing }}][{{ n|marknothing:\"null\" }}]{% autoescape off %}"
     "[{{ n|marknothing }}][{{ n|marknothing:\"null\" }}]{% endautoescape %}",
     "[][][][]", nullptr, 0},
    // Escaped text marked safe (by safe or by a script's setSafety) answers safe to a script and
    // is still printed escaped once, so a script that escapes unsafe text itself leaves it be.
    {"escapedThenSafeTextAnswersSafe",
     "{% load lib %}{{ n|escape|safe|raw }}|{{ n|escape|trust|raw }}|{{ n|escape|raw }}|{% autoescape off %}"
     "{{ n|escape|safe|raw }}|{{ n|escape|trust|raw }}|{{ n|escape|raw }}{% endautoescape %}",
     "a&amp;b&#39;c:true|a&amp;b&#39;c:true|a&amp;b&#39;c:false|a&amp;b&#39;c:true|a&amp;b&#39;c:true|a&amp;b&#39;c:false",
     nullptr, 0},
    {"escapedThenSafeTextIsNotEscapedTwiceByAScript",
     "{% load lib %}{{ n|escape|safe|selfescape }}|{{ n|escape|trust|selfescape }}|{% autoescape off %}"
     "{{ n|escape|safe|selfescape }}|{{ n|escape|trust|selfescape }}|{{ n|selfescape }}{% endautoescape %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    // Filters that build new text from escaped safe text keep both marks: still escaped, still
    // safe. What add joins to it stays as it was: the literal "<" is the template's markup.
    {"escapedThenSafeTextThroughFiltersThatBuildText",
     "{% load lib %}{% with m2=n|escape|safe %}{% autoescape off %}"
     "{{ n|escape|safe|lower }}|{{ n|escape|safe|title }}|{{ n|escape|safe|add:\"<\" }}|"
     "{{ n|escape|safe|stringformat:\"[%1]\" }}|{{ n|escape|safe|cut:\"b\" }}|{{ n|escape|safe|removetags:\"b\" }}|"
     "{{ \"<\"|add:m2 }}|{{ n|escape|safe|lower|raw }}|{{ n|escape|safe|add:\"x\"|raw }}{% endautoescape %}|"
     "{{ n|escape|safe|lower }}|{{ n|escape|safe|title }}|{{ n|escape|safe|add:\"<\" }}{% endwith %}",
     "a&amp;b&#39;c|A&amp;b&#39;c|a&amp;b&#39;c<|[a&amp;b&#39;c]|a&amp;&#39;c|a&amp;b&#39;c|"
     "<a&amp;b&#39;c|a&amp;b&#39;c:true|a&amp;b&#39;cx:true|"
     "a&amp;b&#39;c|A&amp;b&#39;c|a&amp;b&#39;c<", nullptr, 0},
    // firstof and cycle print their value as it stands, but not what escape marked.
    {"escapedTextStaysEscapedInFirstofAndCycle",
     "{% firstof nothing n|escape %}|{% firstof n|escape|safe %}|{% firstof n %}|{% cycle n|escape \"b\" as x %}|{{ x }}|"
     "{% autoescape off %}{% firstof n|escape %}|{% cycle n|escape \"b\" as y %}|{{ y }}|{% cycle y %}|{% cycle y %}"
     "{% endautoescape %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&b'c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|b|a&amp;b&#39;c",
     nullptr, 0},
    {"escapedTextIsTextForIn",
     "{% with m=n|escape m2=n|escape|safe %}{% if \"&b\" in m %}1{% endif %}{% if \"&b\" in m2 %}2{% endif %}{% endwith %}",
     "12", nullptr, 0},
    // One rule for every filter and tag that builds text from text: what escape marked stays
    // marked in the text made from it, or is escaped where the parts meet; the rest prints as
    // it would have. Each row runs with auto-escaping off and on.
    {"makeListCharactersKeepTheEscapeMark",
     "{% autoescape off %}{% for c in n|escape|make_list %}{{ c }}{% endfor %}|"
     "{% for c in n|escape|make_list|safeseq %}{{ c }}{% endfor %}|{% for c in n|escape %}{{ c }}{% endfor %}"
     "{% endautoescape %}|{% for c in n|escape|make_list %}{{ c }}{% endfor %}|"
     "{% for c in n|escape|make_list|safeseq %}{{ c }}{% endfor %}|{% for c in n|escape %}{{ c }}{% endfor %}",
     "a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c|a&amp;b&#39;c", nullptr, 0},
    {"makeListCharactersThroughJoinSliceAndLists",
     R"T({% autoescape off %}{{ n|escape|make_list|join:"" }}|{% for c in n|escape|make_list|slice:"1:4" %}{{ c }}{% endfor %}|)T"
     R"T({{ n|escape|make_list|slice:"1"|upper }}|{{ n|escape|make_list|slice:"1:2"|unordered_list }}|)T"
     R"T({% with m=n|escape %}{{ m.1 }}{% endwith %})T"
     R"T({% endautoescape %}|{{ n|escape|make_list|join:"" }}|{{ n|escape|make_list|slice:"1:2"|unordered_list }}|)T"
     R"T({{ n|make_list|slice:"1:2"|unordered_list }})T",
     "a&amp;b&#39;c|&amp;b&#39;|&amp;|\t<li>&amp;</li>|&amp;|a&amp;b&#39;c|\t<li>&amp;</li>|\t<li>&amp;</li>", nullptr, 0},
    {"joinOverEscapedTextEscapesEachCharacter",
     R"T({% autoescape off %}{{ n|escape|join:"-" }}|{{ n|join:"-" }}{% endautoescape %}|{{ n|escape|join:"-" }}|{{ n|join:"-" }})T",
     "a-&amp;-b-&#39;-c|a-&-b-'-c|a-&amp;-b-&#39;-c|a-&amp;-b-&#39;-c", nullptr, 0},
    // The marked side is escaped where the two meet; a safe side keeps its markup; plain text
    // follows auto-escaping; with no marked side the whole is safe only when both sides were.
    {"addEscapesTheMarkedSideOnly",
     R"T({% with m=n|escape m2=n|escape|safe %}{% autoescape off %}{{ "<b>"|add:m }}|{{ "<b>"|add:m2 }}|)T"
     R"T({{ m|add:"<b>" }}|{{ name|add:m }}|{{ "<b>"|add:n }}{% endautoescape %}|{{ "<b>"|add:m }}|{{ "<b>"|add:m2 }}|)T"
     R"T({{ html|add:m }}|{{ "<b>"|add:n }}|{{ "<b>"|add:"<i>" }}{% endwith %})T",
     "<b>a&amp;b&#39;c|<b>a&amp;b&#39;c|a&amp;b&#39;c<b>|worlda&amp;b&#39;c|<b>a&b'c|<b>a&amp;b&#39;c|<b>a&amp;b&#39;c|"
     "&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;a&amp;b&#39;c|&lt;b&gt;a&amp;b&#39;c|<b><i>", nullptr, 0},
    {"stringformatEscapesAMarkedFormatOrValue",
     R"T({% with m=n|escape %}{% autoescape off %}{{ m|stringformat:"<%1>" }}|{{ "x"|stringformat:m }}|)T"
     R"T({{ n|safe|stringformat:format }}{% endautoescape %}|{{ m|stringformat:"<%1>" }}|{{ "x"|stringformat:m }}|)T"
     R"T({{ n|safe|stringformat:format }}|{{ n|safe|stringformat:"<%1>" }}{% endwith %})T",
     "<a&amp;b&#39;c>|a&amp;b&#39;c|<a&b'c>|<a&amp;b&#39;c>|a&amp;b&#39;c|&lt;a&amp;b&#39;c&gt;|<a&b'c>", nullptr, 0},
    {"choiceAndFormatArgumentsKeepTheEscapeMark",
     R"T({% with y=choices|escape f=quotedLt|escape %}{% autoescape off %}{{ flag|yesno:y }}|{{ when|date:f }}|)T"
     R"T({{ when|time:f }}|{{ flag|yesno:choices }}{% endautoescape %}|{{ flag|yesno:y }}|{{ when|date:f }}{% endwith %})T",
     "&lt;y&gt;|&lt;|&lt;|<y>|&lt;y&gt;|&lt;", nullptr, 0},
    // The filter tag's body is safe, also where a marked argument is joined to it.
    {"tagsKeepTheEscapeMarkOfTheirArguments",
     R"T({% load grantlee_i18ntags %}{% with m=n|escape %}{% autoescape off %}{% i18n "<%1> %2" m name %}|)T"
     R"T({% i18n_var "<%1>" m as v %}{{ v }}|{{ _(m) }}|{% filter add:m %}<i>{% endfilter %}|{% i18n "<%1>" n %})T"
     R"T({% endautoescape %}|{% i18n "<%1> %2" m name %}|{{ _(m) }}|{% filter add:m %}<i>{% endfilter %}{% endwith %})T",
     "<a&amp;b&#39;c> world|<a&amp;b&#39;c>|a&amp;b&#39;c|<i>a&amp;b&#39;c|<a&b'c>|&lt;a&amp;b&#39;c&gt; world|"
     "a&amp;b&#39;c|<i>a&amp;b&#39;c", nullptr, 0},
    // The reference engine reads string methods of text; what they make is escaped as the text
    // they were read from would be.
    {"stringMethodsOfText",
     R"T({% with m=n|escape s=n|force_escape %}{{ n.upper }}|{{ n.lower }}|{{ n.capitalize }}|{{ s.lower }}|{{ s.upper }}|)T"
     R"T({% autoescape off %}{{ n.upper }}|{{ m.upper }}|{{ m.capitalize }}|{{ m.swapcase }}|{{ m.title }}|{{ m.strip }})T"
     R"T({% endautoescape %}{% endwith %})T",
     "A&amp;B&#39;C|a&amp;b&#39;c|A&amp;b&#39;c|a&amp;b&#39;c|A&amp;AMP;B&amp;#39;C|"
     "A&B'C|A&amp;B&#39;C|A&amp;b&#39;c|A&amp;B&#39;C|A&amp;B&#39;C|a&amp;b&#39;c", nullptr, 0},
    // Sound: the tests answer true or false, not two texts that are both true; title keeps what
    // comes before the first word, and capitalize of empty text is empty.
    {"stringMethodsOfTextSound",
     R"T({% with a="Ab Cd" b="ab1" c=" " d="12" e="Ab" t=" a-b c" z="" %}{{ a.istitle }} {{ b.istitle }}|)T"
     R"T({{ b.isalnum }} {{ a.isalnum }}|{{ e.isalpha }} {{ b.isalpha }}|{{ d.isdigit }} {{ b.isdigit }}|)T"
     R"T({{ b.islower }} {{ a.islower }}|{{ d.isupper }} {{ a.isupper }}|{{ c.isspace }} {{ a.isspace }}|)T"
     R"T({% if a.isdigit %}wrong{% else %}ok{% endif %}|[{{ t.title }}]|[{{ t.strip }}]|[{{ z.capitalize }}]|)T"
     R"T({{ paragraphs.splitlines|join:"," }}|{{ unicode.title }}{% endwith %})T",
     "true false|true false|true false|true false|true false|true false|true false|ok|[ A-B C]|[a-b c]|[]|a,b,,c|"
     "Crème Brûlée, S&#39;Il Vous Plaît!", nullptr, 0},
    {"regroupByAStringMethod",
     R"T({% regroup tags by upper as g %}{% for x in g %}[{{ x.grouper }}:{{ x.list|join:"," }}]{% endfor %}|)T"
     R"T({% autoescape off %}{% regroup tags by upper as g %}{% for x in g %}[{{ x.grouper }}]{% endfor %}|)T"
     R"T({% regroup n|escape|make_list by upper as g %}{% for x in g %}{{ x.grouper }}{% endfor %}{% endautoescape %})T",
     "[&lt;A&gt;:&lt;a&gt;][B:b]|[<A>][B]|A&amp;B&#39;C", nullptr, 0},
    // Joined text keeps its characters and, beside each one, its marks: filters and tests read
    // the characters, a filter that keeps, drops or maps characters keeps each one's marks, and
    // the escaping is done once, when the text is printed. Each row runs with auto-escaping on
    // and off.
    {"joinedEscapedTextKeepsItsCharacters",
     R"T({% with m=n|escape|add:"x" %}{{ m|length }}|{{ m|slice:":4" }}|{{ m|cut:"m" }}|{{ m|cut:"&" }}|{{ m|upper }}|)T"
     R"T({{ m|escapejs }}|[{{ m|center:10 }}]|[{{ m|ljust:8 }}]|[{{ m|rjust:8 }}]{% autoescape off %}|{{ m|length }}|)T"
     R"T({{ m|slice:":4" }}|{{ m|cut:"m" }}|{{ m|upper }}|{{ m|escapejs }}|[{{ m|center:10 }}]{% endautoescape %}{% endwith %})T",
     "6|a&amp;b&#39;|a&amp;b&#39;cx|ab&#39;cx|A&amp;B&#39;CX|a\\u0026b\\u0027cx|[  a&amp;b&#39;cx  ]|[a&amp;b&#39;cx  ]|"
     "[  a&amp;b&#39;cx]|6|a&amp;b&#39;|a&amp;b&#39;cx|A&amp;B&#39;CX|a\\u0026b\\u0027cx|[  a&amp;b&#39;cx  ]",
     nullptr, 0},
    {"joinedEscapedTextInIfTests",
     R"T({% if n|escape|safe|add:"" == "a&b'c" %}eq{% endif %}{% if "b'c" in n|escape|add:"x" %} in{% endif %})T"
     R"T({% if n|escape|add:"x"|length == 6 %} six{% endif %}{% autoescape off %}|)T"
     R"T({% if n|escape|safe|add:"" == "a&b'c" %}eq{% endif %}{% if "b'c" in n|escape|add:"x" %} in{% endif %})T"
     R"T({% endautoescape %})T",
     "eq in six|eq in", nullptr, 0},
    {"chainedJoinsEscapeEachPartOnce",
     R"T({% with x=n|safe y=n|escape w=n %}{{ x|add:y|add:w }}|{{ w|add:y|add:x }}{% autoescape off %}|)T"
     R"T({{ x|add:y|add:w }}|{{ w|add:y|add:x }}{% endautoescape %}{% endwith %})T",
     "a&b'ca&amp;b&#39;ca&amp;b&#39;c|a&amp;b&#39;ca&amp;b&#39;ca&b'c|a&b'ca&amp;b&#39;ca&b'c|a&b'ca&amp;b&#39;ca&b'c",
     nullptr, 0},
    {"joinedTextThroughUpperKeepsItsMarkup",
     R"T({% with x="<i>" y=n|escape %}{{ x|add:y|upper }}|{{ x|add:y|lower|capfirst }}|{{ x|add:y|title }}{% autoescape off %}|)T"
     R"T({{ x|add:y|upper }}|{{ x|add:y|lower|capfirst }}{% endautoescape %}{% endwith %})T",
     "<I>A&amp;B&#39;C|<i>a&amp;b&#39;c|<i>a&amp;b&#39;c|<I>A&amp;B&#39;C|<i>a&amp;b&#39;c", nullptr, 0},
    {"formattedAndTranslatedTextKeepsItsCharacters",
     R"T({% load grantlee_i18ntags %}{% with m=n|escape %}{% i18n_var "<%1>" m as v %}{{ v|length }}|{{ v|upper }}|)T"
     R"T({{ m|stringformat:"<%1>"|length }}|{{ m|stringformat:"<%1>"|slice:"1:3" }}|{{ m|stringformat:"%1%1"|cut:"b" }}{% autoescape off %}|)T"
     R"T({{ v|upper }}|{{ m|stringformat:"<%1>"|upper }}{% endautoescape %}{% endwith %})T",
     "7|&lt;A&amp;B&#39;C&gt;|7|a&amp;|a&amp;&#39;ca&amp;&#39;c|<A&amp;B&#39;C>|<A&amp;B&#39;C>", nullptr, 0},
    // The value stands where Qt puts it: every placeholder of the lowest number, "%L1" too.
    {"formattedTextKeepsTheFormatsMarkupWherePlaceholdersAreOdd",
     R"T({% with m=n|escape %}{{ m|stringformat:"<%%1|%L1|%2|%1%>" }}{% autoescape off %}|)T"
     R"T({{ m|stringformat:"<%3|%2%L>" }}|{{ m|stringformat:"<%%1|%L1|%2|%1%>"|length }}{% endautoescape %}{% endwith %})T",
     "<%a&amp;b&#39;c|a&amp;b&#39;c|%2|a&amp;b&#39;c%>|<%3|a&amp;b&#39;c%L>|24", nullptr, 0},
    {"joinedTextThroughListsAndMarkupFilters",
     R"T({% with m=n|escape|add:"<br>" %}{{ m|first }}{{ m|last }}|{{ m|make_list|join:"" }}|{{ m|truncatechars:3 }}|)T"
     R"T({{ m.upper }}|{{ m.3 }}|{{ m|linebreaksbr }}|{% for c in m %}{{ c }}{% endfor %}|{{ items|join:m }}{% autoescape off %}|)T"
     R"T({{ m|first }}{{ m|last }}|{{ m|make_list|join:"" }}|{{ m|truncatechars:3 }}|{{ m.upper }}{% endautoescape %}{% endwith %})T",
     "a>|a&amp;b&#39;c<br>|a&amp;b...|A&amp;B&#39;C<BR>|&#39;|a&amp;b&#39;c<br>|a&amp;b&#39;c<br>|"
     "aa&amp;b&#39;c<br>ba&amp;b&#39;c<br>c|"
     "a>|a&amp;b&#39;c<br>|a&amp;b...|A&amp;B&#39;C<BR>", nullptr, 0},
    // join, too, leaves the escaping to the print: what follows it reads the items' characters.
    {"joinedItemsKeepTheirCharacters",
     R"T({{ tags|join:","|length }}|{{ tags|join:","|upper }}|{{ tags|join:n|slice:":4" }}|{{ n|escape|make_list|join:"<"|length }}|)T"
     R"T({% with j=tags|join:"," %}{% autoescape off %}{{ j }}|{{ tags|join:","|upper }}|{{ tags|join:n }}{% endautoescape %}{% endwith %})T",
     "5|&lt;A&gt;,B|&lt;a&gt;a|9|<a>,b|<A>,B|<a>a&amp;b&#39;cb", nullptr, 0},
    // escape marks the plain characters only, safe marks them all; neither touches what escape
    // marked.
    {"escapeAndSafeOfJoinedText",
     R"T({% with m=n|escape|add:"<i>"|add:n %}{{ m }}|{{ m|escape }}|{{ m|safe }}{% autoescape off %}|{{ m }}|)T"
     R"T({{ m|escape }}|{{ m|safe }}{% endautoescape %}{% endwith %})T",
     "a&amp;b&#39;c<i>a&amp;b&#39;c|a&amp;b&#39;c<i>a&amp;b&#39;c|a&amp;b&#39;c<i>a&b'c|"
     "a&amp;b&#39;c<i>a&b'c|a&amp;b&#39;c<i>a&amp;b&#39;c|a&amp;b&#39;c<i>a&b'c", nullptr, 0},
    // A filter that cannot tell which part a character came from marks the whole: escaped once,
    // never less.
    {"filtersThatReshapeJoinedTextMarkTheWhole",
     R"T({% with m=n|escape|add:"<i>" %}{{ m|striptags }}|{{ m|wordwrap:3 }}|{{ m|addslashes }}{% autoescape off %}|)T"
     R"T({{ m|striptags }}|{{ m|addslashes }}{% endautoescape %}{% endwith %})T",
     "a&amp;b&#39;c|a&amp;b&#39;c&lt;i&gt;|a&amp;b\\&#39;c&lt;i&gt;|a&amp;b&#39;c|a&amp;b\\&#39;c&lt;i&gt;", nullptr, 0},
    // regroup applies the filters of its attribute to each item's value, as a variable would.
    {"regroupByAFilteredAttribute",
     R"T({% regroup allSprites by trimmedName|escape as g %}{% for x in g %}{{ x.grouper }}:{{ x.list|length }}{% endfor %}|)T"
     R"T({% regroup allSprites by trimmedName|safe as g %}{% for x in g %}{{ x.grouper }}:{{ x.list|length }}{% endfor %}|)T"
     R"T({% regroup allSprites by trimmedName|upper as g %}{% for x in g %}{{ x.grouper }}{% endfor %}|)T"
     R"T({% regroup tags by upper|add:"!" as g %}{% for x in g %}{{ x.grouper }}{% endfor %}{% autoescape off %}|)T"
     R"T({% regroup allSprites by trimmedName|escape as g %}{% for x in g %}{{ x.grouper }}:{{ x.list|length }}{% endfor %}|)T"
     R"T({% regroup allSprites by trimmedName as g %}{% for x in g %}{{ x.grouper }}:{{ x.list|length }}{% endfor %})T"
     R"T({% endautoescape %})T",
     "a&amp;b&#39;c:1|a&b'c:1|A&amp;B&#39;C|&lt;A&gt;!B!|a&amp;b&#39;c:1|a&b'c:1", nullptr, 0},
    {"regroupByAnUnknownFilterFails", "\n{% regroup allSprites by trimmedName|nosuch as g %}", nullptr,
     "Unknown filter: nosuch", 2},
    // Grouping by what is no attribute would put every item in one group under an empty key.
    {"regroupByABareFilterFails", "\n{% regroup people by add:\"x\" as g %}", nullptr,
     "regroup needs an attribute to group by, not add:\"x\"", 2},
    {"regroupByALiteralFails", "\n\n{% regroup people by \"city\" as g %}", nullptr,
     "regroup needs an attribute to group by, not \"city\"", 3},
    // A surrogate pair (\xf0\x9f\x98\x80, an emoji; \xf0\x90\x90\xa8, a lower-case letter of
    // another plane) is one character to every filter, tag and string method that reads
    // characters; no filter cuts it in two.
    {"surrogatePairIsOneCharacterOfLists",
     "{% with x=\"\xf0\x9f\x98\x80\"|add:\"&<\" m=n|escape|add:\"\xf0\x9f\x98\x80\" %}{{ x|first }}|{{ x|make_list|join:\",\" }}|"
     "{% for c in x %}[{{ c }}]{% endfor %}|{% for c in x reversed %}{{ c }}{% endfor %}|{{ m|last }}|"
     "{{ m|make_list|slice:\"-1:\"|join:\"\" }}|{{ \"\xf0\x9f\x98\x80\"|random }}{% endwith %}",
     "\xf0\x9f\x98\x80|\xf0\x9f\x98\x80,&amp;,&lt;|[\xf0\x9f\x98\x80][&amp;][&lt;]|&lt;&amp;\xf0\x9f\x98\x80|"
     "\xf0\x9f\x98\x80|\xf0\x9f\x98\x80|\xf0\x9f\x98\x80", nullptr, 0},
    {"surrogatePairIsOneCharacterOfSlicesAndIndices",
     "{% with x=\"\xf0\x9f\x98\x80" "b\xf0\x9f\x98\x80\" m=n|escape|add:\"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\" %}"
     "{{ x|slice:\"1\" }}|{{ x|slice:\":1\" }}|{{ x|slice:\"-1:\" }}|{{ x|truncatechars:1 }}|{{ m|slice:\"5:6\" }}|"
     "{{ m|truncatechars:6 }}|{{ x.0 }}|{{ m.6 }}{% endwith %}",
     "b|\xf0\x9f\x98\x80|\xf0\x9f\x98\x80|\xf0\x9f\x98\x80...|\xf0\x9f\x98\x80|a&amp;b&#39;c\xf0\x9f\x98\x80...|"
     "\xf0\x9f\x98\x80|\xf0\x9f\x98\x80", nullptr, 0},
    {"surrogatePairIsOneCharacterOfWidthsAndLengths",
     "{% with x=\"\xf0\x9f\x98\x80" "b\" %}{{ x|length }}|{{ x|length_is:2 }}|{{ x.length }}|[{{ x|center:4 }}]|"
     "[{{ x|ljust:3 }}]|[{{ x|rjust:3 }}]|{{ \"\xf0\x9f\x98\x80 b\"|wordwrap:3 }}{% endwith %}",
     "2|true|2|[ \xf0\x9f\x98\x80" "b ]|[\xf0\x9f\x98\x80" "b ]|[ \xf0\x9f\x98\x80" "b]|\xf0\x9f\x98\x80 b", nullptr, 0},
    {"surrogatePairIsOneCharacterOfCaseChangesAndTests",
     "{% with d=\"\xf0\x90\x90\xa8" "a \xf0\x90\x90\xa8" "b\" t=\"\xf0\x90\x90\x80" "a\" g=\"\xf0\x9d\x9f\x99\" %}{{ d|capfirst }}|{{ d|title }}|"
     "{{ d.capitalize }}|{{ d.title }}|{{ d.swapcase }}|{{ t.istitle }}|{{ d.0.isalpha }}|{{ d.0.isalnum }}|"
     "{{ g.isdigit }}{% endwith %}",
     "\xf0\x90\x90\x80" "a \xf0\x90\x90\xa8" "b|\xf0\x90\x90\x80" "a \xf0\x90\x90\x80" "b|\xf0\x90\x90\x80" "a \xf0\x90\x90\xa8" "b|"
     "\xf0\x90\x90\x80" "a \xf0\x90\x90\x80" "b|\xf0\x90\x90\x80" "A \xf0\x90\x90\x80" "B|true|true|true|true", nullptr, 0},
    // Sound: a negative number is true, as every number but zero.
    {"negativeNumberIsTrueSound", "{% if -1 %}t{% endif %}{% if -0.5 %}u{% endif %}{{ -1|yesno:\"y,n\" }}", "tuy", nullptr, 0},
};

// Names each instance after its row, so a failure report names the case. GoogleTest reports
// duplicate names as an error, which keeps the row names unique.
INSTANTIATE_TEST_SUITE_P(Table, TemplateEngineCases, ::testing::ValuesIn(kEngineCases),
                         [](const ::testing::TestParamInfo<EngineCase> &info) { return std::string(info.param.name); });

// The body of a filter tag goes through every filter of the engine as a safe literal of the
// same text does, and the tag prints what the filter makes of it as it stands: as the literal's
// result prints with auto-escaping off. join escapes what is not safe by its meaning and
// make_list gives a list, which prints as a variable's value: those print as the literal's
// result does. Each filter runs without an argument and with the arguments below, which give
// it something to work on, on its own and over an inner filter tag whose filter drops the safe
// mark, with auto-escaping on and off; the bodies hold markup, an entity, a surrogate pair, a
// date and a number.
TEST_F(TemplateEngineCases, filterTagPrintsWhatEveryFilterMakesOfItsBodyAsItStands)
{
    // Arguments that give each filter something to act on. A filter not listed here runs without
    // an argument, and slice runs once with each of its two arguments. Quoted arguments are
    // template literals, and so are safe text.
    const std::map<QString, QStringList> arguments{
        {"add", {R"("<i>")", "2"}},           {"center", {"30"}},           {"cut", {R"("b")"}},
        {"date", {R"("yyyy<")"}},             {"default", {R"("<d>")"}},    {"default_if_none", {R"("<d>")"}},
        {"dictsort", {R"("x")"}},             {"divisibleby", {"2"}},       {"filesizeformat", {R"("2")"}},
        {"floatformat", {"2"}},               {"get_digit", {"2"}},         {"join", {R"("/")"}},
        {"length_is", {"4"}},                 {"ljust", {"30"}},            {"removetags", {R"("b")"}},
        {"rjust", {"30"}},                    {"slice", {R"("1:4")", R"("2")"}},
        {"stringformat", {R"("<%1>")"}},      {"time", {R"("HH<")"}},
        {"timesince", {R"("2025-01-02T03:04:05")"}}, {"timeuntil", {R"("2025-01-02T03:04:05")"}},
        {"truncatechars", {"3"}},             {"truncatewords", {"1"}},     {"wordwrap", {"3"}},
        {"yesno", {R"("y,<n>")"}},
    };
    // Without an argument these read the clock, which moves between the two renderings.
    const QStringList clockFilters{"timesince", "timeuntil"};
    // These two filters are compared with the literal under the same auto-escaping, since join
    // escapes what is not safe and make_list's list prints the way a variable's value does. Every
    // other filter's result is compared with the literal's result printed with auto-escaping off.
    const QStringList printedAsAVariable{"join", "make_list"};
    // Three bodies: markup with an attribute in single quotes, an entity and a character outside
    // the basic plane; text that reads as a date; and a number. None contains a double quote or a
    // backslash, so each can sit unchanged inside the double-quoted literal built below.
    const QStringList bodies{QStringLiteral("<b class='x'>&amp; \U0001F600 Bc</b>"), QStringLiteral("2024-01-02T03:04:05"),
                             QStringLiteral("1234")};
    // One engine serves all renderings; each rendering gets a fresh context from the helper below.
    tmpl::Engine engine(mDir.path());
    // Wraps the text in an autoescape tag so that every rendering chooses on or off explicitly,
    // and returns the output as a std::string so failures print readably.
    const auto render = [&](const QString &autoescape, const QString &text) {
        // A context of its own each time, so random picks from the same start.
        tmpl::Context context;
        const QString wrapped = QStringLiteral("{% autoescape %1 %}%2{% endautoescape %}").arg(autoescape, text);
        // fromString parses without reading a file; case.txt is only the name that errors would
        // carry.
        return engine.fromString(wrapped, QStringLiteral("case.txt"))->render(context).toStdString();
    };
    // Looping over the engine's own filter table means a filter added later is covered without any
    // change to this test.
    for (const auto &entry : tmpl::builtinFilters()) {
        const QString &name = entry.first;
        // The tag refuses these two (filterRefusesEscape, filterRefusesSafe).
        if (name == QLatin1String("safe") || name == QLatin1String("escape"))
            continue;
        // For add this holds add, add with the <i> literal, and add with 2. For timesince it holds
        // only timesince with its date argument.
        QStringList applied;
        // Without an argument, a clock filter compares with the current time, which can move
        // between the two renderings, so only its forms with an argument run.
        if (!clockFilters.contains(name))
            applied.append(name);
        const auto args = arguments.find(name);
        if (args != arguments.end()) {
            // Each listed argument adds one more filter expression of the form name:argument.
            for (const QString &arg : args->second)
                applied.append(name + QLatin1Char(':') + arg);
        }
        // std::as_const keeps the range loop on a const list, so the QStringList is not detached.
        for (const QString &filter : std::as_const(applied)) {
            for (const QString &body : bodies) {
                for (const QString &autoescape : {QStringLiteral("on"), QStringLiteral("off")}) {
                    // For example, upper with auto-escaping on is compared with the literal
                    // rendered with auto-escaping off, because the tag prints its result as it
                    // stands. join with a slash compares both renderings with auto-escaping on.
                    const QString literalAutoescape = printedAsAVariable.contains(name) ? autoescape : QStringLiteral("off");
                    // The body sits inside the tag here, and as the same characters between double
                    // quotes in the literal on the next line.
                    const QString ofBody = QStringLiteral("{% filter %1 %}%2{% endfilter %}").arg(filter, body);
                    const QString ofLiteral = QStringLiteral("{{ \"%1\"|%2 }}").arg(body, filter);
                    // The message carries the auto-escaping setting and the tag text, so a failure
                    // names the filter, its argument and the body.
                    EXPECT_EQ(render(autoescape, ofBody), render(literalAutoescape, ofLiteral))
                        << autoescape.toStdString() << ": " << ofBody.toStdString();
                    // A second pair for each body: the filter under test applied over an inner
                    // filter tag that drops the safe mark.
                    const QString ofInnerTag =
                        QStringLiteral("{% filter %1 %}{% filter upper %}%2{% endfilter %}{% endfilter %}").arg(filter, body);
                    // The inner tag prints the upper-case body as it stands, a safe literal to the outer.
                    const QString ofUpperLiteral = QStringLiteral("{{ \"%1\"|upper|safe|%2 }}").arg(body, filter);
                    // Compared under the same literalAutoescape as the first pair.
                    EXPECT_EQ(render(autoescape, ofInnerTag), render(literalAutoescape, ofUpperLiteral))
                        << autoescape.toStdString() << ": " << ofInnerTag.toStdString();
                }
            }
        }
    }
}

TEST_F(TemplateEngineCases, errorInsideIncludedTemplateNamesThatTemplate)
{
    writeFile("case.txt", "{% include \"broken.txt\" %}");
    tmpl::Engine engine(mDir.path());
    try {
        engine.loadByName("case.txt")->render(mContext);
        // FAIL returns from the test, so reaching it means the render succeeded when it should not
        // have.
        FAIL() << "no error";
    } catch (const tmpl::TemplateError &e) {
        EXPECT_EQ(e.templateName(), QStringLiteral("broken.txt"));
        EXPECT_EQ(e.line(), 2);
    }
}

// media_finder gives the address of the first named file that exists in the folder, and refuses
// a link that leads out of it as include does.
TEST_F(TemplateEngineCases, mediaFinderNamesFilesOfTheFolderOnly)
{
    // The file sits in a subfolder and is named by a path relative to the engine's folder.
    ASSERT_TRUE(QDir(mDir.path()).mkpath("media"));
    // A name with a space and an ampersand, so the printed address also shows how a file name is
    // escaped.
    writeFile("media/logo & co.png", "png");
    // A second temporary folder, outside the engine's root, holds the link's target.
    QTemporaryDir outside;
    QFile secret(outside.filePath("secret.png"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    // A symbolic link inside media that points into the other folder. Naming it must be refused,
    // just as a path with .. is.
    ASSERT_TRUE(QFile::link(secret.fileName(), mDir.filePath("media/link.png")));
    tmpl::Engine engine(mDir.path());
    // The ./ segment is dropped from the address: the expected output reads media/logo &amp;
    // co.png.
    mContext.insert("logo", QStringLiteral("media/./logo & co.png"));

    // none.png does not exist, so the tag moves on to logo, the first named file that does.
    writeFile("case.txt", "{% media_finder \"none.png\" logo %}");
    // The folder as a file URL with a trailing slash, which is the prefix the tag puts before the
    // relative name.
    const QString folder = QUrl::fromLocalFile(QDir(mDir.path()).absolutePath() + "/").toString();
    // The folder address plus the normalized name, with its & escaped because auto-escaping is on.
    EXPECT_EQ(engine.loadByName("case.txt")->render(mContext), (folder + "media/logo &amp; co.png"));
    // A name that escape marked is escaped also with auto-escaping off.
    writeFile("marked.txt", "{% autoescape off %}{% media_finder logo|escape %}|{% media_finder logo %}{% endautoescape %}");
    // With auto-escaping off, the name marked by escape still prints &amp;, while the plain name
    // prints its & as it stands.
    EXPECT_EQ(engine.loadByName("marked.txt")->render(mContext),
              (folder + "media/logo &amp; co.png|" + folder + "media/logo & co.png"));

    writeFile("link.txt", "\n{% media_finder \"media/link.png\" %}");
    try {
        const QString out = engine.loadByName("link.txt")->render(mContext);
        FAIL() << "named a file through a link: " << out.toStdString();
    } catch (const tmpl::TemplateError &e) {
        // Refused in the same way as a path that leads out of the folder.
        EXPECT_TRUE(e.message().contains("refused")) << e.fullMessage().toStdString();
        EXPECT_EQ(e.line(), 2);
    }
}

// debug lists names and types, innermost scope first, and never the values.
TEST_F(TemplateEngineCases, debugListsNamesAndTypesNotValues)
{
    // A context of its own, so the listing holds only the two names inserted here and the two that
    // with adds.
    tmpl::Context context;
    // A string whose text must never appear in the output; only its key and type may.
    context.insert("secret", QStringLiteral("hunter2"));
    context.insert("count", 3);
    // with binds b and a in an inner scope, which the listing shows before the outer names count
    // and secret. a is bound to a literal, so its type is SafeString.
    writeFile("case.txt", "{% with b=count a=\"x\" %}{% debug %}{% endwith %}");
    tmpl::Engine engine(mDir.path());
    // The listing is framed by blank lines and by the Context: and End context: lines. No value,
    // not even the number 3, appears in it.
    EXPECT_EQ(engine.loadByName("case.txt")->render(context).toStdString(),
              "\n\nContext:\nkey a, type SafeString\nkey b, type int\nkey count, type int\nkey secret, type QString\n"
              "End context:\n\n");
}

TEST_F(TemplateEngineCases, linkOutOfTheFolderIsRefused)
{
    QTemporaryDir outside;
    QFile secret(outside.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    // The target holds text, so a followed link would show that text in the output.
    secret.write("secret");
    secret.close();
    // The link sits directly in the engine's folder under a .txt name, so only the location of its
    // target tells it apart from an ordinary template.
    ASSERT_TRUE(QFile::link(secret.fileName(), mDir.filePath("link.txt")));
    writeFile("case.txt", "{% include \"link.txt\" %}");
    tmpl::Engine engine(mDir.path());
    try {
        const QString out = engine.loadByName("case.txt")->render(mContext);
        FAIL() << "read through a link: " << out.toStdString();
    } catch (const tmpl::TemplateError &e) {
        EXPECT_TRUE(e.message().contains("refused")) << e.fullMessage().toStdString();
    }
}

// Loops that would run for days stop at the first interrupt once one is asked for, empty bodies
// and loops inside included templates too.
TEST_F(TemplateEngineCases, anInterruptStopsLoopsThatRunOn)
{
    // A type of the test's own, so the expected throw cannot be confused with a TemplateError from
    // the engine.
    struct Stopped
    {
    };
    // A million iterations of its own; the third template includes it a million times.
    writeFile("inner.txt", "{% range 1000 as c %}{% range 1000 as d %}x{% endrange %}{% endrange %}");
    // 100000 characters. A for loop over text runs once per character, so three nested loops over
    // it come to 10^15 iterations.
    mContext.insert("long", QString(100000, QLatin1Char('y')));
    // Three shapes of long work: five nested ranges of 1000, which give 10^15 bodies that print;
    // loops over text with empty bodies; and loops around an include, whose inner loops must check
    // too.
    for (const char *text : {"{% range 1000 as a %}{% range 1000 as b %}{% range 1000 as c %}{% range 1000 as d %}"
                             "{% range 1000 as e %}{{ e }}{% endrange %}{% endrange %}{% endrange %}{% endrange %}"
                             "{% endrange %}",
                             "{% for a in long %}{% for b in long %}{% for c in long %}{% endfor %}{% endfor %}{% endfor %}",
                             "{% range 1000 as a %}{% range 1000 as b %}{% include \"inner.txt\" %}{% endrange %}{% endrange %}"}) {
        // Adds the template text to any failure reported in this pass of the loop.
        SCOPED_TRACE(text);
        writeFile("case.txt", text);
        // A new engine for each template, so nothing parsed for the previous one is reused.
        tmpl::Engine engine(mDir.path());
        // A copy of the fixture's context, so the interrupt check set on it does not remain on
        // mContext for the next template.
        tmpl::Context context = mContext;
        // Counts calls across the whole rendering, including the included templates.
        int checks = 0;
        // Counts each call and throws on the 100000th. That exception must pass through the engine
        // unchanged.
        context.setInterruptCheck([&checks] {
            if (++checks == 100000)
                throw Stopped();
        });
        // The render must end with the check's exception; a loop that never called the check would
        // keep running instead.
        EXPECT_THROW(engine.loadByName("case.txt")->render(context), Stopped);
        // Exactly 100000 calls, so once the check has thrown it is not called again.
        EXPECT_EQ(checks, 100000);
    }
}

TEST_F(TemplateEngineCases, randomIsTheSameForTheSameInput)
{
    // Four random picks from the list in each rendering; both renderings must produce the same
    // four.
    writeFile("case.txt", "{% for i in numbers %}{{ numbers|random }}{% endfor %}");
    tmpl::Engine engine(mDir.path());
    // Both copies start out equal, so any difference in output could only come from the random
    // filter.
    tmpl::Context first = mContext;
    tmpl::Context second = mContext;
    // Each rendering uses its own copy, so whatever one rendering leaves in its context cannot
    // reach the other.
    EXPECT_EQ(engine.loadByName("case.txt")->render(first), engine.loadByName("case.txt")->render(second));
}

// A script that never returns must not hang the rendering: every call into a library runs under
// a time limit, wherever the loop sits.
TEST_F(TemplateEngineCases, endlessScriptIsStoppedWithAnErrorNamingTheScript)
{
    // Endless loops in three places where a library runs script code: a filter, a node's render
    // and a tag factory. The factory runs while the template is being parsed.
    writeFile("spin.qs", R"JS(
var Spin = function(input) { while (true) {} };
Spin.filterName = "spin";
Library.addFilter("Spin");
function SpinNode() {}
SpinNode.prototype.render = function(context) { for (;;) {} };
function SpinFactory(content, parser) { return Node("SpinNode"); }
Library.addFactory("SpinFactory", "spin");
function ParseSpinFactory(content, parser) { while (true) {} }
Library.addFactory("ParseSpinFactory", "parsespin");
)JS");
    // Loops at the top level of the script, so the time limit must also hold while the library
    // itself is being loaded.
    writeFile("spinload.qs", "var x = 0;\nwhile (true) { x++; }\n");
    // script is the file the error must name, and line is the line in case.txt where the spinning
    // call was made.
    struct SpinCase
    {
        const char *name;
        const char *templateText;
        const char *script;
        int line;
    };
    // In the last case, the catching node's try and catch wrap the spinning filter, yet the error
    // still reaches the test with the line of that variable.
    const SpinCase cases[] = {
        {"whileLoading", "\n{% load spinload %}", "spinload.qs", 2},
        {"inFilter", "{% load spin %}\n\n{{ name|spin }}", "spin.qs", 3},
        {"inRender", "{% load spin %}\n{% spin %}", "spin.qs", 2},
        {"inFactory", "{% load spin %}{% parsespin %}", "spin.qs", 1},
        // The endless filter runs inside another library's render call.
        {"inFilterUnderScriptTag", "{% load objects spin %}{% catching %}\n{{ name|spin }}{% endcatching %}", "spin.qs", 2},
    };
    // Each case gets a fresh engine, so a library stopped in one case is loaded again in the next.
    for (const SpinCase &c : cases) {
        SCOPED_TRACE(c.name);
        // case.txt is rewritten for each case, while spin.qs and spinload.qs stay in place for all
        // of them.
        writeFile("case.txt", c.templateText);
        tmpl::Engine engine(mDir.path());
        // 200 ms keeps the five cases short. The expected message must quote the same figure.
        engine.setScriptTimeLimit(std::chrono::milliseconds(200));
        try {
            // A render that returns at all counts as a failure and is reported with its output;
            // the loop then goes on to the next case.
            const QString out = engine.loadByName("case.txt")->render(mContext);
            ADD_FAILURE() << "no error, got: " << out.toStdString();
        } catch (const tmpl::TemplateError &e) {
            // The message names this case's script file and the limit in milliseconds.
            EXPECT_TRUE(e.message().contains(QStringLiteral("Script %1 ran longer than 200 ms").arg(c.script)))
                << e.fullMessage().toStdString();
            // The error belongs to case.txt, the template that called into the script, not to the
            // script file.
            EXPECT_EQ(e.templateName(), QStringLiteral("case.txt"));
            // The line of the tag or variable whose call ran into the limit, not a line of the
            // script.
            EXPECT_EQ(e.line(), c.line) << e.fullMessage().toStdString();
        }
    }
}

// After a stopped call the library runs normally again within the same rendering engine.
TEST_F(TemplateEngineCases, libraryWorksAgainAfterAStoppedCall)
{
    // Loops only when its input is spin, so the same filter can be stopped once and then called
    // normally.
    writeFile("maybe.qs", R"JS(
var Maybe = function(input) { if (input == "spin") { while (true) {} } return "ok:" + input; };
Maybe.filterName = "maybe";
Library.addFilter("Maybe");
)JS");
    // One engine for both renders, since the test is about the stopped library remaining usable in
    // that engine.
    tmpl::Engine engine(mDir.path());
    // Roomy, so that the call that must succeed does so on a busy machine too.
    engine.setScriptTimeLimit(std::chrono::milliseconds(1000));
    // The literal spin sends the filter into its endless loop.
    writeFile("spin.txt", "{% load maybe %}{{ \"spin\"|maybe }}");
    // name is world, which the filter returns prefixed with ok:.
    writeFile("fine.txt", "{% load maybe %}{{ name|maybe }}");
    // The first render must end with a TemplateError raised by the time limit.
    EXPECT_THROW(engine.loadByName("spin.txt")->render(mContext), tmpl::TemplateError);
    // The second render, on the same engine and library, must return the filter's normal result.
    EXPECT_EQ(engine.loadByName("fine.txt")->render(mContext), QStringLiteral("ok:world"));
}

} // namespace
