<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>AlarmClock</name>
    <message>
        <source>%1 に鳴る予定でした (%2 のタイマー)</source>
        <translation>Fällig um %1 (Timer über %2)</translation>
    </message>
    <message>
        <source>%1 のタイマー</source>
        <translation>Timer über %1</translation>
    </message>
    <message>
        <source>このコンピューターの時刻</source>
        <translation>Zeit dieses Computers</translation>
    </message>
    <message>
        <source>%1 に鳴る予定でした (%2)</source>
        <translation>Fällig um %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>「%1」という名前のタイマーはありません</source>
        <translation>kein Timer heißt „%1“</translation>
    </message>
</context>
<context>
    <name>FaceDescription</name>
    <message>
        <source>%1 %2/%3/%4(%5) %6:%7</source>
        <extracomment>The face in short: the zone&apos;s mark (or the place), year, month, day, short weekday, hour and minute.</extracomment>
        <translation>%1 %5, %4.%3.%2 %6:%7</translation>
    </message>
    <message>
        <source>ゾーン%1</source>
        <extracomment>A zone by its mark, where the time is told.</extracomment>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <extracomment>A place and its time zone, where the time is told.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2時間%3分</source>
        <extracomment>How far the previewed moment lies from now: the sign (+ or -), hours and minutes.</extracomment>
        <translation>%1%2 Std. %3 Min.</translation>
    </message>
    <message>
        <source>プレビュー: %1:%2 (%3) %4</source>
        <extracomment>A face that shows another moment than now: its time of day, where, and how far it lies from now.</extracomment>
        <translation>Vorschau: %1:%2 (%3) %4</translation>
    </message>
    <message>
        <source>%1の時刻 %2 %3時%4分</source>
        <extracomment>The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.</extracomment>
        <translation>Uhrzeit in %1: %2, %3:%4</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>簡易タイマーからのメッセージ</source>
        <translation>Nachricht vom Kurzzeittimer</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>使用法及び時計配置</source>
        <translation>Bedienung und Uhrposition</translation>
    </message>
    <message>
        <source>今から</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>In</translation>
    </message>
    <message>
        <source>時間</source>
        <extracomment>Shown in a space 33 pixels wide.</extracomment>
        <translation>Std.</translation>
    </message>
    <message>
        <source>分後に</source>
        <extracomment>Shown in a space 49 pixels wide.</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>時間を減らす</source>
        <translation>Weniger Stunden</translation>
    </message>
    <message>
        <source>時間を増やす</source>
        <translation>Mehr Stunden</translation>
    </message>
    <message>
        <source>分を減らす</source>
        <translation>Weniger Minuten</translation>
    </message>
    <message>
        <source>分を増やす</source>
        <translation>Mehr Minuten</translation>
    </message>
    <message>
        <source>アラーム音を鳴らす</source>
        <translation>Weckton abspielen</translation>
    </message>
    <message>
        <source>MSGを表示する</source>
        <translation>MSG zeigen</translation>
    </message>
    <message>
        <source>MSG:</source>
        <translation>MSG:</translation>
    </message>
    <message>
        <source>停止中</source>
        <extracomment>Shown in a space 43 pixels wide.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>使用法</source>
        <translation>Bedienung</translation>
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
        <translation>    [So benutzen Sie Hoshimarus Weltuhr]

1. Die Uhr bedienen
   Klicken Sie mit der linken Maustaste auf eine
 der Markierungen E, S, G, S, J, A, H, W und E
 unten an der Uhr: sie zeigt dann die Normalzeit
 des Landes, für das die Markierung steht.
   Die Uhr wurde vor allem für die Arbeit im
 Internet gemacht; bitte sehen Sie ihr nach, dass
 die Regionen ungleich gewählt sind.

2. Die Uhr platzieren
   Die vier Pfeiltasten unten setzen die Uhr in
 die Ecke oben links, oben rechts, unten links
 oder unten rechts auf dem Bildschirm.
   Soll sie woanders stehen, doppelklicken Sie mit
 der linken Maustaste auf die Uhr, damit ihre
 Titelleiste erscheint, und ziehen Sie die
 Titelleiste.
   Ein weiterer Doppelklick auf die Uhr blendet
 die Titelleiste wieder aus.

3. Den Kurzzeittimer stellen
   Wählen Sie die gewünschten Stunden und Minuten.
   Klicken Sie auf das Kästchen von „Weckton
 abspielen“ und/oder „MSG zeigen“.
   Der Timer läuft, sobald Sie auf „Setzen“
 drücken.
   Solange der Timer läuft, ist die Mitte der
 Einstellungstaste unten rechts an der Uhr
 schwarz.
   Ist „MSG zeigen“ gewählt, geben Sie im Feld
 „MSG“ die Nachricht ein, die erscheinen soll.

