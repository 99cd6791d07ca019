// Value semantics of the template language: how a name is looked up in an object, a map or a
// list, what counts as true, how values compare and how they print. Lookups that find nothing
// give an invalid value, which prints as nothing: templates are written against data that
// may lack a field, and the language treats that as empty, not as an error.

#include "exporters/template_engine/TemplateCharacters.h"
#include "exporters/template_engine/TemplateNodes.h"
#include "exporters/template_engine/TemplateMarkedText.h"
#include "qrv_tools/core/OutOfMemorySafe.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>
#include <QStringList>

namespace tmpl {

QObject *asObject(const QVariant &value)
{
    if (!value.isValid() || !(value.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return *static_cast<QObject *const *>(value.constData());
}

bool isMixed(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<MixedText>();
}

bool isSafe(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<SafeString>())
        return true;
    if (isMixed(value))
        return MarkedText::of(value).wholeMark() & SafeMark;
    return value.metaType() == QMetaType::fromType<PendingEscape>() && value.value<PendingEscape>().safe;
}

QVariant markSafe(const QString &text)
{
    return QVariant::fromValue(SafeString{text});
}

namespace {

// Script libraries read a marked text as its plain text.
const bool kPendingEscapeReadsAsText =
    QMetaType::registerConverter<PendingEscape, QString>([](const PendingEscape &value) { return value.text; });

} // namespace

bool needsEscape(const QVariant &value)
{
    Q_UNUSED(kPendingEscapeReadsAsText);
    if (isMixed(value))
        return MarkedText::of(value).wholeMark() & EscapeMark;
    return value.metaType() == QMetaType::fromType<PendingEscape>();
}

QVariant markForEscaping(const QString &text)
{
    return QVariant::fromValue(PendingEscape{text});
}

QVariant escapeMarked(const QVariant &value)
{
    if (isMixed(value))
        return MarkedText::of(value).markedForEscaping().toVariant();
    return isSafe(value) || needsEscape(value) ? value : markForEscaping(filterText(value));
}

QVariant markedText(const QString &text, bool safe, bool escape)
{
    if (escape)
        return QVariant::fromValue(PendingEscape{text, safe});
    return safe ? markSafe(text) : QVariant(text);
}

QVariant withMarksOf(const QVariant &from, const QString &text)
{
    return markedText(text, isSafe(from), needsEscape(from));
}

bool escapedOnOutput(const QVariant &value, bool autoescape)
{
    return needsEscape(value) || (autoescape && !isSafe(value));
}

bool isWholeNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant &value)
{
    const int id = value.metaType().id();
    return isWholeNumber(value) || id == QMetaType::Double || id == QMetaType::Float;
}

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString || isMixed(value) || isSafe(value) || needsEscape(value);
}

QVariant keepingMarks(const QVariant &in, const QVariant &out, bool filterIsSafe, bool marksOwn)
{
    // Text with mixed marks is only ever made by code that set each character's marks.
    if (!isText(out) || isMixed(out) || (isSafe(out) && !needsEscape(out)) || (marksOwn && isMixed(in)))
        return out;
    // Text the filter hands back marked for escaping (a script returning what escape marked)
    // keeps that mark when the safe mark is added, or it would be printed raw.
    const bool safe = isSafe(out) || (filterIsSafe && isSafe(in));
    const bool escape = needsEscape(out) || needsEscape(in);
    return markedText(toText(out), safe, escape);
}

bool isMap(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QVariantMap || id == QMetaType::QVariantHash;
}

bool isList(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QByteArray || isText(value) || asObject(value))
        return false;
    if (isMap(value))
        return false;
    return value.canConvert<QVariantList>();
}

