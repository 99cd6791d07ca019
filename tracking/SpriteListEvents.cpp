#include "tracking/OnboardingTracker.h"

// The windows already report these events; what each records is still to be written.

void OnboardingTracker::recordButtonClicked(QWidget *, const QString &) {}
void OnboardingTracker::recordDrop(int) {}
void OnboardingTracker::recordDroppedFiles(const QStringList &) {}
void OnboardingTracker::recordDropRejected() {}
void OnboardingTracker::recordFilesAdded(QWidget *, int, const QStringList &) {}
void OnboardingTracker::recordFrameworkSelected(QWidget *, const QString &) {}
void OnboardingTracker::recordLargeSpritesAdded(QWidget *, const QStringList &) {}
void OnboardingTracker::recordRemoveNotAllowed() {}
void OnboardingTracker::recordSpriteFolderAdded(QWidget *) {}
void OnboardingTracker::recordSpritesAdded(QWidget *, int) {}
void OnboardingTracker::recordSpritesRemoved(QWidget *, int, int) {}
void OnboardingTracker::recordStart(int) {}
