#pragma once
// The scans over text that the tags and filters share: blanks, words, tags, entities and
// placeholders. They are written by hand because Qt's regular expressions read an allocation
// that fails inside the expression library as "no match": spaceless, slugify, stringformat and
// the others then printed their text unchanged and the publish reported success. Here every
// allocation is a QString's or a QStringList's growing, which throws std::bad_alloc.
//
// A blank is what those expressions meant by \s without Unicode properties: tab, line feed,
// vertical tab, form feed, carriage return and space. No-break spaces, ideographic spaces and
// the other Unicode blanks are text; word characters and digits are ASCII only in the same way.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tmpl {

bool isAsciiDigit(QChar c);
// A letter of A to Z in either case, a digit or '_'.
bool isWordChar(QChar c);
bool isBlank(QChar c);

// The words between runs of blanks, none of them empty.
QStringList blankSeparatedWords(QStringView text);

// The text with each run of blanks that stands between a '>' and a '<' taken out.
QString withoutBlanksBetweenTags(QStringView text);

// The pieces between runs of two or more line feeds, in order; a run at either end gives an
// empty piece there, and a text without such a run is one piece.
QStringList paragraphsOf(QStringView text);

// The text without each '<' and what follows it up to the first '>' after it; a '<' with no
// '>' after it stays.
QString withoutTags(QStringView text);

// The text without the opening tags of names ("<b>", "<b/>", "<b class='x'>": a name, then
// '>', "/>" or a blank and anything up to the first '>') and then without their closing tags
// ("</b>"). Names compare as written, case included; of several names that fit at one place
// the first in the list is taken.
QString withoutNamedTags(QStringView text, const QStringList &names);

// The text with each '&' that starts no entity written "&amp;". An entity is '&', ASCII
// letters, digits or '_', and ';', or "&#", ASCII digits and ';'.
QString withBareAmpersandsEscaped(QStringView text);

// Whether the text holds a placeholder of QString::arg: '%', an optional 'L' and an ASCII
// digit.
bool hasArgPlaceholder(QStringView text);

// The text with each run of '-' and blanks written as one '-'.
QString withDashRunsJoined(QStringView text);

} // namespace tmpl
