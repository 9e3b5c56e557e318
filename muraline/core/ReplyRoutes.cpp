#include "core/ReplyRoutes.h"

#include <QLoggingCategory>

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

void ReplyRouteSet::Add(ReplyHandlerId id, ReplyDispatcher::FrameHandler handler)
{
    Keep(m_routes.Route(id, std::move(handler)));
}

void ReplyRouteSet::Keep(ReplyRoute route)
{
    if (route.IsRouted()) {
        m_held.push_back(std::move(route));
    }
}
