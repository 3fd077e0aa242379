<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>Was due at %1 (%2 timer)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>%1 timer</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>This computer&apos;s time</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>Was due at %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>no timer is named &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FaceDescription</name>
    <message>
        <source>%1 %2/%3/%4(%5) %6:%7</source>
        <extracomment>The face in short: the zone&apos;s mark (or the place), year, month, day, short weekday, hour and minute.</extracomment>
        <translation>%1 %2/%3/%4 (%5) %6:%7</translation>
    </message>
    <message>
        <source>ゾーン%1</source>
        <extracomment>A zone by its mark, where the time is told.</extracomment>
        <translation>zone %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2 h %3 min</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>Preview: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>Time in %1: %2, %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>Message from the Quick Timer</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>Usage and Clock Placement</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>In</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>Fewer hours</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>More hours</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>Fewer minutes</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>More minutes</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>Sound the alarm</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>Show message</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>Off</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>Usage</translation>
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
        <translation>    [How to Use Hoshimaru&apos;s World Clock]

1. Using the clock
   Left-click one of the marks E, S, G, S, J, A, H,
 W and E along the bottom of the clock to show the
 standard time of the country it stands for.
   The clock was made mainly for use on the
 Internet, so please forgive the uneven choice of
 regions.

2. Placing the clock
   The four arrow buttons below put the clock in the
 top left, top right, bottom left or bottom right
 corner of the screen.
   To put it anywhere else, double-click the clock
 with the left mouse button to show its title bar,
 and drag the title bar.
   Double-click the clock again to hide the title
 bar.

3. Setting the quick timer
   Choose the hours and minutes you want.
   Click the box of &quot;Sound the alarm&quot; and/or of
 &quot;Show message&quot;.
   The timer starts when you press the Set button.
   While the timer runs, the centre of the settings
 button at the lower right of the clock is black.
   With &quot;Show message&quot; chosen, you can type the
 message to show in the MSG field.

4. Other notes
   This world clock does not take summer time or
 other local time customs of each country into
 account.
   Please use it with care, at your own risk.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>Clock placement</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Quick Timer</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>Hours</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>On my grandpa&apos;s name, it&apos;s time!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>左上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬉</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬈</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬋</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>corner button</comment>
        <extracomment>The caption of a button 41 pixels wide: a word, or an arrow to the corner, that fits.</extracomment>
        <translation>⬊</translation>
    </message>
