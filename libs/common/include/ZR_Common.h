#pragma once

/* libZR_Common: logging, stream blocks, gzip files, probes, host information and the settings of
 * network interfaces. The conventions shared by all of its functions are set out in
 * ZR_CommonCore.h. */

#include "ZR_CommonCore.h"
#include "ZR_FileZip.h"
#include "ZR_Log.h"
#include "ZR_NIC.h"
#include "ZR_Probe.h"
#include "ZR_StreamBlock.h"
