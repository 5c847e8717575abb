<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AddMeasurePointDialog</name>
    <message>
        <source>Add Measure Point</source>
        <translation>測定点の追加</translation>
    </message>
    <message>
        <source>Measure Point</source>
        <translation>測定点</translation>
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
        <translation>濃度バランス</translation>
    </message>
    <message>
        <source>Please insert chart into Orlo from the top of the chart.</source>
        <translation>チャートを上端からOrloに挿入してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>測定器(&amp;I)</translation>
    </message>
    <message>
        <source>Chart List</source>
        <translation>チャート一覧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>パッチ数</translation>
    </message>
    <message>
        <source>Add Chart</source>
        <translation>チャートの追加</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>測定設定</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>測定データ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Chart List Window</source>
        <translation>チャート一覧ウィンドウ</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>測定設定ウィンドウ</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>測定データウィンドウ</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>測定器の接続</translation>
    </message>
    <message>
        <source>Measurement Data Save</source>
        <translation>測定データの保存</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>測定を再開</translation>
    </message>
</context>
<context>
    <name>CIODataFile</name>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>data row %1</source>
        <translation>データ行 %1</translation>
    </message>
    <message>
        <source>%1: %2 fields, too few for the data format</source>
        <translation>%1: フィールドが %2 個で、データ形式に対して少なすぎます</translation>
    </message>
    <message>
        <source>%1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1: 色の値「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1: パッチ ID「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1: patch identifier %2 is outside 1–%3</source>
        <translation>%1: パッチ ID %2 が 1～%3 の範囲外です</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>データ形式に RGB または CMYK のフィールドがありません</translation>
    </message>
    <message>
        <source>patch identifier %1 has no place in the ISO 12642-2 layout</source>
        <translation>パッチ ID %1 は ISO 12642-2 のレイアウトに位置がありません</translation>
    </message>
    <message>
        <source>an unclosed quote on line %1</source>
        <translation>%1 行目に閉じられていない引用符があります</translation>
    </message>
    <message>
        <source>the sample names give no layout of rows and columns</source>
        <translation>サンプル名から行と列のレイアウトが得られません</translation>
    </message>
    <message>
        <source>a page of %1 rows by %2 columns is too large</source>
        <translation>%1 行 × %2 列のページは大きすぎます</translation>
    </message>
    <message>
        <source>the chart breaks the limits of a stored chart</source>
        <translation>チャートが保存できるチャートの上限を超えています</translation>
    </message>
    <message>
        <source>no field count (NUMBER_OF_FIELDS)</source>
        <translation>フィールド数 (NUMBER_OF_FIELDS) がありません</translation>
    </message>
    <message>
        <source>no data format (BEGIN_DATA_FORMAT)</source>
        <translation>データ形式 (BEGIN_DATA_FORMAT) がありません</translation>
    </message>
    <message>
        <source>line %1: the data format does not begin with SAMPLE_ID and SAMPLE_NAME</source>
        <translation>%1 行目: データ形式が SAMPLE_ID と SAMPLE_NAME で始まっていません</translation>
    </message>
    <message>
        <source>field count %1 is outside 5–10 (NUMBER_OF_FIELDS)</source>
        <translation>フィールド数 %1 が 5～10 の範囲外です (NUMBER_OF_FIELDS)</translation>
    </message>
    <message>
        <source>line %1: field &quot;%2&quot; does not fit a data format of %3 fields</source>
        <translation>%1 行目: フィールド「%2」が %3 フィールドのデータ形式に合いません</translation>
    </message>
    <message>
        <source>no patch count (NUMBER_OF_SETS)</source>
        <translation>パッチ数 (NUMBER_OF_SETS) がありません</translation>
    </message>
    <message>
        <source>no data (BEGIN_DATA)</source>
        <translation>データ (BEGIN_DATA) がありません</translation>
    </message>
    <message>
        <source>no data rows</source>
        <translation>データ行がありません</translation>
    </message>
    <message>
        <source>the ISO 12642-2 layout takes %1 patches, the file has %2</source>
        <translation>ISO 12642-2 のレイアウトは %1 パッチですが、ファイルには %2 パッチあります</translation>
    </message>
    <message>
        <source>patch identifier %1 takes a place of the layout that another patch has</source>
        <translation>パッチ ID %1 が、別のパッチのあるレイアウト上の位置を占めています</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 page(s) of %3 rows by %4 columns</source>
        <translation>%1 パッチが %3 行 × %4 列の %2 ページに収まりません</translation>
    </message>
    <message>
        <source>attribute %1 is missing or not an integer</source>
        <translation>属性 %1 がないか、整数ではありません</translation>
    </message>
    <message>
        <source>root element %1 is no chart format this program reads</source>
        <translation>ルート要素 %1 はこのプログラムが読めるチャート形式ではありません</translation>
    </message>
    <message>
        <source>colour value %1 is outside %2–%3</source>
        <translation>色の値 %1 が %2～%3 の範囲外です</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not of the form major.minor</source>
        <translation>バージョン「%1」がメジャー.マイナーの形式ではありません</translation>
    </message>
    <message>
        <source>version &quot;%1&quot; is not made of two numbers</source>
        <translation>バージョン「%1」が 2 つの数値でできていません</translation>
    </message>
    <message>
        <source>no Chart element</source>
        <translation>Chart 要素がありません</translation>
    </message>
    <message>
        <source>unknown chart kind &quot;%1&quot;</source>
        <translation>不明なチャートの種類「%1」</translation>
    </message>
    <message>
        <source>SheetCount %1 does not match the %2 Sheet elements</source>
        <translation>SheetCount %1 が %2 個の Sheet 要素と一致しません</translation>
    </message>
    <message>
        <source>unknown length unit %1</source>
        <translation>不明な長さの単位 %1</translation>
    </message>
    <message>
        <source>%1 of its %2 pages were read</source>
        <translation>%2 ページのうち %1 ページを読み込みました</translation>
    </message>
    <message>
        <source>ChartPatchCount %1 does not match the %2 patches of its pages</source>
        <translation>ChartPatchCount %1 がページ内の %2 パッチと一致しません</translation>
    </message>
    <message>
        <source>AreaCount %1 is above %2</source>
        <translation>AreaCount %1 が %2 を超えています</translation>
    </message>
    <message>
        <source>PatchCount %1 is above the %2 Patch elements</source>
        <translation>PatchCount %1 が %2 個の Patch 要素を超えています</translation>
    </message>
    <message>
        <source>page size out of range</source>
        <translation>用紙サイズが範囲外です</translation>
    </message>
    <message>
        <source>QR code position out of range</source>
        <translation>QR コードの位置が範囲外です</translation>
    </message>
    <message>
        <source>QR code size out of range</source>
        <translation>QR コードのサイズが範囲外です</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no area size</source>
        <translation>%1 行 × %2 列は領域のサイズになりません</translation>
    </message>
    <message>
        <source>area position out of range</source>
        <translation>領域の位置が範囲外です</translation>
    </message>
    <message>
        <source>patch size or gap out of range</source>
        <translation>パッチサイズまたはパッチ間隔が範囲外です</translation>
    </message>
    <message>
        <source>column %1 is outside 1–%2</source>
        <translation>列 %1 が 1～%2 の範囲外です</translation>
    </message>
    <message>
        <source>row %1 is outside 1–%2</source>
        <translation>行 %1 が 1～%2 の範囲外です</translation>
    </message>
    <message>
        <source>unknown colour format &quot;%1&quot;</source>
        <translation>不明なカラーフォーマット「%1」</translation>
    </message>
    <message>
        <source>colour format %1 differs from the chart&apos;s %2</source>
        <translation>カラーフォーマット %1 がチャートの %2 と異なります</translation>
    </message>
    <message>
        <source>PatchCount %1 does not match the %2 patches read</source>
        <translation>PatchCount %1 が読み込んだ %2 パッチと一致しません</translation>
    </message>
    <message>
        <source>AreaCount %1 does not match the %2 areas read</source>
        <translation>AreaCount %1 が読み込んだ %2 領域と一致しません</translation>
    </message>
    <message>
        <source>area %1 holds %2 patches, not its PatchCount %3</source>
        <translation>領域 %1 のパッチは %2 個で、PatchCount %3 と一致しません</translation>
    </message>
    <message>
        <source>%1 by %2 pixels at %3 bits is no image size</source>
        <translation>%1 × %2 ピクセル、%3 ビットは画像サイズになりません</translation>
    </message>
    <message>
        <source>%1 image bytes where the size asks for %2</source>
        <translation>画像のバイト数が %1 ですが、サイズからは %2 必要です</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 is outside 0–%2</source>
        <translation>ClipAreaCount %1 が 0～%2 の範囲外です</translation>
    </message>
    <message>
        <source>ClipAreaCount %1 does not match the %2 clip areas read</source>
        <translation>ClipAreaCount %1 が読み込んだ %2 個の切り抜き領域と一致しません</translation>
    </message>
    <message>
        <source>no cc:DeviceColorValues</source>
        <translation>cc:DeviceColorValues がありません</translation>
    </message>
    <message>
        <source>unknown colour format %1</source>
        <translation>不明なカラーフォーマット %1</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of this format</source>
        <translation>「%1」はこの形式の数値ではありません</translation>
    </message>
    <message>
        <source>%1 of its %2 spot colours are missing</source>
        <translation>%2 個の特色のうち %1 個がありません</translation>
    </message>
    <message>
        <source>spot colour &quot;%1&quot; is not one of the chart&apos;s extra inks or comes twice</source>
        <translation>特色「%1」がチャートの追加インキのどれでもないか、重複しています</translation>
    </message>
    <message>
        <source>no patch objects: cc:Resources/cc:ObjectCollection is missing or empty</source>
        <translation>パッチオブジェクトがありません: cc:Resources/cc:ObjectCollection がないか空です</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–9999</source>
        <translation>パッチ ID %1 が 1～9999 の範囲外です</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind: no patch layout in its custom resources</source>
        <translation>対応する種類の CxF3 ファイルではありません: カスタムリソースにパッチレイアウトがありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not usable</source>
        <translation>%1「%2」は使用できません</translation>
    </message>
    <message>
        <source>the patch block is too large for a page</source>
        <translation>パッチブロックが 1 ページに対して大きすぎます</translation>
    </message>
    <message>
        <source>line %1: elements nested deeper than %2 levels</source>
        <translation>%1 行目: 要素の入れ子が %2 階層より深くなっています</translation>
    </message>
    <message>
        <source>not well-formed XML: line %1, column %2: %3</source>
        <translation>正しい形式の XML ではありません: %1 行目、%2 列: %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>%1 行目:「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1 values where a spectrum takes %2</source>
        <translation>値が %1 個ですが、分光データには %2 個必要です</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the wavelengths are not 300 to 780 nm in steps of 5 nm</source>
        <translation>波長が 300～780 nm、5 nm 刻みになっていません</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>line %1: %2 values where a spectrum takes %3</source>
        <translation>%1 行目: 値が %2 個ですが、分光データには %3 個必要です</translation>
    </message>
    <message>
        <source>not an illuminant data file: no %1 line</source>
        <translation>光源データファイルではありません: %1 の行がありません</translation>
    </message>
    <message>
        <source>no #FORMAT_VERSION line of the form major.minor</source>
        <translation>メジャー.マイナー形式の #FORMAT_VERSION 行がありません</translation>
    </message>
    <message>
        <source>no complete spectrum</source>
        <translation>完全な分光データがありません</translation>
    </message>
    <message>
        <source>line 1: the header does not begin with SAMPLE_ID</source>
        <translation>1 行目: ヘッダーが SAMPLE_ID で始まっていません</translation>
    </message>
    <message>
        <source>line 1: no complete set of RGB or CMYK fields in the header</source>
        <translation>1 行目: ヘッダーに RGB または CMYK のフィールドがそろっていません</translation>
    </message>
    <message>
        <source>no patch lines after the header</source>
        <translation>ヘッダーの後にパッチの行がありません</translation>
    </message>
    <message>
        <source>the first paper size holds no patch</source>
        <translation>最初の用紙サイズにパッチがありません</translation>
    </message>
    <message>
        <source>line %1: patch identifier &quot;%2&quot; is not a number</source>
        <translation>%1 行目: パッチ ID「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>line %1: patch identifier %2 is outside 1–%3</source>
        <translation>%1 行目: パッチ ID %2 が 1～%3 の範囲外です</translation>
    </message>
    <message>
        <source>line %1: %2 fields, too few for the header</source>
        <translation>%1 行目: フィールドが %2 個で、ヘッダーに対して少なすぎます</translation>
    </message>
    <message>
        <source>line %1: colour value &quot;%2&quot; is not a number</source>
        <translation>%1 行目: 色の値「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1「%2」が数値ではありません</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 が大きすぎます</translation>
    </message>
    <message>
        <source>Patch_ID and index mixed on one page</source>
        <translation>1 つのページに Patch_ID とインデックスが混在しています</translation>
    </message>
    <message>
        <source>no %1 element</source>
        <translation>%1 要素がありません</translation>
    </message>
    <message>
        <source>unknown colour space &quot;%1&quot;</source>
        <translation>不明な色空間「%1」</translation>
    </message>
    <message>
        <source>page size or margin too large</source>
        <translation>用紙サイズまたは余白が大きすぎます</translation>
    </message>
    <message>
        <source>no TargetConfiguration/DesignSettings element</source>
        <translation>TargetConfiguration/DesignSettings 要素がありません</translation>
    </message>
    <message>
        <source>margins too large</source>
        <translation>余白が大きすぎます</translation>
    </message>
    <message>
        <source>alignment bar too large</source>
        <translation>位置合わせバーが大きすぎます</translation>
    </message>
    <message>
        <source>no targetPage element</source>
        <translation>targetPage 要素がありません</translation>
    </message>
    <message>
        <source>patch size and gap too large</source>
        <translation>パッチサイズとパッチ間隔が大きすぎます</translation>
    </message>
    <message>
        <source>page index %1 is outside 1–%2 or comes twice</source>
        <translation>ページインデックス %1 が 1～%2 の範囲外か、重複しています</translation>
    </message>
    <message>
        <source>Priority &quot;%1&quot; is neither Row nor Column</source>
        <translation>Priority「%1」が Row でも Column でもありません</translation>
    </message>
    <message>
        <source>%1 patches do not fit %2 rows by %3 columns</source>
        <translation>%1 パッチが %2 行 × %3 列に収まりません</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>ページが大きすぎます</translation>
    </message>
    <message>
        <source>more patches than totalPatches %1</source>
        <translation>パッチが totalPatches %1 より多くあります</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; differs from the chart&apos;s</source>
        <translation>色空間「%1」がチャートの色空間と異なります</translation>
    </message>
    <message>
        <source>%1 device values where the colour space has %2</source>
        <translation>デバイス値が %1 個ですが、色空間には %2 個あります</translation>
    </message>
    <message>
        <source>device value &quot;%1&quot; is not a number</source>
        <translation>デバイス値「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>%1 patches where totalPatches is %2</source>
        <translation>パッチが %1 個ですが、totalPatches は %2 です</translation>
    </message>
    <message>
        <source>the patches break into more than %1 areas or off the grid</source>
        <translation>パッチが %1 個を超える領域に分かれるか、グリッドからはみ出しています</translation>
    </message>
    <message>
        <source>page %1: patch identifier %2 is outside 1–%3</source>
        <translation>%1 ページ: パッチ ID %2 が 1～%3 の範囲外です</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns is no layout</source>
        <translation>%1 行 × %2 列はレイアウトになりません</translation>
    </message>
    <message>
        <source>a patch size or gap is too large</source>
        <translation>パッチサイズまたはパッチ間隔が大きすぎます</translation>
    </message>
    <message>
        <source>the page of %1 rows by %2 columns is too large or vanishes</source>
        <translation>%1 行 × %2 列のページが大きすぎるか、空です</translation>
    </message>
    <message>
        <source>no colorSpace element</source>
        <translation>colorSpace 要素がありません</translation>
    </message>
    <message>
        <source>colour space &quot;%1&quot; is neither RGB nor CMYK</source>
        <translation>色空間「%1」が RGB でも CMYK でもありません</translation>
    </message>
    <message>
        <source>page count %1 is negative</source>
        <translation>ページ数 %1 が負の値です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>「%1」が整数ではありません</translation>
    </message>
    <message>
        <source>targetdefinition: no field names (BEGIN_DATA_FORMAT)</source>
        <translation>targetdefinition: フィールド名 (BEGIN_DATA_FORMAT) がありません</translation>
    </message>
    <message>
        <source>targetdefinition: the field names lack SAMPLE_ID or a colour field of %1</source>
        <translation>targetdefinition: フィールド名に SAMPLE_ID または %1 の色フィールドがありません</translation>
    </message>
    <message>
        <source>targetdefinition: no data rows (BEGIN_DATA)</source>
        <translation>targetdefinition: データ行 (BEGIN_DATA) がありません</translation>
    </message>
    <message>
        <source>targetdefinition: data row 1 has no sample location</source>
        <translation>targetdefinition: データ行 1 にサンプル位置がありません</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1 has no sample location</source>
        <translation>targetdefinition: データ行 %1 にサンプル位置がありません</translation>
    </message>
    <message>
        <source>the declared pages, rows and columns do not match the sample locations</source>
        <translation>宣言されたページ・行・列がサンプル位置と一致しません</translation>
    </message>
    <message>
        <source>targetdefinition: data row %1: %2</source>
        <translation>targetdefinition: データ行 %1: %2</translation>
    </message>
    <message>
        <source>%1 fields where the field names give %2</source>
        <translation>フィールドが %1 個ですが、フィールド名では %2 個です</translation>
    </message>
    <message>
        <source>patch identifier &quot;%1&quot; is not a number</source>
        <translation>パッチ ID「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>patch identifier %1 is outside 1–%2</source>
        <translation>パッチ ID %1 が 1～%2 の範囲外です</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; lies on no declared page</source>
        <translation>サンプル位置「%1」が宣言されたどのページにもありません</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has no row number</source>
        <translation>サンプル位置「%1」に行番号がありません</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; has a row outside 1–%2</source>
        <translation>サンプル位置「%1」の行が 1～%2 の範囲外です</translation>
    </message>
    <message>
        <source>sample location &quot;%1&quot; comes twice</source>
        <translation>サンプル位置「%1」が重複しています</translation>
    </message>
    <message>
        <source>colour value &quot;%1&quot; is not a number</source>
        <translation>色の値「%1」が数値ではありません</translation>
    </message>
    <message>
        <source>page %1 has %2 patches where %3 rows by %4 columns take %5</source>
        <translation>%1 ページのパッチは %2 個ですが、%3 行 × %4 列では %5 個です</translation>
    </message>
    <message>
        <source>page %1: the patches break into more than %2 areas or off the grid</source>
        <translation>%1 ページ: パッチが %2 個を超える領域に分かれるか、グリッドからはみ出しています</translation>
    </message>
    <message>
        <source>targetdefinition: no RGB or CMYK fields in the data format</source>
        <translation>targetdefinition: データ形式に RGB または CMYK のフィールドがありません</translation>
    </message>
    <message>
        <source>%1: colour value %2 is outside 0–100 (the file gives RGB in percent)</source>
        <translation>%1: 色の値 %2 が 0～100 の範囲外です (このファイルは RGB をパーセントで示しています)</translation>
    </message>
    <message>
        <source>1 padding patch with SAMPLE_ID 0 skipped</source>
        <translation>SAMPLE_ID 0 のパディングパッチ 1 個をスキップしました</translation>
    </message>
    <message>
        <source>%1 padding patches with SAMPLE_ID 0 skipped</source>
        <translation>SAMPLE_ID 0 のパディングパッチ %1 個をスキップしました</translation>
    </message>
    <message>
        <source>this is an XML chart file: choose &apos;%1&apos;</source>
        <translation>これは XML チャートファイルです: &apos;%1&apos; を選択してください</translation>
    </message>
    <message>
        <source>this is a comma-separated list: choose &apos;%1&apos;</source>
        <translation>これはカンマ区切りのリストです: &apos;%1&apos; を選択してください</translation>
    </message>
    <message>
        <source>this is a CxF3 file: choose &apos;%1&apos;</source>
        <translation>これは CxF3 ファイルです: &apos;%1&apos; を選択してください</translation>
    </message>
    <message>
        <source>this is a CGATS text file: choose &apos;%1&apos;</source>
        <translation>これは CGATS テキストファイルです: &apos;%1&apos; を選択してください</translation>
    </message>
    <message>
        <source>line %1: a quote is left open or followed by more than a comma</source>
        <translation>%1 行目: 引用符が閉じられていないか、閉じる引用符の後にカンマ以外の文字があります</translation>
    </message>
    <message>
        <source>patch identifier %1 is repeated: %2 and %3</source>
        <translation>パッチ ID %1 が重複しています: %2 と %3</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>targetdefinition: %1</source>
        <translation>targetdefinition: %1</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>%1 行目: %2: %3</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: the file ends at line %3 without END_DATA</source>
        <translation>NUMBER_OF_SETS が示す %2 行のうちデータ行 %1 がありません: ファイルは END_DATA なしで %3 行目で終わっています</translation>
    </message>
    <message>
        <source>data row %1 of the %2 that NUMBER_OF_SETS gives is missing: END_DATA comes on line %3</source>
        <translation>NUMBER_OF_SETS が示す %2 行のうちデータ行 %1 がありません: END_DATA は %3 行目にあります</translation>
    </message>
    <message>
        <source>line %1: more than %2 elements, more than any chart has</source>
        <translation>%1 行目: 要素が %2 個を超えています。どのチャートよりも多い数です</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>data row %1 is cut off: the file ends inside it on line %2 without END_DATA</source>
        <translation>データ行 %1 が途中で切れています: ファイルは END_DATA なしでその行の途中、%2 行目で終わっています</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes, more than any line of this kind of file takes</source>
        <translation>%1 行目が %2 バイトより長く、この種類のファイルのどの行よりも長くなっています</translation>
    </message>
    <message>
        <source>there is not enough memory to read this file</source>
        <translation>このファイルを読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>line %1: an element with more than %2 attributes, more than any element of a chart has</source>
        <translation>%1 行目: 属性が %2 個を超える要素があります。どのチャートの要素よりも多い数です</translation>
    </message>
    <message>
        <source>line %1: the document declares entities or attribute defaults of its own, which no chart file does</source>
        <translation>%1 行目: 文書が独自のエンティティまたは属性の既定値を宣言しています。チャートファイルでは使われないものです</translation>
    </message>
    <message>
        <source>line %1: more than %2 attributes, more than any chart has</source>
        <translation>%1 行目: 属性が %2 個を超えています。どのチャートよりも多い数です</translation>
    </message>
    <message>
        <source>line %1: more than %2 character references, more than any chart has</source>
        <translation>%1 行目: 文字参照が %2 個を超えています。どのチャートよりも多い数です</translation>
    </message>
    <message>
        <source>line %1: more elements, attributes, texts and comments than any chart has (over %2 MB to hold)</source>
        <translation>%1 行目: 要素・属性・テキスト・コメントがどのチャートよりも多く、保持に %2 MB を超えます</translation>
    </message>
    <message>
        <source>its name is %1 characters long, more than the %2 allowed</source>
        <translation>名前が %1 文字あり、許される %2 文字を超えています</translation>
    </message>
    <message>
        <source>line %1: more than %2 patch lines, more than a chart holds</source>
        <translation>%1 行目: パッチ行が %2 行を超えています。チャートが持てる数より多い数です</translation>
    </message>
    <message>
        <source>this is a named pipe, not a file</source>
        <translation>これは名前付きパイプで、ファイルではありません</translation>
    </message>
    <message>
        <source>this is a device, not a file</source>
        <translation>これはデバイスで、ファイルではありません</translation>
    </message>
    <message>
        <source>this is a socket, not a file</source>
        <translation>これはソケットで、ファイルではありません</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>これはフォルダで、ファイルではありません</translation>
    </message>
    <message>
        <source>this is not a file</source>
        <translation>これはファイルではありません</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>the file is %1, more than the %2 of the largest file of its kind the program can use</source>
        <translation>ファイルは %1 で、プログラムが扱えるこの種類の最大のファイルの %2 を超えています</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>%1 として正しくないバイト</translation>
    </message>
    <message>
        <source>this is a file the system makes as it is read (/proc, /sys), not a stored file</source>
        <translation>これは読み取り時にシステムが生成するファイル (/proc, /sys) で、保存されたファイルではありません</translation>
    </message>
    <message>
        <source>%1 is %2 characters long, more than the %3 allowed</source>
        <translation>%1 は %2 文字あり、許される %3 文字を超えています</translation>
    </message>
    <message>
        <source>its text is %1 characters long, more than the %2 allowed</source>
        <translation>テキストが %1 文字あり、許される %2 文字を超えています</translation>
    </message>
    <message>
        <source>its tag has %1 blanks in a row, more than the %2 allowed</source>
        <translation>タグに空白が %1 文字続いており、許される %2 文字を超えています</translation>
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
        <translation>英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Custom Language1</source>
        <translation>カスタム言語1</translation>
    </message>
    <message>
        <source>Custom Language2</source>
        <translation>カスタム言語2</translation>
    </message>
    <message>
        <source>Custom Language3</source>
        <translation>カスタム言語3</translation>
    </message>