4. Weitere Hinweise
   Diese Weltuhr berücksichtigt weder die
 Sommerzeit noch andere örtliche Zeitregeln der
 einzelnen Länder.
   Bitte benutzen Sie sie mit Bedacht und auf
 eigene Verantwortung.</translation>
    </message>
    <message>
        <source>時計終了</source>
        <extracomment>Shown in a space 58 pixels wide.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>時計配置</source>
        <translation>Uhrposition</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Kurzzeittimer</translation>
    </message>
    <message>
        <source>時間</source>
        <comment>the hours field&apos;s name</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>分後に</source>
        <comment>the minutes field&apos;s name</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Bei Opas Namen: Es ist Zeit!</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Setzen</translation>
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
        <translation>Uhr beende&amp;n</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>予期しない引数 &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>動いている時計はありません</source>
        <translation>es läuft keine Uhr</translation>
    </message>
    <message>
        <source>動いている時計が応答しません</source>
        <translation>die laufende Uhr antwortet nicht</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; に値がありません</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>スキン &apos;%1&apos; が見つかりません</source>
        <translation>kein Skin „%1“ gefunden</translation>
    </message>
    <message>
        <source>--timer の &apos;%1&apos; は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)</source>
        <translation>--timer: „%1“ ist keine Dauer (z. B. 25m, 1h30m, 90s, 0:04:00)</translation>
    </message>
    <message>
        <source>--alarm の &apos;%1&apos; は HH:MM の時刻ではありません</source>
        <translation>--alarm: „%1“ ist keine Uhrzeit HH:MM</translation>
    </message>
    <message>
        <source>--place の &apos;%1&apos; はタイムゾーンの ID でも local でもありません</source>
        <translation>--place: „%1“ ist weder eine Zeitzonen-ID noch local</translation>
    </message>
    <message>
        <source>--repeat の &apos;%1&apos; は曜日ではありません (例: mon-fri、sat,sun、daily)</source>
        <translation>--repeat: „%1“ ist keine Liste von Wochentagen (z. B. mon-fri, sat,sun, daily)</translation>
    </message>
    <message>
        <source>%1 は --alarm と使います</source>
        <translation>%1 gibt es nur mit --alarm</translation>
    </message>
    <message>
        <source>%1 は --timer か --alarm と使います</source>
        <translation>%1 gibt es nur mit --timer oder --alarm</translation>
    </message>
    <message>
        <source>--date の &apos;%1&apos; は YYYY-MM-DD の日付ではありません</source>
        <translation>--date: „%1“ ist kein Datum YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--places の &apos;%1&apos; はタイムゾーンの ID ではありません</source>
        <translation>--places: „%1“ ist keine Zeitzonen-ID</translation>
    </message>
    <message>
        <source>%1 は --meeting-times と使います</source>
        <translation>%1 gibt es nur mit --meeting-times</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません</source>
        <translation>weder XDG_RUNTIME_DIR noch der Ersatz im temporären Ordner ist nutzbar, daher ist keine laufende Uhr erreichbar</translation>
    </message>
    <message>
        <source>この設定フォルダーの時計が動いていますが、2 秒以内に届きません</source>
        <translation>eine Uhr läuft mit diesen Einstellungen, ist aber binnen 2 s nicht erreichbar</translation>
    </message>
    <message>
        <source>動いている時計の答えを読み取れません</source>
        <translation>die Antwort der laufenden Uhr ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 は一度だけ指定できます</source>
        <translation>%1 darf nur einmal angegeben werden</translation>
    </message>
    <message>
        <source>%1 の値に制御文字があります</source>
        <translation>der Wert von %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>--label は %1 文字までです (%2 文字あります)</source>
        <translation>--label nimmt höchstens %1 Zeichen (diese hat %2)</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、次の起動では残りません</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden, daher ist es beim nächsten Start nicht mehr da</translation>
    </message>
    <message>
        <source>--sound の &apos;%1&apos; はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも WAV、OGG、FLAC のファイルでもありません</source>
        <translation>--sound: „%1“ ist weder ein Klang des Klangthemas (alarm-clock-elapsed, complete, bell, message) noch eine WAV-, OGG- oder FLAC-Datei</translation>
    </message>
    <message>
        <source>--sound のファイル &apos;%1&apos; が見つかりません</source>
        <translation>--sound: die Datei „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>--snooze の &apos;%1&apos; は 1 から 60 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--snooze: „%1“ ist keine Dauer in ganzen Minuten von 1 bis 60 (z. B. 10m)</translation>
    </message>
    <message>
        <source>--give-up の &apos;%1&apos; は 1 から 30 分までの分単位の長さではありません (例: 10m)</source>
        <translation>--give-up: „%1“ ist keine Dauer in ganzen Minuten von 1 bis 30 (z. B. 10m)</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <translation>%1 kann nicht mit %2 verwendet werden</translation>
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
        <translation>Aufruf: sekaidokei [OPTION]...
