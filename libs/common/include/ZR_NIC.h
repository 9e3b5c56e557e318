#pragma once

/*
 * IPv4 settings of one network interface of the host, addressed by its name ("eth0", "enp3s0").
 *
 * Reading comes from the host's own tables: the interface list, the routing table and the
 * resolver file (/etc/resolv.conf, which holds one list of DNS servers for all interfaces).
 * Changes run the system's ip program, and NetworkManager's nmcli for what lives in a connection
 * profile (DHCP, and DNS servers on an interface that NetworkManager manages). Programs are
 * started from an argument vector, never through a shell, each value one argument of its own;
 * every value is checked before anything runs, and a call that is refused or fails is logged
 * under "ZR_Common" with its reason. A command that has not ended within 15 s is killed, so no
 * change blocks longer than that per command. Changes need CAP_NET_ADMIN, and writing the
 * resolver file the right to replace it.
 *
 * Addresses are dotted IPv4 texts: four decimal parts of 0-255 without blanks or leading zeros.
 * A handle is not locked: one thread uses it at a time. The texts that the getters return belong
 * to the handle and stay valid until its next refresh or change, or its close; an empty text means
 * that the interface has no such value. The W forms take and return UTF-16.
 */

#include "ZR_CommonCore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZR_NIC ZR_NIC;

/* NULL-terminated array of the names of the interfaces an operator can choose: wired and wireless
 * Ethernet links on a device of their own (no loopback, bridge, tunnel or other virtual link), in
 * the system's order; NULL when there is none. Released with ZR_Freev. */
ZR_COMMON_API char** ZR_NIC_GetAllNames(void);
ZR_COMMON_API char16_t** ZR_NIC_GetAllNamesW(void);

/* A new handle for the interface of that name, read once (see ZR_NIC_Refresh). A handle is given
 * also when there is no such interface; its texts then stay empty. NULL for NULL, a W name that
 * is not valid UTF-16, or when out of memory. */
ZR_COMMON_API ZR_NIC* ZR_NIC_Open(const char* name);
ZR_COMMON_API ZR_NIC* ZR_NIC_OpenW(const char16_t* name);

/* Releases the handle: 0, or -1 for NULL. */
ZR_COMMON_API int ZR_NIC_Close(ZR_NIC* nic);

/* Reads the interface again: 0 when it is present; -1 for NULL, or when it is not present (then
 * "unable to get adapter addresses & information" is logged and the texts stay as they were). */
ZR_COMMON_API int ZR_NIC_Refresh(ZR_NIC* nic);

/* "XX:XX:XX:XX:XX:XX"; the first IPv4 address and its netmask (dotted); the gateway of the
 * interface's default route; the first and second IPv4 DNS servers of the resolver file. NULL for
 * a NULL handle. */
