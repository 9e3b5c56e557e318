#pragma once

struct PortMapRequest;
class QWidget;

namespace PortMapDialogs {

// Shows the request's map dialog modally over parent: the reply read over the context's grid, in
// the context's language, writing to the context's link.
void Open(const PortMapRequest& request, QWidget* parent);

} // namespace PortMapDialogs