Weltuhr (sekaidokei): eine kleine Weltuhr für den Schreibtisch.

  --real-zones  die neun Zonenmarkierungen stehen für London, Stockholm,
                Berlin, Singapur, Tokio, Sydney, Honolulu, Los Angeles und New
                York und zeigen deren echte Ortszeit, Sommerzeit inbegriffen;
                ohne diese Option ist jede Zone ein fester Abstand zur Ortszeit
                dieses Computers
  --skin SKIN   den Skin im Ordner SKIN zeigen oder den Skin namens SKIN (unter
                den Skins des Benutzers und den installierten), auch beim
                nächsten Start
  --timer DAUER einen Timer starten (DAUER z. B. 25m, 1h30m, 90s, 0:04:00)
  --alarm HH:MM zu dieser Uhrzeit einen Wecker klingeln lassen
  --place ZONE  der Ort der Uhrzeit von --alarm (eine Zeitzonen-ID wie
                America/New_York, oder local: die Zeit dieses Computers)
  --repeat TAGE die Tage, an denen sich --alarm wiederholt (z. B. mon-fri,
                sat,sun, daily; ohne diese Option einmalig)
  --label NAME  der Name von --timer oder --alarm
  --sound KLANG der Klang von --timer oder --alarm: alarm-clock-elapsed des
                Klangthemas (ohne diese Option), complete, bell, message oder
                eine WAV-, OGG- oder FLAC-Datei
  --snooze DAUER  wie lange --timer oder --alarm nach „Später“ wartet
                (1m bis 60m; ohne diese Option 5m)
  --give-up DAUER  wie lange --timer oder --alarm unbeantwortet klingelt
                (1m bis 30m; ohne diese Option 5m)
  --list        die Wecker und Timer der laufenden Uhr ausgeben, einen pro
                Zeile
  --pause NAME  die Timer dieses Namens der laufenden Uhr anhalten
  --resume NAME die angehaltenen Timer dieses Namens fortsetzen
  --meeting-times
                die Zeiten ausgeben, in denen sich an dem Tag die Arbeitszeiten
                aller überschneiden, eine pro Zeile (es öffnet sich keine Uhr;
                ohne Überschneidung: no overlap und der nächste Tag mit einer)
  --date YYYY-MM-DD
                der Tag von --meeting-times (ohne diese Option heute)
  --places ZONE,...
                die Orte von --meeting-times (Zeitzonen-IDs wie
                Asia/Tokyo,Europe/London; ohne diese Option die Orte, die die
                Uhr zeigt)
  --quit        die laufende Uhr beenden
  --help        diese Hilfe zeigen und beenden
  --version     die Version zeigen und beenden

Die fünf Bilder der Uhr, bd.bmp, flag.bmp, ns.bmp, nl.bmp und yo.bmp, werden
aus dem Arbeitsordner gelesen oder aus dem Ordner des gewählten Skins.
Läuft bereits eine Uhr, öffnet sich keine zweite: die laufende öffnet
stattdessen ihr Fenster „Bedienung und Uhrposition“.
</translation>
    </message>
</context>
<context>
    <name>face::PictureErrors</name>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 ではありません</source>
        <translation>%1 ist %2 x %3, nicht %4 x %5</translation>
    </message>
    <message>
        <source>%1 は %2 x %3 で、%4 x %5 を超えています</source>
        <translation>%1 ist %2 x %3, größer als %4 x %5</translation>
    </message>
</context>
<context>
    <name>model::AlarmSettings</name>
    <message>
        <source>%1=%2 は true か false の値ではないため「%3」とします</source>
        <translation>%1=%2 ist weder true noch false; verwendet wird %3</translation>
    </message>
    <message>
        <source>[%1] の Time、Place か Due が使えないため、このアラームは使いません</source>
        <translation>Time, Place oder Due von [%1] ist unbrauchbar; der Wecker wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1=%2 は曜日ではないため「once」とします</source>
        <translation>%1=%2 ist keine Liste von Wochentagen; verwendet wird once</translation>
    </message>
    <message>
        <source>[%1] の Due か Duration が使えないため、このタイマーは使いません</source>
        <translation>Due oder Duration von [%1] ist unbrauchbar; der Timer wird nicht verwendet</translation>
    </message>
    <message>
        <source>ラベルは %1 文字までです (%2 文字あります)</source>
        <translation>eine Bezeichnung hat höchstens %1 Zeichen (diese hat %2)</translation>
    </message>
    <message>
        <source>アラームは %1 個までです。追加する前にどれかを削除してください</source>
        <translation>es gibt höchstens %1 Wecker: löschen Sie einen, bevor Sie einen weiteren hinzufügen</translation>
    </message>
    <message>
        <source>タイマーは %1 個までです。追加する前にどれかを取り消してください</source>
        <translation>es gibt höchstens %1 Timer: brechen Sie einen ab, bevor Sie einen weiteren starten</translation>
    </message>
    <message>
        <source>%1=%2 は分の数ではないため「%3」とします</source>
        <translation>%1=%2 ist keine Anzahl von Minuten; verwendet wird %3</translation>
    </message>
    <message>
        <source>%1=%2 は %3 から %4 までではないため「%5」とします</source>
        <translation>%1=%2 liegt nicht zwischen %3 und %4; verwendet wird %5</translation>
    </message>
    <message>
        <source>%1=%2 はサウンドテーマの音の名前でもサウンドファイルのフルパスでもないため「%3」とします</source>
        <translation>%1=%2 ist weder der Name eines Klangs des Klangthemas noch der volle Pfad einer Klangdatei; verwendet wird %3</translation>
    </message>
    <message>
        <source>[%1] の Left か Duration が使えないため、このタイマーは使いません</source>
        <translation>Left oder Duration von [%1] ist unbrauchbar; der Timer wird nicht verwendet</translation>
    </message>
