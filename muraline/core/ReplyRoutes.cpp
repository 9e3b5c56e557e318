/*
 * Ties each handler set on the dispatcher to a token whose end clears that handler again.
 * ReplyRouteSet gathers the tokens of single routes and of registration functions, so that they
 * end with it.
 */
#include "core/ReplyRoutes.h"

#include <QLoggingCategory>

#include <array>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcRoutes, "muraline.core.routes")
}

ReplyRoute::ReplyRoute(ReplyRoute&& other) noexcept
    : m_dispatcher(std::exchange(other.m_dispatcher, nullptr)), m_id(other.m_id)
{}

ReplyRoute& ReplyRoute::operator=(ReplyRoute&& other) noexcept
{
    if (this != &other) {
        // The route held so far goes first; overwriting it would leave its handler set with no
        // token to remove it.
        Reset();
        m_dispatcher = std::exchange(other.m_dispatcher, nullptr);
        m_id = other.m_id;
    }
    return *this;
}

ReplyRoute::~ReplyRoute()
{
    Reset();
}

void ReplyRoute::Reset()
{
    if (m_dispatcher) {
        // The pointer is cleared before the call, so a later Reset() or the destructor finds
        // nothing left to unroute.
        std::exchange(m_dispatcher, nullptr)->SetHandler(m_id, {});
    }
}

ReplyRoute ReplyRoutes::Route(ReplyHandlerId id, ReplyDispatcher::FrameHandler handler)
{
    if (!handler) {
        return {};
    }
    if (m_dispatcher.HasHandler(id)) {
        qCWarning(lcRoutes) << "reply" << int(id) << "is routed already; the first route stays";
        return {};
    }
    m_dispatcher.SetHandler(id, std::move(handler));
    return ReplyRoute(m_dispatcher, id);
}

std::vector<ReplyRoute>
ReplyRoutes::RouteAll(const std::function<void(ReplyDispatcher& dispatcher)>& registration)
{
    // Noted before the registration runs, since afterwards a handler does not show who set it. If
    // reply 2 was routed before and replies 2 and 3 are after, only 3 gets a token.
    std::array<bool, kReplyHandlerCount> routedBefore{};
    for (std::size_t index = 0; index < kReplyHandlerCount; ++index) {
        routedBefore[index] = m_dispatcher.HasHandler(static_cast<ReplyHandlerId>(index));
    }
    registration(m_dispatcher);
    std::vector<ReplyRoute> routes;
    for (std::size_t index = 0; index < kReplyHandlerCount; ++index) {
        const auto id = static_cast<ReplyHandlerId>(index);
        if (!routedBefore[index] && m_dispatcher.HasHandler(id)) {
            routes.push_back(ReplyRoute(m_dispatcher, id));
        }
    }
    return routes;
}

void ReplyRouteSet::AddAll(const std::function<void(ReplyDispatcher& dispatcher)>& registration)
{
    for (ReplyRoute& route : m_routes.RouteAll(registration)) {
        Keep(std::move(route));
    }
}

void ReplyRouteSet::Add(ReplyHandlerId id, ReplyDispatcher::FrameHandler handler)
{
    Keep(m_routes.Route(id, std::move(handler)));
}

void ReplyRouteSet::Keep(ReplyRoute route)
{
    // The empty token of a refused route is dropped here.
    if (route.IsRouted()) {
        m_held.push_back(std::move(route));
    }
}
