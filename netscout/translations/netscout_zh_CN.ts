<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchModifier</name>
    <message>
        <source>[Start Address] could not be empty!
</source>
        <translation>[起始地址] 不能为空！
</translation>
    </message>
    <message>
        <source>[Start Address] is not a complete address!
</source>
        <translation>[起始地址] 不是完整的地址！
</translation>
    </message>
    <message>
        <source>[Subnet Mask] could not be empty!
</source>
        <translation>[子网掩码] 不能为空！
</translation>
    </message>
    <message>
        <source>[Subnet Mask] is not a complete address!
</source>
        <translation>[子网掩码] 不是完整的地址！
</translation>
    </message>
    <message>
        <source>[Gateway Address] could not be empty!
</source>
        <translation>[网关地址] 不能为空！
</translation>
    </message>
    <message>
        <source>[Gateway Address] is not a complete address!
</source>
        <translation>[网关地址] 不是完整的地址！
</translation>
    </message>
    <message>
        <source>[Gateway Address] does not in the same subnet!
</source>
        <translation>[网关地址] 不在同一子网内！
</translation>
    </message>
    <message>
        <source>[End Address] %1 devices from the start address do not fit in the subnet!
</source>
        <translation>[结束地址] 从起始地址起的 %1 台设备超出了子网范围！
</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批量修改</translation>
    </message>
    <message>
        <source>Enable Network Settings</source>
        <translation>启用网络设置</translation>
    </message>
    <message>
        <source>Start Address:</source>
        <translation>起始地址：</translation>
    </message>
    <message>
        <source>192.168.1.100</source>
        <translation>192.168.1.100</translation>
    </message>
    <message>
        <source>End Address:</source>
        <translation>结束地址：</translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation>192.168.1.200</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>255.255.255.0</source>
        <translation>255.255.255.0</translation>
    </message>
    <message>
        <source>Gateway Address:</source>
        <translation>网关地址：</translation>
    </message>
    <message>
        <source>192.168.1.1</source>
        <translation>192.168.1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>DataModel</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>LoginStatus</source>
        <translation>登录状态</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Uuid</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <source>IPv4 Netmask</source>
        <translation>IPv4 子网掩码</translation>
    </message>
    <message>
        <source>IPv4 Gateway</source>
        <translation>IPv4 网关</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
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
        <translation>局域网内全部设备：新增 %1，在线 %2，丢失 %3，总计 %4</translation>
    </message>
    <message>
        <source>Failed to bind %1 port %2: %3</source>
        <translation>无法绑定 %1 端口 %2：%3</translation>
    </message>
    <message>
        <source>not an IPv4 address</source>
        <translation>不是 IPv4 地址</translation>
    </message>
    <message>
        <source>Failed to adjust receive buffer to 512K, may lost devices</source>
        <translation>无法将接收缓冲区调整为 512K，可能遗漏设备</translation>
    </message>
    <message>
        <source>Failed to adjust send buffer to 512K, may lost updates</source>
        <translation>无法将发送缓冲区调整为 512K，可能丢失更新</translation>
    </message>
    <message>
        <source>Chinese(simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese(traditional)</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>netscout %1 - device discovery</source>
        <translation>netscout %1 - 设备发现</translation>
    </message>
    <message>
        <source>Bind Address:</source>
        <translation>绑定地址：</translation>
    </message>
    <message>
        <source>Specifies the network address for communications</source>
        <translation>指定用于通信的网络地址</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Select lauguage</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Search all device on the local network</source>
        <translation>搜索局域网内的全部设备</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>Modify settings on selected devices</source>
        <translation>修改所选设备的设置</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批量修改</translation>
    </message>
    <message>
        <source>Do batch settings on selected devices</source>
        <translation>对所选设备进行批量设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select all listed devices</source>
        <translation>选择列表中的全部设备</translation>
    </message>
    <message>
        <source>Invert Sel</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Invert the selection</source>
        <translation>反转选择</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ModifierDialog</name>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Modifier - HW Configuration</source>
        <translation>修改 - 硬件配置</translation>
    </message>
    <message>
        <source>Auth</source>
        <translation>认证</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Save all settings</source>
        <translation>保存全部设置</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Discard all settings and exit</source>
        <translation>放弃全部设置并退出</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>[Address] is not a complete address!
</source>
        <translation>[地址] 不是完整的地址！
</translation>
    </message>
    <message>
        <source>[Netmask] is not a complete address!
</source>
        <translation>[子网掩码] 不是完整的地址！
</translation>
    </message>
    <message>
        <source>[Gateway] is not a complete address!
</source>
        <translation>[网关] 不是完整的地址！
</translation>
    </message>
</context>
</TS>
