#include "ProfileIni.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

// The program that the save-crash test kills inside a save. It saves a file of 3,000 keys again
// and again, generation g writing "Key<k>=<g>-<k>" into section [Keys], and is built with the
// replacement's kill point, where it dies by SIGKILL in the save the caller names.
//
//     ini_save_crasher FILE GENERATIONS KILLED_SAVE
//
// KILLED_SAVE counts from 1; 0 lets every save end. Exit status 0 after the last generation, 1
// when a save failed, 2 for wrong arguments.

void FileReplaceKillPoint();

namespace {

constexpr int kKeys = 3000;

int g_killedSave = 0;
int g_saves = 0;

} // namespace

void FileReplaceKillPoint()
{
    if (++g_saves == g_killedSave) {
        ::kill(::getpid(), SIGKILL);
    }
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int generations = std::atoi(argv[2]);
    g_killedSave = std::atoi(argv[3]);
    for (int generation = 1; generation <= generations; ++generation) {
        ProfileIni::Batch batch;
        for (int key = 0; key < kKeys; ++key) {
            ProfileIni::WriteString(path, QStringLiteral("Keys"), QStringLiteral("Key%1").arg(key),
                                    QStringLiteral("%1-%2").arg(generation).arg(key));
        }
        if (!batch.Commit()) {
            return 1;
        }
    }
    return 0;
}