</context>
<context>
    <name>CMeasureDataPrinterSave</name>
    <message>
        <source>Failed to write data.</source>
        <translation>データの書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>Data size is too large.</source>
        <translation>データサイズが大きすぎます。</translation>
    </message>
    <message>
        <source>Cannot insert characters.</source>
        <translation>文字を挿入できません。</translation>
    </message>
    <message>
        <source>Exceeded the limit of registration data.</source>
        <translation>登録データの上限を超えました。</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>アクセスエラー</translation>
    </message>
    <message>
        <source>Authenticator Error</source>
        <translation>認証エラー</translation>
    </message>
</context>
<context>
    <name>CModel</name>
    <message>
        <source>Waiting. please insert chart.</source>
        <translation>待機中です。チャートを挿入してください。</translation>
    </message>
    <message>
        <source>Feeding paper...</source>
        <translation>給紙中...</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>致命的なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Pre-scanning...</source>
        <translation>プレスキャン中...</translation>
    </message>
    <message>
        <source>Pre-scanning completed.</source>
        <translation>プレスキャンが完了しました。</translation>
    </message>
    <message>
        <source>Now measuring...</source>
        <translation>測定中...</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>カバーが開いています。</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>紙詰まりが発生しました。</translation>
    </message>
    <message>
        <source>Another PC is connecting.</source>
        <translation>別のPCが接続中です。</translation>
    </message>
    <message>
        <source>Measurement condition: %1</source>
        <translation>測定条件: %1</translation>
    </message>
    <message>
        <source>No Orlo has been chosen yet. Choose yours in the connection settings that open next.</source>
        <translation>Orlo がまだ選択されていません。次に開く接続設定で、お使いの Orlo を選択してください。</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it again.</source>
        <translation>濃度チャート「%1」のファイルを読み込めません: %2。バックアップからファイルを復元するか、チャート一覧でチャートを削除し、「チャートの追加」でそのファイルから追加し直してから、もう一度チェックを入れてください。</translation>
    </message>
    <message>
        <source>The QR code names the chart %1, page %2 of %3.</source>
        <translation>QRコードが示すのはチャート %1 の %2 / %3 ページです。</translation>
    </message>
    <message>
        <source>The sheet fits the charts %1.</source>
        <translation>このシートはチャート %1 のどれにも当てはまります。</translation>
    </message>
