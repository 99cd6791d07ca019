#include "exporters/ExportWriterHelpers.h"

#include "exporters/LiteralEscaping.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/core/StdHash.h"
#include "settings/SpriteSettings.h"
#include "sprites/ImageFileSuffix.h"
#include "sprites/PackedSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteSource.h"

#include <QCoreApplication>

#include <unordered_set>

QString cppStringLiteral(const QString &text)
{
    requireWholeCharacters(text, "C++");
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    bool afterQuestionMark = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool question = u == u'?';
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\a': out += QLatin1String("\\a"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\v': out += QLatin1String("\\v"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default:
            if (question && afterQuestionMark) {
                // "??x" is a trigraph in older language modes.
                out += QLatin1String("\\?");
            } else if (u < 0x20 || u == 0x7f) {
                // Three octal digits always end the escape, whatever character follows.
                out += QStringLiteral("\\%1").arg(int(u), 3, 8, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
        afterQuestionMark = question;
    }
    out += QLatin1Char('"');
    return out;
}

bool isCppReservedWord(const QString &text)
{
    // A standard set: Qt's hash grows inside functions that may not throw, and the first
    // publish builds it.
    static const std::unordered_set<QString, QtKeyHash> kWords = [] {
        std::unordered_set<QString, QtKeyHash> words;
        for (const char *w :
             {"alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
              "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
              "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
              "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
              "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
              "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
              "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
              "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
              "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
              "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
              // Object-like macros that common compilers and C libraries predefine.
              "linux", "unix", "i386", "errno"})
            words.insert(QLatin1String(w));
        return words;
    }();
    return kWords.count(text) != 0;
}

QString cppIdentifier(const QString &text)
{
    QString id = asciiWordRuns(text);
    if (id.isEmpty() || id.at(0).isDigit())
        id.prepend(QLatin1Char('_'));
    if (isCppReservedWord(id))
        id.append(QLatin1Char('_'));
    return id;
}

QString capitalizeFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    out[0] = out.at(0).toUpper();
    return out;
}

QString cppCommentText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    // A backslash at the end of a line would join the next line to the comment.
    while (out.endsWith(QLatin1Char('\\')) || out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

bool isXmlText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == 0x9 || u == 0xA || u == 0xD)
            continue;
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            return false;
        }
    }
    return true;
}

QString xmlWriteFailedMessage(const QString &fileName)
{
    return QCoreApplication::translate("DataExporter", "Failed to write XML file %1").arg(fileName);
}

namespace {

void requireXmlText(const QString &text, const QString &fileName, const char *problem)
{
    if (!isXmlText(text))
        throw Error(xmlWriteFailedMessage(fileName) + QLatin1Char('\n')
                    + QCoreApplication::translate("DataExporter", problem).arg(text));
}

} // namespace

void requireXmlSheetName(const QString &sheet, const QString &fileName)
{
    requireXmlText(sheet, fileName,
                   QT_TRANSLATE_NOOP("DataExporter", "The sheet name %1 holds a character that XML cannot carry."));
}

void requireXmlSpriteName(const QString &name, const QString &fileName)
{
    requireXmlText(name, fileName,
                   QT_TRANSLATE_NOOP("DataExporter", "The sprite name %1 holds a character that XML cannot carry."));
}

QByteArray textFileBytes(const QByteArray &utf8)
{
#ifdef Q_OS_WIN
    QByteArray out = utf8;
    out.replace("\r\n", "\n");
    out.replace("\n", "\r\n");
    return out;
#else
    return utf8;
#endif
}

QByteArray textFileBytes(const QString &text)
{
    return textFileBytes(text.toUtf8());
}

void writeExportFile(const QString &fileName, const QByteArray &bytes, const QString &failureMessage)
{
    try {
        FileTools::writeFileAtomically(fileName, bytes);
    } catch (const Error &e) {
        throw Error(failureMessage + QLatin1Char('\n') + e.message());
    }
}

QString exportSpriteName(const PackedSprite &sprite)
{
    const QString fullName = sprite.source()->fullName();
    return sprite.sprite()->trimSpriteNames() ? removeImageFileSuffix(fullName) : fullName;
}

bool isTrimmedSprite(const Sprite &sprite)
{
    const int mode = sprite.trimMode();
    return (mode == SpriteSettingsEnums::Trim || mode == SpriteSettingsEnums::Polygon)
           && sprite.untrimmedSize() != sprite.trimRect().size();
}
