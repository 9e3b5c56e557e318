/* The public header compiled as C: a plain C function is a ZR_PlayerEventCallback and the event
 * and state numbers are constants. */
#include "ZR_Player.h"

static void PlainCallback(int event, intptr_t user)
{
    (void)event;
    (void)user;
}

int PlayerHeaderEventsInC(void)
{
    ZR_PlayerEventCallback callback = PlainCallback;
    (void)callback;
    return ZR_PLAYER_EVENT_VOUT - ZR_PLAYER_EVENT_OPENING + ZR_PLAYER_STATE_ERROR;
}
