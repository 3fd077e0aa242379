<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>原定於 %1 響鈴（%2 計時器）</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>%1 計時器</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>本機時間</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>原定於 %1 響鈴（%2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>沒有名為「%1」的計時器</translation>
    </message>
</context>
<context>
    <name>FaceDescription</name>
    <message>
        <source>%1 %2/%3/%4(%5) %6:%7</source>
        <extracomment>The face in short: the zone&apos;s mark (or the place), year, month, day, short weekday, hour and minute.</extracomment>
        <translation>%1 %2/%3/%4（%5）%6:%7</translation>
    </message>
    <message>
        <source>ゾーン%1</source>
        <extracomment>A zone by its mark, where the time is told.</extracomment>
        <translation>時區 %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2小時%3分鐘</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>預覽：%1:%2（%3）%4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>%1的時間：%2 %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>來自簡易計時器的訊息</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>使用說明與時鐘位置</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>從現在</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>小時</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>分鐘後</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>減少小時</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>增加小時</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>減少分鐘</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>增加分鐘</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>響鈴</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>顯示訊息</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <source>      ［ほしまるの世界時計の使用法］

１．時計の操作
&#x3000; 時計の下方にあるＥ,Ｓ,Ｇ,Ｓ,Ｊ,Ａ,Ｈ,Ｗ,Ｅの印を
 マウスで左クリックすることにより対応 した各国の標準
 時が表示されます。
&#x3000; インターネットの利用を主目的に作りましたので選択
 地域に偏りがあるのはご容赦下さい。

２．時計の配置
&#x3000; この下にある４つのボタンを押下することにより上下
 左右の隅に時計を配置できます。
&#x3000; 好みの位置に配置したい場合は時計の上をマウスの
 左ボタンでダブルクリックしてタイトルバーを表示させ、
 タイトルバーをドラッグして下さい。
&#x3000; 再度、時計の上をダブルクリックすることによりタイ
 トルバーは隠れます。

３．簡易タイマーの設定
 &#x3000;希望の時間と分を選択して下さい。
 &#x3000;「アラームを鳴らす」と「ＭＳＧを表示する」の該当
 ボックスをマウスでクリックして下さい。
 &#x3000;設定ボタンを押下した時点からタイマーが動作します。
 &#x3000;タイマーがﾞ動作中の時は、時計の右下にある環境設定
 ボタンの中央が黒くなります。
 &#x3000;「ＭＳＧを表示する」を選択した場合、ＭＳＧ欄に
 表示させたいメッセージを入力できます。

４．その他
&#x3000; この世界時計は各国のサマータイム等の生活時間は
 考慮しておりません。
&#x3000; 個人の責任において注意してご使用下さい。</source>
        <translation>      ［Hoshimaru 世界時鐘使用說明］

一、時鐘的操作
&#x3000; 用滑鼠左鍵按一下時鐘下方的 E、S、G、S、J、A、
 H、W、E 標記，即可顯示對應國家的標準時間。
&#x3000; 本時鐘主要為使用網際網路而製作，所選地區有所偏
 重，敬請見諒。

二、時鐘的位置
&#x3000; 按下方的四個按鈕，可將時鐘放到螢幕的左上、右
 上、左下或右下角。
&#x3000; 若要放到其他位置，請用滑鼠左鍵按兩下時鐘以顯示
 標題列，然後拖曳標題列。
&#x3000; 再按兩下時鐘即可隱藏標題列。

三、簡易計時器的設定
&#x3000; 請選擇所需的小時與分鐘。
&#x3000; 請用滑鼠按一下「響鈴」和/或「顯示訊息」的核取方
 塊。
&#x3000; 按下「設定」按鈕後，計時器開始執行。
&#x3000; 計時器執行時，時鐘右下角設定按鈕的中央會變黑。
&#x3000; 選擇「顯示訊息」時，可在「MSG」欄中輸入要顯示的
 訊息。

四、其他
&#x3000; 本世界時鐘不考慮各國的夏令時間等當地時間習慣。
&#x3000; 請謹慎使用，風險自負。</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>結束</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>時鐘位置</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>簡易計時器</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>小時</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>以爺爺之名，時間到了！</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>左上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>左上</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>右上</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>左下</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>右下</translation>
    </message>
