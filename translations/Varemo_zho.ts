<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>添加测量点</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>AdjustDensity</name>
    <message>
        <source>Density balance</source>
        <translation>密度平衡</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>请从色卡顶端将色卡插入 Orlo。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>仪器(&amp;I)</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>色卡列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>色块数</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>添加色卡</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>色卡列表窗口</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>测量设置窗口</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>测量数据窗口</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>仪器连接</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>保存测量数据</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>重新开始测量</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>数据行 %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1：%2 个字段，对数据格式而言太少</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1：颜色值“%2”不是数字</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1：色块 ID“%2”不是数字</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1：色块 ID %2 超出 1–%3</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>数据格式中没有 RGB 或 CMYK 字段</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>色块 ID %1 在 ISO 12642-2 布局中没有位置</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>第 %1 行有未闭合的引号</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>样本名称无法给出行列布局</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>%1 行 × %2 列的页面太大</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>色卡超出已保存色卡的限制</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>没有字段数 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>没有数据格式 (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>第 %1 行：数据格式不是以 SAMPLE_ID 和 SAMPLE_NAME 开头</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>字段数 %1 超出 5–10 (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>第 %1 行：字段“%2”不符合 %3 个字段的数据格式</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>没有色块数 (NUMBER_OF_SETS)</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>没有数据 (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>没有数据行</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>ISO 12642-2 布局有 %1 个色块，文件有 %2 个</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>色块 ID %1 占用了布局中已被其他色块占用的位置</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 个色块放不进 %2 页 %3 行 × %4 列</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>属性 %1 缺失或不是整数</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>根元素 %1 不是本程序可读取的色卡格式</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>颜色值 %1 超出 %2–%3</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>版本“%1”不是“主版本.次版本”的形式</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>版本“%1”不是由两个数字组成</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>没有 Chart 元素</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>未知的色卡类型“%1”</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 与 %2 个 Sheet 元素不符</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>未知的长度单位 %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>已读取其 %2 页中的 %1 页</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 与其各页的 %2 个色块不符</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 大于 %2</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 大于 %2 个 Patch 元素</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>页面尺寸超出范围</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>二维码位置超出范围</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>二维码尺寸超出范围</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 行 × %2 列不是有效的区域尺寸</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>区域位置超出范围</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>色块尺寸或间距超出范围</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>列 %1 超出 1–%2</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>行 %1 超出 1–%2</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>未知的颜色格式“%1”</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>颜色格式 %1 与色卡的 %2 不同</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 与读取的 %2 个色块不符</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 与读取的 %2 个区域不符</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>区域 %1 含 %2 个色块，而非其 PatchCount %3</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 × %2 像素、%3 位不是有效的图像尺寸</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>图像字节数为 %1，而尺寸要求 %2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 超出 0–%2</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 与读取的 %2 个裁剪区域不符</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>没有 cc:DeviceColorValues</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>未知的颜色格式 %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>没有 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>“%1”不是该格式的数字</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>%2 个专色中缺少 %1 个</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>专色“%1”不是色卡的附加油墨之一，或出现了两次</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>没有色块对象：cc:Resources/cc:ObjectCollection 缺失或为空</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>色块 ID %1 超出 1–9999</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>不是受支持类型的 CxF3 文件：其自定义资源中没有色块布局</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1“%2”不可用</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>色块块对一页而言太大</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>第 %1 行：元素嵌套超过 %2 层</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>XML 格式不正确：第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>第 %1 行：“%2”不是数字</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>%1 个值，而光谱需要 %2 个</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>波长不是从 300 到 780 nm、步长 5 nm</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>第 %1 行：%2 个值，而光谱需要 %3 个</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>不是光源数据文件：没有 %1 行</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>没有“主版本.次版本”形式的 #FORMAT_VERSION 行</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>没有完整的光谱</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>第 1 行：标题行不是以 SAMPLE_ID 开头</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>第 1 行：标题行中没有完整的 RGB 或 CMYK 字段</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>标题行之后没有色块行</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>第一个纸张尺寸中没有色块</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>第 %1 行：色块 ID“%2”不是数字</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>第 %1 行：色块 ID %2 超出 1–%3</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>第 %1 行：%2 个字段，对标题行而言太少</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>第 %1 行：颜色值“%2”不是数字</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1“%2”不是数字</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 太大</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>同一页中混用了 Patch_ID 和索引</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>没有 %1 元素</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>未知的色彩空间“%1”</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>页面尺寸或边距太大</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>没有 TargetConfiguration/DesignSettings 元素</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>边距太大</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>对齐条太大</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>没有 targetPage 元素</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>色块尺寸和间距太大</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>页索引 %1 超出 1–%2 或出现了两次</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority“%1”既不是 Row 也不是 Column</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 个色块放不进 %2 行 × %3 列</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>页面太大</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>色块多于 totalPatches %1</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>色彩空间“%1”与色卡的不同</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>%1 个设备值，而色彩空间有 %2 个</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>设备值“%1”不是数字</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>%1 个色块，而 totalPatches 为 %2</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>色块分成了超过 %1 个区域或超出网格</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>第 %1 页：色块 ID %2 超出 1–%3</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 行 × %2 列不是有效的布局</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>色块尺寸或间距太大</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>%1 行 × %2 列的页面太大或为空</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>没有 colorSpace 元素</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>色彩空间“%1”既不是 RGB 也不是 CMYK</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>页数 %1 为负数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition：没有字段名 (BEGIN_DATA_FORMAT)</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition：字段名中缺少 SAMPLE_ID 或 %1 的颜色字段</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition：没有数据行 (BEGIN_DATA)</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition：数据行 1 没有样本位置</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition：数据行 %1 没有样本位置</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>声明的页、行和列与样本位置不符</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition：数据行 %1：%2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>%1 个字段，而字段名给出 %2 个</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>色块 ID“%1”不是数字</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>色块 ID %1 超出 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>样本位置“%1”不在任何声明的页上</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>样本位置“%1”没有行号</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>样本位置“%1”的行超出 1–%2</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>样本位置“%1”出现了两次</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>颜色值“%1”不是数字</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>第 %1 页有 %2 个色块，而 %3 行 × %4 列容纳 %5 个</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>第 %1 页：色块分成了超过 %2 个区域或超出网格</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition：数据格式中没有 RGB 或 CMYK 字段</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1：颜色值 %2 超出 0–100（该文件以百分比给出 RGB）</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>已跳过 1 个 SAMPLE_ID 为 0 的填充色块</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>已跳过 %1 个 SAMPLE_ID 为 0 的填充色块</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>这是 XML 色卡文件：请选择 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>这是逗号分隔的列表：请选择 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>这是 CxF3 文件：请选择 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>这是 CGATS 文本文件：请选择 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>第 %1 行：引号未闭合，或闭合引号后跟有逗号以外的内容</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>色块 ID %1 重复：%2 和 %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition：%1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>第 %1 行：%2：%3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>缺少 NUMBER_OF_SETS 给出的 %2 行中的第 %1 个数据行：文件在第 %3 行结束，没有 END_DATA</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>缺少 NUMBER_OF_SETS 给出的 %2 行中的第 %1 个数据行：END_DATA 位于第 %3 行</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>第 %1 行：元素超过 %2 个，多于任何色卡所有的元素</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>第 %1 个数据行被截断：文件在第 %2 行的该行中间结束，没有 END_DATA</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>第 %1 行超过 %2 字节，比此类文件的任何一行都长</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>内存不足，无法读取此文件</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>第 %1 行：某个元素的属性超过 %2 个，多于任何色卡元素所有的属性</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>第 %1 行：文档声明了自己的实体或属性默认值，色卡文件不会这样做</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>第 %1 行：属性超过 %2 个，多于任何色卡所有的属性</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>第 %1 行：字符引用超过 %2 个，多于任何色卡所有的字符引用</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>第 %1 行：元素、属性、文本和注释多于任何色卡所有的（占用内存超过 %2 MB）</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>其名称长 %1 个字符，超过允许的 %2 个</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>第 %1 行：色块行超过 %2 行，多于一个色卡能容纳的数量</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>这不是文件</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>文件大小为 %1，超过程序可使用的此类最大文件的 %2</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>不是有效 %1 的字节</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>这是系统在读取时生成的文件 (/proc, /sys)，不是已保存的文件</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 长 %2 个字符，超过允许的 %3 个</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>其文本长 %1 个字符，超过允许的 %2 个</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>其标签中连续有 %1 个空白字符，超过允许的 %2 个</translation>
    </message>
</context>
<context>
    <name>CLanguage</name>
    <message>
        <source>ja</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>zh</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>es</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>自定义语言1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>自定义语言2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>自定义语言3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>写入数据失败。</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>数据过大。</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>无法插入字符。</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>注册数据已超出上限。</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>访问错误</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>认证错误</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>正在等待。请插入色卡。</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>正在进纸...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>发生致命错误。</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>正在预扫描...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>预扫描完成。</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>正在测量...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>盖板已打开。</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>卡纸。</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>其他计算机正在连接。</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>测量条件：%1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>尚未选择 Orlo。请在接下来打开的连接设置中选择您的 Orlo。</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>无法读取密度色卡“%1”的文件：%2。请从备份恢复该文件，或在色卡列表中删除该色卡，再用“添加色卡”从其文件重新添加；然后重新勾选它。</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>二维码指向色卡 %1 的第 %2 页（共 %3 页）。</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>此页同样符合色表 %1。</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>有</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US Letter（纵向）</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US Letter（横向）</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation>A4（纵向）</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4（横向）</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+（纵向）</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>单张纸胶印 油墨密度</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>单张纸胶印 墨键平衡</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>卷筒纸胶印 油墨密度</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>碳粉印刷机 密度</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>碳粉印刷机 阶调曲线</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>喷墨印刷机 密度</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>喷墨印刷机 均匀性</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>生产型打印机 密度平衡</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>有一个或多个色块未能测量。</translation>
    </message>
</context>
<context>
    <name>CVCAdjustDensity</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>是否删除所选数据？</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>已存在测量数据，无法删除。</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>无法正常解码二维码。测量将被取消。请重试，或不使用二维码进行测量。</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>没有与二维码匹配的色卡定义数据。将使用尺寸最接近的色卡定义数据进行测量。</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>色卡布局</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>实测点</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>正在发送测量数据文件...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>已注册的打印机数量已达上限，无法注册新的打印机。</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>二维码指向主窗口列表中的色卡，而不是密度色卡。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>请在主窗口中测量该纸张。在此处，请插入色卡列表中某个密度色卡的一页。</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>无法读取二维码所指的单页密度色卡。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>请在色卡列表中勾选该纸张的密度色卡，然后重新插入该纸张。</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>二维码未指向此模板的任何密度色卡。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>请插入色卡列表中某个密度色卡的一页，或使用打印该纸张时所用的模板进行测量。</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>无法读取该纸张的二维码。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>请插入色卡列表中某个密度色卡带二维码打印的一页，色卡顶端先进入。如果二维码已损坏，请重新打印该页。</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>二维码指向色卡“%1”，但该色卡既不在色卡列表中，也不在主窗口的列表中。该纸张未被测量。</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>如果它是密度色卡，请用“添加色卡”添加其定义，勾选它，然后重新插入该纸张。用于主窗口的色卡请在主窗口中添加并测量。</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>二维码指向色卡列表中的密度色卡“%1”，但该色卡未在扫描仪中注册。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>请在色卡列表中勾选该色卡（如果已勾选，请取消勾选后再重新勾选），然后重新插入该纸张。</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>无法读取密度色卡“%1”的文件：%2。该纸张未被测量。</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>请从备份恢复该文件，或在色卡列表中删除该色卡，再用“添加色卡”从其文件重新添加；然后勾选它并重新插入该纸张。</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>二维码同样符合色卡列表中的密度色卡 %1，因此该纸张未被测量：选择其中之一只是猜测。</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>请在色卡列表中重命名这些色卡，使其名称的第一个词在前16个字符内不同，然后重新插入该纸张。</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>COM 端口名</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>请输入 COM 端口名。</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>请输入网络名称。</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>IP 地址的范围为 0 - 255</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>纸张布局</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>页面尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>色块区域</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>色块数</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>色块尺寸</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>色块间距</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>粘贴的数据有误。</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>是否自动分配 ID？</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>是否保存色卡定义数据？</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>二维码超出了打印范围。
是否保存色卡定义数据？</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>二维码与色块区域重叠。
是否保存色卡定义数据？</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>是否删除光源数据？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>光谱辐照度</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> 已存在。确定要覆盖吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentStandardValueSetting</name>
    <message>
        <source>Standard</source>
        <translation>标准值</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%2 的 %1 为空。</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%2 的 %1 不是数字：%3</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTest</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>测量条件</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>观察者</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试值</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准值</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> 度</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>正在测量...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>请打开 Orlo 的盖板，放入 1 号色板条。
放好后请关闭盖板。</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>请打开 Orlo 的盖板，放入 2 号色板条。
放好后请关闭盖板。</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>盖板已打开。</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message>
        <source> (nm)</source>
        <translation> (nm)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>反射率</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>正在预扫描
   正在检测色块坐标...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>正在连接 Orlo...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>已保存为 %1。</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>该文件不是普通文件，已保留在原处。</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>已保留在原处。</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>将改用默认设置。</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>用户光源列表将为空。</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>诊断历史将为空。</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>未将其列入数据列表。</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>程序启动时有部分文件无法读取。</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>编辑色卡</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>保存 TIFF 图像数据</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>测量区域</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>注册色卡</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>是否删除所选数据？</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>无法读取的色卡 %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>色卡页数过多。如需注册作业，请将页数控制在 %1 页以内。</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>如果更改作业名称，二维码也会随之改变，因此需要重新打印色卡。
是否更改作业名称？</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>已存在测量数据，无法删除。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> 已存在。确定要覆盖吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>色卡名称过长。如需保存带二维码的色卡 TIFF 图像，请将名称控制在 16 个字符以内。</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>色卡页数过多。如需保存带二维码的色卡 TIFF 图像，请将页数控制在 %1 页以内。</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>有色块超出了打印范围。
是否保存图像数据？</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>无法创建 TIFF 图像。</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>测量点可能未被正确识别。
请检查测量点。</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>该文件比本程序写入的任何此类文件都大。</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>无法读取该文件（%1）。已保留在原处，不会被覆盖。</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>程序将以英语启动。</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>已从色卡名称“%1”中略去：%2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>没有程序能打开使用手册。使用手册是此文件：</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1：此文件夹中没有手册的 PDF 文件</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>无法读取 (%1)。已保留在原处。</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>它由较新版本的程序写入 (格式 %1；此版本写入格式 %2)。</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>在此版本首次覆盖它之前，会在其旁边保存一份副本，名为 %1.newer-&lt;日期和时间&gt;。</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>部分文件由较新版本的程序写入。</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>程序启动时部分文件无法读取，另有部分文件由较新版本的程序写入。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>数据组 %1 中部分文件无法读取。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>数据组 %1 中部分文件由较新版本的程序写入。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>数据组 %1 中部分文件无法读取，另有部分文件由较新版本的程序写入。</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>下面列出了每个文件及对其所做的处理。</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>已将较新版本写入的原样副本保存为 %1。</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>已跳过纸张：%1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>已跳过的纸张：%1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>二维码超出了打印范围。</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>二维码与色块区域重叠。</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>是否保存色卡定义数据？</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>是否保存图像数据？</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1，第 %2 页（共 %3 页）：%4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>无法删除所选数据。</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> 已存在。确定要覆盖吗？</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>未输入网络名称。</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>网络名称中含有无效字符。</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>IP 地址的范围为 0 - 255</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>请重新启动 Orlo。</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>已跳过的纸张</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>色卡</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>语言更改将在下次启动软件后生效。</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>文件名为空。
请设置文件名。</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>含有不可使用的字符。</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>通道名称为空。</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>导出路径为空。
请设置导出路径。</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>请设置导出文件夹的完整路径。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> 已存在。确定要覆盖吗？</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>保存路径</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>仪器连接设置</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>从设备列表中选择</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>端口/地址</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>指定设备</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>创建色卡</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>添加页</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>删除页</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>色块区域</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>添加色块区域</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>删除色块区域</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>分配 ID</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>垂直翻转色卡</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>水平翻转色卡</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>交换行与列</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; 颜色</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>随机排列</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>色块颜色 </translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>该 ID 已被使用。请指定其他 ID。</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>Varemo 运行期间数据文件夹被另一个文件夹替换</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>Varemo 运行期间数据文件夹被移动或删除</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Varemo 运行期间数据文件夹 %1 被另一个文件夹替换。</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Varemo 运行期间数据文件夹 %1 被移动或删除。</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo 不会再向其中保存任何内容。请关闭此 Varemo：此后在其中所做的更改不会被保存。</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo 不再从中读取，也不再向其中保存。请关闭此 Varemo：此后在其中所做的更改不会被保存。</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>文件在其声明的内容之前就结束了</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>文件开头不是格式版本</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>文件中含有此类文档不会有的值</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>内容结束后还有更多数据</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>无法创建 TIFF 图像。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation> 已存在。确定要覆盖吗？</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>TXT 文件 (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>CGATS XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>CGATS TXT 文件 (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>CxF3 XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>CSV 文件 [按输出 ID 顺序] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>TXT 文件 [按输出 ID 顺序] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>CGATS XML 文件 [按输出 ID 顺序] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>CGATS TXT 文件 [按输出 ID 顺序] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>CxF3 XML 文件 [按输出 ID 顺序] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>UID2 文件 (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>UID 文件 (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>TIFF 文件 (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>CxF 文件 (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>CGATS 文件 (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>UID 文件 (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>用户光源设置</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>光源数据列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>仪器中的光源数据列表</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>光谱辐照度曲线</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>色卡布局</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>色块数</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>标准值设置</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>色板测量</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>标准值</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>仪器诊断</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>设置标准</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>设置容差</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>色板测量</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>容差设置</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>测量工具软件 Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>色卡布局</translation>
    </message>
    <message>
        <source>0 / 0</source>
        <translation>0 / 0</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>实测点</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>编辑测量点</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>仪器(&amp;I)</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>数据列表</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>色卡定义数据</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>色块数</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>测量区域</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;自由格式色卡&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>新建色卡</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>编辑色卡</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>光谱曲线</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>新建色卡文件</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>打开色卡文件</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>数据列表窗口</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>测量设置窗口</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>测量数据窗口</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>光谱曲线窗口</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>测量选项</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>测量选项设置</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>环境设置</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>仪器连接</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>仪器连接设置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>用户光源</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>用户光源设置</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>仪器诊断</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>密度平衡/色彩密度控制</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>使用手册</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Orlo 连接/断开</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>保存测量数据</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>印刷 ID</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>附加文件名</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>自动保存测量数据</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>测量后自动发送测量结果</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>修改色卡</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>纸张布局</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>页面尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>色块区域</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>色块数</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>色块尺寸</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>色块间距</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>编辑色块区域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>注册色卡</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>添加测量点</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>裁剪色卡</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>自动获取 IP 地址</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>使用下面的 IP 地址</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>定期校准</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>已到定期校准时间。</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>请联系距您最近的服务中心。</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>此消息将在 </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>天后再次显示。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>适合窗口大小</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>加载应用程序数据失败。</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>保存文件失败。</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>加载文件失败。</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>连接 Orlo 失败。</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>读取色卡定义文件失败。</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>项目名称的长度超出范围。</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>注册作业失败。</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>未注册用户光源数据。</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>设置测量条件失败。</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>连接仪器失败。</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>通过 VexSDK 连接设备失败。</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>通过 TanoSDK 获取光源数据失败。</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>通过 VexSDK 获取光源数据失败。</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>导入光源数据文件失败。</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>向 OrloSDK 注册光源数据失败。</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>从仪器获取测量数据失败。</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>将测量数据保存到打印机失败。</translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>色块区域数量超过 50 个。请删除部分色块区域，使数量不超过 50 个。</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>网络设置失败。</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>发生致命错误。</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>盖板已打开。</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>卡纸。</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>预扫描失败。</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>测量失败。</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>传感器无响应。</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>获取色块识别结果失败。</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>获取色卡图像失败。</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>获取测量数据失败。</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>未找到色块。</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>色块未被测量。</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>连接超时。</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>检测色块位置失败。</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>未找到白色参考色块。</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>计算测量数据失败。</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>色卡过长。</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>导入标准文件失败。</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>输入的值不正确。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一个项目。</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>色板测量失败。</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>请选择保存位置。</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>请输入印刷 ID。</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>请输入打印机名称。</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>请输入正确的 IP 地址。</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>请输入正确的端口号。</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>使用手册文件不存在。</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>含有不可使用的字符。</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>已存在同名的数据组。</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>请选择列表。</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>列表名称不能为空。</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>请检查磁盘剩余空间。
请检查磁盘是否处于写保护状态。</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>已达到最大数量。
请创建新的数据组。</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>已达到色卡定义数据的最大数量。
请删除其他色卡后再注册新色卡。</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>内存分配失败。</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>请输入数据组。</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>未能检测到 Orlo。</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>测量数据自动输出失败。</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>注册色卡失败。</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>要输出测量数据，需要至少启用一个测量条件。</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>添加二维码时，色卡名称中不能使用下划线。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>请检查测量点。如果其位置正确，可以忽略此警告信息，按 [测量] 继续测量。如果测量位置未被正确检测，请确认色卡及所选的定义色卡满足推荐的色卡条件。</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>色块区域或色块的数量与所选的定义色卡不一致。请检查测量点，如需继续，请按 [测量]。</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>色块区域中的行数或列数与所选的定义色卡不一致。请检查测量点，如需继续，请按 [测量]。</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>请检查所选的定义色卡，或打印时使用的方向、缩放、页边距或打印条件。</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>请确认色卡及所选的定义色卡满足推荐的色卡条件，然后重新测量。</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>色块颜色/密度与所选的定义色卡不一致。
请检查测量点。如果测量点正确，请继续测量。</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>请检查测量点。如果其位置正确，可以忽略此警告并进行测量。此外，如果在“设置”对话框的“测量选项”选项卡中选择“不显示有关定义数据颜色信息的警告”，将不再显示此消息。（请参阅使用手册中的“设置对话框：测量选项选项卡”。）</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>色块区域尺寸与所选的定义色卡不一致。</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>色卡内容与所选的定义色卡不一致。</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>色块区域过多。</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>色块过多。</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>请使用长度在规定范围内的色卡纸张，然后重新测量。</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>未能正确获取色卡图像数据。</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>请确认计算机满足 Varemo 的系统要求，然后重新启动计算机并重新测量。如果问题仍然存在，请联系距您最近的 VELMAR OSTRAND 授权服务机构。</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>检测色块的图像处理过程中发生意外错误。</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>请确认色卡及所选的定义色卡满足推荐的色卡条件，并检查打印条件，然后重新测量。如果问题仍然存在，请联系距您最近的 VELMAR OSTRAND 授权服务机构。</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>无法将临时文件保存到磁盘。</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>计算机内存不足。</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>请确认计算机满足 Varemo 的系统要求。
请使用尺寸在规定范围内的纸张。</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>请关闭 Orlo 电源数秒后再重新打开，然后重新测量。如果问题仍然存在，请联系距您最近的 VELMAR OSTRAND 授权服务机构。</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>正在连接 Orlo...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>正在预扫描
   正在检测色块坐标...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source> degree</source>
        <translation> 度</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>色块颜色 </translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>密度白参考</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>密度状态</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>观察者</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>光谱数据</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>测量条件</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>不可使用的字符：%1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo 已在数据文件夹 %1 上运行，但没有响应。</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>请使用该 Varemo 的窗口或将其关闭；如果它没有响应，请结束其进程 (进程 ID %1)，然后重新启动 Varemo。此次启动结束。</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>请使用该 Varemo 的窗口或将其关闭；如果它没有响应，请结束其进程，然后重新启动 Varemo。此次启动结束。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>无法锁定数据文件夹 %1 (%2)：在其上启动的另一个 Varemo 副本将不会被察觉，而同一数据文件夹上的两个副本会相互覆盖对方的文件。</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>仍然启动吗？</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>该色卡无法保存为 TIFF 页面，也无法由扫描仪测量：%1。
仍要导入吗？</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>该位置或其上级文件夹的位置上是一个文件，而不是文件夹 (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>您的用户无权创建或打开它 (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>它位于只读文件系统上 (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>无法写入其中的 %1 (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>您的用户无权写入它 (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>它所在的磁盘已满 (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>请移动该文件或将其改名，然后重新启动 Varemo。</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>请授予您的用户创建并写入该文件夹的权限 (或以该文件夹所属的用户身份启动 Varemo)，然后重新启动 Varemo。</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>请使该位置可写，或在启动 Varemo 时将 XDG_DATA_HOME 设为一个可写的文件夹。</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>请在该磁盘上腾出空间，然后重新启动 Varemo。</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>请排除原因，然后重新启动 Varemo。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>数据文件夹 %1 正被在别处运行的 Varemo 使用：它在另一个会话中或以另一个用户身份运行，此次启动无法联系到它。</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>要在这里使用它，请在那边关闭该 Varemo 的窗口，或结束其进程 (进程 ID %1)，然后重新启动 Varemo。此次启动结束。</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>要在这里使用它，请在那边关闭该 Varemo 的窗口，或结束其进程，然后重新启动 Varemo。此次启动结束。</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo 无法使用其数据文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>此次启动结束。</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>无法读取此纸张的二维码，因此未测量该纸张。请确认二维码完整打印并位于扫描范围内，没有因进纸偏移或歪斜而被截断，然后重新送入纸张。</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>此纸张的二维码所指的色卡不在数据列表中，因此未测量该纸张。请将该色卡添加到数据列表，然后重新送入纸张。</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>此纸张的二维码所指的数据列表中的色卡没有该页，或该页的色块区域或色块不同，因此未测量该纸张。请确认该纸张是用该色卡打印的。</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>色块区域中的行数或列数与所选的定义色卡不一致，因此未测量该纸张。</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>色块区域或色块的数量与所选的定义色卡不一致，因此未测量该纸张。</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>若要保存到那里，请授予您的用户写入权限。</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>其所在磁盘仅剩 %1 KiB 可用空间</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>请在该磁盘上腾出空间，以便保存更大的文件。</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>无法保存大于 %1 KiB 的文件：%2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>请提高您的用户的文件大小限制（ulimit -f），以便保存更大的文件。</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>请提高您的用户的文件大小限制（ulimit -f），然后重新启动 Varemo。</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo 无法写入其数据文件夹 %1 的全部内容：%2。</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo 将启动；无法在那里进行的保存将被拒绝，并说明原因。</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>此页同样符合数据列表中的多个色表，因此未测量此页：选择其中之一只是猜测。请为带二维码的色表取前16个字符内不同的名称并重新打印其页面；对于没有代码的色表，请选择此页所属的色表。</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>无法读取其中的 %1 (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>您的用户无权读取它 (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>请授予您的用户读取它的权限 (或以其所属的用户身份启动 Varemo)，然后重新启动 Varemo。</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>不是受支持类型的标准值文件</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML 格式不正确</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>该 XML 文档不是本程序可读取的色卡格式</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>色卡定义已损坏或不一致</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>文件中的色卡布局不完整或不一致</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>缺少必需的元素</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>缺少字段或有值超出范围</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>不是已知格式的光源数据文件</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>光源数据文件已损坏</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>应为数字的值不是数字</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>不是受支持类型的 CxF3 文件</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>CxF3 对象的颜色值缺失或不是数字</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>CxF3 对象列表缺失或已损坏</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>色块未填满布局的各页</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>色块未填满布局的各列</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>无法读取特性化工具的 CGATS 文件</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>无法根据样本名称得出布局</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>标识符或颜色值不是数字</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>该 CGATS 文件没有可用的色卡布局</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>仪器信息不完整</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>数据格式中没有 RGB 或 CMYK 字段</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>无法按要求排列该 CGATS 文件</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>色块标识符在 ISO 12642-2 布局中没有对应位置</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>无法创建导出文件夹</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>无法写入设置文件</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>无法生成或写入该页</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>图像库无法写入该页</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>色块数超过任何色卡布局的容量</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>不是常规文件：已原样保留、未读取，其位置不会保存任何内容</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>第 %1 页为 %2 × %3 mm，大于程序可写入的最大页面 %4 × %5 mm</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>无法将无法读取的文件移到一旁</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>它由较新版本的程序写入，且无法先将其复制到一旁 (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>文件将超过此用户可写入的大小</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>文件未能在 %1 秒内打开：其所在的驱动器或网络没有响应</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>另一个程序占用该文件，且未在 %1 秒内释放</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>选择打印机、调整项目和仪器</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>选择色块顺序</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>色块顺序</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>视觉顺序</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>随机</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>选择数据组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>测量选项</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>错误处理（仅限自动进纸器）</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>继续测量</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>暂停测量</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>色卡识别测量</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>测量区域</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>开始测量前
确认色卡识别结果</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Orlo 作业测量</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>测量完成后
停用色卡</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>不显示有关定义数据颜色信息的警告</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>不补偿位置偏移</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>自动导出数据</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>使用数据列表名称</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>使用以下名称</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>测量条件</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>使用主界面的条件</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>使用右侧的条件</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>导出路径</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>创建色卡</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5 色</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 色</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7 色</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8 色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>数据组</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>数据列表窗口的显示项目</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>色块数</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>测量数据文件的导出方式</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>按测量条件分别导出文件</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>导出包含所有测量条件的单个文件</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>导出图像文件</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>图像色深</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>设备连接</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>启动时自动连接 Orlo。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
