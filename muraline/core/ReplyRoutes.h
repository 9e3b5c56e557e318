#pragma once

#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyHandlerId.h"

#include <functional>
#include <vector>

class ReplyRoutes;

// One reply routed to its handler for as long as the token lives: destroying (or resetting) it
// takes the route out of the dispatcher again. Move-only. UI thread only.
class ReplyRoute
{
public:
    ReplyRoute() = default;
    ReplyRoute(ReplyRoute&& other) noexcept;
    ReplyRoute& operator=(ReplyRoute&& other) noexcept;
    ~ReplyRoute();

    ReplyRoute(const ReplyRoute&) = delete;
    ReplyRoute& operator=(const ReplyRoute&) = delete;

    // Unroutes now; nothing for an empty token.
    void Reset();
    bool IsRouted() const { return m_dispatcher != nullptr; }

private:
    friend class ReplyRoutes;
    ReplyRoute(ReplyDispatcher& dispatcher, ReplyHandlerId id) : m_dispatcher(&dispatcher), m_id(id)
    {}

    ReplyDispatcher* m_dispatcher = nullptr;
    ReplyHandlerId m_id{};
};

// Where a controller routes the replies it handles: the dispatcher of one device channel. A reply
// has at most one handler; routing one that is routed already is refused (an empty token, logged),
// so that two owners can never both take a reply. UI thread only.
class ReplyRoutes
{
public:
    // The dispatcher must outlive the routes and every token they handed out.
    explicit ReplyRoutes(ReplyDispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    [[nodiscard]] ReplyRoute Route(ReplyHandlerId id, ReplyDispatcher::FrameHandler handler);
    bool IsRouted(ReplyHandlerId id) const { return m_dispatcher.HasHandler(id); }
    // The requests of the console's that still wait for their replies on this channel.
    PendingReplies& Pending() const { return m_dispatcher.Pending(); }

    // The routes that a subsystem's registration function sets on the dispatcher (the form its
    // replies/ folder offers), as tokens: every reply that was unrouted before and has a handler
    // after. A registration must take only replies no other owner holds.
    [[nodiscard]] std::vector<ReplyRoute>
    RouteAll(const std::function<void(ReplyDispatcher& dispatcher)>& registration);

private:
    ReplyDispatcher& m_dispatcher;
};

// The routes one owner holds, released together when the owner goes.
class ReplyRouteSet
{
public:
    explicit ReplyRouteSet(ReplyRoutes& routes) : m_routes(routes) {}

    void Add(ReplyHandlerId id, ReplyDispatcher::FrameHandler handler);
    // The routes of a subsystem's registration function (ReplyRoutes::RouteAll).
    void AddAll(const std::function<void(ReplyDispatcher& dispatcher)>& registration);
    // Takes over a route made elsewhere.
    void Keep(ReplyRoute route);
    ReplyRoutes& Routes() const { return m_routes; }

private:
    ReplyRoutes& m_routes;
    std::vector<ReplyRoute> m_held;
};
