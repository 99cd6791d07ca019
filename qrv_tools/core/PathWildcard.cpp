#include "qrv_tools/core/PathWildcard.h"

#include "qrv_tools/core/FileTools.h"

#include <QChar>

#include <algorithm>

namespace {

// The POSIX classes in the library's order; a bit of Token::posixClasses each.
enum PosixClass {
    Alpha, Lower, Upper, Alnum, Ascii, Blank, Cntrl, Digit, Graph, Print, Punct, Space, Word, Xdigit
};
constexpr const char16_t *PosixNames[] = {u"alpha", u"lower", u"upper", u"alnum", u"ascii", u"blank", u"cntrl",
                                          u"digit", u"graph", u"print", u"punct", u"space", u"word", u"xdigit"};

// Without Unicode properties the classes are those of the C locale: ASCII alone.
bool inPosixClass(int posixClass, char32_t c)
{
    if (c > 127)
        return false;
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    switch (posixClass) {
    case Alpha: return lower || upper;
    case Lower: return lower;
    case Upper: return upper;
    case Alnum: return lower || upper || digit;
    case Ascii: return true;
    case Blank: return c == ' ' || c == '\t';
    case Cntrl: return c < 32 || c == 127;
    case Digit: return digit;
    case Graph: return c > 32 && c < 127;
    case Print: return c >= 32 && c < 127;
    case Punct: return c > 32 && c < 127 && !lower && !upper && !digit;
    case Space: return c == ' ' || (c >= 9 && c <= 13);
    case Word: return lower || upper || digit || c == '_';
    case Xdigit: return digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    return false;
}

// The code point at i, and i moved past it; false for a lone surrogate.
bool readCodePoint(QStringView text, qsizetype &i, char32_t &c) noexcept
{
    const char16_t unit = text.at(i).unicode();
    ++i;
    if (QChar::isHighSurrogate(unit)) {
        if (i < text.size() && QChar::isLowSurrogate(text.at(i).unicode())) {
            c = QChar::surrogateToUcs4(unit, text.at(i).unicode());
            ++i;
            return true;
        }
        return false;
    }
    c = unit;
    return !QChar::isLowSurrogate(unit);
}

// The character an expression item at i stands for, past its escaping backslash if it has one,
// and i moved past it; false where the text ends after the backslash or holds a lone surrogate.
bool readItem(QStringView rx, qsizetype &i, char32_t &c) noexcept
{
    if (rx.at(i) == u'\\')
        ++i;
    return i < rx.size() && readCodePoint(rx, i, c);
}

char32_t folded(char32_t c) noexcept
{
    return QChar::toCaseFolded(c);
}

struct Folding
{
    char32_t folded;
    char32_t character;
};

// Every character whose case folding is another, by folding: the cases of a character are its
// folding and the characters listed under that, however far apart in the code ('k', 'K' and the
// Kelvin sign). Built when the first set that ignores case is compiled, so that matching
// allocates nothing.
const std::vector<Folding> &foldings()
{
    static const std::vector<Folding> table = [] {
        std::vector<Folding> all;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (const char32_t f = folded(c); f != c)
                all.push_back(Folding{f, c});
        }
        // The characters were met in order, so each folding's stay in order too.
        std::stable_sort(all.begin(), all.end(),
                         [](const Folding &a, const Folding &b) { return a.folded < b.folded; });
        return all;
    }();
    return table;
}

// Where "[:", "[." or "[=" at open (the bracket) is a POSIX item that the library takes as one,
// the index of its closing terminator; -1 where it is plain characters.
qsizetype posixItemEnd(QStringView rx, qsizetype open)
{
    if (rx.size() - (open + 1) < 3)
        return -1;
    const QChar terminator = rx.at(open + 1);
    if (terminator != u':' && terminator != u'.' && terminator != u'=')
        return -1;
    for (qsizetype p = open + 2; rx.size() - p >= 2; ++p) {
        if (rx.at(p) == u'\\' && (rx.at(p + 1) == u']' || rx.at(p + 1) == u'\\'))
            ++p;
        else if ((rx.at(p) == u'[' && rx.at(p + 1) == terminator) || rx.at(p) == u']')
            return -1;
        else if (rx.at(p) == terminator && rx.at(p + 1) == u']')
            return p;
    }
    return -1;
}

} // namespace

PathWildcard::PathWildcard(const QString &wildcard, Qt::CaseSensitivity cs)
    : mCaseInsensitive(cs != Qt::CaseSensitive)
{
    const QString rx = FileTools::wildcardPatternText(wildcard);
    // The text is "\A", the expression, "\z".
    mValid = parse(QStringView(rx).sliced(2, rx.size() - 4));
    if (!mValid) {
        mTokens.clear();
        mRanges.clear();
    } else if (mCaseInsensitive && !mRanges.empty()) {
        foldings();
    }
}

bool PathWildcard::parse(QStringView rx)
{
    qsizetype at = 0;
    while (at < rx.size()) {
        const QChar c = rx.at(at);
        if (c == u'.') {
            const bool run = at + 1 < rx.size() && rx.at(at + 1) == u'*';
            mTokens.push_back(Token{run ? AnyRun : AnyOne});
            at += run ? 2 : 1;
        } else if (c == u'[') {
            // "[[:<:]]" and "[[:>:]]" are the library's word boundaries, which no file pattern
            // means; like an item of a set outside a set, they are refused here.
            if (rx.sliced(at).startsWith(u"[[:<:]]") || rx.sliced(at).startsWith(u"[[:>:]]")
                || posixItemEnd(rx, at) >= 0)
                return false;
            ++at;
            if (!parseSet(rx, at))
                return false;
        } else {
            char32_t character = 0;
            if (!readItem(rx, at, character))
                return false;
            mTokens.push_back(Token{Literal, character});
        }
    }
    return true;
}