QVariantList toList(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantList)
        return value.toList();
    if (id == QMetaType::QStringList) {
        QVariantList out;
        const QStringList texts = value.toStringList();
        for (const QString &s : texts)
            out.append(s);
        return out;
    }
    if (id == QMetaType::QVariantMap) {
        QVariantList out;
        for (const QString &key : value.toMap().keys())
            out.append(key);
        return out;
    }
    if (id == QMetaType::QVariantHash) {
        QStringList keys = value.toHash().keys();
        keys.sort();
        QVariantList out;
        for (const QString &key : keys)
            out.append(key);
        return out;
    }
    if (isMixed(value))
        return MarkedText::of(value).characters();
    // Each character is text made from the text, so it keeps the escape filter's mark.
    if (isText(value))
        return MarkedText::of(value).withEscapeMarksOnly().characters();
    if (isList(value)) {
        QVariantList out;
        const QSequentialIterable it = value.value<QSequentialIterable>();
        for (const QVariant &v : it)
            out.append(v);
        return out;
    }
    return {};
}

bool isTrue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return asObject(value) != nullptr;
    if (isText(value))
        return !toText(value).isEmpty();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    case QMetaType::QVariantHash:
        return !value.toHash().isEmpty();
    default:
        break;
    }
    if (isNumber(value))
        return value.toDouble() != 0.0;
    if (isList(value))
        return !toList(value).isEmpty();
    return true;
}

