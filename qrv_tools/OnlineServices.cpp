#include "qrv_tools/OnlineServices.h"

namespace OnboardingTracker {
void startup(bool showMonitor)
{
    Q_UNUSED(showMonitor)
}
void shutdown() {}
} // namespace OnboardingTracker