</context>
<context>
    <name>app::ClockApplication</name>
    <message>
        <source>時計終了(&amp;Q)</source>
        <translation>結束時鐘(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>非預期的引數「%1」</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>請嘗試執行「%1 --help」來取得更多資訊。</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>沒有正在執行的時鐘</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>正在執行的時鐘沒有回應</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>找不到外觀「%1」</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer：「%1」不是時間長度（例如 25m、1h30m、90s、0:04:00）</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm：「%1」不是 HH:MM 格式的時刻</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place：「%1」既不是時區 ID 也不是 local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat：「%1」不是星期清單（例如 mon-fri、sat,sun、daily）</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 需與 --alarm 一起使用</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 需與 --timer 或 --alarm 一起使用</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date：「%1」不是 YYYY-MM-DD 格式的日期</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places：「%1」不是時區 ID</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 需與 --meeting-times 一起使用</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>XDG_RUNTIME_DIR 與暫存資料夾中的替代資料夾都無法使用，因此無法連線正在執行的時鐘</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>使用此設定的時鐘正在執行，但 2 秒內無法連線</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>無法讀取正在執行的時鐘的回應</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 只能指定一次</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>%1 的值含有控制字元</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label 最多 %1 個字元（此名稱有 %2 個）</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>無法寫入設定檔，下次啟動時將不會保留</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound：「%1」既不是音效主題中的聲音（alarm-clock-elapsed、complete、bell、message），也不是 WAV、OGG 或 FLAC 檔案</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound：找不到檔案「%1」</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze：「%1」不是 1 到 60 分鐘之間的整分鐘長度（例如 10m）</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up：「%1」不是 1 到 30 分鐘之間的整分鐘長度（例如 10m）</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 不能與 %2 一起使用</translation>
    </message>
    <message>
        <source>使い方: sekaidokei [オプション]...
世界時計 (sekaidokei): デスクトップに置く小さな世界時計。

  --real-zones  九つのゾーンの印をロンドン、ストックホルム、ベルリン、
                シンガポール、東京、シドニー、ホノルル、ロサンゼルス、
                ニューヨークとし、その地の実際の時刻をサマータイムも含めて
                表示する (指定しないときは、各ゾーンはこのコンピューターの
                時刻に決まった時差を加えた時刻)
  --skin 場所   スキンのフォルダー、またはスキンの名前で表示し、次の起動でも
                使う (名前はユーザーのスキンとインストールされたスキンから探す)
  --timer 長さ  タイマーを始める (長さの例: 25m、1h30m、90s、0:04:00)
  --alarm HH:MM その時刻にアラームを鳴らす
  --place 場所  --alarm の時刻の場所 (America/New_York などの
                タイムゾーンの ID、または local: このコンピューターの時刻)
  --repeat 曜日 --alarm を繰り返す曜日 (例: mon-fri、sat,sun、daily。
                指定しないときは一度だけ)
  --label 名前  --timer か --alarm の名前
  --sound 音    --timer か --alarm の音: サウンドテーマの alarm-clock-elapsed
                (指定しないとき)、complete、bell、message、または WAV、OGG、
                FLAC のファイル
  --snooze 長さ --timer か --alarm の再通知までの長さ (1m から 60m、
                指定しないときは 5m)
  --give-up 長さ  --timer か --alarm が止められないまま鳴り続ける長さ
                (1m から 30m、指定しないときは 5m)
  --list        動いている時計のアラームとタイマーを一行ずつ表示する
  --pause 名前  動いている時計のその名前のタイマーを一時停止する
  --resume 名前 一時停止したその名前のタイマーを再開する
  --meeting-times  その日の全員の勤務時間が重なる時間を一行ずつ表示する
                (時計は開かない。重ならないときは no overlap と次に重なる日)
  --date YYYY-MM-DD  --meeting-times の日 (指定しないときは今日)
  --places 場所,...  --meeting-times の場所 (Asia/Tokyo,Europe/London
                などのタイムゾーンの ID。指定しないときは時計が表示する場所)
  --quit        動いている時計を終了する
  --help        この使い方を表示して終了する
  --version     バージョンを表示して終了する

時計の五つの画像 bd.bmp、flag.bmp、ns.bmp、nl.bmp、yo.bmp は、
作業フォルダー、または選んだスキンのフォルダーから読み込む。
時計がすでに動いているときは、新しい時計は開かず、その時計の
「使用法及び時計配置」を開く。
</source>
        <translation>用法：sekaidokei [選項]...
世界時鐘 (sekaidokei)：放在桌面上的小型世界時鐘。

  --real-zones  將九個時區標記設為倫敦、斯德哥爾摩、柏林、新加坡、東京、雪梨、
                檀香山、洛杉磯和紐約，顯示當地的實際時間（含夏令時間）；不指定
                時，各時區為本機時間加上固定時差
  --skin 外觀   顯示「外觀」資料夾中的外觀，或名為「外觀」的外觀（在使用者的外
                觀與已安裝的外觀中尋找），下次啟動時也使用
  --timer 時長  啟動計時器（時長例如 25m、1h30m、90s、0:04:00）
  --alarm HH:MM 在該時刻響起鬧鐘
  --place 地點  --alarm 時刻所在的地點（America/New_York 等時區 ID，或 local：
                本機時間）
  --repeat 星期 --alarm 重複的星期（例如 mon-fri、sat,sun、daily；不指定時僅一
                次）
  --label 名稱  --timer 或 --alarm 的名稱
  --sound 聲音  --timer 或 --alarm 的聲音：音效主題的 alarm-clock-elapsed
                （未指定時）、complete、bell、message，或 WAV、OGG、FLAC 檔案
  --snooze 長度 --timer 或 --alarm 稍後提醒前等待的長度
                （1m 到 60m，未指定時為 5m）
  --give-up 長度  --timer 或 --alarm 無人停止時持續響鈴的長度
                （1m 到 30m，未指定時為 5m）
  --list        逐行顯示正在執行的時鐘的鬧鐘與計時器
  --pause 名稱  暫停正在執行的時鐘中該名稱的計時器
  --resume 名稱 繼續該名稱的已暫停計時器
  --meeting-times
                逐行顯示當天所有人工作時間重疊的時段（不開啟時鐘；沒有重疊時顯
                示 no overlap 與下一個有重疊的日子）
  --date YYYY-MM-DD
                --meeting-times 的日期（不指定時為今天）
  --places 地點,...
                --meeting-times 的地點（Asia/Tokyo,Europe/London 等時區 ID；不
                指定時為時鐘顯示的地點）
  --quit        結束正在執行的時鐘
  --help        顯示此用法並結束
  --version     顯示版本並結束

時鐘的五個影像 bd.bmp、flag.bmp、ns.bmp、nl.bmp、yo.bmp 從工作資料夾或所選外觀
的資料夾中讀取。
已有時鐘在執行時，不會開啟新的時鐘，而是開啟正在執行的時鐘的「使用說明與時鐘位
置」。
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>點陣圖影像無效</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 為 %2 x %3，不是 %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 為 %2 x %3，超過 %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 不是 true 或 false，改用「%3」</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>[%1] 的 Time、Place 或 Due 無法使用，不使用此鬧鐘</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 不是星期，改用「once」</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1] 的 Due 或 Duration 無法使用，不使用此計時器</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>名稱最多 %1 個字元（此名稱有 %2 個）</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>鬧鐘最多 %1 個，請先刪除一個再新增</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>計時器最多 %1 個，請先取消一個再開始</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 不是分鐘數，改用「%3」</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 不在 %3 到 %4 之間，改用「%5」</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 既不是音效主題中聲音的名稱，也不是音效檔案的完整路徑，改用「%3」</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1] 的 Left 或 Duration 無法使用，不使用此計時器</translation>
    </message>