QString toText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType() == QMetaType::fromType<SafeString>())
        return value.value<SafeString>().text;
    if (isMixed(value))
        return static_cast<const MixedText *>(value.constData())->text;
    if (needsEscape(value))
        return value.value<PendingEscape>().text;
    if (QObject *object = asObject(value))
        return object ? object->objectName() : QString();
    const int id = value.metaType().id();
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (id == QMetaType::Double || id == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (id == QMetaType::QDateTime)
        return value.toDateTime().toString(Qt::ISODate);
    if (isMap(value) || isList(value)) {
        QStringList parts;
        if (isMap(value)) {
            QVariantMap map = value.toMap();
            if (id == QMetaType::QVariantHash) {
                const QVariantHash hash = value.toHash();
                for (auto it = hash.cbegin(); it != hash.cend(); ++it)
                    map.insert(it.key(), it.value());
            }
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                parts.append(QStringLiteral("'%1': %2").arg(it.key(), toText(it.value())));
            return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
        }
        const QVariantList items = toList(value);
        for (const QVariant &v : items) {
            const bool quoted = isText(v);
            parts.append(quoted ? QStringLiteral("'%1'").arg(toText(v)) : toText(v));
        }
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    return value.toString();
}

QString escapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QVariant textOfParts(const std::vector<QVariant> &parts,
                     const std::function<MarkedText(const std::vector<MarkedText> &)> &make)
{
    bool marked = false;
    bool allSafe = true;
    std::vector<MarkedText> texts;
    texts.reserve(parts.size());
    for (const QVariant &part : parts) {
        marked = marked || needsEscape(part);
        allSafe = allSafe && isSafe(part);
        texts.push_back(MarkedText::of(part));
    }
    const MarkedText made = make(texts);
    // Each character keeps its marks where escape marked a part, so that part is escaped once,
    // when printed. Without such a part the whole is safe only when every part was.
    if (marked)
        return made.toVariant();
    return markedText(made.text(), allSafe, false);
}

QString escapedText(const QVariant &value, bool autoescape)
{
    if (isMixed(value))
        return MarkedText::of(value).printed(autoescape);
    const QString text = filterText(value);
    return escapedOnOutput(value, autoescape) ? escapeHtml(text) : text;
}

QString asItStands(const QVariant &value)
{
    if (isMixed(value))
        return MarkedText::of(value).printed(false);
    const QString text = filterText(value);
    return needsEscape(value) ? escapeHtml(text) : text;
}

QString outputText(const QVariant &value, bool autoescape)
{
    if (isMixed(value))
        return MarkedText::of(value).printed(autoescape);
    if (needsEscape(value))
        return escapeHtml(toText(value));
    if (isSafe(value) || !autoescape)
        return toText(value);
    return escapeHtml(toText(value));
}

namespace {

QVariant lookupInList(const QVariantList &list, const QString &name)
{
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    if (isIndex)
        return index >= 0 && index < list.size() ? list.at(index) : QVariant();
    if (name == QLatin1String("size") || name == QLatin1String("count") || name == QLatin1String("length"))
        return int(list.size());
    if (name == QLatin1String("first"))
        return list.isEmpty() ? QVariant() : list.first();
    if (name == QLatin1String("last"))
        return list.isEmpty() ? QVariant() : list.last();
    if (name == QLatin1String("isEmpty"))
        return list.isEmpty();
    return QVariant();
}

QVariant lookupInMap(const QVariantMap &map, const QString &name)
{
    auto it = map.constFind(name);
    if (it != map.cend())
        return it.value();
    if (name == QLatin1String("keys")) {
        QVariantList keys;
        for (const QString &key : map.keys())
            keys.append(key);
        return keys;
    }
    if (name == QLatin1String("values"))
        return QVariant(map.values());
    if (name == QLatin1String("items")) {
        QVariantList items;
        for (auto i = map.cbegin(); i != map.cend(); ++i)
            items.append(QVariant(OutOfMemorySafe::listOf({QVariant(i.key()), i.value()})));
        return items;
    }
    if (name == QLatin1String("size") || name == QLatin1String("count"))
        return int(map.size());
    return QVariant();
}

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || c == U'_';
}

bool startsWord(char32_t c, char32_t previous, bool first)
{
    return isWordCharacter(c) && (first || !isWordCharacter(previous));
}

QString titleCased(const QString &text)
{
    // Only the first character of each word changes; text before the first word stays.
    return withCharactersChanged(text, [](char32_t c, char32_t previous, bool first) {
        return startsWord(c, previous, first) ? QChar::toUpper(c) : c;
    });
}

QString caseSwapped(const QString &text)
{
    return withCharactersChanged(text, [](char32_t c, char32_t, bool) {
        return QChar::isUpper(c) ? QChar::toLower(c) : (QChar::isLower(c) ? QChar::toUpper(c) : c);
    });
}

// The string methods that make text, over text whose characters carry different marks: each
// character keeps its own.
QVariant lookupInMixedText(const QVariant &value, const QString &name, bool *found)
{
    *found = true;
    const MarkedText text = MarkedText::of(value);
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    if (isIndex)
        return index >= 0 && index < characterCount(text.text()) ? text.midCharacters(index, 1).toVariant() : QVariant();
    if (name == QLatin1String("upper"))
        return text.mapped([](const QString &t) { return t.toUpper(); }).toVariant();
    if (name == QLatin1String("lower"))
        return text.mapped([](const QString &t) { return t.toLower(); }).toVariant();
    if (name == QLatin1String("capitalize"))
        return text.mapped(withFirstCharacterUpper).toVariant();
    if (name == QLatin1String("title"))
        return text.mapped(titleCased).toVariant();
    if (name == QLatin1String("swapcase"))
        return text.mapped(caseSwapped).toVariant();
    if (name == QLatin1String("strip")) {
        qsizetype start = 0;
        qsizetype end = text.size();
        while (start < end && text.text().at(start).isSpace())
            ++start;
        while (end > start && text.text().at(end - 1).isSpace())
            --end;
        return text.mid(start, end - start).toVariant();
    }
    if (name == QLatin1String("splitlines")) {
        QVariantList lines;
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.text().indexOf(QLatin1Char('\n'), start);
            lines.append(text.mid(start, (end < 0 ? text.size() : end) - start).toVariant());
            if (end < 0)
                break;
            start = end + 1;
        }
        return lines;
    }
    *found = false;
    return QVariant();
}