</context>
<context>
    <name>model::MeetingPlan</name>
    <message>
        <source>%1月%2日(%3)</source>
        <comment>month, day, weekday</comment>
        <translation>%3, %2.%1.</translation>
    </message>
    <message>
        <source>%1時間</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1時間%2分</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>重なる時間はありません</source>
        <translation>Keine gemeinsamen Stunden</translation>
    </message>
    <message>
        <source>%1–%2 (%3)</source>
        <comment>from, to, length</comment>
        <translation>%1–%2 (%3)</translation>
    </message>
    <message>
        <source>重なる時間: %1</source>
        <translation>Gemeinsame Stunden: %1</translation>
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
        <translation>Bei der Arbeit</translation>
    </message>
    <message>
        <source>勤務時間外</source>
        <translation>Außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>就寝中</source>
        <translation>Schläft</translation>
    </message>
    <message>
        <source>休日</source>
        <translation>Arbeitsfrei</translation>
    </message>
    <message>
        <source>勤務時間 (あと%1)</source>
        <translation>Bei der Arbeit (noch %1)</translation>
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
        <translation>Di</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
    <message>
        <source>ローカル時刻との差 %1</source>
        <translation>%1 gegenüber der Ortszeit</translation>
    </message>
    <message>
        <source>%1 に夏時間開始 (%2)</source>
        <translation>Beginn der Sommerzeit: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 に夏時間終了 (%2)</source>
        <translation>Ende der Sommerzeit: %1 (%2)</translation>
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
        <translation>Singapur</translation>
    </message>
    <message>
        <source>東京</source>
        <translation>Tokio</translation>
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
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>model::RepeatDays</name>
    <message>
        <source>毎日</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>一度だけ</source>
        <translation>Einmal</translation>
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
        <translation>true oder false</translation>
    </message>
    <message>
        <source>x,y の形の点</source>
        <translation>Punkt x,y</translation>
    </message>
    <message>
        <source>top-left、top-right、bottom-left、bottom-right、none のいずれか</source>
        <translation>top-left, top-right, bottom-left, bottom-right oder none</translation>
    </message>
    <message>
        <source>最初の位置</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>時計より小さいずれ</source>
        <translation>Versatz kleiner als die Uhr</translation>
    </message>
    <message>
        <source>x,y,幅,高さ の形の長方形</source>
        <translation>Rechteck x,y,Breite,Höhe</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 から 9 のゾーン</source>
        <translation>Zone von 1 bis 9</translation>
    </message>
    <message>
        <source>2024-01-07T09:05:00.000Z のような時刻</source>
        <translation>Zeitpunkt wie 2024-01-07T09:05:00.000Z</translation>
    </message>
    <message>
        <source>簡易タイマーなし</source>
        <translation>kein Kurzzeittimer</translation>
    </message>
    <message>
        <source>Countdown/Due があるのに SoundAlarm も ShowMessage もないため、簡易タイマーなしとします</source>
        <translation>Countdown/Due ist gesetzt, aber weder SoundAlarm noch ShowMessage; es wird kein Kurzzeittimer verwendet</translation>
    </message>
    <message>
        <source>%1 か %2 の値</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます</source>
        <translation>%1 ist länger als %2 Byte in Shift-JIS; es wird passend gekürzt</translation>
    </message>
    <message>
        <source>%1=%2 は、%3ではないため「%4」とします</source>
        <translation>%1=%2 ist ungültig (erwartet: %3); verwendet wird: %4</translation>
    </message>
    <message>
        <source>%1 から %2 の x,y</source>
        <translation>x,y von %1 bis %2</translation>
    </message>
    <message>
        <source>x,y が %1 から %2、幅,高さ が 1 から %3 の長方形</source>
        <translation>Rechteck x,y,Breite,Höhe mit x,y von %1 bis %2 und Breite,Höhe von 1 bis %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 ほか %2 個</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 は使いません (時計は %2 個までです)</source>
        <translation>%1 nicht verwendet (höchstens %2 Uhren)</translation>
    </message>
    <message>
        <source>時計の知らないキー %1 は使いません</source>
        <translation>der Uhr unbekannte Schlüssel werden nicht verwendet: %1</translation>
    </message>
    <message>
        <source>%1 は時計のグループの書き方 ([Face0]、[Countdown] など) と違うため使いません</source>
        <translation>Gruppen, die nicht wie die der Uhr geschrieben sind ([Face0], [Countdown] ...), werden nicht verwendet: %1</translation>
    </message>
    <message>
        <source>100、200、300、400 のいずれか</source>
        <translation>100, 200, 300 oder 400</translation>
    </message>
    <message>
        <source>100、90、75、50 のいずれか</source>
        <translation>100, 90, 75 oder 50</translation>
    </message>
    <message>
        <source>時間帯データベースの場所</source>
        <translation>Ort der Zeitzonendatenbank</translation>
    </message>
    <message>
        <source>印の元の場所</source>
        <translation>eigener Ort der Markierung</translation>
    </message>
    <message>
        <source>%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます</source>
        <translation>%1 ist länger als %2 Zeichen oder enthält Steuerzeichen; es wird gekürzt und bereinigt</translation>
    </message>
    <message>
        <source>時間帯データベースの場所をコンマで区切ったもの</source>
        <translation>durch Kommas getrennte Orte der Zeitzonendatenbank</translation>
    </message>
    <message>
        <source>08:30-17:00 のような勤務時間</source>
        <translation>Arbeitszeit wie 08:30-17:00</translation>
    </message>
    <message>
        <source>mon-fri、sun-thu のような曜日</source>
        <translation>Tage wie mon-fri, sun-thu</translation>
    </message>
    <message>
        <source>その国の勤務日</source>
        <translation>Arbeitstage des Landes</translation>
    </message>
    <message>
        <source>国コード (SE など)</source>
        <translation>einen Ländercode (etwa SE)</translation>
    </message>
    <message>
        <source>時間帯の国</source>
        <translation>das Land der Zeitzone</translation>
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
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>簡易タイマー</source>
        <translation>Kurzzeittimer</translation>
    </message>
    <message>
        <source>sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>sekaidokei: der Weckton konnte nicht abgespielt werden: weder ein Soundserver noch ein Audiogerät antwortet</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Wecker und Timer</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします</source>
        <translation>sekaidokei: %1 lässt sich nicht abspielen; stattdessen erklingt %2 des Klangthemas</translation>
    </message>
