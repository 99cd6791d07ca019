// The number at the end of a name (see the header for why this is no regular expression).

#include "qrv_tools/core/TrailingDigits.h"

std::optional<TrailingDigits> trailingAsciiDigits(QStringView text)
{
    const qsizetype end = text.endsWith(u'\n') ? text.size() - 1 : text.size();
    qsizetype start = end;
    while (start > 0 && text.at(start - 1) >= u'0' && text.at(start - 1) <= u'9')
        --start;
    if (start == end)
        return std::nullopt;
    return TrailingDigits{start, end};
}