// The string methods the reference engine reads on text. A text they make keeps the escape
// filter's mark, and the safe mark where the change cannot break an entity of escaped text, as
// the filters of the same name do; the tests answer true or false, so that an if can ask them.
QVariant lookupInText(const QVariant &value, const QString &name)
{
    if (isMixed(value)) {
        bool found = false;
        const QVariant made = lookupInMixedText(value, name, &found);
        if (found)
            return made;
    }
    const QString text = toText(value);
    const auto made = [&value](const QString &out, bool keepsSafe = true) {
        return markedText(out, keepsSafe && isSafe(value), needsEscape(value));
    };
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    if (isIndex)
        return index >= 0 && index < characterCount(text) ? made(midCharacters(text, index, 1), false) : QVariant();
    if (name == QLatin1String("size") || name == QLatin1String("count") || name == QLatin1String("length"))
        return int(characterCount(text));
    if (name == QLatin1String("upper"))
        return made(text.toUpper(), false);
    if (name == QLatin1String("lower"))
        return made(text.toLower());
    if (name == QLatin1String("capitalize"))
        return made(withFirstCharacterUpper(text));
    if (name == QLatin1String("title"))
        return made(titleCased(text), false);
    if (name == QLatin1String("swapcase"))
        return made(caseSwapped(text), false);
    if (name == QLatin1String("strip"))
        return made(text.trimmed());
    if (name == QLatin1String("splitlines")) {
        QVariantList lines;
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (const QString &line : parts)
            lines.append(made(line));
        return lines;
    }
    if (name == QLatin1String("isalnum"))
        return everyCharacter(text, [](char32_t c, char32_t, bool) { return QChar::isLetterOrNumber(c); });
    if (name == QLatin1String("isalpha"))
        return !text.isEmpty() && everyCharacter(text, [](char32_t c, char32_t, bool) { return QChar::isLetter(c); });
    if (name == QLatin1String("isdigit"))
        return everyCharacter(text, [](char32_t c, char32_t, bool) { return QChar::isNumber(c); });
    if (name == QLatin1String("islower"))
        return text.toLower() == text;
    if (name == QLatin1String("isupper"))
        return text.toUpper() == text;
    if (name == QLatin1String("isspace"))
        return text.trimmed().isEmpty();
    if (name == QLatin1String("istitle")) {
        return everyCharacter(text, [](char32_t c, char32_t previous, bool first) {
            return !(QChar::isLower(c) && startsWord(c, previous, first));
        });
    }
    return QVariant();
}

} // namespace

QVariant lookupAttribute(const QVariant &value, const QString &name)
{
    if (!value.isValid())
        return QVariant();
    if (QObject *object = asObject(value)) {
        if (!object)
            return QVariant();
        const QByteArray key = name.toUtf8();
        const QMetaObject *meta = object->metaObject();
        const int index = meta->indexOfProperty(key.constData());
        if (index >= 0)
            return meta->property(index).read(object);
        if (name == QLatin1String("objectName"))
            return object->objectName();
        return object->property(key.constData());
    }
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap)
        return lookupInMap(value.toMap(), name);
    if (id == QMetaType::QVariantHash) {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return lookupInMap(map, name);
    }
    if (isText(value))
        return lookupInText(value, name);
    if (isList(value))
        return lookupInList(toList(value), name);
    return QVariant();
}

bool variantsEqual(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    const bool aText = isText(a);
    const bool bText = isText(b);
    if (aText || bText)
        return aText && bText && toText(a) == toText(b);
    if (asObject(a) || asObject(b))
        return asObject(a) == asObject(b);
    if (a.metaType().id() == QMetaType::Bool || b.metaType().id() == QMetaType::Bool)
        return a.metaType() == b.metaType() && a.toBool() == b.toBool();
    if (isList(a) && isList(b)) {
        const QVariantList la = toList(a);
        const QVariantList lb = toList(b);
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i) {
            if (!variantsEqual(la.at(i), lb.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

int compareVariants(const QVariant &a, const QVariant &b, bool *ok)
{
    *ok = true;
    if ((isNumber(a) || a.metaType().id() == QMetaType::Bool) && (isNumber(b) || b.metaType().id() == QMetaType::Bool)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool aText = isText(a);
    const bool bText = isText(b);
    if (aText && bText)
        return QString::compare(toText(a), toText(b));
    if (a.metaType().id() == QMetaType::QDateTime && b.metaType().id() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    *ok = false;
    return 0;
}

} // namespace tmpl