</context>
<context>
    <name>CResourceData</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>US Letter (Portrait)</source>
        <translation>US レター (縦)</translation>
    </message>
    <message>
        <source>US Letter (Landscape)</source>
        <translation>US レター (横)</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>タブロイド</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>A4 (Portrait)</source>
        <translation>A4 (縦)</translation>
    </message>
    <message>
        <source>A4 (Landscape)</source>
        <translation>A4 (横)</translation>
    </message>
    <message>
        <source>A3+ (Portrait)</source>
        <translation>A3+ (縦)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Density</source>
        <translation>枚葉オフセット インキ濃度</translation>
    </message>
    <message>
        <source>Sheetfed Offset Ink Key Balance</source>
        <translation>枚葉オフセット インキキーバランス</translation>
    </message>
    <message>
        <source>Web Offset Ink Density</source>
        <translation>輪転オフセット インキ濃度</translation>
    </message>
    <message>
        <source>Toner Press Density</source>
        <translation>トナー印刷機 濃度</translation>
    </message>
    <message>
        <source>Toner Press Tone Curve</source>
        <translation>トナー印刷機 トーンカーブ</translation>
    </message>
    <message>
        <source>Inkjet Press Density</source>
        <translation>インクジェット印刷機 濃度</translation>
    </message>
    <message>
        <source>Inkjet Press Uniformity</source>
        <translation>インクジェット印刷機 均一性</translation>
    </message>
    <message>
        <source>Production Printer Density Balance</source>
        <translation>プロダクションプリンター 濃度バランス</translation>
    </message>
</context>
<context>
    <name>CTanoSDKController</name>
    <message>
        <source>One or more patches could not be measured.</source>
        <translation>測定できなかったパッチがあります。</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>選択したデータを削除しますか？</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>測定データが存在するため削除できません。</translation>
    </message>
    <message>
        <source>Failed to decode QR code normally. Measurement will be canceled. Please try again or try without QR code.</source>
        <translation>QRコードを正常に読み取れませんでした。測定を中止します。もう一度実行するか、QRコードなしで測定してください。</translation>
    </message>
    <message>
        <source>There is no chart definition data matching QR code. Measurement will be performed using chart definition data with closest size.</source>
        <translation>QRコードに一致するチャート定義データがありません。サイズが最も近いチャート定義データを使用して測定します。</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>チャートレイアウト</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>測定点</translation>
    </message>
    <message>
        <source>Measurement Data File Sending...</source>
        <translation>測定データファイルを送信中...</translation>
    </message>
    <message>
        <source>New printer could not be registered, because maximum number of printers have already been registered.</source>
        <translation>登録できるプリンターの数が上限に達しているため、新しいプリンターを登録できませんでした。</translation>
    </message>
    <message>
        <source>The QR code names a chart of the main window&apos;s list, not a density chart. The sheet was not measured.</source>
        <translation>QRコードはメインウィンドウの一覧のチャートを示しており、濃度チャートではありません。このシートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Measure this sheet in the main window. Here, insert a page of a density chart of the Chart List.</source>
        <translation>このシートはメインウィンドウで測定してください。ここでは、チャート一覧にある濃度チャートのページを挿入してください。</translation>
    </message>
    <message>
        <source>No density chart of one page that the QR code names could be read. The sheet was not measured.</source>
        <translation>QRコードが示す1ページの濃度チャートを読み込めませんでした。このシートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Check the sheet&apos;s density chart in the Chart List, then insert the sheet again.</source>
        <translation>チャート一覧でこのシートの濃度チャートにチェックを入れてから、シートをもう一度挿入してください。</translation>
    </message>
    <message>
        <source>The QR code names no density chart of this template. The sheet was not measured.</source>
        <translation>QRコードはこのテンプレートの濃度チャートを示していません。このシートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List, or measure the sheet with the template it was printed for.</source>
        <translation>チャート一覧にある濃度チャートのページを挿入するか、このシートを印刷したときのテンプレートで測定してください。</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read. The sheet was not measured.</source>
        <translation>このシートのQRコードを読み取れませんでした。このシートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Insert a page of a density chart of the Chart List printed with its QR code, the top of the chart first. Print the page again if its code is damaged.</source>
        <translation>QRコード付きで印刷された、チャート一覧にある濃度チャートのページを、チャートの上端から挿入してください。コードが傷んでいる場合はページを印刷し直してください。</translation>
    </message>
    <message>
        <source>The QR code names the chart &quot;%1&quot;, which is neither in the Chart List nor in the main window&apos;s list. The sheet was not measured.</source>
        <translation>QRコードはチャート「%1」を指していますが、このチャートはチャート一覧にもメインウィンドウの一覧にもありません。シートは測定されませんでした。</translation>
    </message>
    <message>
        <source>If it is a density chart, add its definition with Add Chart, tick it and insert the sheet again. A chart for the main window is added and measured there.</source>
        <translation>濃度チャートの場合は、「チャートの追加」でその定義を追加し、チェックを入れてからシートをもう一度挿入してください。メインウィンドウ用のチャートは、メインウィンドウで追加して測定します。</translation>
    </message>
    <message>
        <source>The QR code names the density chart &quot;%1&quot; of the Chart List, which is not registered with the scanner. The sheet was not measured.</source>
        <translation>QRコードはチャート一覧の濃度チャート「%1」を指していますが、このチャートはスキャナーに登録されていません。シートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert the sheet again.</source>
        <translation>チャート一覧でチャートにチェックを入れてから (すでにチェックが入っている場合は、一度外してからもう一度入れてください)、シートをもう一度挿入してください。</translation>
    </message>
    <message>
        <source>The file of the density chart &quot;%1&quot; cannot be read: %2. The sheet was not measured.</source>
        <translation>濃度チャート「%1」のファイルを読み込めません: %2。シートは測定されませんでした。</translation>
    </message>
    <message>
        <source>Restore the file from a backup, or delete the chart in the Chart List and add it again from its file with Add Chart; then tick it and insert the sheet again.</source>
        <translation>バックアップからファイルを復元するか、チャート一覧でチャートを削除し、「チャートの追加」でそのファイルから追加し直してください。その後チェックを入れ、シートをもう一度挿入してください。</translation>
    </message>
    <message>
        <source>The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: which of them it is would be a guess.</source>
        <translation>QRコードはチャート一覧の濃度チャート %1 に同じように当てはまるため、シートは測定されませんでした。どのチャートかを決めると推測になります。</translation>
    </message>
    <message>
        <source>Rename the charts in the Chart List so that the first words of their names differ within their first 16 characters, then insert the sheet again.</source>
        <translation>チャート一覧でチャートの名前を変更し、名前の最初の語が先頭16文字以内で異なるようにしてから、シートをもう一度挿入してください。</translation>
    </message>
