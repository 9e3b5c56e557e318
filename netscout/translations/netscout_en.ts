<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BatchModifier</name>
    <message>
        <source>[Start Address] could not be empty!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Start Address] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Subnet Mask] could not be empty!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Subnet Mask] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gateway Address] could not be empty!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gateway Address] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gateway Address] does not in the same subnet!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[End Address] %1 devices from the start address do not fit in the subnet!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>255.255.255.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataModel</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoginStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uuid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Netmask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>All devices on LAN: new: %1, last: %2, lost: %3, total: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind %1 port %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to adjust receive buffer to 512K, may lost devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to adjust send buffer to 512K, may lost updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese(simplified)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese(traditional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>netscout %1 - device discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the network address for communications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select lauguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search all device on the local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify settings on selected devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do batch settings on selected devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all listed devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Sel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierDialog</name>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uuid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier - HW Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard all settings and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Address] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Netmask] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Gateway] is not a complete address!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