</context>
<context>
    <name>platform::Autostart</name>
    <message>
        <source>sekaidokei: %1 を書き込めません: %2</source>
        <translation>sekaidokei: %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>sekaidokei: %1 を削除できません: %2</source>
        <translation>sekaidokei: %1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>platform::DesktopNotification</name>
    <message>
        <source>世界時計</source>
        <translation>Weltuhr</translation>
    </message>
</context>
<context>
    <name>platform::ErrorReport</name>
    <message>
        <source>世界時計</source>
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>platform::PlaceDirectory</name>
    <message>
        <source>ja</source>
        <extracomment>The language of this translation as ICU names it (en, de, pt_BR): the names of cities and countries are shown in it.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>platform::SettingsStore</name>
    <message>
        <source>読めないため (%1)、初期設定を使います</source>
        <translation>nicht lesbar (%1); die Standardeinstellungen werden verwendet</translation>
    </message>
    <message>
        <source>書き込めないため、変更は保存されません</source>
        <translation>nicht beschreibbar: Änderungen werden nicht gespeichert</translation>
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
        <translation>sekaidokei: %1: die Einstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 が二度以上あるため、最後の値を使います</source>
        <translation>mehrfach angegeben, der letzte Wert wird verwendet: %1</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>ループするシンボリックリンク</source>
        <translation>eine symbolische Verknüpfung im Kreis</translation>
    </message>
    <message>
        <source>リンク先のないシンボリックリンク</source>
        <translation>eine symbolische Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>ファイルでないもの</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>%1 へのシンボリックリンク</source>
        <translation>eine symbolische Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>%1 でファイルではないため、初期設定を使い、何も書き込みません</source>
        <translation>es ist %1, keine Datei: die Standardeinstellungen werden verwendet, und es wird nichts dorthin geschrieben</translation>
    </message>
    <message>
        <source>設定フォルダがないため (HOME も XDG_CONFIG_HOME も絶対パスではありません)、初期設定を使い、何も書き込みません</source>
        <translation>es gibt keinen Einstellungsordner (weder HOME noch XDG_CONFIG_HOME ist ein absoluter Pfad): die Standardeinstellungen werden verwendet, und es wird nichts geschrieben</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>sekaidokei: %1: ファイルではないため、何も書き込みません</source>
        <translation>sekaidokei: %1: keine Datei: es wird nichts dorthin geschrieben</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 に UTF-8 の文字ではないバイトがあり、� として読みます</source>
        <translation>Bytes, die kein UTF-8-Text sind, werden als � gelesen: %1</translation>
    </message>
    <message>
        <source>%1 行目「%2」</source>
        <translation>Zeile %1 „%2“</translation>
    </message>
    <message>
        <source>設定ではない行 %1 は使いません</source>
        <translation>Zeilen, die keine Einstellungen sind, werden nicht verwendet: %1</translation>
    </message>
    <message>
        <source>%1 バイトより大きいため読みません。初期設定を使い、最初の変更の前にファイルをそのまま横に残します</source>
        <translation>größer als %1 Byte und daher nicht gelesen: die Standardeinstellungen werden verwendet, und die Datei wird vor der ersten Änderung unverändert daneben aufbewahrt</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、上書きする前に %2 として残しました</source>
        <translation>sekaidokei: %1 konnte nicht vollständig gelesen werden: sie wurde vor dem Überschreiben als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>sekaidokei: %1: %2 バイトより大きくなるため書き込みません</source>
        <translation>sekaidokei: %1: die Einstellungen wären größer als %2 Byte und werden nicht geschrieben</translation>
    </message>
    <message>
        <source>sekaidokei: %1 は全部は読めなかったため、%2 として残せないうちは上書きしません</source>
        <translation>sekaidokei: %1 konnte nicht vollständig gelesen und nicht als %2 aufbewahrt werden: sie wird nicht überschrieben</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsController</name>
    <message>
        <source>アラームとタイマー...(&amp;M)</source>
        <translation>&amp;Wecker und Timer...</translation>
    </message>
