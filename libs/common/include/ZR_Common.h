#pragma once

/* libZR_Common: logging, stream blocks, gzip files, probes and host information. The conventions
 * shared by all of its functions are set out in ZR_CommonCore.h. */

#include "ZR_CommonCore.h"
#include "ZR_FileZip.h"
#include "ZR_Log.h"
#include "ZR_Probe.h"
#include "ZR_StreamBlock.h"