</context>
<context>
    <name>CVCConnectSetting</name>
    <message>
        <source>COM Port Name</source>
        <translation>COMポート名</translation>
    </message>
    <message>
        <source>Please enter COM Port Name.</source>
        <translation>COMポート名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter Network Name.</source>
        <translation>ネットワーク名を入力してください。</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>IPアドレスは0～255で入力してください</translation>
    </message>
</context>
<context>
    <name>CVCCreateChart</name>
    <message>
        <source>Paper Layout</source>
        <translation>用紙レイアウト</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>パッチ領域</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>パッチ数</translation>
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
        <translation>総数</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>パッチサイズ</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>パッチ間隔</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pasted Data is the error.</source>
        <translation>貼り付けたデータに誤りがあります。</translation>
    </message>
    <message>
        <source>Do you want to assign ID automatically?</source>
        <translation>IDを自動で割り当てますか？</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>チャート定義データを保存しますか？</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.
Do want to save chart definition data?</source>
        <translation>QRコードが印刷範囲外にあります。
チャート定義データを保存しますか？</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.
Do want to save chart definition data?</source>
        <translation>QRコードがパッチ領域と重なっています。
チャート定義データを保存しますか？</translation>
    </message>
</context>
<context>
    <name>CVCIlluminantSetting</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Do you want to delete Illuminant Data?</source>
        <translation>光源データを削除しますか？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波長</translation>
    </message>
    <message>
        <source>Spectral Irradiance</source>
        <translation>分光放射照度</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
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
        <translation>基準値</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>%1 of %2 is empty.</source>
        <translation>%2 の %1 が空です。</translation>
    </message>
    <message>
        <source>%1 of %2 is not a number: %3</source>
        <translation>%2 の %1 が数値ではありません: %3</translation>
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
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Meas. Condition</source>
        <translation>測定条件</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>基準値</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source> degree</source>
        <translation>度</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentTileMeasurement</name>
    <message>
        <source>Now measuring...</source>
        <translation>測定中...</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.1.
After setting, please close the cover.</source>
        <translation>Orloのカバーを開けて、タイルストリップNo.1をセットしてください。
セット後、カバーを閉じてください。</translation>
    </message>
    <message>
        <source>Please open cover of Orlo and set Tile Strip No.2.
After setting, please close the cover.</source>
        <translation>Orloのカバーを開けて、タイルストリップNo.2をセットしてください。
セット後、カバーを閉じてください。</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>カバーが開いています。</translation>
    </message>
</context>
<context>
    <name>CVCInstrumentToleranceSetting</name>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
</context>
<context>
    <name>CVCMainWindow</name>
    <message>
        <source>Wavelength</source>
        <translation>波長</translation>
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
        <translation>プレスキャン中
   パッチの座標を検出しています...</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Orloに接続中...</translation>
    </message>
    <message>
        <source>Kept as %1.</source>
        <translation>%1 として保管しました。</translation>
    </message>
    <message>
        <source>It is not a regular file and was left where it is.</source>
        <translation>通常のファイルではないため、元の場所に残しました。</translation>
    </message>
    <message>
        <source>It was left where it is.</source>
        <translation>元の場所に残しました。</translation>
    </message>
    <message>
        <source>The default settings are used instead.</source>
        <translation>代わりに既定の設定を使用します。</translation>
    </message>
    <message>
        <source>The list of user illuminants starts empty.</source>
        <translation>ユーザー光源の一覧は空の状態で開始します。</translation>
    </message>
    <message>
        <source>The diagnosis history starts empty.</source>
        <translation>診断履歴は空の状態で開始します。</translation>
    </message>
    <message>
        <source>It is left out of the data list.</source>
        <translation>データ一覧には含めません。</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started.</source>
        <translation>起動時に読み込めなかったファイルがあります。</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>チャートの編集</translation>
    </message>
    <message>
        <source>Save Tiff image data</source>
        <translation>TIFF画像データを保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>測定範囲</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>チャートの登録</translation>
    </message>
    <message>
        <source>Do you want to delete selected data?</source>
        <translation>選択したデータを削除しますか？</translation>
    </message>
    <message>
        <source>Unreadable chart %1</source>
        <translation>読み取れないチャート %1</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want register job, please be less than %1 pages.</source>
        <translation>チャートのページ数が多すぎます。ジョブを登録するには、%1 ページ未満にしてください。</translation>
    </message>
    <message>
        <source>If the job name is changed, the chart has to be printed again because QR code is also changed.
Is the job name changed?</source>
        <translation>ジョブ名を変更するとQRコードも変わるため、チャートを再印刷する必要があります。
ジョブ名を変更しますか？</translation>
    </message>
    <message>
        <source>Cannot delete, because measurement data exist.</source>
        <translation>測定データが存在するため削除できません。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>The chart name is too long. If you want save the TIFF image of the chart with QR code, please be less than 16 characters.</source>
        <translation>チャート名が長すぎます。QRコード付きチャートのTIFF画像を保存するには、16文字未満にしてください。</translation>
    </message>
    <message>
        <source>The chart is too many pages. If you want save the TIFF image of the chart with QR code, please be less than %1 pages.</source>
        <translation>チャートのページ数が多すぎます。QRコード付きチャートのTIFF画像を保存するには、%1 ページ未満にしてください。</translation>
    </message>
    <message>
        <source>A patch exists out of a print range.
Do want to save image data?</source>
        <translation>印刷範囲外にパッチがあります。
画像データを保存しますか？</translation>
    </message>
    <message>
        <source>Tiff image cannot be created.</source>
        <translation>TIFF画像を作成できません。</translation>
    </message>
    <message>
        <source>Measurement points might not be recognized correctly.
Check the measurement points.</source>
        <translation>測定点が正しく認識されていない可能性があります。
測定点を確認してください。</translation>
    </message>
    <message>
        <source>It is larger than any such file the program writes.</source>
        <translation>このプログラムが書き出すこの種類のファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is and will not be saved over.</source>
        <translation>読み込めませんでした (%1)。元の場所に残し、上書きしません。</translation>
    </message>
    <message>
        <source>The program starts in English.</source>
        <translation>プログラムは英語で起動します。</translation>
    </message>
    <message>
        <source>Left out of the chart name &quot;%1&quot;: %2</source>
        <translation>チャート名「%1」から除外した文字: %2</translation>
    </message>
    <message>
        <source>No program could open the manual. It is this file:</source>
        <translation>マニュアルを開けるプログラムがありません。マニュアルは次のファイルです:</translation>
    </message>
    <message>
        <source>%1: no PDF file of the manual in this folder</source>
        <translation>%1: このフォルダーにマニュアルの PDF ファイルがありません</translation>
    </message>
    <message>
        <source>It could not be read (%1). It was left where it is.</source>
        <translation>読み込めませんでした (%1)。そのままの場所に残してあります。</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version writes format %2).</source>
        <translation>このファイルは新しいバージョンのプログラムで書き込まれています (形式 %1、このバージョンが書き込む形式は %2)。</translation>
    </message>
    <message>
        <source>Before this version first saves over it, a copy of it is kept beside it as %1.newer-&lt;date and time&gt;.</source>
        <translation>このバージョンが初めて上書きする前に、そのコピーを %1.newer-&lt;日付と時刻&gt; として隣に保存します。</translation>
    </message>
    <message>
        <source>Some files were written by a newer version of the program.</source>
        <translation>一部のファイルは新しいバージョンのプログラムで書き込まれています。</translation>
    </message>
    <message>
        <source>Some files could not be read when the program started, and some were written by a newer version of the program.</source>
        <translation>プログラムの起動時に読み込めなかったファイルと、新しいバージョンのプログラムで書き込まれたファイルがあります。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read.</source>
        <translation>データグループ %1 に読み込めなかったファイルがあります。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 were written by a newer version of the program.</source>
        <translation>データグループ %1 に新しいバージョンのプログラムで書き込まれたファイルがあります。</translation>
    </message>
    <message>
        <source>Some files of the data group %1 could not be read, and some were written by a newer version of the program.</source>
        <translation>データグループ %1 に読み込めなかったファイルと、新しいバージョンのプログラムで書き込まれたファイルがあります。</translation>
    </message>
    <message>
        <source>Each file is listed below with what was done with it.</source>
        <translation>各ファイルと、それに対して行われた処理を以下に示します。</translation>
    </message>
    <message>
        <source>A copy of it as the newer version wrote it is kept as %1.</source>
        <translation>新しいバージョンが書き込んだままのコピーが %1 として保存されています。</translation>
    </message>
    <message>
        <source>Sheet passed over: %1</source>
        <translation>シートをスキップしました: %1</translation>
    </message>
    <message>
        <source>Sheets passed over: %1</source>
        <translation>スキップしたシート: %1</translation>
    </message>
    <message>
        <source>QR Code exists out of a print range.</source>
        <translation>QRコードが印刷範囲外にあります。</translation>
    </message>
    <message>
        <source>QR code is overlapped with patch area.</source>
        <translation>QRコードがパッチ領域と重なっています。</translation>
    </message>
    <message>
        <source>Do want to save chart definition data?</source>
        <translation>チャート定義データを保存しますか？</translation>
    </message>
    <message>
        <source>Do want to save image data?</source>
        <translation>画像データを保存しますか？</translation>
    </message>
    <message>
        <source>%1, page %2 of %3: %4</source>
        <translation>%1、%2 / %3 ページ: %4</translation>
    </message>
    <message>
        <source>The selected data could not be deleted.</source>
        <translation>選択したデータを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>CVCMeasureDataSave</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>CVCNetworkSetting</name>
    <message>
        <source>Network name is not entered.</source>
        <translation>ネットワーク名が入力されていません。</translation>
    </message>
    <message>
        <source>Invalid character is contained in network name. </source>
        <translation>ネットワーク名に使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>IP Address is 0 - 255</source>
        <translation>IPアドレスは0～255で入力してください</translation>
    </message>
    <message>
        <source>Please reboot Orlo.</source>
        <translation>Orloを再起動してください。</translation>
    </message>
