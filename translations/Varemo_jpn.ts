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
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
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
    <name>FileActions</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source> already exists. Are you sure you want to overwrite?</source>
        <translation>は既に存在します。上書きしてもよろしいですか？</translation>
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
        <translation>切断</translation>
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
