#pragma once

#include <QObject>
#include <QTimer>

class FrameSender;

// The reading of a full register read: one read frame per 300 ms tick for each of the 1024
// registers of the dump (0x0000 to 0x01FF, 0x1000 to 0x10FF, 0x2000 to 0x20FF). A tick on a
// closed link sends nothing and says nothing, and the reading goes on. The first frame leaves one
// period after Start. UI thread only.
class RegisterDumpRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRegisterCount = 1024;
    static constexpr int kTickMs = 300;

    // The sender must outlive the run.
    explicit RegisterDumpRun(const FrameSender& sender, QObject* parent = nullptr);

    // Starts reading from the first register.
    void Start();
    // Stops the ticks where they are.
    void Stop();
    // One tick: the next register's read frame; after the last one the ticks stop and Finished
    // comes. A tick after the last does nothing.
    void Tick();

    int Steps() const { return m_steps; }
    bool IsDone() const { return m_steps >= kRegisterCount; }
    // The whole per cent of the registers asked for.
    int Percent() const { return m_steps * 100 / kRegisterCount; }
    // The address of register step (0 to 1023) of the dump.
    static int AddressAt(int step);

signals:
    void Progressed(int steps);
    void Finished();

private:
    const FrameSender& m_sender;
    QTimer m_timer;
    int m_steps = 0;
};
