// Escaping for CSS, Lua, C, Objective-C and Swift text, and name disambiguation for
// generated identifiers. Two sprites whose names map to one identifier would otherwise give
// a duplicate definition or silently replace each other.

#include "exporters/LiteralEscaping.h"

#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/LogFormatting.h"
#include "qrv_tools/core/StdHash.h"

#include <QCoreApplication>

#include <unordered_set>

namespace literalescaping {

bool isControl(char16_t c) { return c < 0x20 || c == 0x7f; }

QString cssHexEscape(char16_t c) { return QStringLiteral("\\%1 ").arg(uint(c), 0, 16); }

bool isAsciiWord(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

} // namespace literalescaping

void requireWholeCharacters(const QString &text, const char *language)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            const QString code = QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            //: %1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)
            throw Error(QCoreApplication::translate("DataExporter",
                                                    "The name %1 holds half of a character (U+%2), which %3 cannot "
                                                    "carry.")
                            .arg(text, code, QLatin1String(language)));
        }
    }
}

QString cssIdentifier(const QString &text)
{
    requireWholeCharacters(text, "CSS");
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool digit = c >= '0' && c <= '9';
        if (c == 0)
            out += QChar(0xfffd);
        else if (literalescaping::isControl(c) || (i == 0 && digit)
                 || (i == 1 && digit && text.at(0) == QLatin1Char('-')))
            out += literalescaping::cssHexEscape(c);
        else if (i == 0 && c == '-' && text.size() == 1)
            out += QLatin1String("\\-");
        else if (c >= 0x80 || c == '-' || c == '_' || digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            out += QChar(c);
        else
            out += QLatin1Char('\\') + QChar(c);
    }
    return out;
}

QString cssQuotedString(const QString &text)
{
    requireWholeCharacters(text, "CSS");
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 0)
            out += QChar(0xfffd);
        else if (literalescaping::isControl(c))
            out += literalescaping::cssHexEscape(c);
        else if (c == '"' || c == '\\')
            out += QLatin1Char('\\') + ch;
        else
            out += ch;
    }
    return out + QLatin1Char('"');
}

QString luaStringContents(const QString &text)
{
    requireWholeCharacters(text, "Lua");
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // Three digits always: a shorter escape would swallow a digit that follows.
            if (literalescaping::isControl(ch.unicode()))
                out += QStringLiteral("\\%1").arg(uint(ch.unicode()), 3, 10, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    return out;
}

QString cStringContents(const QString &text)
{
    requireWholeCharacters(text, "C");
    const QString escaped = escapeCString(text);
    QString out;
    out.reserve(escaped.size() + 4);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar ch = escaped.at(i);
        const char16_t c = ch.unicode();
        if (literalescaping::isControl(c))
            out += QStringLiteral("\\%1").arg(uint(c), 3, 8, QLatin1Char('0'));
        else if (c == '?' && i > 0 && escaped.at(i - 1) == QLatin1Char('?'))
            out += QLatin1String("\\?");
        else
            out += ch;
    }
    return out;
}

QString swiftStringLiteralText(const QString &text)
{
    requireWholeCharacters(text, "Swift");
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case 0: out += QLatin1String("\\0"); break;
        default:
            if (literalescaping::isControl(ch.unicode()))
                out += QStringLiteral("\\u{%1}").arg(uint(ch.unicode()), 0, 16);
            else
                out += ch;
        }
    }
    return out;
}

QString asciiWordRuns(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        const bool word = literalescaping::isAsciiWord(c);
        if (word)
            out += c;
        else if (!inRun)
            out += QLatin1Char('_');
        inRun = !word;
    }
    return out;
}

QString swiftIdentifier(const QString &text)
{
    QString id = text;
    for (QChar &c : id) {
        if (!literalescaping::isAsciiWord(c))
            c = QLatin1Char('_');
    }
    if (text.isEmpty() || (text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')))
        id.prepend(QLatin1Char('_'));
    if (id == text)
        return id;
    // Runs of underscores become one, by hand: a regular expression that runs out of memory
    // matches nothing, and the name would silently stay as it was.
    QString collapsed;
    for (const QChar c : std::as_const(id)) {
        if (c != QLatin1Char('_') || !collapsed.endsWith(QLatin1Char('_')))
            collapsed.append(c);
    }
    return collapsed;
}

QString swiftDeclaredName(const QString &identifier)
{
    // A standard set: Qt's hash grows inside functions that may not throw, and the first
    // publish builds it.
    static const std::unordered_set<QString, QtKeyHash> kReserved = {
        "associatedtype", "class", "deinit", "enum", "extension", "fileprivate", "func", "import", "init",
        "inout", "internal", "let", "open", "operator", "private", "precedencegroup", "protocol", "public",
        "rethrows", "static", "struct", "subscript", "typealias", "var", "break", "case", "catch", "continue",
        "default", "defer", "do", "else", "fallthrough", "for", "guard", "if", "in", "repeat", "return",
        "throw", "switch", "where", "while", "Any", "as", "await", "false", "is", "nil", "self", "Self",
        "super", "throws", "true", "try", "Type", "Protocol"};
    return kReserved.count(identifier) != 0 ? QLatin1Char('`') + identifier + QLatin1Char('`') : identifier;
}

QString singleLineText(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar(0x2028) || ch == QChar(0x2029))
            ch = QLatin1Char(' ');
    }
    return out;
}

QStringList disambiguateNames(const QStringList &wanted, const QStringList &reserved, const QString &separator)
{
    // Standard sets: Qt's hash grows inside functions that may not throw.
    const std::unordered_set<QString, QtKeyHash> reservedSet(reserved.cbegin(), reserved.cend());
    std::unordered_set<QString, QtKeyHash> blocked = reservedSet;
    blocked.insert(wanted.cbegin(), wanted.cend());
    std::unordered_set<QString, QtKeyHash> given;
    QStringList result;
    result.reserve(wanted.size());
    for (const QString &name : wanted) {
        QString chosen = name;
        if (given.count(name) != 0 || reservedSet.count(name) != 0) {
            for (int n = 2;; ++n) {
                chosen = name + separator + QString::number(n);
                if (blocked.count(chosen) == 0 && given.count(chosen) == 0)
                    break;
            }
        }
        given.insert(chosen);
        result.append(chosen);
    }
    return result;
}
