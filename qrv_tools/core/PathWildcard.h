#pragma once
// A wildcard of FileTools::wildcardToRegularExpression, matched by hand. Qt 6.4 reads an
// allocation that fails inside its regular-expression library as "no match": a smart folder
// dropped a sprite, or an ignore pattern let one through, and the run went on as if nothing had
// happened. Compiling allocates (and throws std::bad_alloc when it cannot), the first set that
// ignores case also the process's table of letter cases; matching allocates nothing.
//
// It reads the expression text the conversion makes, as the regular expression did: "*" any
// run of characters, "?" any one character (a line feed too, and a character outside the Basic
// Multilingual Plane as one), a bracket set with ranges and the ASCII POSIX classes
// ("[[:digit:]]"), anchored at both ends; with letter case ignored, characters compare by
// their Unicode case folding. An expression the library refuses (a range out of order, an
// unknown POSIX class, a set without its end) matches nothing, as a refused expression did; so
// do the library's word-boundary marks "[[:<:]]" and "[[:>:]]", which no file pattern means.

#include <QString>
#include <QStringView>

#include <vector>

class PathWildcard
{
public:
    PathWildcard() = default;
    PathWildcard(const QString &wildcard, Qt::CaseSensitivity cs);

    bool isValid() const { return mValid; }
    // Whether the whole subject matches; false for an invalid wildcard, and for a subject that
    // is no valid UTF-16 (a lone surrogate), which the library refused to match.
    bool matches(QStringView subject) const noexcept;

private:
    enum Kind : unsigned char { Literal, AnyOne, AnyRun, Set };
    struct Token
    {
        Kind kind;
        char32_t character = 0;
        // Set: its ranges are mRanges[first, first + count).
        unsigned first = 0;
        unsigned count = 0;
        // Set: one bit per POSIX class (PosixClass in the source).
        unsigned posixClasses = 0;
    };
    struct Range
    {
        char32_t low;
        char32_t high;
    };

    bool parse(QStringView rx);
    bool parseSet(QStringView rx, qsizetype &at);
    bool tokenMatches(const Token &token, char32_t c) const noexcept;
    bool inSet(const Token &token, char32_t c) const noexcept;

    std::vector<Token> mTokens;
    std::vector<Range> mRanges;
    bool mCaseInsensitive = false;
    bool mValid = false;
};