</context>
<context>
    <name>app::ClockApplication</name>
    <message>
        <source>時計終了(&amp;Q)</source>
        <translation>&amp;Quit Clock</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>no clock is running</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>the running clock does not answer</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>no skin &apos;%1&apos; was found</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer: &apos;%1&apos; is not a duration (e.g. 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm: &apos;%1&apos; is not a time HH:MM</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place: &apos;%1&apos; is neither a time zone id nor local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat: &apos;%1&apos; is not a list of days (e.g. mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 goes with --alarm</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 goes with --timer or --alarm</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>neither XDG_RUNTIME_DIR nor the fallback in the temporary folder is usable, so no running clock can be reached</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>a clock runs on these settings but cannot be reached within 2 s</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>the running clock&apos;s answer cannot be read</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date: &apos;%1&apos; is not a date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places: &apos;%1&apos; is not a time zone id</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 goes with --meeting-times</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 may be given only once</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>the value of %1 holds a control character</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label takes at most %1 characters (this one has %2)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>the settings file cannot be written, so the next start will not have it</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound: &apos;%1&apos; is neither a sound of the theme (alarm-clock-elapsed, complete, bell, message) nor a WAV, OGG or FLAC file</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound: there is no file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze: &apos;%1&apos; is not a length of whole minutes from 1 to 60 (e.g. 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up: &apos;%1&apos; is not a length of whole minutes from 1 to 30 (e.g. 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 cannot be used with %2</translation>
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
        <translation>Usage: sekaidokei [OPTION]...
World Clock (sekaidokei): a small desktop world clock.

  --real-zones  the nine zone marks stand for London, Stockholm, Berlin,
                Singapore, Tokyo, Sydney, Honolulu, Los Angeles and New York
                and show their real local time, summer time included; without
                it each zone is a fixed offset from this computer&apos;s local time
  --skin SKIN   show the skin in folder SKIN, or the skin named SKIN (among
                the user&apos;s and the installed skins), also at the next start
  --timer TIME  start a timer (TIME e.g. 25m, 1h30m, 90s, 0:04:00)
  --alarm HH:MM ring an alarm at that time
  --place ZONE  the place of --alarm&apos;s time (a time zone id such as
                America/New_York, or local: this computer&apos;s time)
  --repeat DAYS the days --alarm repeats (e.g. mon-fri, sat,sun, daily;
                without it, once)
  --label NAME  the name of --timer or --alarm
  --sound SOUND the sound of --timer or --alarm: the sound theme&apos;s
                alarm-clock-elapsed (without this option), complete, bell,
                message, or a WAV, OGG or FLAC file
  --snooze LENGTH  how long a snooze of --timer or --alarm waits (1m to 60m;
                5m without this option)
  --give-up LENGTH  how long --timer or --alarm rings unanswered (1m to 30m;
                5m without this option)
  --list        print the running clock&apos;s alarms and timers, one a line
  --pause NAME  pause the running clock&apos;s timers of that name
  --resume NAME resume the running clock&apos;s paused timers of that name
  --meeting-times  print when everyone&apos;s working hours overlap that day, one
                window a line (no clock opens; without one: no overlap and the
                next day with one)
  --date YYYY-MM-DD  the day of --meeting-times (without it, today)
  --places ZONE,...  the places of --meeting-times (time zone ids such as
                Asia/Tokyo,Europe/London; without it, the places the clock
                shows)
  --quit        end the running clock
  --help        show this help and exit
  --version     show the version and exit

The clock&apos;s five pictures, bd.bmp, flag.bmp, ns.bmp, nl.bmp and yo.bmp, are
read from the working folder, or from the folder of the skin chosen.
While a clock is running, no second clock opens: the running one opens its
Usage and Clock Placement dialog instead.
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 is %2 x %3, not %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 is %2 x %3, larger than %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 is not true or false; %3 is used</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>[%1]&apos;s Time, Place or Due cannot be used; the alarm is not used</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 is not a list of days; once is used</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1]&apos;s Due or Duration cannot be used; the timer is not used</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>a label is at most %1 characters long (this one has %2)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>there can be at most %1 alarms: delete one before adding another</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>there can be at most %1 timers: cancel one before starting another</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 is not a number of minutes; %3 is used</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 is not from %3 to %4; %5 is used</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 is neither the name of a sound of the theme nor the full path of a sound file; %3 is used</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>[%1]&apos;s Left or Duration cannot be used; the timer is not used</translation>
    </message>
</context>
<context>
    <name>model::MeetingPlan</name>
    <message>
        <source>%1月%2日(%3)</source>
        <comment>month, day, weekday</comment>
        <translation>%3 %1/%2</translation>
    </message>
    <message>
        <source>%1時間</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>No hours in common</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>Hours in common: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, time, place</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>勤務時間</source>
        <translation>At work</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>Outside working hours</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>At work (%1 left)</translation>
    </message>
</context>
<context>
    <name>model::PlaceSearch</name>
    <message>
        <source>月</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>水</source>
        <translation>We</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>%1 from local time</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>Summer time begins %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>Summer time ends %1 (%2)</translation>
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
        <translation>+1</translation>
    </message>
    <message>
        <source>昨日</source>
        <comment>day column</comment>
        <extracomment>The place&apos;s date is the machine&apos;s yesterday.</extracomment>
        <translation>-1</translation>
    </message>
    <message>
        <source>%1日</source>
        <comment>day column: days ahead (+2) or behind (-2)</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>model::Places</name>
    <message>
        <source>ロンドン</source>
        <translation>London</translation>
    </message>
    <message>
        <source>ストックホルム</source>
        <translation>Stockholm</translation>
    </message>
    <message>
        <source>ベルリン</source>
        <translation>Berlin</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>シドニー</source>
        <translation>Sydney</translation>
    </message>
    <message>
        <source>ホノルル</source>
        <translation>Honolulu</translation>
    </message>
    <message>
        <source>ロサンゼルス</source>
        <translation>Los Angeles</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>New York</translation>
    </message>
</context>
<context>
    <name>model::Real48</name>
    <message>
        <source>浮動小数点オーバーフロー</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>〜</source>
        <comment>between the first and last day of a range</comment>
        <translation>–</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between days or ranges listed</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>model::Settings</name>
    <message>
        <source>true か false の値</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>a point x,y</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right or none</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>the start spot</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>an offset smaller than the face</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>a rectangle x,y,width,height</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>a zone 1 to 9</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>a moment such as 2024-01-07T09:05:00.000Z</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>no countdown</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due is set with neither SoundAlarm nor ShowMessage; no countdown is used</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 is longer than %2 bytes of Shift-JIS; it is cut to fit</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 is not %3; %4 is used</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>x,y from %1 to %2</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>a rectangle x,y,width,height with x,y from %1 to %2 and width,height from 1 to %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1 not used (a clock shows at most %2 faces)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>keys the clock does not know are not used: %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>groups not written as the clock writes its own ([Face0], [Countdown]...) are not used: %1</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>one of 100, 200, 300, 400</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>one of 100, 90, 75, 50</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>a place of the time-zone database</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>the mark&apos;s own place</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 is longer than %2 characters or holds control characters; it is cut and cleaned</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>places of the time zone database separated by commas</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>working hours such as 08:30-17:00</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>days such as mon-fri, sun-thu</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>the country&apos;s working days</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>a country code (such as SE)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>the zone&apos;s country</translation>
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
        <translation>World Clock</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Quick timer</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: the alarm could not be played: no sound server or sound device answers</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarms and Timers</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei: %1 cannot be played; the sound theme&apos;s %2 plays instead</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: %1 cannot be removed: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>World Clock</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>World Clock</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>it cannot be read (%1); the defaults are used</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>it cannot be written: changes will not be kept</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2。</source>
        <translation>sekaidokei: %1: %2</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between two problems in one line</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>sekaidokei: %1: 設定を書き込めません</source>
        <translation>sekaidokei: %1: the settings cannot be written</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>given more than once, the last value is used: %1</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>a symbolic link that loops</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>a symbolic link to nothing</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>something other than a file</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>a symbolic link to %1</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>it is %1, not a file: the defaults are used and nothing is written there</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>there is no settings folder (neither HOME nor XDG_CONFIG_HOME is an absolute path): the defaults are used and nothing is written</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: not a file: nothing is written there</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>bytes that are not UTF-8 text are read as �: %1</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>line %1 “%2”</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>lines that are not settings are not used: %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>it is larger than %1 bytes and is not read: the defaults are used, and the file is kept beside itself before the first change</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1 could not be read whole: it was kept as %2 before being written over</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: the settings would be larger than %2 bytes and are not written</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1 could not be read whole, and cannot be kept as %2: it is not written over</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>Alar&amp;ms and Timers...</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>Find a Plac&amp;e...</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>Play S&amp;ound</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>Show a &amp;Window</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Alarms and Timers</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>Rings next</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>Find a place</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>水</source>
        <translation>We</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>Alarm name</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>T&amp;ime:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Place:</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>Repeat on:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>&amp;Label:</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>window</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Hoshimaru&apos;s World Clock Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>Stopwatch running</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>Show on All &amp;Workspaces</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>Start at &amp;Login</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>&amp;Opacity</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>Opacity shows only on a desktop with a compositing manager</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>Show in Task &amp;Bar</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>U&amp;sage and Clock Placement...</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>Open the usage, clock placement and quick timer settings</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>Quick timer running</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>Quick timer stopped</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>Previewing: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>&amp;Add a Clock</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>&amp;Close This Clock</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>&amp;Find a Meeting Time...</translation>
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
        <translation>Choose a Place</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>City, country, time zone, offset from UTC (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>Places found</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>Choose a Place — Mark %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>Choose a Place — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>Nothing found. Try a country, or an offset such as +5:30</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>City</translation>
    </message>
    <message>
        <source>国</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>From UTC</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>Show &amp;Real Local Times</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>Choose a &amp;Place for This Mark...</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>Find a Meeting Time</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Previous Day</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Next Day</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>Times by place</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>Next Overlap ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>Next Overlap</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>Add Place...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>Add Place</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>Working hours of the chosen place</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>Working days of the chosen place</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>Set Working Hours</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>Copy the chosen time</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>Meeting title</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>Meeting length</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>Save Invitation...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>Save Invitation</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>Working &amp;hours:</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>&amp;Working days:</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>Everyone&apos;s working hours</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>No day with hours in common within 14 days</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>Choose a time in the grid first.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar files (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>%1 cannot be written.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>Open the invitation in your calendar?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>Write working hours as 09:00-18:00 and working days as mon-fri.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>Show a T&amp;ime...</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>Back to &amp;Now</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1 (%2 h)</translation>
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
        <translation>Alarm (sound theme)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>Complete (sound theme)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>Bell (sound theme)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>Message (sound theme)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>Sound File</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>Sound files (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>Choose a File...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> min</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>Minutes to snooze</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>Minutes it rings unanswered</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>Snooze for:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>Rings unanswered for:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>This sound cannot be played: the sound theme&apos;s alarm sound plays instead</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>No sound can be played: neither a sound server nor a sound device answers</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>Stop &amp;All</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>Stop All</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>Snoo&amp;ze %1 min</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>Snooze %1 for %2 min</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>Snooze %1 min</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>On my grandpa&apos;s name, it&apos;s time!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>On</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>Show a Time</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>&amp;Time:</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Place:</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>the skin %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>ui::SkinMenu</name>
    <message>
        <source>スキン(&amp;K)</source>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <source>スキンのフォルダーを開く(&amp;O)</source>
        <translation>&amp;Open Skins Folder</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Lap</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>Stopwatch time</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>Laps</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>Re&amp;sume</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>Cancel Time&amp;r</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>Timer name</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>Le&amp;ngth:</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>La&amp;bel:</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
</context>
</TS>
