#pragma once
// The characters of a template text. A character is a code point: a surrogate pair is one, so
// first, slice, make_list, length and the others never cut an emoji in two, and half of a pair
// that stands alone (a name from a file system that allows one) is one as well, so walking a
// text changes none of it.

#include <QString>
#include <QStringView>

#include <functional>

namespace tmpl {

// The UTF-16 units of the character that begins at at: 2 for a surrogate pair, else 1.
qsizetype characterLength(QStringView text, qsizetype at);
qsizetype characterCount(QStringView text);
// Where the character of that index begins, in UTF-16 units: 0 for an index of 0 or less, the
// text's size for one at or past its end.
qsizetype characterStart(QStringView text, qsizetype index);

// The characters [position, position + length) of the text, clamped to it.
QString midCharacters(const QString &text, qsizetype position, qsizetype length);

// Calls visit with each character in turn: its code point, the one before it (0 before the
// first) and whether it is the first. Stops at the first call that answers false and answers
// false then; true when every call answered true, also for empty text.
using CharacterVisit = std::function<bool(char32_t c, char32_t previous, bool first)>;
bool everyCharacter(QStringView text, const CharacterVisit &visit);
// The text with each character replaced by what change makes of it, from the same three values.
using CharacterChange = std::function<char32_t(char32_t c, char32_t previous, bool first)>;
QString withCharactersChanged(QStringView text, const CharacterChange &change);
// The first character in upper case, by its own mapping: one character stays one.
QString withFirstCharacterUpper(const QString &text);

} // namespace tmpl