</context>
<context>
    <name>ui::AlarmsWindow</name>
    <message>
        <source>場所を探す...(&amp;E)</source>
        <translation>Ort &amp;suchen...</translation>
    </message>
    <message>
        <source>音を鳴らす(&amp;O)</source>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>窓を出す(&amp;W)</source>
        <translation>&amp;Fenster zeigen</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>変更(&amp;C)</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>アラームとタイマー</source>
        <translation>Wecker und Timer</translation>
    </message>
    <message>
        <source>アラーム</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>曜日</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>知らせ方</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>次に鳴る時刻</source>
        <translation>Nächstes Klingeln</translation>
    </message>
    <message>
        <source>場所を探す</source>
        <translation>Ort suchen</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Do</translation>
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
        <translation>So</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>日曜日</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>アラームの名前</source>
        <translation>Name des Weckers</translation>
    </message>
    <message>
        <source>時刻(&amp;H):</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>繰り返す曜日:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>名前(&amp;L):</source>
        <translation>Beze&amp;ichnung:</translation>
    </message>
    <message>
        <source>アラーム %1</source>
        <comment>the alarm&apos;s time</comment>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>窓</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>ui::ClockFace</name>
    <message>
        <source>ほしまるの世界時計 Ver2.1</source>
        <translation>Hoshimarus Weltuhr Ver2.1</translation>
    </message>
    <message>
        <source>ストップウォッチ計測中</source>
        <translation>Stoppuhr läuft</translation>
    </message>
</context>
<context>
    <name>ui::ClockMenu</name>
    <message>
        <source>常に手前に表示(&amp;T)</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>すべてのワークスペースに表示(&amp;W)</source>
        <translation>Auf allen &amp;Arbeitsflächen zeigen</translation>
    </message>
    <message>
        <source>ログイン時に起動(&amp;L)</source>
        <translation>Beim Anmelden &amp;starten</translation>
    </message>
    <message>
        <source>大きさ(&amp;Z)</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>不透明度(&amp;O)</source>
        <translation>&amp;Deckkraft</translation>
    </message>
    <message>
        <source>不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます</source>
        <translation>Die Deckkraft ist nur auf einem Desktop mit Compositing-Manager zu sehen</translation>
    </message>
    <message>
        <source>タスクバーに表示(&amp;B)</source>
        <translation>In der &amp;Taskleiste zeigen</translation>
    </message>
</context>
<context>
    <name>ui::CountdownController</name>
    <message>
        <source>使用法及び時計配置...(&amp;S)</source>
        <translation>&amp;Bedienung und Uhrposition...</translation>
    </message>
</context>
<context>
    <name>ui::FaceSettingsButton</name>
    <message>
        <source>使用法と時計配置・簡易タイマーの設定を開く</source>
        <translation>Bedienung, Uhrposition und Kurzzeittimer öffnen</translation>
    </message>
    <message>
        <source>簡易タイマー動作中</source>
        <translation>Kurzzeittimer läuft</translation>
    </message>
    <message>
        <source>簡易タイマー停止中</source>
        <translation>Kurzzeittimer aus</translation>
    </message>
    <message>
        <source>プレビュー中: %1</source>
        <extracomment>The small button&apos;s name while every face shows another moment than now (%1: what the button opens).</extracomment>
        <translation>Vorschau: %1</translation>
    </message>