</context>
<context>
    <name>model::MeetingPlan</name>
    <message>
        <source>%1月%2日(%3)</source>
        <comment>month, day, weekday</comment>
        <translation>%1月%2日（%3）</translation>
    </message>
    <message>
        <source>%1時間</source>
        <translation>%1小時</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1分鐘</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1小時%2分鐘</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>沒有重疊的時間</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2（%3）</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>重疊的時間：%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, time, place</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>勤務時間</source>
        <translation>工作中</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>非工作時間</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>睡眠中</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>休息日</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>工作中 (還剩 %1)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>火</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>水</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>木</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>金</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>土</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>日</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>與本地時間相差 %1</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>%1 夏令時間開始 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>%1 夏令時間結束 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>city (its state or province)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>明日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s tomorrow.</extracomment>
        <translation>明天</translation>
    </message>
    <message>
        <source>昨日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s yesterday.</extracomment>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1日</source>
        <comment>day column: days ahead (+2) or behind (-2)</comment>
        <translation>%1天</translation>
    </message>
</context>
<context>
    <name>model::Places</name>
    <message>
        <source>ロンドン</source>
        <translation>倫敦</translation>
    </message>
    <message>
        <source>ストックホルム</source>
        <translation>斯德哥爾摩</translation>
    </message>
    <message>
        <source>ベルリン</source>
        <translation>柏林</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>東京</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>雪梨</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>檀香山</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>洛杉磯</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>紐約</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>浮點數溢位</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>僅一次</translation>
    </message>
    <message>
        <source>〜</source>
        <comment>between the first and last day of a range</comment>
        <translation>至</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between days or ranges listed</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>model::Settings</name>
    <message>
        <source>true か false の値</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>x,y 形式的點</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left、top-right、bottom-left、bottom-right、none 之一</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>初始位置</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>小於時鐘的偏移</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>x,y,寬,高 形式的矩形</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>無</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>1 到 9 的時區</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>形如 2024-01-07T09:05:00.000Z 的時刻</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>無簡易計時器</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>有 Countdown/Due，卻既沒有 SoundAlarm 也沒有 ShowMessage，因此不使用簡易計時器</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 在 Shift-JIS 中超過 %2 位元組，將截短到可容納的長度</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 不是 %3，改用「%4」</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>%1 到 %2 的 x,y</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>x,y 為 %1 到 %2、寬,高 為 1 到 %3 的矩形</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 等另外 %2 個</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>不使用 %1（時鐘最多 %2 個）</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>不使用時鐘不認得的鍵 %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>%1 與時鐘的群組寫法（[Face0]、[Countdown] 等）不同，不使用</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>100、200、300、400 之一</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>100、90、75、50 之一</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>時區資料庫中的地點</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>標記的原地點</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 超過 %2 個字元或含有控制字元，將截短並清理</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>以逗號分隔的時區資料庫地點</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>形如 08:30-17:00 的工作時間</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>形如 mon-fri、sun-thu 的星期</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>該國的工作日</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>國家代碼（如 SE）</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>時區的國家</translation>
    </message>