// After the set's opening bracket; at ends past its closing one.
bool PathWildcard::parseSet(QStringView rx, qsizetype &at)
{
    Token set{Set};
    set.first = unsigned(mRanges.size());
    enum { NoRange, RangeMayStart, RangeStarted } state = NoRange;
    bool first = true;
    while (true) {
        if (at >= rx.size())
            return false;
        const QChar c = rx.at(at);
        if (c == u']' && !first) {
            ++at;
            break;
        }
        first = false;
        if (c == u'[') {
            const qsizetype end = posixItemEnd(rx, at);
            if (end >= 0) {
                if (state == RangeStarted || rx.at(at + 1) != u':')
                    return false;
                const QStringView name = rx.sliced(at + 2, end - (at + 2));
                int posixClass = -1;
                for (int i = 0; i < int(std::size(PosixNames)); ++i)
                    if (name == QStringView(PosixNames[i]))
                        posixClass = i;
                if (posixClass < 0)
                    return false;
                if (mCaseInsensitive && (posixClass == Lower || posixClass == Upper))
                    posixClass = Alpha;
                set.posixClasses |= 1u << posixClass;
                at = end + 2;
                // A hyphen after a class starts no range: the library refuses it unless the set
                // ends there.
                if (at + 1 < rx.size() && rx.at(at) == u'-' && rx.at(at + 1) != u']')
                    return false;
                state = NoRange;
                continue;
            }
        }
        if (c == u'-' && state == RangeMayStart) {
            if (at + 1 < rx.size() && rx.at(at + 1) == u']') {
                // A hyphen in front of the end stands for itself.
                ++at;
                mRanges.push_back(Range{U'-', U'-'});
                state = RangeMayStart;
                continue;
            }
            ++at;
            state = RangeStarted;
            continue;
        }
        char32_t character = 0;
        if (!readItem(rx, at, character))
            return false;
        if (state == RangeStarted) {
            Range &range = mRanges.back();
            if (range.low > character)
                return false;
            range.high = character;
            state = NoRange;
        } else {
            mRanges.push_back(Range{character, character});
            state = RangeMayStart;
        }
    }
    set.count = unsigned(mRanges.size()) - set.first;
    mTokens.push_back(set);
    return true;
}

bool PathWildcard::inSet(const Token &token, char32_t c) const noexcept
{
    for (int i = 0; i < int(std::size(PosixNames)); ++i)
        if ((token.posixClasses & (1u << i)) && inPosixClass(i, c))
            return true;
    const auto inRange = [&token, this](char32_t x) {
        for (unsigned r = token.first; r < token.first + token.count; ++r)
            if (x >= mRanges[r].low && x <= mRanges[r].high)
                return true;
        return false;
    };
    if (inRange(c))
        return true;
    if (!mCaseInsensitive || token.count == 0)
        return false;
    // With case ignored a set holds every character of the same case folding as one of its own:
    // c matches when one of its cases lies in a range, however wide. ('I' is no case of the
    // dotless 'ı' here: it folds to 'i'.)
    const char32_t f = folded(c);
    if (f != c && inRange(f))
        return true;
    const std::vector<Folding> &table = foldings();
    auto it = std::lower_bound(table.begin(), table.end(), f,
                               [](const Folding &entry, char32_t value) { return entry.folded < value; });
    for (; it != table.end() && it->folded == f; ++it)
        if (it->character != c && inRange(it->character))
            return true;
    return false;
}

bool PathWildcard::tokenMatches(const Token &token, char32_t c) const noexcept
{
    switch (token.kind) {
    case Literal:
        return c == token.character || (mCaseInsensitive && folded(c) == folded(token.character));
    case AnyOne:
        return true;
    case Set:
        return inSet(token, c);
    case AnyRun:
        break;
    }
    return false;
}

bool PathWildcard::matches(QStringView subject) const noexcept
{
    if (!mValid)
        return false;
    for (qsizetype i = 0; i < subject.size();) {
        char32_t c = 0;
        if (!readCodePoint(subject, i, c))
            return false;
    }
    // Every token but a run takes one code point: the greedy walk that, on a mismatch, lets
    // the last run take one character more finds a match whenever there is one.
    std::size_t t = 0;
    qsizetype s = 0;
    std::size_t runToken = std::size_t(-1);
    qsizetype runResume = 0;
    while (true) {
        if (t < mTokens.size() && mTokens[t].kind == AnyRun) {
            runToken = t++;
            runResume = s;
            continue;
        }
        if (s >= subject.size()) {
            if (t == mTokens.size())
                return true;
        } else if (t < mTokens.size()) {
            qsizetype next = s;
            char32_t c = 0;
            readCodePoint(subject, next, c);
            if (tokenMatches(mTokens[t], c)) {
                ++t;
                s = next;
                continue;
            }
        }
        // Mismatch, or tokens or subject left over: the last run takes one more character.
        if (runToken == std::size_t(-1) || runResume >= subject.size())
            return false;
        char32_t skipped = 0;
        readCodePoint(subject, runResume, skipped);
        t = runToken + 1;
        s = runResume;
    }
}
