#pragma once

#include "CommonTestSupport.h"
#include "EventLog.h"
#include "PlayerCore.h"
#include "RecordingDecoder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace player_test {

// A player core over recording ports, with a fast event timer, and a file that file MRLs name.
class PlayerLogic : public testing::Test
{
protected:
    PlayerLogic()
    {
        auto owned = std::make_unique<RecordingPorts>();
        ports = owned.get();
        core = std::make_unique<zr::player::PlayerCore>(std::move(owned),
                                                        std::chrono::milliseconds(10));
        std::ofstream(clipPath) << "clip";
    }

    // An opened player with a window, its calls and events recorded from here on.
    std::shared_ptr<zr::player::Player> Open(const std::string& mrl, bool withWindow = true)
    {
        const int id = core->Open(mrl);
        auto player = core->Find(id);
        if (player) {
            player->Events().AddCallback(&EventLog::Record, log.User());
            player->AttachAllEvents();
            if (withWindow) {
                player->SetWindow(&window);
            }
        }
        Calls().clear();
        log.Clear();
        return player;
    }
    std::vector<std::string>& Calls() { return ports->shared->calls; }
    std::shared_ptr<RecordingDecoder::Shared> Port() { return ports->shared; }
    // Delivers a window message as the window's thread would.
    void Send(unsigned message)
    {
        if (auto receiver = Port()->receiver.lock()) {
            receiver->HandleWindowMessage(message);
        }
    }
    // Events other than the timer's.
    std::vector<int> Events()
    {
        std::vector<int> events = log.Events();
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [](int e) { return e == 267 || e == 268; }),
                     events.end());
        return events;
    }

    QTemporaryDir folder;
    const std::string clipPath = folder.filePath("clip.mp4").toStdString();
    const std::string fileMrl = "file://" + clipPath;
    // Before the core, whose players call it until they close.
    EventLog log;
    int window = 0;
    RecordingPorts* ports = nullptr;
    std::unique_ptr<zr::player::PlayerCore> core;
};

} // namespace player_test
