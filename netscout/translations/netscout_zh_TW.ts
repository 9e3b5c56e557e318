<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BatchModifier</name>
    <message>
        <source>[Start Address] could not be empty!
</source>
        <translation>[起始位址] 不能為空！
</translation>
    </message>
    <message>
        <source>[Start Address] is not a complete address!
</source>
        <translation>[起始位址] 不是完整的位址！
</translation>
    </message>
    <message>
        <source>[Subnet Mask] could not be empty!
</source>
        <translation>[子網路遮罩] 不能為空！
</translation>
    </message>
    <message>
        <source>[Subnet Mask] is not a complete address!
</source>
        <translation>[子網路遮罩] 不是完整的位址！
</translation>
    </message>
    <message>
        <source>[Gateway Address] could not be empty!
</source>
        <translation>[閘道位址] 不能為空！
</translation>
    </message>
    <message>
        <source>[Gateway Address] is not a complete address!
</source>
        <translation>[閘道位址] 不是完整的位址！
</translation>
    </message>
    <message>
        <source>[Gateway Address] does not in the same subnet!
</source>
        <translation>[閘道位址] 不在同一子網路內！
</translation>
    </message>
    <message>
        <source>[End Address] %1 devices from the start address do not fit in the subnet!
</source>
        <translation>[結束位址] 從起始位址起的 %1 台裝置超出了子網路範圍！
</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批次修改</translation>
    </message>
    <message>
        <source>Enable Network Settings</source>
        <translation>啟用網路設定</translation>
    </message>
    <message>
        <source>Start Address:</source>
        <translation>起始位址：</translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation>192.168.1.100</translation>
    </message>
    <message>
        <source>End Address:</source>
        <translation>結束位址：</translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>255.255.255.0</source>
        <translation>255.255.255.0</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>閘道位址：</translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation>192.168.1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>DataModel</name>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>LoginStatus</source>
        <translation>登入狀態</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Uuid</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 位址</translation>
    </message>
    <message>
        <source>IPv4 Netmask</source>
        <translation>IPv4 子網路遮罩</translation>
    </message>
    <message>
        <source>IPv4 Gateway</source>
        <translation>IPv4 閘道</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>All devices on LAN: new: %1, last: %2, lost: %3, total: %4</source>
        <translation>區域網路內全部裝置：新增 %1，在線 %2，遺失 %3，總計 %4</translation>
    </message>
    <message>
        <source>Failed to bind %1 port %2: %3</source>
        <translation>無法綁定 %1 連接埠 %2：%3</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>不是 IPv4 位址</translation>
    </message>
    <message>
        <source>Failed to adjust receive buffer to 512K, may lost devices</source>
        <translation>無法將接收緩衝區調整為 512K，可能遺漏裝置</translation>
    </message>
    <message>
        <source>Failed to adjust send buffer to 512K, may lost updates</source>
        <translation>無法將傳送緩衝區調整為 512K，可能遺失更新</translation>
    </message>
    <message>
        <source>Chinese(simplified)</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Chinese(traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>netscout %1 - device discovery</source>
        <translation>netscout %1 - 裝置探索</translation>
    </message>
    <message>
        <source>Bind Address:</source>
        <translation>綁定位址：</translation>
    </message>
    <message>
        <source>Specifies the network address for communications</source>
        <translation>指定用於通訊的網路位址</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Select lauguage</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message>
        <source>Search all device on the local network</source>
        <translation>搜尋區域網路內的全部裝置</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>Modify settings on selected devices</source>
        <translation>修改所選裝置的設定</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批次修改</translation>
    </message>
    <message>
        <source>Do batch settings on selected devices</source>
        <translation>對所選裝置進行批次設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select all listed devices</source>
        <translation>選擇清單中的全部裝置</translation>
    </message>
    <message>
        <source>Invert Sel</source>
        <translation>反選</translation>
    </message>
    <message>
        <source>Invert the selection</source>
        <translation>反轉選擇</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ModifierDialog</name>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Uuid:</source>
        <translation>UUID：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>閘道：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Modifier - HW Configuration</source>
        <translation>修改 - 硬體設定</translation>
    </message>
    <message>
        <source>Auth</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Save all settings</source>
        <translation>儲存全部設定</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Discard all settings and exit</source>
        <translation>放棄全部設定並離開</translation>
    </message>
    <message>
        <source>information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>[Address] is not a complete address!
</source>
        <translation>[位址] 不是完整的位址！
</translation>
    </message>
    <message>
        <source>[Netmask] is not a complete address!
</source>
        <translation>[子網路遮罩] 不是完整的位址！
</translation>
    </message>
    <message>
        <source>[Gateway] is not a complete address!
</source>
        <translation>[閘道] 不是完整的位址！
</translation>
    </message>
</context>
</TS>
