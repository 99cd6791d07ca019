/*
 * Keeps one mark byte per UTF-16 unit beside the text, so that joins, slices and character changes
 * carry the safe and escape marks of each character. Printing then escapes each run of equal marks
 * once. Values come in through of, which unpacks a MixedText or gives a filter text one mark for
 * the whole. They go out through toVariant, which folds uniform marks back into plain, safe or
 * marked text. Empty text keeps its marks in mEmptyMark, which append, mid and remarked carry
 * along.
 */
#include "exporters/template_engine/TemplateMarkedText.h"

#include "exporters/template_engine/TemplateCharacters.h"
#include "exporters/template_engine/TemplateNodes.h"

#include <algorithm>

namespace tmpl {

namespace {

// Script libraries read text with mixed marks as its plain text, as they read marked text.
const bool kMixedTextReadsAsText =
    QMetaType::registerConverter<MixedText, QString>([](const MixedText &value) { return value.text; });

} // namespace

MarkedText::MarkedText(const QString &text, std::uint8_t mark)
    : mText(text), mMarks(size_t(text.size()), mark), mEmptyMark(mark)
{
}

std::uint8_t MarkedText::wholeMarkOf(const QVariant &value)
{
    // SafeMark and EscapeMark are separate bits, so a value both safe and marked for escaping
    // gives 3.
    return std::uint8_t((isSafe(value) ? SafeMark : PlainMark) | (needsEscape(value) ? EscapeMark : PlainMark));
}

MarkedText MarkedText::of(const QVariant &value)
{
    Q_UNUSED(kMixedTextReadsAsText);
    if (value.metaType() == QMetaType::fromType<MixedText>()) {
        const MixedText &mixed = *static_cast<const MixedText *>(value.constData());
        MarkedText out;
        out.mText = mixed.text;
        out.mMarks = mixed.marks;
        // Empty mixed text has no characters, so wholeMark returns the default PlainMark here.
        out.mEmptyMark = out.wholeMark();
        return out;
    }
    // A number, list or other non-text value gets PlainMark for its whole filter text.
    return MarkedText(filterText(value), isText(value) ? wholeMarkOf(value) : std::uint8_t(PlainMark));
}

std::uint8_t MarkedText::wholeMark() const
{
    if (mMarks.empty())
        return mEmptyMark;
    // Safe is ANDed across characters and escape ORed: marks 1 and 3 give safe 1&3=1 and escape
    // 0|2=2, so 3.
    std::uint8_t safe = SafeMark;
    std::uint8_t escape = PlainMark;
    for (const std::uint8_t mark : mMarks) {
        safe &= mark;
        escape |= mark & EscapeMark;
    }
    return std::uint8_t(safe | escape);
}

void MarkedText::append(const MarkedText &other)
{
    // Only when both sides are empty do their empty marks merge: safe if both were, marked if
    // either was.
    if (mText.isEmpty() && other.mText.isEmpty()) {
        const std::uint8_t safe = mEmptyMark & other.mEmptyMark & SafeMark;
        mEmptyMark = std::uint8_t(safe | ((mEmptyMark | other.mEmptyMark) & EscapeMark));
    }
    mText += other.mText;
    mMarks.insert(mMarks.end(), other.mMarks.cbegin(), other.mMarks.cend());
}

void MarkedText::append(const QString &text, std::uint8_t mark)
{
    mText += text;
    mMarks.insert(mMarks.end(), size_t(text.size()), mark);
}

MarkedText MarkedText::mid(qsizetype position, qsizetype length) const
{
    MarkedText out;
    // A slice that comes out empty keeps the marks of the whole it was cut from.
    out.mEmptyMark = wholeMark();
    // Clamping keeps the iterator arithmetic in range: mid(5, 10) of a 7-unit text takes position
    // 5 and length 2.
    position = std::clamp<qsizetype>(position, 0, size());
    length = std::clamp<qsizetype>(length, 0, size() - position);
    out.mText = mText.mid(position, length);
    out.mMarks.assign(mMarks.cbegin() + position, mMarks.cbegin() + position + length);
    return out;
}

MarkedText MarkedText::midCharacters(qsizetype position, qsizetype length) const
{
    const qsizetype start = characterStart(mText, position);
    // Both ends are converted from character counts to UTF-16 positions before the slice is taken.
    return mid(start, characterStart(mText, position + length) - start);
}

MarkedText MarkedText::remarked(const std::function<std::uint8_t(std::uint8_t)> &change) const
{
    MarkedText out = *this;
    for (std::uint8_t &mark : out.mMarks)
        mark = change(mark);
    out.mEmptyMark = change(mEmptyMark);
    return out;
}

MarkedText MarkedText::markedSafe() const
{
    return remarked([](std::uint8_t mark) { return std::uint8_t(mark | SafeMark); });
}

MarkedText MarkedText::markedForEscaping() const
{
    // Only fully plain characters become marked; safe characters keep their marks and stay
    // unescaped.
    return remarked([](std::uint8_t mark) { return mark == PlainMark ? std::uint8_t(EscapeMark) : mark; });
}

MarkedText MarkedText::withEscapeMarksOnly() const
{
    return remarked([](std::uint8_t mark) { return std::uint8_t(mark & EscapeMark); });
}

MarkedText MarkedText::mapped(const std::function<QString(const QString &)> &change) const
{
    const QString whole = change(mText);
    // When the length is unchanged, marks line up position by position with the changed text.
    if (whole.size() == mText.size()) {
        MarkedText out = *this;
        out.mText = whole;
        return out;
    }
    MarkedText pieces;
    pieces.mEmptyMark = mEmptyMark;
    for (qsizetype i = 0; i < size();) {
        const qsizetype step = characterLength(mText, i);
        pieces.append(change(mText.mid(i, step)), markAt(i));
        i += step;
    }
    // The piecewise result is used only when it reproduces the whole change; otherwise every
    // character takes the whole's marks.
    if (pieces.mText == whole)
        return pieces;
    return MarkedText(whole, wholeMark());
}

QVariantList MarkedText::characters() const
{
    QVariantList out;
    for (qsizetype i = 0; i < size(); i += characterLength(mText, i))
        out.append(mid(i, characterLength(mText, i)).toVariant());
    return out;
}

QVariant MarkedText::toVariant() const
{
    // Empty text reports the marks it was given.
    if (mMarks.empty())
        return markedText(mText, mEmptyMark & SafeMark, mEmptyMark & EscapeMark);
    const std::uint8_t first = mMarks.front();
    if (std::all_of(mMarks.cbegin(), mMarks.cend(), [first](std::uint8_t mark) { return mark == first; }))
        return markedText(mText, first & SafeMark, first & EscapeMark);
    return QVariant::fromValue(MixedText{mText, mMarks});
}

QString MarkedText::printed(bool autoescape) const
{
    QString out;
    out.reserve(mText.size());
    qsizetype start = 0;
    // Runs of equal marks are escaped as one string: marks 0,0,2 with auto-escaping off print the
    // first two as they stand and escape the third.
    while (start < size()) {
        const std::uint8_t mark = markAt(start);
        qsizetype end = start + 1;
        while (end < size() && markAt(end) == mark)
            ++end;
        const QString run = mText.mid(start, end - start);
        // EscapeMark wins over SafeMark, so mark 3 is escaped even with auto-escaping off.
        const bool escape = (mark & EscapeMark) || (autoescape && !(mark & SafeMark));
        out += escape ? escapeHtml(run) : run;
        start = end;
    }
    return out;
}

} // namespace tmpl
