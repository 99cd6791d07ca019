/*
 * Walks UTF-16 text by code point rather than by unit. characterLength decides whether the unit at
 * an offset starts a surrogate pair, and counting, index-to-offset conversion, slicing and
 * visiting all step by it, so a lone surrogate is one character and passes through unchanged.
 * withCharactersChanged is built on everyCharacter, and withFirstCharacterUpper on that.
 */
#include "exporters/template_engine/TemplateCharacters.h"

#include <QChar>

namespace tmpl {

namespace {

// The code point of the character that begins at at; the unit itself for half a pair.
char32_t characterAt(QStringView text, qsizetype at)
{
    if (characterLength(text, at) == 2)
        return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return text.at(at).unicode();
}

} // namespace

qsizetype characterLength(QStringView text, qsizetype at)
{
    // A high surrogate at the end, or one not followed by a low surrogate, counts as one unit, so
    // every walk advances by at least one.
    const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += characterLength(text, i))
        ++count;
    return count;
}

qsizetype characterStart(QStringView text, qsizetype index)
{
    qsizetype at = 0;
    // Example: for "a😀b" (units a, D83D, DE00, b), index 2 steps 1 then 2 units and gives 3. An
    // index past the end stops at the text's size.
    for (; index > 0 && at < text.size(); --index)
        at += characterLength(text, at);
    return at;
}

QString midCharacters(const QString &text, qsizetype position, qsizetype length)
{
    const qsizetype start = characterStart(text, position);
    // Both ends go through characterStart, so a negative position starts at 0 and an end past the
    // text is clamped to its size.
    return text.mid(start, characterStart(text, position + length) - start);
}

bool everyCharacter(QStringView text, const CharacterVisit &visit)
{
    char32_t previous = 0;
    for (qsizetype i = 0; i < text.size(); i += characterLength(text, i)) {
        const char32_t c = characterAt(text, i);
        // First is judged by offset 0, and previous stays 0 until one character has been visited.
        if (!visit(c, previous, i == 0))
            return false;
        previous = c;
    }
    return true;
}

QString withCharactersChanged(QStringView text, const CharacterChange &change)
{
    QString out;
    // Reserving the input size is enough for the usual case of one unit in, one unit out.
    out.reserve(text.size());
    everyCharacter(text, [&](char32_t c, char32_t previous, bool first) {
        // Half a pair goes out as the unit it was: fromUcs4 gives it as one QChar.
        out += QStringView(QChar::fromUcs4(change(c, previous, first)));
        return true;
    });
    return out;
}

QString withFirstCharacterUpper(const QString &text)
{
    // QChar::toUpper on a code point gives a single code point, so the character count never
    // changes.
    return withCharactersChanged(text, [](char32_t c, char32_t, bool first) { return first ? QChar::toUpper(c) : c; });
}

} // namespace tmpl