</context>
<context>
    <name>CVCPassedOverSheets</name>
    <message>
        <source>Sheets passed over</source>
        <translation>スキップしたシート</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CVCSetting</name>
    <message>
        <source>The change of the language becomes effective only after the next start of the software.</source>
        <translation>言語の変更は、ソフトウェアの次回起動時に有効になります。</translation>
    </message>
    <message>
        <source>File name is empty.
Please set file name.</source>
        <translation>ファイル名が空です。
ファイル名を設定してください。</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>Channel name is empty.</source>
        <translation>チャンネル名が空です。</translation>
    </message>
    <message>
        <source>Export path is empty.
Please set export path.</source>
        <translation>エクスポート先が空です。
エクスポート先を設定してください。</translation>
    </message>
    <message>
        <source>Please set the full path of the export folder.</source>
        <translation>エクスポート先フォルダーのフルパスを設定してください。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>保存先</translation>
    </message>
</context>
<context>
    <name>ConnectSettingDialog</name>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>測定器の接続設定</translation>
    </message>
    <message>
        <source>Connection method</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Select from device list</source>
        <translation>デバイス一覧から選択</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Port/Address</source>
        <translation>ポート/アドレス</translation>
    </message>
    <message>
        <source>Specify device</source>
        <translation>デバイスを指定</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CreateChartDialog</name>
    <message>
        <source>Create Chart</source>
        <translation>チャートの作成</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>ページの追加</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>ページの削除</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>パッチ領域</translation>
    </message>
    <message>
        <source>Add patch area</source>
        <translation>パッチ領域の追加</translation>
    </message>
    <message>
        <source>Delete patch area</source>
        <translation>パッチ領域の削除</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>IDの割り当て</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Flip chart vertically</source>
        <translation>チャートを上下反転</translation>
    </message>
    <message>
        <source>Flip chart horizontally</source>
        <translation>チャートを左右反転</translation>
    </message>
    <message>
        <source>Exchange columns and rows</source>
        <translation>行と列の入れ替え</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>ID &lt;-&gt; Color</source>
        <translation>ID &lt;-&gt; 色</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>スクランブル</translation>
    </message>
    <message>
        <source>Patch Color </source>
        <translation>パッチ色</translation>
    </message>
    <message>
        <source>The ID is already in use. Specify another one.</source>
        <translation>このIDは既に使用されています。別のIDを指定してください。</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the data folder was replaced by another folder while Varemo ran</source>
        <translation>Varemo の実行中にデータフォルダーが別のフォルダーに置き換えられました</translation>
    </message>
    <message>
        <source>the data folder was moved or deleted while Varemo ran</source>
        <translation>Varemo の実行中にデータフォルダーが移動または削除されました</translation>
    </message>
    <message>
        <source>The data folder %1 was replaced by another folder while Varemo ran.</source>
        <translation>Varemo の実行中にデータフォルダー %1 が別のフォルダーに置き換えられました。</translation>
    </message>
    <message>
        <source>The data folder %1 was moved or deleted while Varemo ran.</source>
        <translation>Varemo の実行中にデータフォルダー %1 が移動または削除されました。</translation>
    </message>
    <message>
        <source>Varemo saves nothing into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo はそこに何も保存しません。この Varemo を終了してください。それ以降に変更した内容は保存されません。</translation>
    </message>
    <message>
        <source>Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it since then is not saved.</source>
        <translation>Varemo はこのフォルダーから読み込まず、保存もしません。この Varemo を終了してください。それ以降の変更は保存されません。</translation>
    </message>
