<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>原定于 %1 响铃（%2 计时器）</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>%1 计时器</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>本机时间</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>原定于 %1 响铃（%2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>没有名为“%1”的计时器</translation>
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
        <translation>时区 %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2小时%3分钟</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>预览：%1:%2（%3）%4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>%1的时间：%2 %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>来自简易计时器的消息</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>使用说明与时钟位置</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>从现在</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>小时</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>分钟后</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>减少小时</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>增加小时</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>减少分钟</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>增加分钟</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>响铃</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>显示消息</translation>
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
        <translation>使用说明</translation>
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
        <translation>      ［Hoshimaru 世界时钟使用说明］

一、时钟的操作
&#x3000; 用鼠标左键单击时钟下方的 E、S、G、S、J、A、H、
 W、E 标记，即可显示对应国家的标准时间。
&#x3000; 本时钟主要为使用互联网而制作，所选地区有所偏
 重，敬请谅解。

二、时钟的位置
&#x3000; 按下方的四个按钮，可将时钟放到屏幕的左上、右
 上、左下或右下角。
&#x3000; 若要放到其他位置，请用鼠标左键双击时钟以显示标
 题栏，然后拖动标题栏。
&#x3000; 再次双击时钟即可隐藏标题栏。

三、简易计时器的设置
&#x3000; 请选择所需的小时和分钟。
&#x3000; 请用鼠标单击“响铃”和/或“显示消息”的复选框。
&#x3000; 按下“设定”按钮后，计时器开始运行。
&#x3000; 计时器运行时，时钟右下角设置按钮的中央会变黑。
&#x3000; 选择“显示消息”时，可在“MSG”栏中输入要显示的消
 息。