ZR_COMMON_API const char* ZR_NIC_GetHwAddress(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetHwAddressW(ZR_NIC* nic);
ZR_COMMON_API const char* ZR_NIC_GetAddressV4(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetAddressV4W(ZR_NIC* nic);
ZR_COMMON_API const char* ZR_NIC_GetNetmaskV4(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetNetmaskV4W(ZR_NIC* nic);
ZR_COMMON_API const char* ZR_NIC_GetGatewayV4(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetGatewayV4W(ZR_NIC* nic);
ZR_COMMON_API const char* ZR_NIC_GetPrimaryDNSv4(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetPrimaryDNSv4W(ZR_NIC* nic);
ZR_COMMON_API const char* ZR_NIC_GetSecondaryDNSv4(ZR_NIC* nic);
ZR_COMMON_API const char16_t* ZR_NIC_GetSecondaryDNSv4W(ZR_NIC* nic);

/* Gives the interface exactly this static address: the other IPv4 addresses are removed, the
 * address is kept with no lease time, and the default route goes through the gateway (none when
 * gateway is NULL or empty). The netmask is dotted ("255.255.255.0") or a prefix length ("24").
 * The address must be a host address of its subnet (not 0/8, 127/8, 224/3, nor the subnet's own
 * network or broadcast address) and the gateway another host inside it. A gateway route takes
 * the metric of the interface's earlier default route, or else one above the default routes of
 * the other interfaces, so that it never replaces or outranks the host's present route. 0 when
 * every step succeeded (the address, netmask and gateway texts then hold the new values); -1 for
 * a NULL handle, a NULL, empty or refused value, an interface that is not present, or a failed
 * step (the texts then stay as they were; ZR_NIC_Refresh shows what the interface holds). */
ZR_COMMON_API int ZR_NIC_SetIPv4(ZR_NIC* nic, const char* address, const char* netmask,
                                 const char* gateway);
ZR_COMMON_API int ZR_NIC_SetIPv4W(ZR_NIC* nic, const char16_t* address, const char16_t* netmask,
                                  const char16_t* gateway);

/* ZR_NIC_SetIPv4 with the handle's present texts for the values not given (an empty gateway text
 * meaning none). */
ZR_COMMON_API int ZR_NIC_SetAddressV4(ZR_NIC* nic, const char* address);
ZR_COMMON_API int ZR_NIC_SetAddressV4W(ZR_NIC* nic, const char16_t* address);
ZR_COMMON_API int ZR_NIC_SetNetmaskV4(ZR_NIC* nic, const char* netmask);
ZR_COMMON_API int ZR_NIC_SetNetmaskV4W(ZR_NIC* nic, const char16_t* netmask);
ZR_COMMON_API int ZR_NIC_SetGatewayV4(ZR_NIC* nic, const char* gateway);
ZR_COMMON_API int ZR_NIC_SetGatewayV4W(ZR_NIC* nic, const char16_t* gateway);

/* Static DNS servers: the primary and, unless secondary is NULL or empty, the secondary become
 * the only IPv4 servers. On an interface with an active NetworkManager connection they are set in
 * its profile (DNS from DHCP then ignored); otherwise they replace the "nameserver" lines of the
 * resolver file, whose other lines stay. A server is any dotted unicast address outside 0/8 and
 * 224/3. 0 on success (the DNS texts then hold the servers, the secondary empty when none was
 * given); -1 for a NULL handle, a NULL, empty or refused primary, a refused secondary, an
 * interface that is not present, or a failure. */
ZR_COMMON_API int ZR_NIC_SetDNSv4(ZR_NIC* nic, const char* primary, const char* secondary);
ZR_COMMON_API int ZR_NIC_SetDNSv4W(ZR_NIC* nic, const char16_t* primary, const char16_t* secondary);

/* ZR_NIC_SetDNSv4 keeping the handle's other server text. */
ZR_COMMON_API int ZR_NIC_SetPrimaryDNSv4(ZR_NIC* nic, const char* server);
ZR_COMMON_API int ZR_NIC_SetPrimaryDNSv4W(ZR_NIC* nic, const char16_t* server);
ZR_COMMON_API int ZR_NIC_SetSecondaryDNSv4(ZR_NIC* nic, const char* server);
ZR_COMMON_API int ZR_NIC_SetSecondaryDNSv4W(ZR_NIC* nic, const char16_t* server);

/* 1 when the last refresh found the interface and its first address is leased for a limited time
 * (as DHCP clients set them), 0 otherwise; -1 for NULL. */
ZR_COMMON_API int ZR_NIC_IsDHCPv4Enabled(ZR_NIC* nic);

/* Address from DHCP: the interface's active NetworkManager profile is switched to DHCP and
 * applied. 0 on success; -1 for NULL, or when nmcli is not installed or the interface has no
 * active NetworkManager connection (logged as such), or a step fails. The texts change at the
 * next refresh. */
ZR_COMMON_API int ZR_NIC_EnableDHCPv4(ZR_NIC* nic);

/* 1 when the interface's active NetworkManager profile takes its DNS servers from DHCP alone (no
 * static server), 0 otherwise, also without nmcli or an active connection; -1 for NULL. */
ZR_COMMON_API int ZR_NIC_IsDDNSv4Enabled(ZR_NIC* nic);

/* DNS servers from DHCP, through the active NetworkManager profile as ZR_NIC_EnableDHCPv4. */
ZR_COMMON_API int ZR_NIC_EnableDDNSv4(ZR_NIC* nic);

/* Always 1. */
ZR_COMMON_API int ZR_NIC_IsIPv4Enabled(ZR_NIC* nic);
ZR_COMMON_API int ZR_NIC_IsIPv6Enabled(ZR_NIC* nic);

/* IPv6 is not configured here: 0, or -1 for NULL. */
ZR_COMMON_API int ZR_NIC_IsDHCPv6Enabled(ZR_NIC* nic);
ZR_COMMON_API int ZR_NIC_IsDDNSv6Enabled(ZR_NIC* nic);

/* IPv6 is not configured here: always -1, nothing is changed. */
ZR_COMMON_API int ZR_NIC_EnableDHCPv6(ZR_NIC* nic);
ZR_COMMON_API int ZR_NIC_EnableDDNSv6(ZR_NIC* nic);
ZR_COMMON_API int ZR_NIC_SetIPv6(ZR_NIC* nic, const char* address, const char* prefix,
                                 const char* gateway);
ZR_COMMON_API int ZR_NIC_SetIPv6W(ZR_NIC* nic, const char16_t* address, const char16_t* prefix,
                                  const char16_t* gateway);
ZR_COMMON_API int ZR_NIC_SetDNSv6(ZR_NIC* nic, const char* primary, const char* secondary);
ZR_COMMON_API int ZR_NIC_SetDNSv6W(ZR_NIC* nic, const char16_t* primary, const char16_t* secondary);

#ifdef __cplusplus
}
#endif
