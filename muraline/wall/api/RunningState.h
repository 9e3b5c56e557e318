#pragma once

#include "device/MultiSpliceState.h"

#include <QObject>

#include <array>

// What the device reports of how it runs: the frame rate, the black (or blue) screen, the
// function locks, the input frame delays, the usable limits of the separation family and the
// multi-splice mode. The wall owns it; the state read-back and the commands that change these on
// the device set them. The device-state reset leaves them as they are. UI thread only.
class RunningState : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFunctionLockCount = 13;
    static constexpr int kFrameDelayCount = 24;
    static constexpr int kDefaultFrameRate = 60;
    using FrameDelays = std::array<int, kFrameDelayCount>;

    using QObject::QObject;

    // Scene key "Framerate".
    int FrameRate() const { return m_frameRate; }
    void SetFrameRate(int frameRate);
    // Scene key "black": 0 off, else the black or blue screen.
    int BlackScreen() const { return m_blackScreen; }
    void SetBlackScreen(int blackScreen);

    // Whether the function lock (from 0) is set; a lock outside the table is never set.
    bool IsLocked(int lock) const;
    // A lock outside the table is ignored.
    void SetFunctionLock(int lock, bool locked);

    // The frame delay of each input row, in frames.
    const FrameDelays& Delays() const { return m_frameDelays; }
    // A row outside the table is ignored.
    void SetFrameDelay(int row, int frames);

    // What the separation family can use at most.
    int UsableSources() const { return m_usableSources; }
    int UsableCores() const { return m_usableCores; }
    void SetUsableLimits(int sources, int cores);

    // The multi-splice mode as last chosen; it is not saved.
    const MultiSpliceState& MultiSplice() const { return m_multiSplice; }
    void SetMultiSplice(const MultiSpliceState& multiSplice);

signals:
    void changed();

private:
    int m_frameRate = kDefaultFrameRate;
    int m_blackScreen = 0;
    std::array<bool, kFunctionLockCount> m_functionLocks = {};
    FrameDelays m_frameDelays = {};
    int m_usableSources = 1024;
    int m_usableCores = 1024;
    MultiSpliceState m_multiSplice;
};
