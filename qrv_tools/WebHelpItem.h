#pragma once
// A help item received from the web feed, with the feed's own applicability data.

#include "qrv_tools/GHelpItem.h"

#include <limits>

class WebHelpItem : public GHelpItem
{
public:
    WebHelpItem() = default;
    explicit WebHelpItem(const GHelpItem &item) : GHelpItem(item) {}

    // First and last day (inclusive, counted from the first start) the item may be shown.
    int minDaysSinceFirstStart = 0;
    int maxDaysSinceFirstStart = std::numeric_limits<int>::max();
    bool fromSplitTest = false;
};
