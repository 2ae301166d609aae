#pragma once

#include "bridge/Namespace.h"

#include <vector>

namespace Korvan::KorvanEcsEngineIntegration {

/// How many reports of one kind a relay gets between two updates, on a busy frame.
inline constexpr int UsualReportCount = 2;

/// A relay's list, with room for the usual reports.
template <class Report>
std::vector<Report> NewReportList() {
    std::vector<Report> list;
    list.reserve(UsualReportCount);
    return list;
}

} // namespace Korvan::KorvanEcsEngineIntegration