四、其他
&#x3000; 本世界时钟不考虑各国的夏令时等当地时间习惯。
&#x3000; 请谨慎使用，风险自负。</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>时钟位置</translation>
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
        <translation>简易计时器</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>小时</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>以爷爷之名，时间到了！</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>设定</translation>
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
        <translation>退出时钟(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>请尝试执行“%1 --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>没有正在运行的时钟</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>正在运行的时钟没有响应</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>找不到皮肤“%1”</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer：“%1”不是时长（例如 25m、1h30m、90s、0:04:00）</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm：“%1”不是 HH:MM 格式的时刻</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place：“%1”既不是时区 ID 也不是 local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat：“%1”不是星期列表（例如 mon-fri、sat,sun、daily）</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 需与 --alarm 一起使用</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 需与 --timer 或 --alarm 一起使用</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date：“%1”不是 YYYY-MM-DD 格式的日期</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places：“%1”不是时区 ID</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 需与 --meeting-times 一起使用</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>XDG_RUNTIME_DIR 和临时文件夹中的替代文件夹都不可用，因此无法连接正在运行的时钟</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>使用此设置的时钟正在运行，但 2 秒内无法连接</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>无法读取正在运行的时钟的应答</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 只能指定一次</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>%1 的值含有控制字符</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label 最多 %1 个字符（此名称有 %2 个）</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>无法写入设置文件，下次启动时将不会保留</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound：“%1”既不是声音主题中的声音（alarm-clock-elapsed、complete、bell、message），也不是 WAV、OGG 或 FLAC 文件</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound：找不到文件“%1”</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze：“%1”不是 1 到 60 分钟之间的整分钟时长（例如 10m）</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up：“%1”不是 1 到 30 分钟之间的整分钟时长（例如 10m）</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 不能与 %2 一起使用</translation>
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
        <translation>用法：sekaidokei [选项]...
世界时钟 (sekaidokei)：放在桌面上的小型世界时钟。

  --real-zones  将九个时区标记设为伦敦、斯德哥尔摩、柏林、新加坡、东京、悉尼、
                檀香山、洛杉矶和纽约，显示当地的实际时间（含夏令时）；不指定
                时，各时区为本机时间加上固定时差
  --skin 皮肤   显示“皮肤”文件夹中的皮肤，或名为“皮肤”的皮肤（在用户的皮肤和已
                安装的皮肤中查找），下次启动时也使用
  --timer 时长  启动计时器（时长例如 25m、1h30m、90s、0:04:00）
  --alarm HH:MM 在该时刻响起闹钟
  --place 地点  --alarm 时刻所在的地点（America/New_York 等时区 ID，或 local：
                本机时间）
  --repeat 星期 --alarm 重复的星期（例如 mon-fri、sat,sun、daily；不指定时仅一
                次）
  --label 名称  --timer 或 --alarm 的名称
  --sound 声音  --timer 或 --alarm 的声音：声音主题的 alarm-clock-elapsed
                （未指定时）、complete、bell、message，或 WAV、OGG、FLAC 文件
  --snooze 时长 --timer 或 --alarm 稍后提醒前等待的时长
                （1m 到 60m，未指定时为 5m）
  --give-up 时长  --timer 或 --alarm 无人停止时持续响铃的时长
                （1m 到 30m，未指定时为 5m）
  --list        逐行显示正在运行的时钟的闹钟和计时器
  --pause 名称  暂停正在运行的时钟中该名称的计时器
  --resume 名称 继续该名称的已暂停计时器
  --meeting-times
                逐行显示当天所有人工作时间重叠的时段（不打开时钟；没有重叠时显
                示 no overlap 和下一个有重叠的日子）
  --date YYYY-MM-DD
                --meeting-times 的日期（不指定时为今天）
  --places 地点,...
                --meeting-times 的地点（Asia/Tokyo,Europe/London 等时区 ID；不
                指定时为时钟显示的地点）
  --quit        退出正在运行的时钟
  --help        显示此用法并退出
  --version     显示版本并退出

时钟的五个图像 bd.bmp、flag.bmp、ns.bmp、nl.bmp、yo.bmp 从工作文件夹或所选皮肤
的文件夹中读取。
已有时钟在运行时，不会打开新的时钟，而是打开正在运行的时钟的“使用说明与时钟位
置”。
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>位图图像无效</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 为 %2 x %3，不是 %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 为 %2 x %3，超过 %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 不是 true 或 false，改用“%3”</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>[%1] 的 Time、Place 或 Due 无法使用，不使用此闹钟</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 不是星期，改用“once”</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1] 的 Due 或 Duration 无法使用，不使用此计时器</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>名称最多 %1 个字符（此名称有 %2 个）</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>闹钟最多 %1 个，请先删除一个再添加</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>计时器最多 %1 个，请先取消一个再开始</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 不是分钟数，改用“%3”</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 不在 %3 到 %4 之间，改用“%5”</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 既不是声音主题中声音的名称，也不是声音文件的完整路径，改用“%3”</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1] 的 Left 或 Duration 无法使用，不使用此计时器</translation>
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
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1小时%2分钟</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>没有重叠的时间</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2（%3）</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>重叠的时间：%1</translation>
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
        <translation>非工作时间</translation>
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
        <translation>工作中 (还剩 %1)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>火</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>水</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>木</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>金</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>土</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>日</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>与本地时间相差 %1</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>%1 夏令时开始 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>%1 夏令时结束 (%2)</translation>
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
        <translation>伦敦</translation>
    </message>
    <message>
        <source>ストックホルム</source>
        <translation>斯德哥尔摩</translation>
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
        <translation>东京</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>悉尼</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>檀香山</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>洛杉矶</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>纽约</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>浮点溢出</translation>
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
        <translation>仅一次</translation>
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
        <translation>x,y 形式的点</translation>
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
        <translation>小于时钟的偏移</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>x,y,宽,高 形式的矩形</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>1 到 9 的时区</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>形如 2024-01-07T09:05:00.000Z 的时刻</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>无简易计时器</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>有 Countdown/Due，却既没有 SoundAlarm 也没有 ShowMessage，因此不使用简易计时器</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 在 Shift-JIS 中超过 %2 字节，将截短到可容纳的长度</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 不是 %3，改用“%4”</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>%1 到 %2 的 x,y</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>x,y 为 %1 到 %2、宽,高 为 1 到 %3 的矩形</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 等另外 %2 个</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>不使用 %1（时钟最多 %2 个）</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>不使用时钟不认识的键 %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>%1 与时钟的组写法（[Face0]、[Countdown] 等）不同，不使用</translation>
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
        <translation>时区数据库中的地点</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>标记的原地点</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 超过 %2 个字符或含有控制字符，将截短并清理</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>以逗号分隔的时区数据库地点</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>形如 08:30-17:00 的工作时间</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>形如 mon-fri、sun-thu 的星期</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>该国的工作日</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>国家代码（如 SE）</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>时区的国家</translation>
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
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>简易计时器</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: 无法播放闹铃：声音服务器和声音设备都没有响应</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>闹钟和计时器</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei：无法播放 %1，改为播放声音主题的 %2</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: 无法写入 %1：%2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: 无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>世界时钟</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>无法读取 (%1)，使用默认设置</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>无法写入，更改不会保存</translation>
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
        <translation>sekaidokei: %1: 无法写入设置</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>%1 出现了多次，使用最后一个值</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>循环的符号链接</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>目标不存在的符号链接</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>非文件的对象</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>指向 %1 的符号链接</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>是%1而不是文件，使用默认设置，不写入任何内容</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>没有设置文件夹（HOME 和 XDG_CONFIG_HOME 都不是绝对路径），使用默认设置，不写入任何内容</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>另有 %1 项</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: 不是文件，不写入任何内容</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>%1 中有不是 UTF-8 文字的字节，按 � 读取</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>第 %1 行“%2”</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>不使用不是设置的行 %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>大于 %1 字节，不读取。使用默认设置，并在第一次更改前将该文件原样保留在旁边</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: 无法完整读取 %1，覆盖前已保留为 %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: 设置将大于 %2 字节，不写入</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: 无法完整读取 %1，也无法保留为 %2，不覆盖</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>闹钟和计时器...(&amp;M)</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>查找地点...(&amp;E)</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>播放声音(&amp;O)</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>显示窗口(&amp;W)</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>修改(&amp;C)</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>闹钟和计时器</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>提醒方式</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>下次响铃</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>查找地点</translation>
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
        <translation>闹钟名称</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>时间(&amp;H)：</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>地点(&amp;P)：</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>重复：</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>名称(&amp;L)：</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>闹钟 %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>窗口</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Hoshimaru 的世界时钟 Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>秒表正在计时</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>总在最前(&amp;T)</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>在所有工作区显示(&amp;W)</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>登录时启动(&amp;L)</translation>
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
        <translation>不透明度只在运行合成管理器的桌面上显示</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>在任务栏中显示(&amp;B)</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>使用说明与时钟位置...(&amp;S)</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>打开使用说明、时钟位置和简易计时器设置</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>简易计时器运行中</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>简易计时器已停止</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>预览中：%1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>添加时钟(&amp;A)</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>关闭此时钟(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>查找会议时间...(&amp;F)</translation>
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
        <translation>选择地点</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>城市、国家、时区、与 UTC 的时差 (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>找到的地点</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>恢复原地点</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>选择地点 — 标记 %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>选择地点 — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>未找到。也可以按国家或 +5:30 这样的时差查找</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>国</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>与 UTC 的时差</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>显示实际当地时间(&amp;R)</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>选择此标记的地点...(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>查找会议时间</translation>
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
        <translation>后一天</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>各地时间</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>下一个重叠 ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>下一个重叠</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>添加地点...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>添加地点</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>所选地点的工作时间</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>所选地点的工作日</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>设置工作时间</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>复制所选时间</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>会议主题</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>会议时长</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>保存邀请...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>保存邀请</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>工作时间(&amp;H):</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>工作日(&amp;W):</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>所有人的工作时间</translation>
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
        <translation>14 天内没有重叠的日子</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>请先在表中选择时间。</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>在日历中打开邀请吗?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>工作时间请写成 09:00-18:00,工作日请写成 mon-fri。</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>显示指定时刻...(&amp;V)</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>返回当前时间(&amp;N)</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1（%2小时）</translation>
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
        <translation>闹钟（声音主题）</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>完成（声音主题）</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>铃声（声音主题）</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>消息（声音主题）</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>声音文件 (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>选择文件...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>再提醒前的分钟数</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>无人停止时响铃的分钟数</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>声音：</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>再提醒间隔：</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>无人停止时响铃时长：</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>无法播放此声音，改为播放声音主题的闹钟声音</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>无法播放声音：声音服务器和声音设备都没有响应</translation>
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
        <translation>%1 分钟后再提醒(&amp;Z)</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>%1 %2 分钟后再提醒</translation>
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
        <translation>%1 分钟后再提醒</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>以爷爷之名，时间到了！</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>运行中</translation>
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
        <translation>显示指定时刻</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>时刻(&amp;T)：</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>地点(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>无法读取皮肤 %1：%2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>皮肤(&amp;K)</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>打开皮肤文件夹(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>计圈</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>秒表时间</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>计圈列表</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>开始(&amp;T)</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>继续(&amp;S)</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>取消计时器(&amp;X)</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>分</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>计时器名称</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>时长(&amp;N)：</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>名称(&amp;B)：</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>已暂停</translation>
    </message>
</context>
</TS>
