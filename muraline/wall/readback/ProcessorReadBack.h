#pragma once

#include <memory>

class ProcessorReadBackHost;
class ReplyDispatcher;

// Registers the state read-back of every processor family with the dispatcher: each reply is
// read whole first and then rebuilds the console through the host; a reply shorter than its
// counts say changes nothing. The dispatcher keeps the host for as long as it keeps the handlers.
// UI thread only.
void RegisterProcessorReadBack(ReplyDispatcher& dispatcher,
                               std::shared_ptr<ProcessorReadBackHost> host);
