#pragma once

#include "sources/replies/ProgramReplies.h"

class WallSession;

// The program replies' view over the session: the table and the current program go into the
// session's device programs (the program menu reads them there); a program list goes under the
// source tree's selected top-level input when that input's type is "OBELISK", each name a child
// with the program picture, the playing one checked. The session must outlive it.
class SessionPrograms final : public ProgramReplyView
{
public:
    // The picture of a program in the source tree's strip.
    static constexpr int kProgramImage = 17;

    explicit SessionPrograms(WallSession& session) : m_session(session) {}

    void TakeProgramTable(const ProgramTable& table) override;
    void TakeCurrentProgram(const CurrentProgram& program) override;
    void AddProgramList(const ProgramList& list) override;

private:
    WallSession& m_session;
};
