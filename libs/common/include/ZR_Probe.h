#pragma once

/*
 * Network probes and host information. Every function keeps no shared state and may be called
 * from any thread. A probe that cannot be carried out returns -1 (or NULL) with a log line; it
 * never reports part of an answer as success.
 */

#include "ZR_CommonCore.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sends "GET / HTTP/1.0" to the IPv4 address and port and waits up to 2 s for the connection and
 * 2 s for the answer: 0 when the server answered with an HTTP status line of status 2xx or 3xx,
 * -1 otherwise (no connection, time-out, no answer, another status, or not HTTP). */
ZR_COMMON_API int ZR_CheckWebServer(const char* address, int port);

/* 0 when an ICMP echo reply from the IPv4 address arrives within 1000 ms; -1 otherwise, also for
 * NULL, a text that is not a dotted IPv4 address, 255.255.255.255, or when no ICMP socket can be
 * opened (unprivileged ICMP needs net.ipv4.ping_group_range to include the caller's group, raw
 * ICMP needs CAP_NET_RAW). */
ZR_COMMON_API int ZR_PingAddress(const char* address);

/* Hardware address "XX:XX:XX:XX:XX:XX" of an IPv4 neighbour on a directly attached network, or of
 * the host's own interface holding the address; the kernel resolves a neighbour it does not know
 * yet (a zero-length UDP datagram to the discard port, then up to 1 s for the ARP answer). NULL for
 * NULL, a bad text, a loopback, broadcast, multicast or off-link address, or no answer. Released
 * with ZR_Free. The W form takes and returns UTF-16 and refuses addresses above 15 characters. */
ZR_COMMON_API char* ZR_NetProbeHwAddrByIPv4(const char* address);
ZR_COMMON_API char16_t* ZR_NetProbeHwAddrByIPv4W(const char16_t* address);

/* Always NULL. */
ZR_COMMON_API char* ZR_NetProbeHwAddrByIPv6(const char* address);

/* 1 when a default route (IPv4 or IPv6) leads through an interface that is up and running, 0
 * otherwise. */
ZR_COMMON_API int ZR_NetProbeLinkState(void);

/* Capacity, free and available (to unprivileged users) bytes of the file system holding the path,
 * or its nearest existing parent; each output pointer may be NULL. 0, or -1 with the given outputs
 * set to 0 when the path is NULL, relative (it has no root) or the query fails. The A and U8 forms
 * are one function (Linux paths are bytes), and each form is also exported under its older name
 * ZR_GetFileSystemSpaceInfo... */
ZR_COMMON_API int ZR_FileSystemGetSpaceInfoA(const char* path, uint64_t* capacity,
                                             uint64_t* freeBytes, uint64_t* available);
ZR_COMMON_API int ZR_FileSystemGetSpaceInfoW(const char16_t* path, uint64_t* capacity,
                                             uint64_t* freeBytes, uint64_t* available);
ZR_COMMON_API int ZR_FileSystemGetSpaceInfoU8(const char* path, uint64_t* capacity,
                                              uint64_t* freeBytes, uint64_t* available);
ZR_COMMON_API int ZR_GetFileSystemSpaceInfoA(const char* path, uint64_t* capacity,
                                             uint64_t* freeBytes, uint64_t* available);
ZR_COMMON_API int ZR_GetFileSystemSpaceInfoW(const char16_t* path, uint64_t* capacity,
                                             uint64_t* freeBytes, uint64_t* available);
ZR_COMMON_API int ZR_GetFileSystemSpaceInfoU8(const char* path, uint64_t* capacity,
                                              uint64_t* freeBytes, uint64_t* available);

/* NULL-terminated array of the base names of all running processes (the executable's file name,
 * or the kernel's short name where the executable cannot be read), as UTF-8 (bytes that are not
 * UTF-8 become U+FFFD) or UTF-16; NULL when the process list cannot be read. ZR_Freev. */
ZR_COMMON_API char** ZR_SYS_GetAllProcesses(void);
ZR_COMMON_API char16_t** ZR_SYS_GetAllProcessesW(void);

/* NULL-terminated array of the mount paths (for instance "/" or "/home") of the fixed volumes:
 * file systems on block devices that are not removable, each device once at its first mount path.
 * NULL when there is none or the mount table cannot be read. ZR_Freev. */
ZR_COMMON_API char** ZR_SYS_GetAllMountPoints(void);
ZR_COMMON_API char16_t** ZR_SYS_GetAllMountPointsW(void);

#ifdef __cplusplus
}
#endif
