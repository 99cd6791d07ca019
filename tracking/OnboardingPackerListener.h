#pragma once
// Turns the warnings and errors of packing jobs into tracked actions. A preview listener
// gathers the messages of each background job and records them only when the set differs
// from the one recorded last (previews repeat themselves after every edit); a publish listener
// records each message as it arrives. Messages are cut to their first line, paths masked, and
// runs of heading lines collapse to the first.

#include "packer/PackerJobListener.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// The text to record for a message, or empty; headingState carries over between messages.
QString trackedMessageText(bool &headingState, const QString &message);
void resetTrackedMessageState(bool &headingState);

class OnboardingPackerListener : public PackerJobListener
{
public:
    enum Kind { Preview = 0, Publish = 1 };

    OnboardingPackerListener(QWidget *window, int kind);

    void warning(const QString &message) override;
    void error(const QString &message) override;
    void done() override;
    void jobStarted() override;
    void packerIdle() override;

private:
    void handleMessage(bool isError, const QString &message);
    void recordMessage(bool isError, const QString &text);

    QPointer<QWidget> mWindow;
    int mKind;
    bool mHeadingState = false;
    QStringList mPendingMessages;
    QStringList mLastRecordedMessages;
};
