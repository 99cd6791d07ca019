#pragma once
// A user's regular expression applied to a name, with a failure of the library told apart from
// "no match". Qt 6.4 answers "no match" when the library cannot allocate its match data or its
// backtracking frames, and "invalid expression" when compiling ran out of memory: a --replace
// rule was silently skipped and the sprite kept its old name. Here both throw std::bad_alloc.

#include <QRegularExpression>
#include <QString>

// Whether rule compiles; false for an expression with an error in it, std::bad_alloc where
// compiling ran out of memory.
bool compilesOrThrow(const QRegularExpression &rule);

// text with every match of rule replaced by replacement, in which "\1" to "\99" stand for the
// captured groups that rule has, as QString::replace does it. rule must compile.
QString replacedOrThrow(const QString &text, const QRegularExpression &rule, const QString &replacement);
