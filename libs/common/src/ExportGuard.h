#pragma once

#include "CommonLog.h"

#include <exception>
#include <utility>

namespace zr {

// Runs the body of an export so that no exception crosses the C interface: a failure inside is
// logged and becomes the export's failure result.
template <class Result, class Body>
Result Guarded(const char* exportName, Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        LogCommon(ZR_LOG_CRITICAL, "%s failed: %s", exportName, error.what());
    } catch (...) {
        LogCommon(ZR_LOG_CRITICAL, "%s failed", exportName);
    }
    return failure;
}

// The same for the logger's own exports, which cannot log their failure without recursing.
template <class Result, class Body>
Result GuardedQuietly(Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

} // namespace zr
