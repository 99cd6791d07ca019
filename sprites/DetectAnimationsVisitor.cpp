// Animation detection by name pattern.

#include "sprites/DetectAnimationsVisitor.h"

#include "sprites/SpriteImageNode.h"

#include "qrv_tools/core/TrailingDigits.h"

#include <algorithm>

namespace {

bool onlyDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

DetectAnimationsVisitor::DetectAnimationsVisitor(const QString &dataFormatId)
    : mLibGdxFormat(dataFormatId == QLatin1String("libgdx"))
{
}

DetectAnimationsVisitor::~DetectAnimationsVisitor() = default;

void DetectAnimationsVisitor::visitImage(SpriteImageNode *node)
{
    const QString base = node->nameWithoutImageSuffix();
    // A name of digits alone ("123") is a numbered sprite, not frame 23 of an animation "1".
    if (onlyDigits(base))
        return;
    QStringView nameView;
    QStringView digits;
    if (!splitName(base, mLibGdxFormat, nameView, digits))
        return;
    const QString name = nameView.toString();
    bool ok = false;
    int number = digits.toInt(&ok, 10);
    if (!ok)
        number = 0;
    auto it = mAnimationsByName.find(name);
    if (it == mAnimationsByName.end())
        it = mAnimationsByName.emplace(name, Animation(name)).first;
    it->second.addFrame(number, node->name());
}

// By hand, as the patterns "^(.+)_(\d+)$" (libGDX) and "^(.+?)[-_/]?(\d+)$" split names: Qt's
// regular expressions read an allocation that failed inside them as "no match", and the
// animations were silently not found.
bool DetectAnimationsVisitor::splitName(QStringView base, bool libGdxFormat, QStringView &name, QStringView &number)
{
    const std::optional<TrailingDigits> digits = trailingAsciiDigits(base);
    if (!digits)
        return false;
    const bool separated = digits->start >= 2
                           && (libGdxFormat ? base.at(digits->start - 1) == u'_'
                                             : QStringView(u"-_/").contains(base.at(digits->start - 1)));
    // The shortest name: without a separator in front of the digits, the name takes at least
    // one character, of the digits too ("123" is "1" and "23").
    const qsizetype nameEnd = separated ? digits->start - 1 : qMax<qsizetype>(1, digits->start);
    if ((libGdxFormat && !separated) || nameEnd >= digits->end)
        return false;
    // The name stood for ".+", which takes no line feed.
    if (base.first(nameEnd).contains(u'\n'))
        return false;
    const qsizetype numberStart = separated ? digits->start : nameEnd;
    name = base.first(nameEnd);
    number = base.sliced(numberStart, digits->end - numberStart);
    return true;
}

QList<Animation> DetectAnimationsVisitor::animations() const
{
    QList<Animation> result;
    for (const auto &[name, found] : mAnimationsByName) {
        Animation animation = found;
        animation.sortFrames();
        const QList<AnimationFrame> frames = animation.frames();
        if (mLibGdxFormat || (frames.size() >= 2 && frames.first().index() < 2))
            result.append(animation);
    }
    std::sort(result.begin(), result.end(),
              [](const Animation &a, const Animation &b) { return a.name() < b.name(); });
    return result;
}
