#pragma once
// Sprite and file names written into the syntax of other languages. A name may hold any
// character a file system allows (quotes, backslashes, line breaks, leading digits); each
// function here keeps the written file valid and reading back the exact name.

#include <QString>
#include <QStringList>

// Every function below that writes a name into a file throws Error naming the text when it holds
// a surrogate without its partner: such a character has no UTF-8 form, and written anyway it
// would silently become another character.
void requireWholeCharacters(const QString &text, const char *language);

// A CSS identifier (as CSSOM serialises one), e.g. for a class selector: "a.b" -> "a\.b",
// "1up" -> "\31 up".
QString cssIdentifier(const QString &text);
// A quoted CSS string, e.g. for url("...").
QString cssQuotedString(const QString &text);

// Contents of a Lua string literal (either quote): backslash, both quotes and control
// characters escaped; other characters, UTF-8 included, stay as they are.
QString luaStringContents(const QString &text);

// Contents of a C or Objective-C string literal: escapeCString, other control characters as
// three-digit octal escapes, and "??" broken up so no trigraph forms.
QString cStringContents(const QString &text);

// Every run of characters other than an ASCII letter, digit or "_" as one "_". Works on the
// code units, so half a surrogate pair is one more such character (a regular expression
// would refuse the whole text and replace nothing).
QString asciiWordRuns(const QString &text);

// Contents of a Swift string literal: backslash and double quote escaped, control characters
// as \n, \r, \t, \0 or \u{...}.
QString swiftStringLiteralText(const QString &text);
// Every character other than an ASCII letter, digit or "_" becomes "_"; "_" in front of an
// empty text or a leading digit; when anything changed, runs of "_" shrink to one.
QString swiftIdentifier(const QString &text);
// The identifier as written in a declaration or call: reserved words in backticks.
QString swiftDeclaredName(const QString &identifier);

// The text on one line, for comments: every line break becomes a blank.
QString singleLineText(const QString &text);

// For each wanted name, in order, a name unique in the list: the first occurrence keeps the
// wanted name, later ones (and any wanted name in reserved) get "_2", "_3", ... appended,
// choosing only names that nobody wants and that are not reserved.
QStringList disambiguateNames(const QStringList &wanted, const QStringList &reserved = {},
                              const QString &separator = QStringLiteral("_"));
