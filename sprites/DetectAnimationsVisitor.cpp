// Animation detection by name pattern.

#include "sprites/DetectAnimationsVisitor.h"

#include "sprites/SpriteImageNode.h"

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
    mNamePattern = QRegularExpression(mLibGdxFormat ? QStringLiteral("^(.+)_(\\d+)$")
                                                    : QStringLiteral("^(.+?)[-_/]?(\\d+)$"));
}

DetectAnimationsVisitor::~DetectAnimationsVisitor() = default;

void DetectAnimationsVisitor::visitImage(SpriteImageNode *node)
{
    const QString base = node->nameWithoutImageSuffix();
    // A name of digits alone ("123") is a numbered sprite, not frame 23 of an animation "1".
    if (onlyDigits(base))
        return;
    const QRegularExpressionMatch match = mNamePattern.match(base);
    if (!match.hasMatch())
        return;
    const QString name = match.captured(1);
    bool ok = false;
    int number = match.captured(2).toInt(&ok, 10);
    if (!ok)
        number = 0;
    auto it = mAnimationsByName.find(name);
    if (it == mAnimationsByName.end())
        it = mAnimationsByName.emplace(name, Animation(name)).first;
    it->second.addFrame(number, node->name());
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