</context>
<context>
    <name>ui::FacesController</name>
    <message>
        <source>時計を追加(&amp;A)</source>
        <translation>&amp;Uhr hinzufügen</translation>
    </message>
    <message>
        <source>この時計を閉じる(&amp;C)</source>
        <translation>Diese Uhr s&amp;chließen</translation>
    </message>
</context>
<context>
    <name>ui::MeetingPlanner</name>
    <message>
        <source>会議の時間を探す...(&amp;F)</source>
        <translation>Besprechungszeit &amp;finden...</translation>
    </message>
</context>
<context>
    <name>ui::PercentMenu</name>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ui::PlacePicker</name>
    <message>
        <source>場所の選択</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>都市、国、時間帯、UTC からの差 (+5:30)</source>
        <translation>Stadt, Land, Zeitzone, Abstand zu UTC (+5:30)</translation>
    </message>
    <message>
        <source>見つかった場所</source>
        <translation>Gefundene Orte</translation>
    </message>
    <message>
        <source>元の場所に戻す</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>検索(&amp;S):</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>場所の選択 — 印 %1</source>
        <comment>the mark&apos;s letter</comment>
        <translation>Ort wählen — Markierung %1</translation>
    </message>
    <message>
        <source>場所の選択 — %1</source>
        <comment>the alarm</comment>
        <translation>Ort wählen — %1</translation>
    </message>
</context>
<context>
    <name>ui::PlaceTable</name>
    <message>
        <source>見つかりません。国名や +5:30 でも探せます</source>
        <translation>Nichts gefunden. Versuchen Sie ein Land oder einen Versatz wie +5:30</translation>
    </message>
    <message>
        <source>都市</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>国</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>日</source>
        <comment>column: the place&apos;s day against the machine&apos;s</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>UTC からの差</source>
        <translation>Abstand zu UTC</translation>
    </message>
</context>
<context>
    <name>ui::PlacesController</name>
    <message>
        <source>実際の時刻で表示(&amp;R)</source>
        <translation>&amp;Echte Ortszeiten zeigen</translation>
    </message>
    <message>
        <source>この印の場所...(&amp;P)</source>
        <translation>Ort für diese &amp;Markierung wählen...</translation>
    </message>
</context>
<context>
    <name>ui::PlannerWindow</name>
    <message>
        <source>会議の時間を探す</source>
        <translation>Besprechungszeit finden</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>場所ごとの時刻</source>
        <translation>Uhrzeiten nach Ort</translation>
    </message>
    <message>
        <source>次の重なり ▶</source>
        <translation>Nächste Überschneidung ▶</translation>
    </message>
    <message>
        <source>次の重なり</source>
        <translation>Nächste Überschneidung</translation>
    </message>
    <message>
        <source>場所を追加...</source>
        <translation>Ort hinzufügen...</translation>
    </message>
    <message>
        <source>場所を追加</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>選んだ場所の勤務時間</source>
        <translation>Arbeitszeit des gewählten Orts</translation>
    </message>
    <message>
        <source>選んだ場所の勤務日</source>
        <translation>Arbeitstage des gewählten Orts</translation>
    </message>
    <message>
        <source>勤務時間を設定</source>
        <translation>Arbeitszeit festlegen</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>選んだ時刻をコピー</source>
        <translation>Gewählte Uhrzeit kopieren</translation>
    </message>
    <message>
        <source>会議の件名</source>
        <translation>Betreff der Besprechung</translation>
    </message>
    <message>
        <source>会議の長さ</source>
        <translation>Dauer der Besprechung</translation>
    </message>
    <message>
        <source>招待状を保存...</source>
        <translation>Einladung speichern...</translation>
    </message>
    <message>
        <source>招待状を保存</source>
        <translation>Einladung speichern</translation>
    </message>
    <message>
        <source>勤務時間(&amp;H):</source>
        <translation>Arbeits&amp;zeit:</translation>
    </message>
    <message>
        <source>勤務日(&amp;W):</source>
        <translation>Arbeits&amp;tage:</translation>
    </message>
    <message>
        <source>会議</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>全員の勤務時間</source>
        <translation>Arbeitszeit aller</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A cell of the planner as assistive technology reads it: place, day and time, its state.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1を外す</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>14 日以内に重なる日はありません</source>
        <translation>Kein gemeinsamer Tag in den nächsten 14 Tagen</translation>
    </message>
    <message>
        <source>先に表の時刻を選んでください。</source>
        <translation>Wählen Sie zuerst eine Uhrzeit in der Tabelle.</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>招待状をカレンダーで開きますか?</source>
        <translation>Die Einladung im Kalender öffnen?</translation>
    </message>
    <message>
        <source>勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。</source>
        <translation>Schreiben Sie die Arbeitszeit wie 09:00-18:00 und die Arbeitstage wie mon-fri.</translation>
    </message>
