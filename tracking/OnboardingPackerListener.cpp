#include "tracking/OnboardingPackerListener.h"

#include "tracking/OnboardingRecorder.h"
#include "tracking/PathAnonymizer.h"
#include "tracking/WindowInstanceRegistry.h"

QString trackedMessageText(bool &headingState, const QString &message)
{
    if (message.isEmpty() || message.at(0).isSpace())
        return {};
    const qsizetype lineEnd = message.indexOf(QLatin1Char('\n'));
    const QString candidate = anonymizeFilePaths(lineEnd < 0 ? message : message.left(lineEnd));
    if (candidate.isEmpty())
        return {};
    const QString t = candidate.trimmed();
    const bool heading = t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A));
    if (heading) {
        if (headingState)
            return {};
        headingState = true;
        return candidate;
    }
    headingState = false;
    return candidate;
}

void resetTrackedMessageState(bool &headingState)
{
    headingState = false;
}

OnboardingPackerListener::OnboardingPackerListener(QWidget *window, int kind)
    : mWindow(window)
    , mKind(kind)
{
}

void OnboardingPackerListener::warning(const QString &message)
{
    handleMessage(false, message);
}

void OnboardingPackerListener::error(const QString &message)
{
    handleMessage(true, message);
}

void OnboardingPackerListener::done()
{
    resetTrackedMessageState(mHeadingState);
}

void OnboardingPackerListener::jobStarted()
{
    mPendingMessages.clear();
    resetTrackedMessageState(mHeadingState);
}

void OnboardingPackerListener::packerIdle()
{
    if (mPendingMessages != mLastRecordedMessages) {
        for (const QString &entry : std::as_const(mPendingMessages))
            recordMessage(entry.startsWith(QLatin1Char('e')), entry.mid(2));
        mLastRecordedMessages = mPendingMessages;
    }
    mPendingMessages.clear();
}

void OnboardingPackerListener::handleMessage(bool isError, const QString &message)
{
    const QString text = trackedMessageText(mHeadingState, message);
    if (text.isEmpty())
        return;
    if (mKind == Publish)
        recordMessage(isError, text);
    else
        mPendingMessages << (isError ? QStringLiteral("e:") : QStringLiteral("w:")) + text;
}

void OnboardingPackerListener::recordMessage(bool isError, const QString &text)
{
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!recorder)
        return;
    recorder->record(QStringLiteral("Packer") + windowInstanceSuffix(mWindow),
                     isError ? QStringLiteral("Error") : QStringLiteral("Warning"),
                     mKind == Publish ? QStringLiteral("PublishDialog") : QStringLiteral("StatusBar"),
                     {{QStringLiteral("message"), text}});
}