</context>
<context>
    <name>model::Zones</name>
    <message>
        <source>Ｅ</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Ｓ</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Ｇ</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ｊ</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Ａ</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｈ</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Ｗ</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>platform::AlarmSound</name>
    <message>
        <source>世界時計</source>
        <translation>世界時鐘</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>簡易計時器</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: 無法播放鬧鈴：音效伺服器與音效裝置都沒有回應</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>鬧鐘與計時器</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei：無法播放 %1，改為播放音效主題的 %2</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: 無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: 無法刪除 %1：%2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>世界時鐘</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>世界時鐘</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>zh_TW</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>無法讀取 (%1)，使用預設設定</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>無法寫入，變更不會儲存</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2。</source>
        <translation>sekaidokei: %1: %2。</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between two problems in one line</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>sekaidokei: %1: 設定を書き込めません</source>
        <translation>sekaidokei: %1: 無法寫入設定</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>%1 出現了多次，使用最後一個值</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>循環的符號連結</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>目標不存在的符號連結</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>非檔案的物件</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>指向 %1 的符號連結</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>是%1而不是檔案，使用預設設定，不寫入任何內容</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>沒有設定資料夾（HOME 與 XDG_CONFIG_HOME 都不是絕對路徑），使用預設設定，不寫入任何內容</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>另有 %1 項</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: 不是檔案，不寫入任何內容</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>%1 中有不是 UTF-8 文字的位元組，以 � 讀取</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>第 %1 行「%2」</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>不使用不是設定的行 %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>大於 %1 位元組，不讀取。使用預設設定，並在第一次變更前將該檔案原樣保留在旁邊</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: 無法完整讀取 %1，覆寫前已保留為 %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: 設定將大於 %2 位元組，不寫入</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: 無法完整讀取 %1，也無法保留為 %2，不覆寫</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>鬧鐘與計時器...(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>尋找地點...(&amp;E)</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>播放聲音(&amp;O)</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>顯示視窗(&amp;W)</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>修改(&amp;C)</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>鬧鐘與計時器</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>鬧鐘</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>提醒方式</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>下次響鈴</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>尋找地點</translation>
    </message>
    <message>
        <source>月</source>
        <translation>一</translation>
    </message>
    <message>
        <source>火</source>
        <translation>二</translation>
    </message>
    <message>
        <source>水</source>
        <translation>三</translation>
    </message>
    <message>
        <source>木</source>
        <translation>四</translation>
    </message>
    <message>
        <source>金</source>
        <translation>五</translation>
    </message>
    <message>
        <source>土</source>
        <translation>六</translation>
    </message>
    <message>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>鬧鐘名稱</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>時間(&amp;H)：</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>地點(&amp;P)：</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>重複：</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>名稱(&amp;L)：</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>鬧鐘 %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Hoshimaru 的世界時鐘 Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>碼錶計時中</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>永遠在最上層(&amp;T)</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>在所有工作區顯示(&amp;W)</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>登入時啟動(&amp;L)</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>大小(&amp;Z)</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>不透明度只在執行合成管理員的桌面上顯示</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>在工作列顯示(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>使用說明與時鐘位置...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>開啟使用說明、時鐘位置與簡易計時器設定</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>簡易計時器執行中</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>簡易計時器已停止</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>預覽中：%1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>新增時鐘(&amp;A)</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>關閉此時鐘(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>尋找會議時間...(&amp;F)</translation>
    </message>
</context>
<context>
    <name>ui::PercentMenu</name>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1%</translation>
    </message>
</context>
<context>
    <name>ui::PlacePicker</name>
    <message>
        <source>場所の選択</source>
        <translation>選擇地點</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>城市、國家、時區、與 UTC 的時差 (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>找到的地點</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>恢復原地點</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>搜尋(&amp;S)：</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>選擇地點 — 標記 %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>選擇地點 — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>找不到。也可以用國家或 +5:30 這樣的時差查找</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>国</source>
        <translation>國家</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>與 UTC 的時差</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>顯示實際當地時間(&amp;R)</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>選擇此標記的地點...(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>尋找會議時間</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>後一天</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>各地時間</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>下一個重疊 ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>下一個重疊</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>新增地點...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>新增地點</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>所選地點的工作時間</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>所選地點的工作日</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>設定工作時間</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>複製所選時間</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>會議主旨</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>會議長度</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>儲存邀請...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>儲存邀請</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>工作時間(&amp;H):</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>工作日(&amp;W):</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>所有人的工作時間</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>移除%1</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>14 天內沒有重疊的日子</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>請先在表中選擇時間。</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar 檔案 (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>要在行事曆中開啟邀請嗎?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>工作時間請寫成 09:00-18:00,工作日請寫成 mon-fri。</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>顯示指定時刻...(&amp;V)</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>回到目前時間(&amp;N)</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1（%2小時）</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>A mark to choose in Show a Time (%1), with its place (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ui::RingChoicesEdit</name>
    <message>
        <source>アラーム (サウンドテーマ)</source>
        <translation>鬧鐘（音效主題）</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>完成（音效主題）</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>鈴聲（音效主題）</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>訊息（音效主題）</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>試聽</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>聲音檔案</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>聲音檔案 (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>選擇檔案...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>再提醒前的分鐘數</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>無人停止時響鈴的分鐘數</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>聲音：</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>再提醒間隔：</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>無人停止時響鈴長度：</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>無法播放此聲音，改為播放音效主題的鬧鐘聲音</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>無法播放聲音：音效伺服器和音效裝置都沒有回應</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>全部停止(&amp;A)</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>停止 %1</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>%1 分鐘後再提醒(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>%1 %2 分鐘後再提醒</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>%1 分鐘後再提醒</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>以爺爺之名，時間到了！</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>已停止</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>顯示指定時刻</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>時刻(&amp;T)：</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>地點(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>無法讀取外觀 %1：%2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>外觀(&amp;K)</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>開啟外觀資料夾(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>碼錶</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>計圈</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>碼錶時間</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>計圈列表</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>計時器</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>開始(&amp;T)</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>暫停(&amp;U)</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>繼續(&amp;S)</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>取消計時器(&amp;X)</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>剩餘</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>計時器名稱</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>長度(&amp;N)：</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>名稱(&amp;B)：</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>已暫停</translation>
    </message>
</context>
</TS>