</context>
<context>
    <name>ui::PreviewController</name>
    <message>
        <source>時刻を指定して表示...(&amp;V)</source>
        <translation>Uhr&amp;zeit zeigen...</translation>
    </message>
    <message>
        <source>現在時刻に戻る(&amp;N)</source>
        <translation>Zurück zu &amp;jetzt</translation>
    </message>
    <message>
        <source>%1&#x3000;(%2時間)</source>
        <extracomment>A mark to choose in Show a Time (%1), with its hours ahead of the machine&apos;s local time (%2: &quot;+1&quot;, &quot;-9&quot;).</extracomment>
        <translation>%1 (%2 Std.)</translation>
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
        <translation>Wecker (Klangthema)</translation>
    </message>
    <message>
        <source>完了 (サウンドテーマ)</source>
        <translation>Fertig (Klangthema)</translation>
    </message>
    <message>
        <source>ベル (サウンドテーマ)</source>
        <translation>Glocke (Klangthema)</translation>
    </message>
    <message>
        <source>メッセージ (サウンドテーマ)</source>
        <translation>Nachricht (Klangthema)</translation>
    </message>
    <message>
        <source>試聴</source>
        <translation>Probehören</translation>
    </message>
    <message>
        <source>音のファイル</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>音のファイル (*.wav *.ogg *.oga *.flac)</source>
        <translation>Klangdateien (*.wav *.ogg *.oga *.flac)</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>ファイルを選ぶ...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <source> 分</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>再通知までの分</source>
        <translation>Minuten zum Schlummern</translation>
    </message>
    <message>
        <source>鳴り続ける分</source>
        <translation>Minuten, die er unbeantwortet klingelt</translation>
    </message>
    <message>
        <source>音:</source>
        <translation>Klang:</translation>
    </message>
    <message>
        <source>再通知まで:</source>
        <translation>Schlummern für:</translation>
    </message>
    <message>
        <source>止めないときに鳴る長さ:</source>
        <translation>Klingelt unbeantwortet:</translation>
    </message>
    <message>
        <source>この音は鳴らせないため、代わりにサウンドテーマのアラームの音が鳴ります</source>
        <translation>Dieser Klang lässt sich nicht abspielen: stattdessen erklingt der Weckerklang des Klangthemas</translation>
    </message>
    <message>
        <source>音を鳴らせません: サウンドサーバーもサウンドデバイスも応答しません</source>
        <translation>Es lässt sich kein Klang abspielen: weder ein Soundserver noch ein Audiogerät antwortet</translation>
    </message>
</context>
<context>
    <name>ui::RingWindow</name>
    <message>
        <source>止める(&amp;S)</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>すべて止める(&amp;A)</source>
        <translation>&amp;Alle stoppen</translation>
    </message>
    <message>
        <source>すべて止める</source>
        <translation>Alle stoppen</translation>
    </message>
    <message>
        <source>%1 を止める</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>%1分後に再通知(&amp;Z)</source>
        <translation>%1 Min. schlu&amp;mmern</translation>
    </message>
    <message>
        <source>%1 を%2分後に再通知</source>
        <translation>%1 %2 Min. schlummern lassen</translation>
    </message>
</context>
<context>
    <name>ui::RingingAlarms</name>
    <message>
        <source>止める</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1分後に再通知</source>
        <translation>%1 Min. schlummern</translation>
    </message>
</context>
<context>
    <name>ui::SettingsDialog</name>
    <message>
        <source>じっちゃんの名にかけて時間だよ～！</source>
        <translation>Bei Opas Namen: Es ist Zeit!</translation>
    </message>
    <message>
        <source>動作中</source>
        <translation>An</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ui::ShowTimeWindow</name>
    <message>
        <source>時刻を指定して表示</source>
        <translation>Uhrzeit zeigen</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>時刻(&amp;T):</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>日付(&amp;D):</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>場所(&amp;P):</source>
        <translation>&amp;Ort:</translation>
    </message>
</context>
<context>
    <name>ui::SkinController</name>
    <message>
        <source>スキン %1 を読み込めません: %2</source>
        <translation>der Skin %1 kann nicht gelesen werden: %2</translation>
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
        <translation>Skin-Ordner ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>ui::StopwatchPanel</name>
    <message>
        <source>ストップウォッチ</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>ラップ</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>ストップウォッチの時間</source>
        <translation>Zeit der Stoppuhr</translation>
    </message>
    <message>
        <source>ラップの一覧</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>ui::TimersPanel</name>
    <message>
        <source>タイマー</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>開始(&amp;T)</source>
        <translation>St&amp;arten</translation>
    </message>
    <message>
        <source>一時停止(&amp;U)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>再開(&amp;S)</source>
        <translation>Fo&amp;rtsetzen</translation>
    </message>
    <message>
        <source>取り消し(&amp;X)</source>
        <translation>Timer a&amp;bbrechen</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>タイマーの名前</source>
        <translation>Name des Timers</translation>
    </message>
    <message>
        <source>長さ(&amp;N):</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>名前(&amp;B):</source>
        <translation>Bezeichnun&amp;g:</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Angehalten</translation>
    </message>
</context>
</TS>