</context>
<context>
    <name>DocumentRefusal</name>
    <message>
        <source>it ends before the content it announces</source>
        <translation>示されている内容より前でファイルが終わっています</translation>
    </message>
    <message>
        <source>it does not begin with a format version</source>
        <translation>形式のバージョンで始まっていません</translation>
    </message>
    <message>
        <source>it holds a value no such document holds</source>
        <translation>この種類の文書にはない値が含まれています</translation>
    </message>
    <message>
        <source>more follows the end of its content</source>
        <translation>内容の終わりの後にさらにデータがあります</translation>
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
        <translation>TIFF画像を作成できません。</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>FileFilter</name>
    <message>
        <source>csv File (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>txt File (*.txt)</source>
        <translation>TXT ファイル (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File (*.xml)</source>
        <translation>CGATS XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File (*.txt)</source>
        <translation>CGATS TXT ファイル (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File (*.xml)</source>
        <translation>CxF3 XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>csv File [Output ID Order] (*.csv)</source>
        <translation>CSV ファイル [出力 ID 順] (*.csv)</translation>
    </message>
    <message>
        <source>txt File [Output ID Order] (*.txt)</source>
        <translation>TXT ファイル [出力 ID 順] (*.txt)</translation>
    </message>
    <message>
        <source>cgats xml File [Output ID Order] (*.xml)</source>
        <translation>CGATS XML ファイル [出力 ID 順] (*.xml)</translation>
    </message>
    <message>
        <source>cgats txt File [Output ID Order] (*.txt)</source>
        <translation>CGATS TXT ファイル [出力 ID 順] (*.txt)</translation>
    </message>
    <message>
        <source>CxF3 xml File [Output ID Order] (*.xml)</source>
        <translation>CxF3 XML ファイル [出力 ID 順] (*.xml)</translation>
    </message>
    <message>
        <source>uid2 File (*.uid2)</source>
        <translation>UID2 ファイル (*.uid2)</translation>
    </message>
    <message>
        <source>uid File (*.uid)</source>
        <translation>UID ファイル (*.uid)</translation>
    </message>
    <message>
        <source>tiff File (*.tiff)</source>
        <translation>TIFF ファイル (*.tiff)</translation>
    </message>
    <message>
        <source>xml File (*.xml)</source>
        <translation>XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>cxf File (*.cxf)</source>
        <translation>CxF ファイル (*.cxf)</translation>
    </message>
    <message>
        <source>cgats File (*.txt)</source>
        <translation>CGATS ファイル (*.txt)</translation>
    </message>
    <message>
        <source>uid Files (*.uid2 *.uid)</source>
        <translation>UID ファイル (*.uid2 *.uid)</translation>
    </message>
</context>
<context>
    <name>IlluminantSettingDialog</name>
    <message>
        <source>User Illuminant Setting</source>
        <translation>ユーザー光源設定</translation>
    </message>
    <message>
        <source>Illuminant Data List</source>
        <translation>光源データ一覧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>測定器</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Illuminant Data List in instrument</source>
        <translation>測定器内の光源データ一覧</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Spectral Irradiance Waveform</source>
        <translation>分光放射照度波形</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InkChannel</name>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
</context>
<context>
    <name>InputChartLayoutDialog</name>
    <message>
        <source>Chart Layout</source>
        <translation>チャートレイアウト</translation>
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
        <translation>パッチ数</translation>
    </message>
</context>
<context>
    <name>InstrumentStandardValueSettingDialog</name>
    <message>
        <source>Standard Setting</source>
        <translation>基準値設定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Tile Measurement</source>
        <translation>タイル測定</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Standard Value</source>
        <translation>基準値</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>InstrumentTestDialog</name>
    <message>
        <source>Diagnose instrument</source>
        <translation>測定器の診断</translation>
    </message>
    <message>
        <source>Set Standard</source>
        <translation>基準値の設定</translation>
    </message>
    <message>
        <source>Set Tolerance</source>
        <translation>許容差の設定</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>結果のエクスポート</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>InstrumentTileMeasurementDialog</name>
    <message>
        <source>Tile Measurement</source>
        <translation>タイル測定</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>InstrumentToleranceSettingDialog</name>
    <message>
        <source>Tolerance Setting</source>
        <translation>許容差設定</translation>
    </message>
    <message>
        <source>Set Default Value</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Measurement Utility Software Varemo</source>
        <translation>測定ユーティリティソフトウェア Varemo</translation>
    </message>
    <message>
        <source>Chart Layout</source>
        <translation>チャートレイアウト</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Measured Point</source>
        <translation>測定点</translation>
    </message>
    <message>
        <source>Edit measurement points</source>
        <translation>測定点の編集</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Settings(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Instrument(&amp;I)</source>
        <translation>測定器(&amp;I)</translation>
    </message>
    <message>
        <source>Tool(&amp;T)</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Data List</source>
        <translation>データ一覧</translation>
    </message>
    <message>
        <source>Chart definition data</source>
        <translation>チャート定義データ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>パッチ数</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>測定範囲</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&lt;Freeform Chart&gt;</source>
        <translation>&lt;フリーフォームチャート&gt;</translation>
    </message>
    <message>
        <source>New Chart</source>
        <translation>新規チャート</translation>
    </message>
    <message>
        <source>Edit Chart</source>
        <translation>チャートの編集</translation>
    </message>
    <message>
        <source>toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>測定設定</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Measurement Data</source>
        <translation>測定データ</translation>
    </message>
    <message>
        <source>Spectral Graph</source>
        <translation>分光グラフ</translation>
    </message>
    <message>
        <source>New Chart File</source>
        <translation>新規チャートファイル</translation>
    </message>
    <message>
        <source>Open Chart File</source>
        <translation>チャートファイルを開く</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>データのエクスポート</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Data List Window</source>
        <translation>データ一覧ウィンドウ</translation>
    </message>
    <message>
        <source>Measurement Settings Window</source>
        <translation>測定設定ウィンドウ</translation>
    </message>
    <message>
        <source>Measurement Data Window</source>
        <translation>測定データウィンドウ</translation>
    </message>
    <message>
        <source>Spectral Graph Window</source>
        <translation>分光グラフウィンドウ</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>測定オプション</translation>
    </message>
    <message>
        <source>Measurement Option Settings</source>
        <translation>測定オプション設定</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Environment Settings</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Instrument Connection</source>
        <translation>測定器の接続</translation>
    </message>
    <message>
        <source>Instrument Connection Settings</source>
        <translation>測定器の接続設定</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>User Illuminant</source>
        <translation>ユーザー光源</translation>
    </message>
    <message>
        <source>User Illuminant Setting</source>
        <translation>ユーザー光源設定</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Diagnose instrument</source>
        <translation>測定器の診断</translation>
    </message>
    <message>
        <source>Density balance/Color density control</source>
        <translation>濃度バランス/カラー濃度管理</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Orlo Connect/Disconnect</source>
        <translation>Orloの接続/切断</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>MeasureDataSaveDialog</name>
    <message>
        <source>Save Measurement data</source>
        <translation>測定データの保存</translation>
    </message>
    <message>
        <source>Save Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>PrintID</source>
        <translation>プリントID</translation>
    </message>
    <message>
        <source>Additional File name</source>
        <translation>追加ファイル名</translation>
    </message>
    <message>
        <source>Auto saving of measurement data</source>
        <translation>測定データの自動保存</translation>
    </message>
    <message>
        <source>Send measurement result automatically after measurement</source>
        <translation>測定後に測定結果を自動送信する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ModifyChartDialog</name>
    <message>
        <source>Modify Chart Dialog</source>
        <translation>チャートの変更</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Paper Layout</source>
        <translation>用紙レイアウト</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Patch Area</source>
        <translation>パッチ領域</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Patch Count</source>
        <translation>パッチ数</translation>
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
        <translation>総数</translation>
    </message>
    <message>
        <source>Patch Size</source>
        <translation>パッチサイズ</translation>
    </message>
    <message>
        <source>Patch Gap</source>
        <translation>パッチ間隔</translation>
    </message>
</context>
<context>
    <name>ModifyPatchAreaDialog</name>
    <message>
        <source>Edit Patch Area</source>
        <translation>パッチ領域の編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Register Chart</source>
        <translation>チャートの登録</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add Measure Point</source>
        <translation>測定点の追加</translation>
    </message>
    <message>
        <source>Clipping Chart</source>
        <translation>チャートの切り出し</translation>
    </message>
</context>
<context>
    <name>NetworkSettingDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>Acquire an IP address automatically</source>
        <translation>IPアドレスを自動的に取得する</translation>
    </message>
    <message>
        <source>Use the following IP address</source>
        <translation>次のIPアドレスを使用する</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default Gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PeriodicCalibrationDialog</name>
    <message>
        <source>Periodic Calibration</source>
        <translation>定期校正</translation>
    </message>
    <message>
        <source>Time for Periodic Calibration.</source>
        <translation>定期校正の時期です。</translation>
    </message>
    <message>
        <source>Please contact the closest Service Center.</source>
        <translation>最寄りのサービスセンターにお問い合わせください。</translation>
    </message>
    <message>
        <source>Show this message after </source>
        <translation>このメッセージを </translation>
    </message>
    <message>
        <source>Days.</source>
        <translation>日後に再表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PrinterAddDialog</name>
    <message>
        <source>Add Printer</source>
        <translation>プリンターの追加</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fit in the window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙白</translation>
    </message>
    <message>
        <source>Failed to load the application data.</source>
        <translation>アプリケーションデータの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save the file.</source>
        <translation>ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to load the file.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to connect to Orlo.</source>
        <translation>Orloへの接続に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to read the chart definition file.</source>
        <translation>チャート定義ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The length of item name is out of range.</source>
        <translation>項目名の長さが範囲外です。</translation>
    </message>
    <message>
        <source>Failed to register Job.</source>
        <translation>ジョブの登録に失敗しました。</translation>
    </message>
    <message>
        <source>User illuminant data is not registered.</source>
        <translation>ユーザー光源データが登録されていません。</translation>
    </message>
    <message>
        <source>Failed to set measurement conditions.</source>
        <translation>測定条件の設定に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to connect to instrument.</source>
        <translation>測定器への接続に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to connect to devices via VexSDK.</source>
        <translation>VexSDK経由でのデバイスへの接続に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via TanoSDK.</source>
        <translation>TanoSDK経由での光源データの取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get the illuminant data via VexSDK.</source>
        <translation>VexSDK経由での光源データの取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to import the illuminant data file.</source>
        <translation>光源データファイルのインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to register illuminant data to OrloSDK.</source>
        <translation>OrloSDKへの光源データの登録に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get the measurement data from instrument.</source>
        <translation>測定器からの測定データの取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save measurement data to printer. </source>
        <translation>プリンターへの測定データの保存に失敗しました。</translation>
    </message>
    <message>
        <source>The number of patch areas exceeds 50. Please delete patch areas so number is 50 or less.</source>
        <translation>パッチ領域の数が50を超えています。パッチ領域を削除して50以下にしてください。</translation>
    </message>
    <message>
        <source>Network settings failed.</source>
        <translation>ネットワークの設定に失敗しました。</translation>
    </message>
    <message>
        <source>A fatal error has occurred.</source>
        <translation>致命的なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Cover is opened.</source>
        <translation>カバーが開いています。</translation>
    </message>
    <message>
        <source>Paper is jammed.</source>
        <translation>紙詰まりが発生しました。</translation>
    </message>
    <message>
        <source>Pre-scanning failed.</source>
        <translation>プレスキャンに失敗しました。</translation>
    </message>
    <message>
        <source>Measurement failed.</source>
        <translation>測定に失敗しました。</translation>
    </message>
    <message>
        <source>No response from the sensor.</source>
        <translation>センサーからの応答がありません。</translation>
    </message>
    <message>
        <source>Failed to get the patch recognition results.</source>
        <translation>パッチ認識結果の取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get the chart image.</source>
        <translation>チャート画像の取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get the measurement data.</source>
        <translation>測定データの取得に失敗しました。</translation>
    </message>
    <message>
        <source>No patches found.</source>
        <translation>パッチが見つかりません。</translation>
    </message>
    <message>
        <source>Patches were not measured.</source>
        <translation>パッチが測定されませんでした。</translation>
    </message>
    <message>
        <source>Connect timeout.</source>
        <translation>接続がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Failed to detect patch positions.</source>
        <translation>パッチ位置の検出に失敗しました。</translation>
    </message>
    <message>
        <source>White reference patch was not found.</source>
        <translation>白色基準パッチが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Failed to calculate measurement data.</source>
        <translation>測定データの計算に失敗しました。</translation>
    </message>
    <message>
        <source>Chart is too long.</source>
        <translation>チャートが長すぎます。</translation>
    </message>
    <message>
        <source>Failed to import standard file.</source>
        <translation>基準値ファイルのインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Incorrect value is entered.</source>
        <translation>入力された値が正しくありません。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>項目を1つ以上選択してください。</translation>
    </message>
    <message>
        <source>Failed to measure tile.</source>
        <translation>タイルの測定に失敗しました。</translation>
    </message>
    <message>
        <source>Please select save location.</source>
        <translation>保存先を選択してください。</translation>
    </message>
    <message>
        <source>Please enter PrintID.</source>
        <translation>プリントIDを入力してください。</translation>
    </message>
    <message>
        <source>Please enter Printer Name.</source>
        <translation>プリンター名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter Password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Please enter the correct IP Address.</source>
        <translation>正しいIPアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter the correct Port number.</source>
        <translation>正しいポート番号を入力してください。</translation>
    </message>
    <message>
        <source>Manual file does not exist.</source>
        <translation>マニュアルファイルが存在しません。</translation>
    </message>
    <message>
        <source>Unusable character is included.</source>
        <translation>使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>Same data group name already exists.</source>
        <translation>同じ名前のデータグループが既に存在します。</translation>
    </message>
    <message>
        <source>Please select the list.</source>
        <translation>一覧を選択してください。</translation>
    </message>
    <message>
        <source>The list name cannot be blank.</source>
        <translation>一覧名を空にすることはできません。</translation>
    </message>
    <message>
        <source>Check remaining disk free space.
Check whether disk is write-protected.</source>
        <translation>ディスクの空き容量を確認してください。
ディスクが書き込み禁止になっていないか確認してください。</translation>
    </message>
    <message>
        <source>reached the maximum number.
Please create a new data group.</source>
        <translation>が上限数に達しました。
新しいデータグループを作成してください。</translation>
    </message>
    <message>
        <source>reached the maximum number of chart definition data.
Please register a new chart after deleting other chart.</source>
        <translation>がチャート定義データの上限数に達しました。
他のチャートを削除してから新しいチャートを登録してください。</translation>
    </message>
    <message>
        <source>Failed to allocate memory.</source>
        <translation>メモリーの確保に失敗しました。</translation>
    </message>
    <message>
        <source>Please enter Data Group.</source>
        <translation>データグループを入力してください。</translation>
    </message>
    <message>
        <source>Orlo could not be detected.</source>
        <translation>Orloを検出できませんでした。</translation>
    </message>
    <message>
        <source>Automatic output of measurement data is failed.</source>
        <translation>測定データの自動出力に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to register chart.</source>
        <translation>チャートの登録に失敗しました。</translation>
    </message>
    <message>
        <source>In order to output the measurement data, one or more measurement conditions need to be enabled.</source>
        <translation>測定データを出力するには、1つ以上の測定条件を有効にする必要があります。</translation>
    </message>
    <message>
        <source>When QR code is added, underscore cannot be used as a chart name.</source>
        <translation>QRコードを付加する場合、チャート名にアンダースコアは使用できません。</translation>
    </message>
    <message>
        <source>Unknown error has occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Check the measurement points, and if their positions are correct, the warning message can be ignored and measurement continued by pressing [Measurement]. If the measurement positions were not properly detected, make sure that the chart and selected defined chart satisfy recommended chart conditions.</source>
        <translation>測定点を確認してください。位置が正しい場合は、警告メッセージを無視して［測定］を押すと測定を続行できます。測定位置が正しく検出されなかった場合は、チャートと選択した定義済みチャートが推奨チャート条件を満たしていることを確認してください。</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>パッチ領域の数またはパッチ数が、選択した定義済みチャートと一致しません。測定点を確認し、続行する場合は［測定］を押してください。</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart. Check the measurement points and press [Measurement] to continue if desired.</source>
        <translation>パッチ領域の行数または列数が、選択した定義済みチャートと一致しません。測定点を確認し、続行する場合は［測定］を押してください。</translation>
    </message>
    <message>
        <source>Check the selected defined chart or the orientation, scaling, margins, or printing conditions used for printing.</source>
        <translation>選択した定義済みチャート、または印刷時の向き、拡大縮小、余白、印刷条件を確認してください。</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and then try taking the measurement again.</source>
        <translation>チャートと選択した定義済みチャートが推奨チャート条件を満たしていることを確認してから、もう一度測定してください。</translation>
    </message>
    <message>
        <source>Patch color/density does not match selected defined chart.
Check measurement points. If they are correct, continue with measurement.</source>
        <translation>パッチの色/濃度が選択した定義済みチャートと一致しません。
測定点を確認し、正しい場合はそのまま測定を続行してください。</translation>
    </message>
    <message>
        <source>Check measurement points. If their positions are correct, the warning can be ignored and measurements performed. In addition, selecting &quot;Do not display warning about definition data color information&quot; in the Measurement Option tab of the Settings dialog will cause this message to not be displayed. (See &quot;Settings Dialog: Measurement Option tab&quot; in the instruction manual.)</source>
        <translation>測定点を確認してください。位置が正しい場合は、警告を無視して測定を実行できます。また、設定ダイアログの［測定オプション］タブで「定義データの色情報に関する警告を表示しない」を選択すると、このメッセージは表示されなくなります。（取扱説明書の「設定ダイアログ：［測定オプション］タブ」を参照してください。）</translation>
    </message>
    <message>
        <source>Patch area size does not match selected defined chart.</source>
        <translation>パッチ領域のサイズが選択した定義済みチャートと一致しません。</translation>
    </message>
    <message>
        <source>Chart  content does not match selected defined chart.</source>
        <translation>チャートの内容が選択した定義済みチャートと一致しません。</translation>
    </message>
    <message>
        <source>There are too many patch areas.</source>
        <translation>パッチ領域が多すぎます。</translation>
    </message>
    <message>
        <source>There are too many patches.</source>
        <translation>パッチが多すぎます。</translation>
    </message>
    <message>
        <source>Use a chart paper length that is within the specified length range and try taking the measurement again.</source>
        <translation>指定された長さの範囲内のチャート用紙を使用して、もう一度測定してください。</translation>
    </message>
    <message>
        <source>Chart image data could not be properly obtained.</source>
        <translation>チャート画像データを正しく取得できませんでした。</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo, and then reboot the computer and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>コンピューターがVaremoのシステム要件を満たしていることを確認し、コンピューターを再起動してから、もう一度測定してください。状態が改善しない場合は、最寄りのVELMAR OSTRAND認定サービス窓口にお問い合わせください。</translation>
    </message>
    <message>
        <source>Unexpected error during image processing for patch detection.</source>
        <translation>パッチ検出の画像処理中に予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>チャートと選択した定義済みチャートが推奨チャート条件を満たしていることを確認し、印刷条件を確認してから、もう一度測定してください。状態が改善しない場合は、最寄りのVELMAR OSTRAND認定サービス窓口にお問い合わせください。</translation>
    </message>
    <message>
        <source>Temporary file could not be saved to disk.</source>
        <translation>一時ファイルをディスクに保存できませんでした。</translation>
    </message>
    <message>
        <source>Computer memory is insufficient.</source>
        <translation>コンピューターのメモリーが不足しています。</translation>
    </message>
    <message>
        <source>Make sure that the computer satisfies the system requirements for Varemo.
Use a paper size that is within the specified paper size range.</source>
        <translation>コンピューターがVaremoのシステム要件を満たしていることを確認してください。
指定された用紙サイズの範囲内の用紙サイズを使用してください。</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Switch the Orlo off for several seconds and then switch it back on and try taking the measurement again. If the condition persists, contact the nearest VELMAR OSTRAND authorized service facility.</source>
        <translation>Orloの電源を数秒間切ってから再度入れ、もう一度測定してください。状態が改善しない場合は、最寄りのVELMAR OSTRAND認定サービス窓口にお問い合わせください。</translation>
    </message>
    <message>
        <source>Connecting to Orlo...</source>
        <translation>Orloに接続中...</translation>
    </message>
    <message>
        <source>Pre-scanning
   Detecting coordinate of patches...</source>
        <translation>プレスキャン中
   パッチの座標を検出しています...</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source> degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Patch Color</source>
        <translation>パッチ色</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>濃度</translation>
    </message>
    <message>
        <source>Den. White Ref.</source>
        <translation>濃度白基準</translation>
    </message>
    <message>
        <source>Density Status</source>
        <translation>濃度ステータス</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Illuminant</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Spectral data</source>
        <translation>分光データ</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>測定条件</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>These characters cannot be used: %1</source>
        <translation>使用できない文字: %1</translation>
    </message>
    <message>
        <source>Varemo is already running on the data folder %1 but did not answer.</source>
        <translation>Varemo はデータフォルダー %1 で既に実行中ですが、応答がありません。</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>その Varemo のウィンドウを使用するか、閉じてください。応答しない場合は、そのプロセス (プロセス ID %1) を終了してから、Varemo を再起動してください。この起動は終了します。</translation>
    </message>
    <message>
        <source>Use that Varemo&apos;s window, or close it; if it does not respond, end its process, then start Varemo again. This start ends.</source>
        <translation>その Varemo のウィンドウを使用するか、閉じてください。応答しない場合は、そのプロセスを終了してから、Varemo を再起動してください。この起動は終了します。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be locked (%2): another copy of Varemo started on it would not be noticed, and two copies on one data folder overwrite each other&apos;s files.</source>
        <translation>データフォルダー %1 をロックできません (%2)。このフォルダーで起動された別の Varemo は検出されず、1 つのデータフォルダーで 2 つの Varemo が動作すると互いのファイルを上書きします。</translation>
    </message>
    <message>
        <source>Start anyway?</source>
        <translation>このまま起動しますか？</translation>
    </message>
    <message>
        <source>The chart cannot be saved as TIFF pages or measured by the scanner: %1.
Import it all the same?</source>
        <translation>このチャートはTIFFページとして保存することも、スキャナーで測定することもできません: %1。
それでもインポートしますか？</translation>
    </message>
    <message>
        <source>a file, not a folder, lies at that place or at a folder above it (%1)</source>
        <translation>その場所または上位フォルダーの場所に、フォルダーではなくファイルがあります (%1)</translation>
    </message>
    <message>
        <source>your user may not create or open it (%1)</source>
        <translation>このユーザーにはフォルダーを作成または開く権限がありません (%1)</translation>
    </message>
    <message>
        <source>it lies on a read-only file system (%1)</source>
        <translation>読み取り専用のファイルシステム上にあります (%1)</translation>
    </message>
    <message>
        <source>%1 in it cannot be written (%2)</source>
        <translation>その中の %1 に書き込めません (%2)</translation>
    </message>
    <message>
        <source>your user may not write into it (%1)</source>
        <translation>このユーザーにはフォルダーに書き込む権限がありません (%1)</translation>
    </message>
    <message>
        <source>the disk it lies on is full (%1)</source>
        <translation>フォルダーのあるディスクがいっぱいです (%1)</translation>
    </message>
    <message>
        <source>Move or rename that file, then start Varemo again.</source>
        <translation>そのファイルを移動するか名前を変更してから、Varemo を再起動してください。</translation>
    </message>
    <message>
        <source>Give your user the right to create and write that folder (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>このユーザーにそのフォルダーを作成して書き込む権限を与えてから (またはフォルダーの所有ユーザーで Varemo を起動して)、Varemo を再起動してください。</translation>
    </message>
    <message>
        <source>Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.</source>
        <translation>その場所を書き込み可能にするか、XDG_DATA_HOME に書き込み可能なフォルダーを指定して Varemo を起動してください。</translation>
    </message>
    <message>
        <source>Make room on that disk, then start Varemo again.</source>
        <translation>そのディスクの空き領域を確保してから、Varemo を再起動してください。</translation>
    </message>
    <message>
        <source>Mend the cause, then start Varemo again.</source>
        <translation>原因を取り除いてから、Varemo を再起動してください。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by a Varemo running elsewhere: in another session or as another user, where this start cannot reach it.</source>
        <translation>データフォルダー %1 は、この起動からは到達できない別の場所 (別のセッションまたは別のユーザー) で実行中の Varemo が使用しています。</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process (process ID %1), then start Varemo again. This start ends.</source>
        <translation>ここで使用するには、そちらでその Varemo のウィンドウを閉じるか、そのプロセス (プロセス ID %1) を終了してから、Varemo を再起動してください。この起動は終了します。</translation>
    </message>
    <message>
        <source>To use it here, close that Varemo&apos;s window there, or end its process, then start Varemo again. This start ends.</source>
        <translation>ここで使用するには、そちらでその Varemo のウィンドウを閉じるか、そのプロセスを終了してから、Varemo を再起動してください。この起動は終了します。</translation>
    </message>
    <message>
        <source>Varemo cannot use its data folder %1: %2.</source>
        <translation>Varemo はデータフォルダー %1 を使用できません: %2。</translation>
    </message>
    <message>
        <source>This start ends.</source>
        <translation>この起動は終了します。</translation>
    </message>
    <message>
        <source>The QR code of this sheet could not be read, so the sheet was not measured. Make sure the code is printed whole and lies inside the scanned area, not cut by a shifted or skewed feed, then feed the sheet again.</source>
        <translation>このシートのQRコードを読み取れなかったため、シートは測定されませんでした。コードが欠けずに印刷され、ずれや傾きで切れることなく読み取り範囲内にあることを確認してから、シートをもう一度給紙してください。</translation>
    </message>
    <message>
        <source>The chart that the QR code of this sheet names is not in the Data List, so the sheet was not measured. Add that chart to the Data List, then feed the sheet again.</source>
        <translation>このシートのQRコードが示すチャートはデータ一覧にないため、シートは測定されませんでした。そのチャートをデータ一覧に追加してから、シートをもう一度給紙してください。</translation>
    </message>
    <message>
        <source>The chart of the Data List that the QR code of this sheet names has no such page, or that page has other patch areas or patches, so the sheet was not measured. Check that the sheet was printed from that chart.</source>
        <translation>このシートのQRコードが示すデータ一覧のチャートにはそのページがないか、そのページのパッチ領域またはパッチが異なるため、シートは測定されませんでした。シートがそのチャートから印刷されたものか確認してください。</translation>
    </message>
    <message>
        <source>The number of rows or columns in the patch area do not match the selected defined chart, so the sheet was not measured.</source>
        <translation>パッチ領域の行数または列数が、選択した定義済みチャートと一致しないため、シートは測定されませんでした。</translation>
    </message>
    <message>
        <source>The number of patch areas or patches do not match those of the selected defined chart, so the sheet was not measured.</source>
        <translation>パッチ領域の数またはパッチ数が、選択した定義済みチャートと一致しないため、シートは測定されませんでした。</translation>
    </message>
    <message>
        <source>To save there, give your user the right to write it.</source>
        <translation>そこに保存するには、お使いのユーザーに書き込み権限を与えてください。</translation>
    </message>
    <message>
        <source>the disk it lies on has only %1 KiB free</source>
        <translation>保存先のディスクの空き容量が %1 KiB しかありません</translation>
    </message>
    <message>
        <source>Make room on that disk to save larger files.</source>
        <translation>大きなファイルを保存するには、そのディスクの空き容量を増やしてください。</translation>
    </message>
    <message>
        <source>a file larger than %1 KiB cannot be saved: %2</source>
        <translation>%1 KiB を超えるファイルは保存できません: %2</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f) to save larger files.</source>
        <translation>大きなファイルを保存するには、お使いのユーザーのファイルサイズ制限 (ulimit -f) を引き上げてください。</translation>
    </message>
    <message>
        <source>Raise your user&apos;s file-size limit (ulimit -f), then start Varemo again.</source>
        <translation>お使いのユーザーのファイルサイズ制限 (ulimit -f) を引き上げてから、Varemo を再度起動してください。</translation>
    </message>
    <message>
        <source>Varemo cannot write all of its data folder %1: %2.</source>
        <translation>Varemo はデータフォルダー %1 の一部に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Varemo starts; a save that cannot be made there is refused with its reason.</source>
        <translation>Varemo は起動します。そこに保存できない場合は、その理由とともに保存を拒否します。</translation>
    </message>
    <message>
        <source>This sheet fits more than one chart of the Data List alike, so the sheet was not measured: which of them it is would be a guess. Give charts with a QR code names that differ within the first 16 characters and print their sheets again; for charts without a code, select the chart the sheet is of.</source>
        <translation>このシートはデータリストの複数のチャートに同じように当てはまるため、測定しませんでした。どのチャートかを決めると推測になります。QRコード付きのチャートには先頭16文字以内で異なる名前を付けてシートを印刷し直してください。コードのないチャートでは、シートのチャートを選択してください。</translation>
    </message>
    <message>
        <source>%1 in it cannot be read (%2)</source>
        <translation>その中の %1 を読み取れません (%2)</translation>
    </message>
    <message>
        <source>your user may not read it (%1)</source>
        <translation>このユーザーにはフォルダーを読み取る権限がありません (%1)</translation>
    </message>
    <message>
        <source>Give your user the right to read it (or start Varemo as the user it belongs to), then start Varemo again.</source>
        <translation>このユーザーにフォルダーを読み取る権限を与えてから (またはフォルダーの所有ユーザーで Varemo を起動して)、Varemo を再起動してください。</translation>
    </message>
</context>
<context>
    <name>RefusalReason</name>
    <message>
        <source>not a standard-value file of the supported kind</source>
        <translation>対応する形式の基準値ファイルではありません</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XMLの形式が正しくありません</translation>
    </message>
    <message>
        <source>the XML document is no chart format this program reads</source>
        <translation>このプログラムで読み込めるチャート形式のXML文書ではありません</translation>
    </message>
    <message>
        <source>the chart definition is damaged or inconsistent</source>
        <translation>チャート定義が破損しているか、整合性がありません</translation>
    </message>
    <message>
        <source>the chart layout in the file is incomplete or inconsistent</source>
        <translation>ファイル内のチャートレイアウトが不完全か、整合性がありません</translation>
    </message>
    <message>
        <source>a required element is missing</source>
        <translation>必須要素がありません</translation>
    </message>
    <message>
        <source>a field is missing or a value is out of range</source>
        <translation>フィールドがないか、値が範囲外です</translation>
    </message>
    <message>
        <source>not an illuminant data file of a known format</source>
        <translation>既知の形式の光源データファイルではありません</translation>
    </message>
    <message>
        <source>the illuminant data file is damaged</source>
        <translation>光源データファイルが破損しています</translation>
    </message>
    <message>
        <source>a value that must be a number is not one</source>
        <translation>数値であるべき値が数値ではありません</translation>
    </message>
    <message>
        <source>not a CxF3 file of the supported kind</source>
        <translation>対応する形式のCxF3ファイルではありません</translation>
    </message>
    <message>
        <source>a colour value of a CxF3 object is missing or not a number</source>
        <translation>CxF3オブジェクトの色値がないか、数値ではありません</translation>
    </message>
    <message>
        <source>the CxF3 object list is missing or damaged</source>
        <translation>CxF3オブジェクトリストがないか、破損しています</translation>
    </message>
    <message>
        <source>the patches do not fill the pages of the layout</source>
        <translation>パッチがレイアウトのページを埋めていません</translation>
    </message>
    <message>
        <source>the patches do not fill the columns of the layout</source>
        <translation>パッチがレイアウトの列を埋めていません</translation>
    </message>
    <message>
        <source>the profiling tool&apos;s CGATS file cannot be read</source>
        <translation>プロファイル作成ツールのCGATSファイルを読み込めません</translation>
    </message>
    <message>
        <source>the sample names give no layout</source>
        <translation>サンプル名からレイアウトを特定できません</translation>
    </message>
    <message>
        <source>an identifier or colour value is not a number</source>
        <translation>識別子または色値が数値ではありません</translation>
    </message>
    <message>
        <source>the CGATS file gives no usable chart layout</source>
        <translation>CGATSファイルに使用可能なチャートレイアウトがありません</translation>
    </message>
    <message>
        <source>the instrument information is incomplete</source>
        <translation>測定器情報が不完全です</translation>
    </message>
    <message>
        <source>no RGB or CMYK fields in the data format</source>
        <translation>データ形式にRGBまたはCMYKのフィールドがありません</translation>
    </message>
    <message>
        <source>the CGATS file cannot be laid out as asked</source>
        <translation>CGATSファイルを指定どおりにレイアウトできません</translation>
    </message>
    <message>
        <source>a patch identifier has no place in the ISO 12642-2 layout</source>
        <translation>パッチ識別子がISO 12642-2レイアウト内に該当しません</translation>
    </message>
    <message>
        <source>the export folder could not be created</source>
        <translation>エクスポート先フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>the settings file could not be written</source>
        <translation>設定ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>the page could not be made or written</source>
        <translation>ページを作成または書き込みできませんでした</translation>
    </message>
    <message>
        <source>the image library could not write the page</source>
        <translation>画像ライブラリがページを書き込めませんでした</translation>
    </message>
    <message>
        <source>more patches than any chart layout holds</source>
        <translation>どのチャートレイアウトにも収まらないパッチ数です</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>not a regular file: it was left alone unread, and nothing is saved in its place</source>
        <translation>通常のファイルではありません: 読み込まずにそのままにしてあり、その場所には何も保存されません</translation>
    </message>
    <message>
        <source>page %1 is %2 × %3 mm, larger than the largest page the program writes, %4 × %5 mm</source>
        <translation>ページ %1 は %2 × %3 mm で、プログラムが書き出せる最大のページ %4 × %5 mm より大きいです</translation>
    </message>
    <message>
        <source>the unreadable file could not be kept aside</source>
        <translation>読み込めないファイルを別名で退避できませんでした</translation>
    </message>
    <message>
        <source>a newer version of the program wrote it, and it could not be copied aside first (%1)</source>
        <translation>新しいバージョンのプログラムで書き込まれており、先にコピーを保存できませんでした (%1)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the file would be larger than this user may write</source>
        <translation>ファイルがこのユーザーの書き込めるサイズを超えてしまいます</translation>
    </message>
    <message>
        <source>the file did not open within %1 seconds: the drive or network it is on does not answer</source>
        <translation>ファイルが %1 秒以内に開きませんでした: ファイルのあるドライブまたはネットワークが応答しません</translation>
    </message>
    <message>
        <source>another program holds the file and did not let it go within %1 seconds</source>
        <translation>別のプログラムがファイルを保持しており、%1 秒以内に解放しませんでした</translation>
    </message>
</context>
<context>
    <name>SelectAdjustDensity</name>
    <message>
        <source>Select Printer, Adjustment item, and Instrument</source>
        <translation>プリンター、調整項目、測定器の選択</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>測定器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SelectCgatsFormatDialog</name>
    <message>
        <source>Select Patch Order</source>
        <translation>パッチ順序の選択</translation>
    </message>
    <message>
        <source>Patch Order</source>
        <translation>パッチ順序</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>ビジュアル</translation>
    </message>
    <message>
        <source>Randam</source>
        <translation>ランダム</translation>
    </message>
</context>
<context>
    <name>SelectMeasDataEnvironmentDialog</name>
    <message>
        <source>Select Data Group</source>
        <translation>データグループの選択</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Measurement Option</source>
        <translation>測定オプション</translation>
    </message>
    <message>
        <source>Error handling (Auto Sheet Feeder only)</source>
        <translation>エラー処理 (オートシートフィーダーのみ)</translation>
    </message>
    <message>
        <source>Continue measurement</source>
        <translation>測定を続行</translation>
    </message>
    <message>
        <source>Pause measurement</source>
        <translation>測定を一時停止</translation>
    </message>
    <message>
        <source>Chart recognition measurement</source>
        <translation>チャート認識測定</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>測定範囲</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Confirm chart recognition result
before start of measurement</source>
        <translation>測定開始前にチャート認識結果を
確認する</translation>
    </message>
    <message>
        <source>Orlo Job measurement</source>
        <translation>Orloジョブ測定</translation>
    </message>
    <message>
        <source>Disable chart after completion
of measurement</source>
        <translation>測定完了後にチャートを
無効にする</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Do not display warning about definition data color information</source>
        <translation>定義データの色情報に関する警告を表示しない</translation>
    </message>
    <message>
        <source>Do not compensate for misalignment</source>
        <translation>位置ずれを補正しない</translation>
    </message>
    <message>
        <source>Automatic data export</source>
        <translation>データの自動エクスポート</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Use Data List name</source>
        <translation>データ一覧の名前を使用</translation>
    </message>
    <message>
        <source>Use the following name</source>
        <translation>次の名前を使用</translation>
    </message>
    <message>
        <source>Measurement Condition</source>
        <translation>測定条件</translation>
    </message>
    <message>
        <source>Use main screen conditions</source>
        <translation>メイン画面の条件を使用</translation>
    </message>
    <message>
        <source>Use conditions at right</source>
        <translation>右側の条件を使用</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Export Path</source>
        <translation>エクスポート先</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Create Chart</source>
        <translation>チャートの作成</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>5 Color</source>
        <translation>5色</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6色</translation>
    </message>
    <message>
        <source>7 Color</source>
        <translation>7色</translation>
    </message>
    <message>
        <source>8 Color</source>
        <translation>8色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Data Group</source>
        <translation>データグループ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Display items of Data List Window</source>
        <translation>データ一覧ウィンドウの表示項目</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Number of Patches</source>
        <translation>パッチ数</translation>
    </message>
    <message>
        <source>Export method of measurement data files</source>
        <translation>測定データファイルのエクスポート方法</translation>
    </message>
    <message>
        <source>Export files by each measurement condition</source>
        <translation>測定条件ごとにファイルをエクスポート</translation>
    </message>
    <message>
        <source>Export single file including all measurement conditions</source>
        <translation>すべての測定条件を含む1つのファイルをエクスポート</translation>
    </message>
    <message>
        <source>Export Image File</source>
        <translation>画像ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Color depth of image</source>
        <translation>画像の色深度</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8ビット</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16ビット</translation>
    </message>
    <message>
        <source>Device connection</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>Automatically connect to Orlo at starting-up.</source>
        <translation>起動時にOrloに自動接続する。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
