#pragma once
// Text whose characters carry their own escape marks. A text joined from parts with different
// marks keeps, beside each character, whether it is safe and whether escape marked it, so the
// filters and tests after the join read the characters themselves and the escaping is done
// once, when the text is printed.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

namespace tmpl {

// The marks of one character.
enum TextMark : std::uint8_t {
    PlainMark = 0,
    SafeMark = 1,
    EscapeMark = 2,
};

// Held by values whose characters do not all carry the same marks; one mark per UTF-16 unit.
struct MixedText
{
    QString text;
    std::vector<std::uint8_t> marks;
};

class MarkedText
{
public:
    MarkedText() = default;
    MarkedText(const QString &text, std::uint8_t mark);

    // The characters and marks of a text value; any other value reads as its filter text, plain.
    static MarkedText of(const QVariant &value);
    // The marks a value has as a whole: safe when every character is, marked when any is.
    static std::uint8_t wholeMarkOf(const QVariant &value);

    const QString &text() const { return mText; }
    qsizetype size() const { return mText.size(); }
    std::uint8_t markAt(qsizetype i) const { return mMarks[size_t(i)]; }
    // Safe when every character is (or, of empty text, the text was); marked when any is.
    std::uint8_t wholeMark() const;

    void append(const MarkedText &other);
    void append(const QString &text, std::uint8_t mark);
    MarkedText mid(qsizetype position, qsizetype length) const;
    // As mid, with position and length counted in characters (a surrogate pair is one).
    MarkedText midCharacters(qsizetype position, qsizetype length) const;
    // Every character with the marks change gives for its own.
    MarkedText remarked(const std::function<std::uint8_t(std::uint8_t)> &change) const;
    // Every character safe, what escape marked still marked (the safe filter).
    MarkedText markedSafe() const;
    // Every character that is neither safe nor marked, marked (the escape filter).
    MarkedText markedForEscaping() const;
    // Only the escape marks kept (text a tag makes from a value, escaped when printed).
    MarkedText withEscapeMarksOnly() const;
    // The text a change of characters makes (upper case, title case ...): where the change
    // keeps the length, character i of the result keeps the marks of character i; else each
    // code point's text takes its marks, when changing them one by one gives the same text;
    // otherwise the whole takes the marks of the whole.
    MarkedText mapped(const std::function<QString(const QString &)> &change) const;
    // Each character as its own text, with its marks (a surrogate pair as one).
    QVariantList characters() const;

    // As a value: plain text, safe text or text marked for escaping when every character has
    // the same marks, else a MixedText.
    QVariant toVariant() const;
    // The text as printed: a character is escaped when marked, or when it is not safe and
    // auto-escaping is on.
    QString printed(bool autoescape) const;

private:
    QString mText;
    std::vector<std::uint8_t> mMarks;
    // The marks of empty text, which has no characters to carry them.
    std::uint8_t mEmptyMark = PlainMark;
};

} // namespace tmpl

Q_DECLARE_METATYPE(tmpl::MixedText)
